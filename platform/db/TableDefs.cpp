/*
 * Answers questions about tables from the engine's catalogue and changes per-field flags by
 * rebuilding the table. Reads go through tableOf, which turns an unknown table name into
 * ItemNotFound. Writes go through setProperty, which builds the wanted definition from a copy and
 * hands the old and wanted definitions to Engine::rebuildTable. Refresh only marks the schema
 * stale.
 */
#include "platform/db/TableDefs.h"

#include "platform/db/Internal.h"

#include <algorithm>

namespace db {

namespace {

const TableInfo &tableOf(Database &db, const QString &table)
{
    const TableInfo *t = Engine::table(db, table);
    if (!t)
        throw JetError(err::ItemNotFound);
    return *t;
}

// Sets one property of a text field, rebuilding the table when it changes.
void setProperty(Database &db, const QString &table, const QString &field, bool FieldInfo::*property, bool value)
{
    // A copy rather than a reference, so the definition before the change is still at hand for
    // rebuildTable alongside the wanted one.
    const TableInfo old = tableOf(db, table);
    const int i = old.fieldIndex(field);
    if (i < 0)
        throw JetError(err::ItemNotFound);
    // Setting a flag to the value it already has returns here, so no rebuild runs.
    if (old.fields[size_t(i)].*property == value)
        return;
    TableInfo wanted = old;
    wanted.fields[size_t(i)].*property = value;
    Engine::ensureMetaTables(db);
    Engine::rebuildTable(db, old, wanted);
}

} // namespace

QStringList TableDefs::tableNames() const
{
    std::vector<const TableInfo *> tables;
    for (const auto &entry : Engine::tables(m_db))
        tables.push_back(&entry.second);
    // Sorted by each entry's order value; std::sort is not stable, so two tables with equal order
    // may come out either way.
    std::sort(tables.begin(), tables.end(), [](const TableInfo *a, const TableInfo *b) { return a->order < b->order; });
    QStringList names;
    for (const TableInfo *t : tables)
        names << t->name;
    return names;
}

bool TableDefs::exists(const QString &table) const
{
    return Engine::table(m_db, table) != nullptr;
}

std::vector<FieldInfo> TableDefs::fields(const QString &table) const
{
    return tableOf(m_db, table).fields;
}

QStringList TableDefs::primaryKey(const QString &table) const
{
    return tableOf(m_db, table).keyColumns;
}

QString TableDefs::primaryKeyName(const QString &table) const
{
    return tableOf(m_db, table).keyName;
}

void TableDefs::setAllowZeroLength(const QString &table, const QString &field, bool allow)
{
    const TableInfo &t = tableOf(m_db, table);
    const int i = t.fieldIndex(field);
    // A missing field skips this check and reaches setProperty, which raises ItemNotFound; a found
    // field that is neither Text nor Memo is refused before anything is rebuilt.
    if (i >= 0 && t.fields[size_t(i)].type != DataType::Text && t.fields[size_t(i)].type != DataType::Memo)
        throw JetError(err::InvalidOperation); // a property of text fields only
    setProperty(m_db, table, field, &FieldInfo::allowZeroLength, allow);
}

void TableDefs::setRequired(const QString &table, const QString &field, bool required)
{
    setProperty(m_db, table, field, &FieldInfo::required, required);
}

bool TableDefs::addTypeChecks(const QString &table)
{
    return Engine::addTypeChecks(m_db, table);
}

void TableDefs::Refresh()
{
    // Only marks the schema stale; nothing is reread here.
    Engine::markSchemaStale(m_db);
}

} // namespace db
