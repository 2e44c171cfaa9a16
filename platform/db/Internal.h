#pragma once
// Inside the database layer: shared by its sources, not part of its interface.

#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

// ---- values -------------------------------------------------------------

// A number as the original runtime writes it (CStr): 15 significant digits.
QString numberText(double value);
// A text read as a number the way the runtime converts it; false when it is none.
bool textToNumber(const QString &text, double &value);
// "YYYY-MM-DD HH:MM:SS", the stored form of a date.
QString isoText(const QDateTime &value);
void isoChars(const QDateTime &value, char out[19]);
// The stored form (or "yyyy-mm-dd" alone), or "dd/mm/yyyy" with an optional
// time; an invalid value when the text is none of them.
QDateTime parseDateText(const QString &text);
// Day numbers of the original runtime (days since 30/12/1899, time as fraction).
QDateTime dateFromSerial(double serial);
double serialFromDate(const QDateTime &value);

// keep, when given, holds a text's bytes until the statement has run, so that
// SQLite need not copy them.
void bindValue(sqlite3_stmt *stmt, int index, const Variant &value, QByteArray *keep = nullptr);
// A column of the current row as a value of the field's type (Empty: as stored).
Variant readValue(sqlite3_stmt *stmt, int column, DataType type);
// "name" with its quotes doubled.
QString quoteIdent(const QString &name);

// ---- schema -------------------------------------------------------------

struct TableInfo {
    QString name;
    std::vector<FieldInfo> fields;   // in the table's column order
    QString keyName;                 // "" when the table has no primary key
    QStringList keyColumns;
    qint64 order = 0;                // creation order
    int fieldIndex(const QString &field) const; // case-insensitive, -1 when absent
    bool inKey(const QString &field) const;
};

// Case-insensitive lookup among a recordset's field names, without allocating.
class NameIndex {
public:
    void add(const QString &name, int ordinal);
    int find(const QString &name) const; // the first ordinal of that name, -1 when none

private:
    struct Entry {
        size_t hash;
        int ordinal;
        QString name;
    };
    std::vector<Entry> m_entries;
};

// ---- the connection's caches ---------------------------------------------

struct Database::Cache {
    struct Entry {
        sqlite3_stmt *stmt = nullptr;
        quint64 lastUse = 0;
        bool inUse = false;
    };
    std::unordered_map<QString, Entry> statements; // prepared once, keyed by SQLite's text
    quint64 clock = 0;
    QHash<QString, dialect::Translation> translations; // keyed by options and the engine's text

    std::map<QString, TableInfo> tables;  // keyed by the lower-case name
    bool hasMetaTables = false;
    int schemaVersion = -1;
    bool schemaStale = true;
    const TableInfo *rebuilding = nullptr; // the table being rebuilt, for its errors

    void finalizeAll();
};

// One use of a prepared statement from the cache (or a fresh one while the
// cached one is in use). Reset when it goes out of scope.
class Statement {
public:
    // kind (a dialect::Kind) words a syntax error the way the engine does.
    Statement(Database &db, const QString &sql, int kind = dialect::Other);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }
    // Steps once; true while there is a row. Raises the mapped error.
    bool step();
    // Steps once and returns SQLite's code without raising.
    int stepCode();
    // The mapped error of a failed step.
    JetError error(int rc) const;
    [[noreturn]] void fail(int rc) const;

private:
    Database &m_db;
    QString m_sql;
    int m_kind;
    sqlite3_stmt *m_stmt = nullptr;
    Database::Cache::Entry *m_entry = nullptr;
};

// What the layer's sources need of a Database's inside.
struct Engine {
    static Database::Cache &cache(Database &db) { return *db.m_cache; }
    static sqlite3 *handle(Database &db);
    static std::shared_ptr<Database> shared(Database &db) { return db.shared_from_this(); }

    // The table's definition (schema reloaded when it changed); nullptr when absent.
    static const TableInfo *table(Database &db, const QString &name);
    static const std::map<QString, TableInfo> &tables(Database &db);
    static void loadSchema(Database &db);
    static void markSchemaStale(Database &db) { db.m_cache->schemaStale = true; }
    static dialect::Translation translate(Database &db, const QString &sql, bool orIgnore);

    // Runs SQLite text as it stands, raising the mapped error.
    static void exec(Database &db, const QString &sql);
    // The engine's error for SQLite's (extended) code and message; notes a
    // transaction that SQLite ended with it.
    static JetError mapError(Database &db, int rc, const QString &message, int kind = dialect::Other,
                             const QString &sql = QString());
    static JetError mapSqliteError(Database &db, int rc, const QString &message, int kind, const QString &sql);

    // Schema changes (Schema.cpp).
    static void executeDdl(Database &db, const QString &sql);
    static void rebuildTable(Database &db, const TableInfo &old, const TableInfo &wanted);
    // Rebuilds a table made before its Byte and Date fields were checked; false when it is current.
    static bool addTypeChecks(Database &db, const QString &table);
    static QString createSql(const TableInfo &table, const QString &sqliteName);
    static void ensureMetaTables(Database &db);
};

// A savepoint that rolls back unless released (schema changes, rebuilds).
class Savepoint {
public:
    explicit Savepoint(Database &db);
    ~Savepoint();
    void release();

private:
    Database &m_db;
    bool m_outer;
    bool m_done = false;
};

void registerFunctions(sqlite3 *db);

} // namespace db
