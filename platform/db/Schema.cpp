// The engine's table definitions over SQLite. What SQLite cannot express (the
// field types and sizes, AllowZeroLength, Required, the primary key's name) is
// kept in two hidden tables, and each table's SQLite definition is generated
// from them: text columns ignore case, a named CHECK per text size (3163), per
// refused empty text (3315), per Byte field's range (3349) and per Date field
// (3421: a date is stored only as "YYYY-MM-DD HH:MM:SS"). A change that SQLite cannot make in place
// rebuilds the table inside a savepoint, rows and column order kept.

#include "platform/db/Internal.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

// Both metadata tables and the rebuild's scratch table start with "__jet_", a prefix that
// loadSchema hides and CREATE TABLE refuses.
const QString kTablesMeta = QStringLiteral("__jet_tables");
const QString kFieldsMeta = QStringLiteral("__jet_fields");
const QString kRebuildName = QStringLiteral("__jet_rebuild");

QString text(sqlite3_stmt *s, int c)
{
    // Reads using the byte length, so the text is not cut at an embedded NUL. A Null column gives
    // an empty string.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
}

// A table made without the layer: its fields from SQLite's declared types.
TableInfo describeForeign(Database &db, const QString &name)
{
    TableInfo t;
    t.name = name;
    Statement st(db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"));
    sqlite3_bind_text16(st.get(), 1, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
    std::vector<std::pair<int, QString>> key;
    while (st.step()) {
        FieldInfo f;
        f.name = text(st.get(), 0);
        // Types are matched on substrings of the declared type, in this order. "BIGINT" becomes
        // Long, "DOUBLE PRECISION" Double and "DATETIME" Date. "VARCHAR(40)" or an empty type
        // becomes Text of size 255, whatever size it declares.
        const QString type = text(st.get(), 1).toUpper();
        if (type.contains(QLatin1String("INT"))) {
            f.type = DataType::Long;
            f.size = 4;
        } else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
                   || type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM"))) {
            f.type = DataType::Double;
            f.size = 8;
        } else if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME"))) {
            f.type = DataType::Date;
            f.size = 8;
        } else {
            f.type = DataType::Text;
            f.size = 255;
        }
        f.required = sqlite3_column_int(st.get(), 2) != 0;
        // pk is the column's 1-based place in the primary key, or 0 outside it. Sorting the pairs
        // on it restores the key's column order.
        if (const int pk = sqlite3_column_int(st.get(), 3))
            key.emplace_back(pk, f.name);
        t.fields.push_back(f);
    }
    std::sort(key.begin(), key.end());
    for (const auto &k : key)
        t.keyColumns << k.second;
    // Such a key gets the fixed name "PrimaryKey", since SQLite stores no name for it.
    if (!key.empty())
        t.keyName = QStringLiteral("PrimaryKey");
    return t;
}

int schemaVersion(Database &db)
{
    // SQLite's counter changes with each schema change to the file, so comparing it tells whether
    // the cached definitions are still current.
    Statement st(db, QStringLiteral("PRAGMA schema_version"));
    return st.step() ? sqlite3_column_int(st.get(), 0) : 0;
}

// The field names as the table spells them; 3265 for one it does not have.
QStringList canonical(const TableInfo &table, const QStringList &names)
{
    QStringList out;
    // For fields "Id" and "Name", the names {"name"} become {"Name"}, while {"Other"} raises 3265.
    for (const QString &n : names) {
        const int i = table.fieldIndex(n);
        if (i < 0)
            throw JetError(err::ItemNotFound);
        out << table.fields[i].name;
    }
    return out;
}

QString indexName(const TableInfo &table, const QString &name)
{
    // Index "Idx" of table "T" is stored as "T__Idx", so two tables can use the same index name.
    return table.name + QStringLiteral("__") + name;
}

bool indexExists(Database &db, const QString &sqliteName)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name=? COLLATE NOCASE"));
    sqlite3_bind_text16(st.get(), 1, sqliteName.utf16(), int(sqliteName.size() * 2), SQLITE_TRANSIENT);
    return st.step();
}

void createIndex(Database &db, const TableInfo &table, const dialect::IndexDef &index)
{
    const QString name = indexName(table, index.name);
    // The primary key's name is also taken. It lives as a constraint of the table rather than as a
    // listed index, so it needs its own test.
    if (indexExists(db, name) || index.name.compare(table.keyName, Qt::CaseInsensitive) == 0)
        throw JetError::make(err::IndexExists, {table.name, index.name});
    QStringList cols;
    for (const QString &c : canonical(table, index.columns))
        cols << quoteIdent(c);
    Engine::exec(db, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                         .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdent(name),
                              quoteIdent(table.name), cols.join(QLatin1Char(','))));
}

// The check that keeps a field's values to its type, where SQLite's own
// column types would let any value in; "" for the other types.
QString typeCheck(const FieldInfo &f)
{
    const QString name = quoteIdent(f.name);
    // A Byte value must lie between 0 and 255 inclusive. A Date text must equal its own
    // reformatting by strftime, so only the exact stored form passes.
    if (f.type == DataType::Byte)
        return QStringLiteral("%1 BETWEEN 0 AND 255").arg(name);
    if (f.type == DataType::Date)
        return QStringLiteral("%1 IS strftime('%Y-%m-%d %H:%M:%S', %1, '+0 days')").arg(name); // Null passes; the modifier makes 30 February 1 March
    return QString();
}

QString typeCheckName(const FieldInfo &f)
{
    // The "__byte_" and "__date_" prefixes make the constraint findable in the table's stored SQL,
    // which addTypeChecks searches.
    return quoteIdent((f.type == DataType::Byte ? QStringLiteral("__byte_") : QStringLiteral("__date_")) + f.name);
}

void writeMeta(Database &db, const TableInfo &t)
{
    {
        // An upsert on the unique, case-insensitive name. Recording a table under another spelling
        // replaces the old row and its spelling, and keeps its seq.
        Statement st(db, QStringLiteral("INSERT INTO __jet_tables (name, key_name, key_columns) VALUES (?1, ?2, ?3) "
                                        "ON CONFLICT(name) DO UPDATE SET name=?1, key_name=?2, key_columns=?3"));
        bindValue(st.get(), 1, t.name);
        bindValue(st.get(), 2, t.keyName);
        bindValue(st.get(), 3, t.keyColumns.join(QLatin1Char('\n')));
        st.step();
    }
    {
        // The fields are rewritten whole, with ord as the column position, so dropped or reordered
        // fields leave no old rows behind.
        Statement st(db, QStringLiteral("DELETE FROM __jet_fields WHERE tbl=?"));
        bindValue(st.get(), 1, t.name);
        st.step();
    }
    for (size_t i = 0; i < t.fields.size(); ++i) {
        const FieldInfo &f = t.fields[i];
        Statement st(db, QStringLiteral("INSERT INTO __jet_fields VALUES (?,?,?,?,?,?,?)"));
        bindValue(st.get(), 1, t.name);
        bindValue(st.get(), 2, int(i));
        bindValue(st.get(), 3, f.name);
        bindValue(st.get(), 4, int(f.type));
        bindValue(st.get(), 5, f.size);
        bindValue(st.get(), 6, f.allowZeroLength);
        bindValue(st.get(), 7, f.required);
        st.step();
    }
}

void dropMeta(Database &db, const QString &table)
{
    // __jet_tables is keyed by name and __jet_fields by tbl, hence the two column names.
    for (const QString &meta : {kTablesMeta, kFieldsMeta}) {
        Statement st(db, QStringLiteral("DELETE FROM %1 WHERE %2=?")
                             .arg(meta, meta == kTablesMeta ? QStringLiteral("name") : QStringLiteral("tbl")));
        bindValue(st.get(), 1, table);
        st.step();
    }
}

} // namespace

// ---- reading the schema ----------------------------------------------------

void Engine::loadSchema(Database &db)
{
    Database::Cache &c = *db.m_cache;
    // Everything is read afresh, so pointers that table() returned into the old map are invalid
    // after this.
    c.tables.clear();
    c.schemaVersion = schemaVersion(db);
    c.hasMetaTables = false;
    std::vector<std::pair<qint64, QString>> names;
    {
        Statement st(db, QStringLiteral("SELECT rowid, name FROM sqlite_master WHERE type='table'"));
        while (st.step()) {
            const QString name = text(st.get(), 1);
            // The metadata table is noted but, like SQLite's own tables, not listed.
            if (name == kTablesMeta)
                c.hasMetaTables = true;
            if (!name.startsWith(QLatin1String("sqlite_")) && !name.startsWith(QLatin1String("__jet_")))
                names.emplace_back(sqlite3_column_int64(st.get(), 0), name);
        }
    }
    std::map<QString, TableInfo> meta;
    if (c.hasMetaTables) {
        // seq, the rowid of __jet_tables, gives the creation order of the layer's tables.
        Statement tables(db, QStringLiteral("SELECT seq, name, key_name, key_columns FROM __jet_tables"));
        while (tables.step()) {
            TableInfo t;
            t.order = sqlite3_column_int64(tables.get(), 0);
            t.name = text(tables.get(), 1);
            t.keyName = text(tables.get(), 2);
            const QString cols = text(tables.get(), 3);
            if (!cols.isEmpty())
                t.keyColumns = cols.split(QLatin1Char('\n'));
            // Keyed by lower-case name, so that sqlite_master's names match below without regard
            // to case.
            meta[t.name.toLower()] = t;
        }
        Statement fields(db, QStringLiteral("SELECT tbl, name, type, size, allow_zero, required FROM __jet_fields "
                                            "ORDER BY tbl, ord"));
        while (fields.step()) {
            auto it = meta.find(text(fields.get(), 0).toLower());
            // Field rows for a name without a __jet_tables row are skipped.
            if (it == meta.end())
                continue;
            FieldInfo f;
            f.name = text(fields.get(), 1);
            f.type = DataType(sqlite3_column_int(fields.get(), 2));
            f.size = sqlite3_column_int(fields.get(), 3);
            f.allowZeroLength = sqlite3_column_int(fields.get(), 4) != 0;
            f.required = sqlite3_column_int(fields.get(), 5) != 0;
            it->second.fields.push_back(f);
        }
    }
    // Tables made without the layer come after those made through it, in SQLite's order.
    for (const auto &[rowid, name] : names) {
        auto it = meta.find(name.toLower());
        TableInfo t;
        // A metadata row with no fields is not used; the table is described from SQLite as a
        // foreign one.
        if (it != meta.end() && !it->second.fields.empty()) {
            t = std::move(it->second);
            // The spelling in sqlite_master takes precedence over the metadata's.
            t.name = name;
        } else {
            t = describeForeign(db, name);
            // A foreign table at sqlite_master rowid 7 gets order 1099511627783, which sorts after
            // the layer's tables as long as their seq stays below 2^40.
            t.order = (qint64(1) << 40) + rowid;
        }
        c.tables[name.toLower()] = std::move(t);
    }
    c.schemaStale = false;
}

const std::map<QString, TableInfo> &Engine::tables(Database &db)
{
    Database::Cache &c = *db.m_cache;
    if (c.schemaStale || schemaVersion(db) != c.schemaVersion)
        loadSchema(db);
    return c.tables;
}

const TableInfo *Engine::table(Database &db, const QString &name)
{
    // The returned pointer lives in the cache and becomes invalid at the next reload.
    const auto &all = tables(db);
    auto it = all.find(name.toLower());
    return it == all.end() ? nullptr : &it->second;
}

// ---- writing it ----------------------------------------------------------

void Engine::ensureMetaTables(Database &db)
{
    // Creates nothing once loadSchema has seen __jet_tables. IF NOT EXISTS covers a cache that has
    // not loaded yet.
    if (db.m_cache->hasMetaTables)
        return;
    // seq INTEGER PRIMARY KEY aliases the rowid, so seq grows with each table recorded.
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS __jet_tables (seq INTEGER PRIMARY KEY, "
                            "name TEXT NOT NULL UNIQUE COLLATE NOCASE, key_name TEXT, key_columns TEXT)"));
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS __jet_fields (tbl TEXT NOT NULL COLLATE NOCASE, "
                            "ord INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL, "
                            "size INTEGER NOT NULL, allow_zero INTEGER NOT NULL, required INTEGER NOT NULL, "
                            "PRIMARY KEY (tbl, ord))"));
    db.m_cache->hasMetaTables = true;
    // Marked stale so the next lookup reloads with the new tables in place.
    db.m_cache->schemaStale = true;
}

QString Engine::createSql(const TableInfo &t, const QString &sqliteName)
{
    QStringList defs;
    for (const FieldInfo &f : t.fields) {
        const QString name = quoteIdent(f.name);
        QString def = name;
        switch (f.type) {
        case DataType::Boolean:
        case DataType::Byte:
        case DataType::Integer:
        case DataType::Long:
            def += QStringLiteral(" INT"); // not INTEGER: a one-column key must not become the rowid
            break;
        case DataType::Single:
        case DataType::Double:
        case DataType::Currency:
            def += QStringLiteral(" REAL");
            break;
        case DataType::Date:
            // Dates get TEXT without NOCASE. The default case covers Text, Memo and any other
            // type.
            def += QStringLiteral(" TEXT");
            break;
        default:
            def += QStringLiteral(" TEXT COLLATE NOCASE");
        }
        // Key columns are also made NOT NULL, because SQLite otherwise allows Null in a primary
        // key column that is not the rowid.
        if (f.required || t.inKey(f.name))
            def += QStringLiteral(" NOT NULL");
        // A Text field "Name" of size 50 gets CONSTRAINT "__len_Name" CHECK (length("Name") <=
        // 50). Size 0 adds no limit. The constraint names let SQLite's failure message say which
        // rule and field failed.
        if (f.type == DataType::Text && f.size > 0)
            def += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                       .arg(quoteIdent(QStringLiteral("__len_") + f.name), name)
                       .arg(f.size);
        if ((f.type == DataType::Text || f.type == DataType::Memo) && !f.allowZeroLength)
            def += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '')").arg(quoteIdent(QStringLiteral("__zl_") + f.name), name);
        const QString check = typeCheck(f);
        if (!check.isEmpty())
            def += QStringLiteral(" CONSTRAINT %1 CHECK (%2)").arg(typeCheckName(f), check);
        defs << def;
    }
    if (!t.keyColumns.isEmpty()) {
        QStringList cols;
        for (const QString &c : t.keyColumns)
            cols << quoteIdent(c);
        // The key is a table constraint named with keyName, over the columns as stored.
        defs << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(quoteIdent(t.keyName), cols.join(QLatin1Char(',')));
    }
    // sqliteName differs from t.name only during a rebuild, which creates the scratch table first.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(sqliteName), defs.join(QStringLiteral(", ")));
}

void Engine::rebuildTable(Database &db, const TableInfo &old, const TableInfo &wanted)
{
    // Any exception below unwinds to the savepoint's destructor, which rolls back every step, the
    // drop included.
    Savepoint sp(db);
    std::vector<QString> indexes;
    {
        // Index definitions are saved first because dropping the table drops them. sql IS NOT NULL
        // leaves out SQLite's automatic indexes, which have no SQL of their own.
        Statement st(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? "
                                        "COLLATE NOCASE AND sql IS NOT NULL"));
        bindValue(st.get(), 1, old.name);
        while (st.step())
            indexes.push_back(text(st.get(), 0));
    }
    bool empty = true;
    {
        Statement st(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoteIdent(old.name)));
        empty = !st.step();
    }
    // An empty table is simply dropped and recreated under its own name.
    if (empty) {
        // Nothing to copy: dropping and creating is much cheaper than a rename,
        // which makes the engine re-read the whole schema.
        exec(db, QStringLiteral("DROP TABLE ") + quoteIdent(old.name));
        exec(db, createSql(wanted, wanted.name));
    } else {
        // Clears any scratch table of that name before creating it.
        exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdent(kRebuildName));
        exec(db, createSql(wanted, kRebuildName));
        QStringList cols;
        for (const FieldInfo &f : wanted.fields)
            if (old.fieldIndex(f.name) >= 0)
                cols << quoteIdent(f.name);
        // Wanted fields A, B and C over old fields A and C give ",\"A\",\"C\"", and B is left
        // Null. A Required B then fails the copy, and the whole rebuild rolls back. The rowid is
        // copied, so held dynaset rowids still find their rows.
        const QString list = cols.isEmpty() ? QString() : QLatin1Char(',') + cols.join(QLatin1Char(','));
        // While the copy runs, errors are reported against the wanted definition. The pointer is
        // cleared on both paths because it points at the caller's object.
        db.m_cache->rebuilding = &wanted;
        try {
            exec(db, QStringLiteral("INSERT INTO %1 (rowid%2) SELECT rowid%2 FROM %3")
                         .arg(quoteIdent(kRebuildName), list, quoteIdent(old.name)));
        } catch (...) {
            db.m_cache->rebuilding = nullptr;
            throw;
        }
        db.m_cache->rebuilding = nullptr;
        exec(db, QStringLiteral("DROP TABLE ") + quoteIdent(old.name));
        // The rename comes after the drop, so the new table takes over the old name.
        exec(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(kRebuildName), quoteIdent(wanted.name)));
    }
    // Indexes are recreated from their saved SQL. One naming a dropped column fails, which is
    // reported as 3280 unless the failure is one that ends writing.
    for (const QString &sql : indexes) {
        try {
            exec(db, sql);
        } catch (const JetError &e) {
            if (endsWriting(e.number()))
                throw; // the file or the disk failed, not the index
            throw JetError(err::FieldInIndex); // an index on a field that is gone
        }
    }
    // The metadata is written inside the savepoint, so the definition and the table change
    // together.
    writeMeta(db, wanted);
    sp.release();
    db.m_cache->schemaStale = true;
}

bool Engine::addTypeChecks(Database &db, const QString &name)
{
    const TableInfo *found = table(db, name);
    if (!found)
        throw JetError(err::ItemNotFound);
    QString sql;
    {
        Statement st(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
        bindValue(st.get(), 1, found->name);
        if (st.step())
            sql = text(st.get(), 0);
    }
    // A check counts as present when its constraint name appears anywhere in the stored CREATE
    // TABLE text.
    const bool missing = std::any_of(found->fields.begin(), found->fields.end(), [&](const FieldInfo &f) {
        return !typeCheck(f).isEmpty() && !sql.contains(typeCheckName(f), Qt::CaseInsensitive);
    });
    if (!missing || !db.m_cache->hasMetaTables)
        return false; // a table made without the layer has no Byte or Date fields
    // t is a copy because found points into the cache, which a reload would clear.
    const TableInfo t = *found;
    // Rebuilding to the same definition regenerates the CREATE statement with the checks. A stored
    // value that breaks a check makes the copy fail, and the rebuild rolls back.
    rebuildTable(db, t, t);
    return true;
}

void Engine::executeDdl(Database &db, const QString &sql)
{
    using dialect::DdlStatement;
    // Parsing comes first, so a syntax error is raised before any metadata table is created.
    const DdlStatement ddl = dialect::parseDdl(sql);
    // This may mark the cache stale, so that table() below reloads it.
    ensureMetaTables(db);
    const TableInfo *found = table(db, ddl.table);
    if (ddl.op == DdlStatement::CreateTable) {
        // A name with the reserved prefix is refused as if the table already existed.
        if (found || ddl.table.startsWith(QLatin1String("__jet_"), Qt::CaseInsensitive))
            throw JetError::make(err::TableExists, {ddl.table});
        TableInfo t;
        t.name = ddl.table;
        for (const FieldInfo &f : ddl.fields) {
            if (t.fieldIndex(f.name) >= 0)
                throw JetError::make(err::FieldExists, {f.name, ddl.table});
            t.fields.push_back(f);
        }
        t.keyName = ddl.keyName;
        // Key columns must name fields of the new table (3265 otherwise) and are stored in the
        // fields' spelling.
        t.keyColumns = canonical(t, ddl.keyColumns);
        // Table, metadata and indexes are made in one savepoint, so a duplicate index name rolls
        // back the whole creation.
        Savepoint sp(db);
        exec(db, createSql(t, t.name));
        writeMeta(db, t);
        for (const dialect::IndexDef &index : ddl.indexes)
            createIndex(db, t, index);
        sp.release();
        db.m_cache->schemaStale = true;
        return;
    }
    if (!found)
        throw JetError::make(err::TableNotExists, {ddl.table});
    const TableInfo old = *found; // the cache is reloaded on the way
    TableInfo wanted = old;
    switch (ddl.op) {
    case DdlStatement::DropTable: {
        Savepoint sp(db);
        exec(db, QStringLiteral("DROP TABLE ") + quoteIdent(old.name));
        // The metadata goes in the same savepoint, so a failure leaves both the table and its
        // metadata in place.
        dropMeta(db, old.name);
        sp.release();
        db.m_cache->schemaStale = true;
        return;
    }
    case DdlStatement::AddPrimaryKey:
        // A table has at most one primary key; a second raises 3283.
        if (!old.keyColumns.isEmpty())
            throw JetError(err::PrimaryKeyExists);
        wanted.keyName = ddl.keyName;
        wanted.keyColumns = canonical(old, ddl.keyColumns);
        break;
    case DdlStatement::AddIndex:
        // Only the statement's first index is created, and no rebuild is needed.
        createIndex(db, old, ddl.indexes.front());
        db.m_cache->schemaStale = true;
        return;
    case DdlStatement::DropConstraint:
    case DdlStatement::DropIndex:
        // A name matching the primary key removes the key through a rebuild. Any other name is
        // looked up as an index of this table.
        if (!old.keyName.isEmpty() && old.keyName.compare(ddl.name, Qt::CaseInsensitive) == 0) {
            wanted.keyName.clear();
            wanted.keyColumns.clear();
            break;
        }
        if (!indexExists(db, indexName(old, ddl.name)))
            throw JetError(err::ConstraintNotFound);
        exec(db, QStringLiteral("DROP INDEX ") + quoteIdent(indexName(old, ddl.name)));
        db.m_cache->schemaStale = true;
        return;
    case DdlStatement::AddColumn:
        if (old.fieldIndex(ddl.fields.front().name) >= 0)
            throw JetError::make(err::FieldExists, {ddl.fields.front().name, old.name});
        // The new field goes last, through a rebuild, so its checks and NOT NULL come from the
        // generated definition.
        wanted.fields.push_back(ddl.fields.front());
        break;
    case DdlStatement::DropColumn: {
        const int i = old.fieldIndex(ddl.name);
        if (i < 0)
            throw JetError(err::ItemNotFound);
        // A key column cannot be dropped and raises 3280.
        if (old.inKey(ddl.name))
            throw JetError(err::FieldInIndex);
        wanted.fields.erase(wanted.fields.begin() + i);
        break;
    }
    case DdlStatement::AlterColumn: {
        const int i = old.fieldIndex(ddl.fields.front().name);
        if (i < 0)
            throw JetError(err::ItemNotFound);
        const QString name = old.fields[i].name;
        // Every property comes from the statement except the name, which keeps the table's
        // spelling.
        wanted.fields[i] = ddl.fields.front();
        wanted.fields[i].name = name;
        break;
    }
    // Handled above and returned from, so it cannot reach here.
    case DdlStatement::CreateTable:
        break;
    }
    // The changes that break out of the switch rebuild the table into the wanted definition.
    rebuildTable(db, old, wanted);
}

} // namespace db
