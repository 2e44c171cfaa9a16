#pragma once
// The rows of one query, held for display: read-only, cells by column position
// (hidden columns too), each column shown as text through its pattern, or as a
// picture chosen by its value.

#include "platform/db/Variant.h"
#include "platform/ui/ListaValores.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <vector>

namespace db { class Database; }

namespace ui {

struct QueryColumn {
    QString caption = {};
    QString field = {}; // column of the query's result (case ignored); empty: the column at the same position
    QString pattern = {}; // vb::Format pattern ("0#/####", "##.000", "dd/mm/yyyy"); empty: the value's plain text
    bool hidden = false;
    // A picture column: the value's text chooses the picture; a value without one shows nothing.
    QHash<QString, QPixmap> pictures = {};
    // Where the text stands in its cells; none: the style's own.
    Qt::Alignment alignment = {};
    // A column without data field: its cells stay empty.
    bool unbound = false;
    // Width in pixels; 0: fitted to the content at each load (which measures every cell).
    int width = 0;
};

class QueryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryGridModel(QObject *parent = nullptr);

    void setColumns(const QList<QueryColumn> &columns);
    const QList<QueryColumn> &columns() const { return m_columns; }
    // The column's value list; it stays through later loads and column changes.
    void setValueList(int column, const ListaValores &lista);
    const ListaValores *valueList(int column) const;

    // Runs the query and holds all its rows. A failure (the engine's JetError, or
    // 3265 for a column the result lacks) reaches the caller and leaves the rows as they were.
    void load(db::Database &database, const QString &sql);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The cell's value, and its text as the column shows it: the value list's text, else through
    // its pattern (a picture column: the value's text).
    // Outside the rows or columns: Null and "".
    db::Variant value(int row, int column) const;
    QString text(int row, int column) const;

private:
    QList<QueryColumn> m_columns;
    QHash<int, ListaValores> m_valueLists;
    std::vector<std::vector<db::Variant>> m_rows;
};

} // namespace ui
