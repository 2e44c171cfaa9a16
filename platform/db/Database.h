#pragma once
// The shared database: a Jet-compatible layer over SQLite.
// SQL texts written in the engine's dialect run as they stand (see Dialect.h).

#include "platform/db/JetError.h"
#include "platform/db/Variant.h"

#include <QString>
#include <memory>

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
    // Creates a new empty database file (for the host stand-in and tests only).
    static std::shared_ptr<Database> create(const QString &path);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Without dbFailOnError a row the engine refuses is skipped silently;
    // a statement that cannot run at all raises in either case.
    void Execute(const QString &sql, int options = 0);
    long RecordsAffected() const { return m_recordsAffected; }

    std::unique_ptr<Recordset> OpenRecordset(const QString &sqlOrTable,
                                             int type = dbOpenDynaset);
    TableDefs &tableDefs();

    void Close();
    bool isOpen() const { return m_db != nullptr; }
    const QString &name() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    // Transactions; nested calls use savepoints. Prefer the Transaction guard.
    void BeginTrans(bool immediate = false);
    void CommitTrans();
    void Rollback();
    int transactionDepth() const { return m_depth; }

private:
    Database() = default;
    friend class Recordset;
    friend class TableDefs;
    friend class Statement;
    QString m_path;
    sqlite3 *m_db = nullptr;
    long m_recordsAffected = 0;
    int m_depth = 0;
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
