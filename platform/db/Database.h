#pragma once
// The shared database: a Jet-compatible layer over SQLite.
// SQL texts written in the engine's dialect run as they stand (see Dialect.h).
// Errors are JetError (JetError.h) with the engine's numbers and texts.

#include "platform/db/JetError.h"
#include "platform/db/Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;

namespace db {

class Recordset;
class TableDefs;

// Execute options, with DAO's values.
enum ExecuteOption : int {
    dbInconsistent = 16,
    dbFailOnError = 128,
};

// Recordset types, with DAO's values.
enum RecordsetType : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,   // updatable, single-table queries
    dbOpenSnapshot = 4,  // read-only
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing file, shared. Never creates one: a missing file raises
    // 3024 ("Could not find file"); a file another process holds exclusively
    // raises 3051, at the open. The workgroup user and password are accepted
    // and not used.
    static std::shared_ptr<Database> open(const QString &path,
                                          const QString &user = QString(),
                                          const QString &password = QString());
    // Creates a new empty database file (for the host stand-in and tests only);
    // raises 3204 when the file exists.
    static std::shared_ptr<Database> create(const QString &path);

    // How long a statement waits for another process's lock before it fails
    // (3051 at the open, 3218 later). The default applies to databases opened
    // afterwards; tests of a locked file set a short one.
    static void setDefaultBusyTimeout(int milliseconds);
    static int defaultBusyTimeout();
    void setBusyTimeout(int milliseconds);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Without dbFailOnError a row the engine refuses (duplicate key, text too
    // long, empty text refused, Null in a required field, a locked database) is
    // skipped silently; with it the statement writes nothing and raises. A
    // statement that cannot run at all (syntax, unknown table or column) raises
    // in either case. DDL runs here too (Jet column types, ADD/DROP CONSTRAINT).
    void Execute(const QString &sql, int options = 0);
    long RecordsAffected() const { return m_recordsAffected; }

    // A SELECT, or a table's name for the whole table. A dynaset on a
    // single-table SELECT is updatable; any other recordset is read-only.
    std::unique_ptr<Recordset> OpenRecordset(const QString &sqlOrTable,
                                             int type = dbOpenDynaset);
    TableDefs &tableDefs();

    void Close();
    bool isOpen() const { return m_db != nullptr; }
    const QString &name() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    // Transactions; nested calls use savepoints. Prefer the Transaction guard.
    // immediate takes the write lock at once (BEGIN IMMEDIATE), for a
    // read-then-write that must not interleave with another program.
    void BeginTrans(bool immediate = false);
    void CommitTrans();
    void Rollback();
    int transactionDepth() const { return m_depth; }
    // Runs the action when the transaction open now is rolled back, by its own
    // Rollback, an enclosing one or the engine; forgotten once the outermost
    // commits. Outside a transaction it does nothing. For files that belong to
    // rows written in the transaction: they go when the rows go.
    void onRollback(std::function<void()> action);

private:
    Database();
    friend class Recordset;
    friend class TableDefs;
    friend class Statement;
    friend struct Engine;
    QString m_path;
    sqlite3 *m_db = nullptr;
    long m_recordsAffected = 0;
    int m_depth = 0;
    // Rollback actions with the depth of the transaction they belong to.
    std::vector<std::pair<int, std::function<void()>>> m_onRollback;
    void runRollbackActions(int aboveDepth);
    std::unique_ptr<TableDefs> m_tableDefs;
    struct Cache;
    std::unique_ptr<Cache> m_cache; // prepared statements, schema metadata
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database &db, bool immediate = false);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace db
