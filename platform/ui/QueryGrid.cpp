#include "platform/ui/QueryGrid.h"

#include <QHeaderView>

namespace ui {

QueryGrid::QueryGrid(QWidget *parent) : QTableView(parent), m_model(new QueryGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The current row shows by its selection; row numbers would only take width from the columns.
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { emit rowColChange(); });
}

void QueryGrid::setColumns(const QList<QueryColumn> &columns)
{
    m_model->setColumns(columns);
    for (int c = 0; c < columns.size(); ++c) {
        setColumnHidden(c, columns[c].hidden);
        if (columns[c].width > 0)
            setColumnWidth(c, columns[c].width);
    }
}

void QueryGrid::setRecordSource(db::Database &database, const QString &sql)
{
    m_model->load(database, sql);
    const QList<QueryColumn> &columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].width == 0)
            resizeColumnToContents(c);
    if (rowCount() > 0)
        setCurrentRow(0);
}

void QueryGrid::clear()
{
    m_model->clear();
}

int QueryGrid::rowCount() const
{
    return m_model->rowCount();
}

int QueryGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void QueryGrid::setCurrentRow(int ordinal)
{
    const int n = rowCount();
    if (n == 0)
        return;
    const int row = qBound(0, ordinal, n - 1);
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    while (column < m_model->columnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex i = m_model->index(row, column);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

QString QueryGrid::text(int column) const
{
    return m_model->text(currentRow(), column);
}

db::Variant QueryGrid::value(int column) const
{
    return m_model->value(currentRow(), column);
}

} // namespace ui
