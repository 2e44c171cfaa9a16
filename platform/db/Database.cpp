/*
 * Wraps one SQLite connection behind the JetError numbers. It opens or creates the file, maps
 * SQLite result codes and messages onto errors, and tracks nested transactions with savepoints.
 * Statement prepares SQL through a per-connection cache keyed by the SQL text and lends a cached
 * statement to one user at a time. Every failure passes through Engine::mapError. That can mark
 * the file damaged, and inside a transaction SQLite has already ended it records the error in
 * m_lost, so later statements, CommitTrans and Rollback all see it. Rollback actions registered at
 * a depth run when that depth is rolled back or the connection closes.
 */
#include "platform/db/Database.h"

#include "platform/db/Internal.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

// connect reads this for every new connection; setBusyTimeout changes only one open connection.
int g_defaultBusyTimeout = 2500;
// Once the cache holds this many prepared statements, the least recently used one not in use is
// finalized.
constexpr size_t kStatementCacheSize = 256;
// On reaching this size the translation cache is emptied entirely, not trimmed.
constexpr int kTranslationCacheSize = 512;

QString utf8(const char *s) { return QString::fromUtf8(s ? s : ""); }

// The name after "prefix: ", without a schema qualifier.
QString nameAfter(const QString &message, const QString &prefix)
{
    // For example, "NOT NULL constraint failed: main.T.col" with prefix "failed:" gives "T.col".
    QString name = message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
    if (name.startsWith(QLatin1String("main.")))
        name = name.mid(5);
    return name;
}

} // namespace

// ---- Cache, Statement ----------------------------------------------------

void Database::Cache::finalizeAll()
{
    // Close calls this before closing, because sqlite3_close_v2 keeps a connection alive while
    // statements remain.
    for (auto &entry : statements)
        sqlite3_finalize(entry.second.stmt);
    statements.clear();
}

Statement::Statement(Database &db, const QString &sql, int kind) : m_db(db), m_sql(sql), m_kind(kind)
{
    // A closed connection refuses every statement.
    if (!db.m_db)
        throw JetError(err::ObjectClosed);
    if (db.m_lost)
        throw *db.m_lost; // run outside the transaction, it would be written on its own
    Database::Cache &cache = *db.m_cache;
    auto it = cache.statements.find(sql);
    // A cached statement is reused only when no other Statement holds it; otherwise a second copy
    // is prepared below.
    if (it != cache.statements.end() && !it->second.inUse) {
        // The damage check is repeated for reused statements, since one cached before the damage
        // was found would otherwise still write.
        if (db.m_damaged && !sqlite3_stmt_readonly(it->second.stmt))
            throw JetError::make(err::Damaged, {db.m_path});
        m_entry = &it->second;
        m_entry->inUse = true;
        m_entry->lastUse = ++cache.clock;
        m_stmt = m_entry->stmt;
        return;
    }
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    // cached means no entry exists yet, so the new statement will be stored with
    // SQLITE_PREPARE_PERSISTENT. When an entry exists but is busy, a one-off statement is made
    // instead.
    const bool cached = it == cache.statements.end();
    const int rc = sqlite3_prepare_v3(db.m_db, text.constData(), int(text.size()),
                                      cached ? SQLITE_PREPARE_PERSISTENT : 0, &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        const QString message = utf8(sqlite3_errmsg(db.m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        // The message is read before finalizing, since finalizing can replace it.
        throw Engine::mapError(db, sqlite3_extended_errcode(db.m_db), message, kind, sql);
    }
    // Only one statement per text is allowed: anything but whitespace after the first one is
    // refused, so "SELECT 1; SELECT 2" fails while "SELECT 1;" passes.
    const bool rest = tail && !QByteArray(tail).trimmed().isEmpty();
    // A null statement with no error means the text held only whitespace or comments.
    if (!m_stmt || rest) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw JetError(rest ? err::CharactersAfterEnd : err::InvalidSql);
    }
    // Nothing more is written into a file known to be damaged (BEGIN IMMEDIATE
    // counts as writing: a write transaction is refused at its start).
    if (db.m_damaged && !sqlite3_stmt_readonly(m_stmt)) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw JetError::make(err::Damaged, {db.m_path});
    }
    if (!cached)
        return; // the cached one is busy: this one is used once and finalized
    // Eviction skips statements in use; if every one is in use, the cache grows past its limit.
    if (cache.statements.size() >= kStatementCacheSize) {
        auto oldest = cache.statements.end();
        for (auto i = cache.statements.begin(); i != cache.statements.end(); ++i)
            if (!i->second.inUse && (oldest == cache.statements.end() || i->second.lastUse < oldest->second.lastUse))
                oldest = i;
        if (oldest != cache.statements.end()) {
            sqlite3_finalize(oldest->second.stmt);
            cache.statements.erase(oldest);
        }
    }
    Database::Cache::Entry &entry = cache.statements[sql];
    entry.stmt = m_stmt;
    entry.inUse = true;
    entry.lastUse = ++cache.clock;
    m_entry = &entry;
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    // The statement is reset before it goes back to the cache, so the next user starts from its
    // first row.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt); // a text bound without copy is gone after its write
    // A cached statement is only released for reuse; a one-off is finalized.
    if (m_entry)
        m_entry->inUse = false;
    else
        sqlite3_finalize(m_stmt);
}

// Returns the raw code for callers such as Execute that inspect the failure themselves.
int Statement::stepCode()
{
    return sqlite3_step(m_stmt);
}

JetError Statement::error(int rc) const
{
    const QString message = utf8(sqlite3_errmsg(m_db.m_db));
    const int code = sqlite3_extended_errcode(m_db.m_db);
    // The connection's extended code is preferred; rc is used only when the connection reports
    // SQLITE_OK.
    return Engine::mapError(m_db, code != SQLITE_OK ? code : rc, message, m_kind, m_sql);
}

void Statement::fail(int rc) const
{
    throw error(rc);
}

bool Statement::step()
{
    // Any code other than ROW or DONE throws through fail, so callers loop while this is true.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

// ---- Engine: plumbing ----------------------------------------------------

sqlite3 *Engine::handle(Database &db)
{
    if (!db.m_db)
        throw JetError(err::ObjectClosed);
    return db.m_db;
}

void Engine::exec(Database &db, const QString &sql)
{
    // Runs a statement to completion and discards any rows.
    Statement st(db, sql);
    while (st.step()) {
    }
}

dialect::Translation Engine::translate(Database &db, const QString &sql, bool orIgnore)
{
    QHash<QString, dialect::Translation> &cache = db.m_cache->translations;
    // The orIgnore flag is part of the key, so the same SQL translated both ways has two entries.
    const QString key = (orIgnore ? QLatin1Char('1') : QLatin1Char('0')) + sql;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= kTranslationCacheSize)
        cache.clear();
    return *cache.insert(key, dialect::translate(sql, orIgnore));
}

JetError Engine::mapError(Database &db, int rc, const QString &message, int kind, const QString &sql)
{
    JetError error = mapSqliteError(db, rc, message, kind, sql);
    // Damage is recorded on the connection, whichever statement ran into it.
    if (error.number() == err::Damaged)
        db.damageFound(error);
    // Inside a transaction, autocommit back on means SQLite has already rolled the whole
    // transaction back for this error. The first such error is kept in m_lost.
    if (db.m_depth > 0 && !db.m_lost && db.m_db && sqlite3_get_autocommit(db.m_db) != 0)
        db.m_lost = std::make_unique<JetError>(error);
    return error;
}

JetError Engine::mapSqliteError(Database &db, int rc, const QString &message, int kind, const QString &sql)
{
    using namespace dialect;
    // The table and field that a constraint message names ("T.col").
    auto field = [&](const QString &qualified, const TableInfo **table) {
        // While a table is being rebuilt, m_cache->rebuilding is used instead of looking up the
        // name. A failed lookup leaves the table null.
        const int dot = qualified.indexOf(u'.');
        *table = db.m_cache->rebuilding;
        if (!*table) {
            try {
                *table = Engine::table(db, qualified.left(dot));
            } catch (const JetError &) {
            }
        }
        return qualified.mid(dot + 1);
    };
    switch (rc) {
    // Unique and primary key violations both report a duplicate key.
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return JetError(err::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL: {
        const TableInfo *table = nullptr;
        const QString name = field(nameAfter(message, QStringLiteral("failed:")), &table);
        // A null in a key column gets its own error. Otherwise the field is named as its table
        // definition spells it, or as the message gave it when the table is unknown.
        if (table && table->inKey(name))
            return JetError(err::NullInKey);
        return JetError::make(err::NullInRequired, {table ? table->fields[table->fieldIndex(name)].name : name});
    }
    case SQLITE_CONSTRAINT_CHECK: {
        // The CHECK constraint's name prefix picks the error. For "__zl_" the rest is passed on,
        // so "__zl_Nombre" reports "Nombre".
        const QString name = nameAfter(message, QStringLiteral("failed:"));
        if (name.startsWith(QLatin1String("__len_")))
            return JetError(err::FieldTooSmall);
        if (name.startsWith(QLatin1String("__zl_")))
            return JetError::make(err::ZeroLength, {name.mid(5)});
        if (name.startsWith(QLatin1String("__byte_")))
            return JetError(err::NumericOverflow);
        if (name.startsWith(QLatin1String("__date_")))
            return JetError(err::ConversionError);
        return JetError::make(err::ValidationRule, {name, QString()});
    }
    default:
        break;
    }
    // The low byte is the primary result code, so every extended variant of BUSY, IOERR and the
    // rest lands in one case.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return JetError(err::RecordLockedNow);
    case SQLITE_READONLY:
        return JetError(err::NotUpdatable);
    case SQLITE_FULL:
        return JetError(err::DiskFull);
    case SQLITE_IOERR:
        return JetError(err::DiskError);
    case SQLITE_NOTADB: // it was a database when it was opened: its header is damaged now
    case SQLITE_CORRUPT:
        return JetError::make(err::Damaged, {db.m_path});
    case SQLITE_CONSTRAINT:
        return JetError(err::DuplicateKey);
    // Plain SQLITE_ERROR falls through to the message tests below; any other unmapped code is
    // reported with its message.
    case SQLITE_ERROR:
        break;
    default:
        return JetError::make(err::ReservedError, {message});
    }
    if (message.startsWith(QLatin1String("no such table:")))
        return JetError::make(err::TableNotFound, {nameAfter(message, QStringLiteral("table:"))});
    // An unknown column is reported as one missing parameter.
    if (message.startsWith(QLatin1String("no such column:")))
        return JetError::make(err::TooFewParameters, {QStringLiteral("1")});
    if (message.startsWith(QLatin1String("ambiguous column name:")))
        return JetError::make(err::AmbiguousField, {nameAfter(message, QStringLiteral("name:"))});
    if (message.startsWith(QLatin1String("no such function:")))
        return JetError::make(err::UndefinedFunction, {nameAfter(message, QStringLiteral("function:"))});
    if (message.contains(QLatin1String("values for")) || message.contains(QLatin1String("values were supplied")))
        return JetError(err::QueryValuesMismatch);
    // A syntax error in an INSERT or UPDATE gets its own number, without the SQL; any other kind
    // reports the trimmed SQL.
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input"))
        || message.startsWith(QLatin1String("unrecognized token"))) {
        switch (kind) {
        case Insert:
            return JetError(err::SyntaxErrorInsert);
        case Update:
            return JetError(err::SyntaxErrorUpdate);
        default:
            return JetError::make(err::SyntaxError, {sql.trimmed()});
        }
    }
    if (message.contains(QLatin1String("Type mismatch")))
        return JetError(err::DataTypeMismatch);
    return JetError::make(err::ReservedError, {message});
}

// ---- Database ------------------------------------------------------------

Database::Database() : m_cache(std::make_unique<Cache>()) {}

// Destroying the object runs the same Close, including any pending rollback actions.
Database::~Database()
{
    Close();
}

void Database::setDefaultBusyTimeout(int milliseconds) { g_defaultBusyTimeout = milliseconds; }
int Database::defaultBusyTimeout() { return g_defaultBusyTimeout; }

void Database::setBusyTimeout(int milliseconds)
{
    // With no open connection this does nothing, and later connections still start at the default.
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

namespace {

// Opens the connection and reads the schema, so that a file another process
// holds exclusively fails here, with 3051.
void connect(sqlite3 *&handle, const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int rc = sqlite3_open_v2(name.constData(), &handle, flags, nullptr);
    if (rc == SQLITE_OK) {
        // Extended codes let mapSqliteError tell the UNIQUE, NOTNULL and CHECK failures apart.
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, Database::defaultBusyTimeout());
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        // A file SQLite could open only read-only counts as a failure, so it ends as a locked-file
        // error.
        if (rc == SQLITE_OK && sqlite3_db_readonly(handle, "main") == 1)
            rc = SQLITE_READONLY;
    }
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed in every
        // failing case.
        sqlite3_close_v2(handle);
        handle = nullptr;
        if ((rc & 0xff) == SQLITE_NOTADB)
            throw JetError::make(err::UnrecognizedFormat, {path});
        if ((rc & 0xff) == SQLITE_CORRUPT)
            throw JetError::make(err::Damaged, {path});
        throw JetError::make(err::Locked, {path});
    }
    // Functions are registered only once the connection is known to work.
    registerFunctions(handle);
}

} // namespace

std::shared_ptr<Database> Database::open(const QString &path, const QString &, const QString &)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw JetError::make(err::FileNotFound, {path});
    // SQLite takes an empty file for a new database and would write one into it.
    if (info.size() == 0)
        throw JetError::make(err::UnrecognizedFormat, {path});
    // If connect or loadSchema throws, the half-built Database is destroyed, and its destructor
    // closes any handle it opened.
    std::shared_ptr<Database> db(new Database);
    db->m_path = path;
    connect(db->m_db, path, SQLITE_OPEN_READWRITE);
    Engine::loadSchema(*db);
    return db;
}

std::shared_ptr<Database> Database::openChecked(const QString &path, const QString &user, const QString &password)
{
    std::shared_ptr<Database> db = open(path, user, password);
    db->QuickCheck(); // on failure the connection closes as db goes
    return db;
}

std::shared_ptr<Database> Database::create(const QString &path)
{
    const QFileInfo info(path);
    // An existing file is refused, even an empty one.
    if (info.exists())
        throw JetError(err::DatabaseExists);
    if (!info.absoluteDir().exists())
        throw JetError::make(err::InvalidPath, {info.absolutePath()});
    std::shared_ptr<Database> db(new Database);
    db->m_path = path;
    // The meta tables are made first and the schema is read afterwards, the same as open does.
    connect(db->m_db, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Engine::ensureMetaTables(*db);
    Engine::loadSchema(*db);
    return db;
}

void Database::Close()
{
    if (!m_db)
        return;
    // Statements are finalized first, because a connection with live statements stays open inside
    // SQLite.
    m_cache->finalizeAll();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // The depth and read-only state are reset without a ROLLBACK; closing the connection undoes
    // any open SQLite transaction.
    m_depth = 0;
    m_readOnly = false;
    m_lost.reset();
    runRollbackActions(0); // closing rolls back what was open
}

quint64 Database::changesMade() const
{
    // Counts the rows changed since the connection opened, and 0 when it is closed.
    return m_db ? quint64(sqlite3_total_changes64(m_db)) : 0;
}

void Database::QuickCheck()
{
    Statement st(*this, QStringLiteral("PRAGMA quick_check"));
    while (st.step()) {
        const auto *answer = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0));
        // quick_check answers with the single row "ok" when it finds nothing. Any other row,
        // including a null one, marks the file damaged.
        if (qstrcmp(answer, "ok") != 0) {
            const JetError error = JetError::make(err::Damaged, {m_path});
            damageFound(error);
            throw error;
        }
    }
}

void Database::damageFound(const JetError &error)
{
    // Damage is kept for the connection's whole life, and from then on Statement refuses every
    // writing statement. Outside a transaction, or once it is already lost, there is nothing more
    // to undo.
    m_damaged = true;
    if (m_depth == 0 || m_lost)
        return;
    // Undone now, not when the caller gets to it: a caller that carries on
    // past the error could otherwise commit what it wrote before.
    if (sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // m_lost makes every later Statement throw this error until the outermost Rollback clears it.
    m_lost = std::make_unique<JetError>(error);
}

void Database::Execute(const QString &sql, int options)
{
    Execute(sql, options, {});
}

void Database::Execute(const QString &sql, int options, const std::vector<Variant> &parameters)
{
    // Without dbFailOnError the SQL is translated with orIgnore set.
    const bool failOnError = options & dbFailOnError;
    const dialect::Translation tr = Engine::translate(*this, sql, !failOnError);
    m_recordsAffected = 0;
    // DDL bypasses the statement path, and m_recordsAffected stays 0.
    if (tr.kind == dialect::Ddl) {
        Engine::executeDdl(*this, sql);
        return;
    }
    if (tr.kind == dialect::Select)
        throw JetError(err::CannotExecuteSelect);
    Statement st(*this, tr.sql, tr.kind);
    std::vector<QByteArray> bound;
    // bound holds the bytes that the bound texts point into, so it must outlive the step below.
    bindParameters(st.get(), parameters, bound);
    const int rc = st.stepCode();
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        // Only one step is taken, and a ROW result counts as done; the change count is read right
        // after it.
        m_recordsAffected = sqlite3_changes(m_db);
        return;
    }
    // Without fail-on-error a row that another process keeps locked is skipped.
    const int primary = sqlite3_extended_errcode(m_db) & 0xff;
    const JetError error = st.error(rc);
    // Busy and locked are skipped only while the transaction is not lost. mapError ran just above,
    // so m_lost may have been set by this very error.
    if (!failOnError && (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) && !m_lost)
        return;
    throw error;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &sqlOrTable, int type)
{
    return OpenRecordset(sqlOrTable, type, {});
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &sqlOrTable, int type, const std::vector<Variant> &parameters)
{
    Engine::handle(*this);
    QString sql = sqlOrTable;
    const QString trimmed = sqlOrTable.trimmed();
    // A lone table name is recognized by having no whitespace, or by starting with "[", so "[Mis
    // Datos]" also opens that table.
    const bool oneWord = std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); });
    const std::vector<dialect::Token> tokens =
        oneWord || trimmed.startsWith(u'[') ? dialect::tokenize(trimmed) : std::vector<dialect::Token>();
    if (tokens.size() == 1 && (tokens[0].type == dialect::Token::Word || tokens[0].type == dialect::Token::Quoted)) {
        const TableInfo *table = Engine::table(*this, tokens[0].text);
        if (!table)
            throw JetError::make(err::TableNotFound, {tokens[0].text});
        sql = QStringLiteral("SELECT * FROM [%1]").arg(table->name); // the dialect brackets names
    }
    const dialect::Translation tr = Engine::translate(*this, sql, false);
    // Only a query that returns rows can be opened here; action SQL belongs to Execute.
    if (tr.kind != dialect::Select)
        throw JetError(err::InvalidOperation);
    std::unique_ptr<Recordset> rs(new Recordset);
    rs->open(*this, tr, type, parameters);
    return rs;
}

TableDefs &Database::tableDefs()
{
    // TableDefs is made on first use and kept for the connection's life.
    if (!m_tableDefs)
        m_tableDefs.reset(new TableDefs(*this));
    return *m_tableDefs;
}

void Database::BeginTrans(Access access)
{
    // Only the outermost level starts a real SQLite transaction. Inner levels are savepoints named
    // by the depth they start at, so the second BeginTrans makes jet_trans_1.
    if (m_depth == 0) {
        if (access == Access::ReadOnly) {
            // A read-only transaction uses a plain BEGIN with query_only on, so any write inside
            // it fails; endTransaction turns query_only back off.
            Engine::exec(*this, QStringLiteral("BEGIN"));
            Engine::exec(*this, QStringLiteral("PRAGMA query_only = 1"));
        } else {
            // BEGIN IMMEDIATE takes the write lock at once, so any wait on another writer happens
            // here, under the busy timeout.
            Engine::exec(*this, QStringLiteral("BEGIN IMMEDIATE"));
        }
        m_readOnly = access == Access::ReadOnly;
    } else {
        Engine::exec(*this, QStringLiteral("SAVEPOINT jet_trans_%1").arg(m_depth));
    }
    ++m_depth;
}

void Database::CommitTrans()
{
    if (m_depth == 0)
        throw JetError(err::NoTransaction);
    // Autocommit being on at a depth above zero means SQLite ended the transaction without going
    // through this class.
    if (!m_lost && sqlite3_get_autocommit(Engine::handle(*this)) != 0)
        m_lost = std::make_unique<JetError>(err::NoTransaction); // ended without a failure seen here
    if (m_lost)
        throw *m_lost; // nothing of it is left to commit: the caller rolls back, which runs its actions
    // After the outer COMMIT the pending actions are dropped, since committed work is never rolled
    // back.
    if (m_depth == 1) {
        Engine::exec(*this, QStringLiteral("COMMIT")); // on failure the transaction stays open
        endTransaction();
        --m_depth;
        m_onRollback.clear();
        return;
    }
    // The innermost savepoint is named by depth minus one, matching BeginTrans: at depth 2 this
    // releases jet_trans_1.
    Engine::exec(*this, QStringLiteral("RELEASE jet_trans_%1").arg(m_depth - 1));
    --m_depth;
    // What belonged to the savepoint now belongs to the enclosing transaction.
    for (auto &entry : m_onRollback)
        entry.first = std::min(entry.first, m_depth);
}

void Database::Rollback()
{
    if (m_depth == 0)
        throw JetError(err::NoTransaction);
    // The depth drops first, so the savepoint to undo is named by the new depth. From depth 2 that
    // is ROLLBACK TO jet_trans_1.
    --m_depth;
    if (!m_lost && sqlite3_get_autocommit(Engine::handle(*this)) != 0)
        m_lost = std::make_unique<JetError>(err::NoTransaction); // ended without a failure seen here
    if (m_lost) {
        // SQLite has undone it already (or the layer, on a damaged file, has
        // tried to); the outermost rollback ends the lost state
        if (m_depth == 0) {
            m_lost.reset();
            if (sqlite3_get_autocommit(m_db) == 0)
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            endTransaction();
        }
        // Actions registered deeper than the new depth run even though SQLite has already undone
        // the work.
        runRollbackActions(m_depth);
        return;
    }
    if (m_depth == 0) {
        Engine::exec(*this, QStringLiteral("ROLLBACK"));
        endTransaction();
    } else {
        Engine::exec(*this, QStringLiteral("ROLLBACK TO jet_trans_%1").arg(m_depth));
        // ROLLBACK TO keeps the savepoint open, so it is released as well.
        Engine::exec(*this, QStringLiteral("RELEASE jet_trans_%1").arg(m_depth));
    }
    // Rolling back from depth 2 to 1 runs the actions registered at depth 2 and keeps those of
    // depth 1.
    runRollbackActions(m_depth);
}

void Database::onRollback(std::function<void()> action)
{
    // Outside a transaction there is nothing to roll back, so the action is dropped.
    if (m_depth > 0 && action)
        m_onRollback.emplace_back(m_depth, std::move(action));
}

void Database::runRollbackActions(int aboveDepth)
{
    // Due actions are moved out before any of them runs, so an action that registers another does
    // not disturb the walk. Each failure is swallowed so that every action runs.
    std::vector<std::function<void()>> due;
    for (auto it = m_onRollback.begin(); it != m_onRollback.end();) {
        if (it->first > aboveDepth) {
            due.push_back(std::move(it->second));
            it = m_onRollback.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &action : due) {
        try {
            action();
        } catch (...) {
        }
    }
}

void Database::endTransaction()
{
    // Only a read-only outermost transaction turned query_only on.
    if (!m_readOnly)
        return;
    m_readOnly = false;
    Engine::exec(*this, QStringLiteral("PRAGMA query_only = 0"));
}

// ---- Transaction, Savepoint ----------------------------------------------

Transaction::Transaction(Database &db, Access access) : m_db(db)
{
    m_db.BeginTrans(access);
}

Transaction::~Transaction()
{
    // The transaction is rolled back unless commit succeeded. A commit that throws leaves m_done
    // false, so the destructor still rolls back.
    if (m_done)
        return;
    try {
        m_db.Rollback();
    } catch (...) {
    }
}

void Transaction::commit()
{
    m_db.CommitTrans();
    // m_done is set only after CommitTrans returns.
    m_done = true;
}

// Outside a transaction it is a write transaction of its own, so that it waits
// for another program's lock at its start as every write does.
Savepoint::Savepoint(Database &db) : m_db(db), m_outer(sqlite3_get_autocommit(Engine::handle(db)) != 0)
{
    Engine::exec(m_db, m_outer ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT jet_ddl"));
}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    try {
        if (m_outer) {
            // If SQLite has already ended the transaction, there is nothing left to roll back.
            if (sqlite3_get_autocommit(Engine::handle(m_db)) == 0)
                Engine::exec(m_db, QStringLiteral("ROLLBACK"));
        } else {
            Engine::exec(m_db, QStringLiteral("ROLLBACK TO jet_ddl"));
            Engine::exec(m_db, QStringLiteral("RELEASE jet_ddl"));
        }
    } catch (...) {
    }
}

void Savepoint::release()
{
    // This commits when the Savepoint began the transaction itself. If it throws, m_done stays
    // false and the destructor undoes the work.
    Engine::exec(m_db, m_outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE jet_ddl"));
    m_done = true;
}

} // namespace db
