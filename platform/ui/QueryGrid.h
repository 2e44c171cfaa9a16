#pragma once
// A read-only grid over the rows of one query, as the lists and the declaration
// form bind theirs: code reads the cells of the current row by column position
// (hidden columns too) and moves the current row by its ordinal position.

#include "platform/ui/QueryGridModel.h"

#include <QTableView>
#include <vector>

namespace ui {

class QueryGrid : public QTableView {
    Q_OBJECT
public:
    explicit QueryGrid(QWidget *parent = nullptr);

    void setColumns(const QList<QueryColumn> &columns);
    // Shows the query's rows, column widths fitted to their content and captions; the
    // first row becomes current when there is one. A failure reaches the caller and
    // leaves the grid as it was.
    void setRecordSource(db::Database &database, const QString &sql);
    // No rows.
    void clear();

    int rowCount() const;
    // Ordinal (from 0) of the current row; -1 when there is none.
    int currentRow() const;
    // Makes the row at that ordinal current; one past the end makes the last row
    // current, a negative one the first. Nothing when the grid is empty.
    void setCurrentRow(int ordinal);
    // Cells of the current row by column position: the text as shown, or the value.
    // "" and Null when there is no current row.
    QString text(int column) const;
    db::Variant value(int column) const;

    QueryGridModel *queryModel() const { return m_model; }

    // Fits the columns to their content and captions, then, when they need more than the
    // grid's width, narrows the widest ones (never below their caption) so that every
    // column shows without sideways scrolling. Runs again when the grid's width changes.
    void fitColumns();

signals:
    // The current row or column changed (the original's RowColChange).
    void rowColChange();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A column's content width as resizeColumnToContents measures it, kept until the rows, the
    // font or the style change: the fit runs again on every scroll bar and width change.
    int contentWidth(int column);
    QueryGridModel *m_model;
    std::vector<int> m_contentWidths; // -1 while unmeasured
};

} // namespace ui
