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

// What a transaction may do. A write transaction takes the write lock at its
// start (BEGIN IMMEDIATE): it waits the busy timeout there for another
// program's lock and never fails later on turning a read into a write. A
// read-only one takes no lock until it reads and refuses every write (3027).
// A nested transaction is a savepoint of the outermost one and has its access.
enum class Access { Write, ReadOnly };

// Recordset types, with DAO's values.
enum RecordsetType : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,   // updatable, single-table queries
    dbOpenSnapshot = 4,  // read-only
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing file, shared. Never creates one: a missing file raises
    // 3024 ("Could not find file"); an empty file or one that is not a database
    // 3343 and a damaged one 3049, both leaving the file as it is; a file
    // another process holds exclusively raises 3051, at the open. The
    // workgroup user and password are accepted and not used.
    static std::shared_ptr<Database> open(const QString &path,
                                          const QString &user = QString(),
                                          const QString &password = QString());
    // The same, then the quick check of the whole file: how a program opens the
    // shared database, so that a damaged file (3049) is refused before anything
    // is written into it.
    static std::shared_ptr<Database> openChecked(const QString &path,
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
    // The same with values bound to the statement's "?" marks, in order: the text stays the
    // same for every value, so it is prepared once.
    void Execute(const QString &sql, int options, const std::vector<Variant> &parameters);
    long RecordsAffected() const { return m_recordsAffected; }
    // Rows this connection has inserted, updated or deleted since it opened (a write rolled back
    // counts too). Another program's commits leave it as it is: it tells one operation that
    // what it read is still what it wrote over, without touching the file.
    quint64 changesMade() const;

    // A SELECT, or a table's name for the whole table. A dynaset on a
    // single-table SELECT is updatable; any other recordset is read-only.
    std::unique_ptr<Recordset> OpenRecordset(const QString &sqlOrTable,
                                             int type = dbOpenDynaset);
    // A SELECT with values bound to its "?" marks, in order.
    std::unique_ptr<Recordset> OpenRecordset(const QString &sql, int type, const std::vector<Variant> &parameters);
    TableDefs &tableDefs();

    void Close();
    bool isOpen() const { return m_db != nullptr; }
    const QString &name() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    // SQLite's quick check of the whole file: 3049 when it finds it damaged.
    void QuickCheck();
    // The file answered that it is damaged (3049: the quick check, or SQLite at
    // any statement, its commit included). From then on nothing more is
    // written through this connection: every statement that would write and
    // every write transaction raise 3049, and the transaction open then was
    // rolled back at once (it is lost, see transactionLost). Reading goes on.
    bool damaged() const { return m_damaged; }

    // Transactions; nested calls use savepoints. Prefer the Transaction guard.
    void BeginTrans(Access access = Access::Write);
    void CommitTrans();
    void Rollback();
    int transactionDepth() const { return m_depth; }
    // SQLite ended the open transaction by itself (a full disk, an I/O error):
    // until it is rolled back every statement and the commit raise the failure
    // that ended it, so that nothing is written outside it.
    bool transactionLost() const { return m_lost != nullptr; }
    // Runs the action when the transaction open now is rolled back, by its own
    // Rollback, an enclosing one or the engine; forgotten once the outermost
    // commits. Outside a transaction it does nothing. For files that belong to
    // rows written in the transaction: they go when the rows go.
    void onRollback(std::function<void()> action);

private:
    Database();
    void endTransaction();
    void damageFound(const JetError &error);
    friend class Recordset;
    friend class TableDefs;
    friend class Statement;
    friend struct Engine;
    QString m_path;
    sqlite3 *m_db = nullptr;
    long m_recordsAffected = 0;
    int m_depth = 0;
    bool m_readOnly = false;           // the outermost transaction is read-only
    bool m_damaged = false;
    std::unique_ptr<JetError> m_lost;  // what ended the transaction, while it is lost
    // Rollback actions with the depth of the transaction they belong to.
    std::vector<std::pair<int, std::function<void()>>> m_onRollback;
    void runRollbackActions(int aboveDepth);
    std::unique_ptr<TableDefs> m_tableDefs;
    struct Cache;
    std::unique_ptr<Cache> m_cache; // prepared statements, schema metadata
};

// Rolls back unless committed. A write transaction unless made read-only:
//   db::Transaction t(db);                          // writes
//   db::Transaction t(db, db::Access::ReadOnly);    // reads only
class Transaction {
public:
    explicit Transaction(Database &db, Access access = Access::Write);
    // The older spelling of a write transaction; every write transaction is immediate.
    Transaction(Database &db, bool) : Transaction(db, Access::Write) {}
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace db
