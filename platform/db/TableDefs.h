#pragma once
// The table definitions: tables, their fields in column order, and the
// properties the engine keeps per field.

#include "platform/db/Recordset.h"

#include <QStringList>

namespace db {

class TableDefs {
public:
    QStringList tableNames() const;           // user tables, in creation order
    bool exists(const QString &table) const;  // case-insensitive
    std::vector<FieldInfo> fields(const QString &table) const; // column order
    QStringList primaryKey(const QString &table) const;        // column names
    QString primaryKeyName(const QString &table) const;        // "" when none
    // Setting AllowZeroLength rebuilds the table's checks; rows are kept.
    void setAllowZeroLength(const QString &table, const QString &field, bool allow);
    void setRequired(const QString &table, const QString &field, bool required);
    // Gives a table made before the layer checked Byte ranges and dates those
    // checks (a rebuild, rows kept; a row they refuse raises its error and
    // nothing changes). False when the table has them already.
    bool addTypeChecks(const QString &table);
    void Refresh();

private:
    friend class Database;
    explicit TableDefs(Database &db) : m_db(db) {}
    Database &m_db;
};

} // namespace db
