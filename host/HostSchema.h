#pragma once
// The host's tables, with their one column order. Row check numbers sum the
// leading columns of a row, so this order is written down here and nowhere else:
// each table's key columns come first.

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Database;
}

namespace host {

struct HostColumn {
    QString name;
    QString type;            // Jet DDL type: "TEXT(15)", "BYTE", "SHORT", "DOUBLE", "DATE"
    bool allowEmpty = false; // the programs write the empty text into it
};

struct HostTable {
    QString name;
    std::vector<HostColumn> columns; // in table order
    QStringList key;                 // primary key columns, in key order
    QString keyName;                 // name of the primary key constraint
};

// The thirteen host tables, in creation order.
const std::vector<HostTable> &hostTables();
// The table of that name (case ignored); nullptr when it is no host table.
const HostTable *hostTable(const QString &name);
// 1-based position of a column in its table (case ignored); 0 when absent.
int columnPosition(const QString &table, const QString &column);

// "CREATE TABLE T (c1 TYPE, …, CONSTRAINT key PRIMARY KEY (…))".
QString createTableSql(const HostTable &table);

// Creates the host tables that the database lacks, with their keys and their
// zero-length settings. Tables already there are left as they are.
void createHostTables(db::Database &database);

} // namespace host
