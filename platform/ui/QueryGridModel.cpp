/*
 * Keeps a query's rows in memory as a read-only table for Qt views. setColumns fixes the layout
 * and drops the rows. load fills one value per column for each record of a snapshot recordset, and
 * data() shows each cell through text() or the column's picture map. Value lists are kept by
 * column number, apart from both.
 */
#include "platform/ui/QueryGridModel.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"

namespace ui {

QueryGridModel::QueryGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void QueryGridModel::setColumns(const QList<QueryColumn> &columns)
{
    // Rows are stored by column position, so they go with the old columns; the reset makes views
    // requery everything.
    beginResetModel();
    m_columns = columns;
    m_rows.clear();
    endResetModel();
}

void QueryGridModel::setValueList(int column, const ListaValores &lista)
{
    m_valueLists.insert(column, lista);
    // Only a column in range that has rows has cells to repaint.
    if (!m_rows.empty() && column >= 0 && column < m_columns.size())
        emit dataChanged(index(0, column), index(int(m_rows.size()) - 1, column), {Qt::DisplayRole});
}

const ListaValores *QueryGridModel::valueList(int column) const
{
    const auto it = m_valueLists.constFind(column);
    // The pointer aims into the hash and holds only until the next setValueList.
    return it == m_valueLists.constEnd() ? nullptr : &*it;
}

void QueryGridModel::load(db::Database &database, const QString &sql)
{
    auto rs = database.OpenRecordset(sql, db::dbOpenSnapshot);
    std::vector<int> ordinals;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].unbound) {
            ordinals.push_back(-1);
            continue;
        }
        const QString &field = m_columns[c].field;
        // For example, a fourth column with no field against a three-field result gets -1 and
        // throws ItemNotFound.
        const int o = field.isEmpty() ? (c < rs->fieldCount() ? c : -1) : rs->ordinalOf(field);
        if (o < 0)
            throw db::JetError(db::err::ItemNotFound);
        ordinals.push_back(o);
    }
    // Rows are gathered apart and moved in only after the last record, so a failure while reading
    // keeps the rows already shown.
    std::vector<std::vector<db::Variant>> rows;
    for (; !rs->EOF_(); rs->MoveNext()) {
        std::vector<db::Variant> row;
        row.reserve(ordinals.size());
        for (int o : ordinals)
            row.push_back(o < 0 ? db::Variant() : rs->field(o));
        rows.push_back(std::move(row));
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void QueryGridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int QueryGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueryGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

db::Variant QueryGridModel::value(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return {};
    return m_rows[size_t(row)][size_t(column)];
}

QString QueryGridModel::text(int row, int column) const
{
    const db::Variant v = value(row, column);
    // Null shows as empty text before any value list or pattern is consulted.
    if (v.isNull())
        return QString();
    if (const ListaValores *lista = valueList(column)) {
        // A value the list has no text for falls through to the pattern.
        if (const auto t = lista->texto(v))
            return *t;
    }
    const QString &pattern = m_columns.value(column).pattern;
    if (pattern.isEmpty())
        return v.toString();
    if (v.type() == db::DataType::Date)
        return vb::Format(v.toDateTime(), pattern);
    if (v.isNumeric())
        return vb::Format(v.toDouble(), pattern);
    return vb::Format(v.toString(), pattern);
}

QVariant QueryGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QueryColumn &column = m_columns[index.column()];
    // A picture column answers only the decoration role, so it shows no text and takes no
    // alignment.
    if (!column.pictures.isEmpty()) {
        if (role == Qt::DecorationRole) {
            const auto it = column.pictures.constFind(value(index.row(), index.column()).toString());
            if (it != column.pictures.constEnd())
                return *it;
        }
        return {};
    }
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // An empty alignment returns nothing, which leaves the style's default.
    if (role == Qt::TextAlignmentRole && column.alignment)
        return int(column.alignment);
    return {};
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QueryGridModel::flags(const QModelIndex &index) const
{
    // Without ItemIsEditable the cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace ui
