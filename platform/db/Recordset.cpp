// A recordset holds its rows from the open on (no statement stays open, so it
// keeps no lock on the file that would stop another program's writes). A
// dynaset also holds each row's rowid and writes through prepared statements.

#include "platform/db/Recordset.h"

#include "platform/db/Internal.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {

// Holds the whole result in memory. For a dynaset, rows and rowids run in the same order, so
// rows[i] and rowids[i] describe one table row and pos indexes both.
struct Recordset::Impl {
    std::shared_ptr<Database> db;
    // Close clears this, after which check() raises 3420.
    bool open = true;
    bool updatable = false;
    int type = dbOpenDynaset;
    QString table;                       // the dynaset's table, as the schema spells it
    std::vector<FieldInfo> fields;
    // Runs parallel to fields. Only these columns are bound by insertSql and accepted by setField.
    std::vector<bool> writable;          // a column of the table (not an expression)
    NameIndex names;
    std::vector<std::vector<Variant>> rows;
    std::vector<qint64> rowids;
    long pos = 0;                        // -1: before the first row; rows.size(): after the last
    long visited = 0;                    // DAO's RecordCount before MoveLast
    bool currentDeleted = false;         // Delete leaves the position on the removed row
    enum Mode { None, Adding, Editing } mode = None;
    // buffer and dirty are sized to fields by AddNew and Edit. dirty marks which columns an edit's
    // UPDATE writes.
    std::vector<Variant> buffer;
    std::vector<bool> dirty;
    std::vector<QByteArray> bound;       // the texts bound to a write, until it has run
    // Built once at open. Its placeholders follow the writable columns in field order.
    QString insertSql;

    long count() const { return long(rows.size()); }

    // Also fails when the database was closed under the recordset, because db->isOpen() is checked
    // on every call.
    void check() const
    {
        if (!open || !db->isOpen())
            throw JetError(err::ObjectClosed);
    }

    void checkWritable() const
    {
        check();
        if (!updatable)
            throw JetError(err::NotUpdatable);
    }

    // The row in view: the edit buffer while editing, else the current row.
    const std::vector<Variant> &current() const
    {
        // While AddNew or Edit is active the buffer is returned, even at EOF. Otherwise a
        // just-deleted row raises 3167, and BOF or EOF raises 3021.
        check();
        if (mode != None)
            return buffer;
        if (currentDeleted)
            throw JetError(err::RecordDeleted);
        if (pos < 0 || pos >= count())
            throw JetError(err::NoCurrentRecord);
        return rows[size_t(pos)];
    }

    void leaveRow()
    {
        mode = None; // moving away drops an edit that was not updated
        currentDeleted = false;
    }

    int ordinal(const QString &name) const
    {
        // Unknown names raise 3265 here, unlike ordinalOf, which returns -1.
        const int o = names.find(name);
        if (o < 0)
            throw JetError(err::ItemNotFound);
        return o;
    }

    void checkOrdinal(int o) const
    {
        if (o < 0 || o >= int(fields.size()))
            throw JetError(err::ItemNotFound);
    }
};

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;

void Recordset::open(Database &db, const dialect::Translation &query, int type, const std::vector<Variant> &parameters)
{
    // The shared pointer keeps the Database object alive as long as the recordset holds it.
    d->db = Engine::shared(db);
    d->type = type;
    // A table-type or dynaset open becomes a dynaset only when the translation named a single
    // table; otherwise it reads like a snapshot.
    const bool dynaset = type != dbOpenSnapshot && !query.table.isEmpty();
    // A dynaset needs its table's definition before its query; a snapshot reads the schema
    // after its first step, while that step's read lock is held, so that checking the schema's
    // version costs no lock of its own.
    const std::map<QString, TableInfo> *tables = dynaset ? &Engine::tables(db) : nullptr;
    auto lookup = [&](const QString &name) -> const TableInfo * {
        auto it = tables->find(name.toLower());
        return it == tables->end() ? nullptr : &it->second;
    };
    // When the schema does not know the table name, table stays null: the plain query runs and the
    // recordset stays read-only.
    const TableInfo *table = dynaset ? lookup(query.table) : nullptr;
    // With a table, sqlWithRowid puts the rowid in column 0, so field c of the recordset is SQLite
    // column c + 1.
    const int first = table ? 1 : 0; // the rowid
    Statement st(db, table ? query.sqlWithRowid : query.sql, dialect::Select);
    sqlite3_stmt *s = st.get();
    bindParameters(s, parameters, d->bound);
    bool hasRow = st.step();
    if (!tables)
        tables = &Engine::tables(db); // fresh once; the lookups below use it as it is
    // Column counts and origins come from the prepared statement, so they are known even when no
    // row comes back.
    const int columns = sqlite3_column_count(s);
    std::vector<DataType> types;
    for (int c = first; c < columns; ++c) {
        FieldInfo f;
        bool writable = false;
        // Origin names come from SQLite's column metadata and are null for expressions. A column
        // of a joined table keeps its definition but is writable only when it comes from the
        // dynaset's own table.
        const char *originTable = sqlite3_column_table_name(s, c);
        const char *originColumn = sqlite3_column_origin_name(s, c);
        const TableInfo *origin = originTable ? lookup(QString::fromUtf8(originTable)) : nullptr;
        const int index = origin ? origin->fieldIndex(QString::fromUtf8(originColumn)) : -1;
        if (index >= 0) {
            f = origin->fields[size_t(index)];
            writable = table && origin == table;
        } else {
            f.type = DataType::Empty; // an expression: its type from its values below
        }
        // Field lookups use the result's own name, which is the alias when one is given.
        f.name = QString::fromUtf8(sqlite3_column_name(s, c));
        // NameIndex keeps duplicate names, and find then returns the first column of that name.
        d->names.add(f.name, int(d->fields.size()));
        d->fields.push_back(f);
        d->writable.push_back(writable);
        types.push_back(f.type);
    }
    for (; hasRow; hasRow = st.step()) {
        std::vector<Variant> row;
        row.reserve(types.size());
        // An expression column is read with type Empty, which means as SQLite stored it.
        for (int c = first; c < columns; ++c)
            row.push_back(readValue(s, c, types[size_t(c - first)]));
        if (table)
            d->rowids.push_back(sqlite3_column_int64(s, 0));
        d->rows.push_back(std::move(row));
    }
    // Expression columns take the type of their first non-null value, with size 4 for Long, 255
    // for Text and 8 for anything else. An all-Null column or an empty result makes it Text of
    // size 255.
    for (size_t c = 0; c < d->fields.size(); ++c) {
        FieldInfo &f = d->fields[c];
        if (f.type != DataType::Empty)
            continue;
        f.type = DataType::Text;
        f.size = 255;
        for (const auto &row : d->rows)
            if (!row[c].isNull()) {
                f.type = row[c].type();
                f.size = f.type == DataType::Text ? 255 : f.type == DataType::Long ? 4 : 8;
                break;
            }
    }
    // A dynaset whose columns are all expressions, or all from other tables, stays read-only.
    if (table && std::find(d->writable.begin(), d->writable.end(), true) != d->writable.end()) {
        d->updatable = true;
        d->table = table->name;
        QStringList cols, marks;
        for (size_t c = 0; c < d->fields.size(); ++c)
            if (d->writable[c]) {
                // Columns are named as the table spells them. The order of cols matches the order
                // in which Update binds the buffer.
                cols << quoteIdent(table->fields[size_t(table->fieldIndex(d->fields[c].name))].name);
                marks << QStringLiteral("?");
            }
        d->insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoteIdent(table->name), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }
    // A table-type recordset reports its full count at once. The others start at 1 when a row
    // exists, 0 otherwise, and grow as rows are visited.
    d->visited = type == dbOpenTable ? d->count() : std::min(1L, d->count());
}

bool Recordset::EOF_() const
{
    d->check();
    // A deleted current row counts as neither EOF nor BOF, even when it was the last one.
    return !d->currentDeleted && d->pos >= d->count();
}

bool Recordset::BOF() const
{
    d->check();
    return d->pos < 0 || (d->rows.empty() && !d->currentDeleted);
}

void Recordset::MoveFirst()
{
    d->check();
    if (d->rows.empty())
        throw JetError(err::NoCurrentRecord);
    d->leaveRow();
    d->pos = 0;
}

void Recordset::MoveLast()
{
    d->check();
    if (d->rows.empty())
        throw JetError(err::NoCurrentRecord);
    d->leaveRow();
    d->pos = d->count() - 1;
    d->visited = d->count();
}

void Recordset::MoveNext()
{
    if (EOF_())
        throw JetError(err::NoCurrentRecord);
    // After Delete, the erased row's successor already sits at pos, so the position stays and only
    // the deleted flag clears.
    if (!d->currentDeleted)
        ++d->pos;
    d->leaveRow();
    // Moving from row 2 to row 3 of 10 makes visited at least 4. At EOF, pos + 1 exceeds the count
    // and visited is capped at 10.
    d->visited = std::max(d->visited, std::min(d->pos + 1, d->count()));
}

void Recordset::MovePrevious()
{
    if (BOF())
        throw JetError(err::NoCurrentRecord);
    // From the first row this reaches -1, the BOF position. visited is left alone.
    --d->pos;
    d->leaveRow();
}

long Recordset::RecordCount() const
{
    d->check();
    // Capped by the rows still held, so the count never exceeds what Delete has left.
    return std::min(d->visited, d->count());
}

long Recordset::AbsolutePosition() const
{
    d->check();
    // Zero-based. Returns -1 at BOF, at EOF or on a deleted row.
    return d->currentDeleted || d->pos < 0 || d->pos >= d->count() ? -1 : d->pos;
}

int Recordset::fieldCount() const
{
    return int(d->fields.size());
}

const FieldInfo &Recordset::fieldInfo(int ordinal) const
{
    d->checkOrdinal(ordinal);
    return d->fields[size_t(ordinal)];
}

int Recordset::ordinalOf(const QString &name) const
{
    return d->names.find(name);
}

Variant Recordset::field(const QString &name) const
{
    return d->current()[size_t(d->ordinal(name))];
}

Variant Recordset::field(int ordinal) const
{
    d->checkOrdinal(ordinal);
    return d->current()[size_t(ordinal)];
}

void Recordset::setField(const QString &name, const Variant &value)
{
    setField(d->ordinal(name), value);
}

void Recordset::setField(int ordinal, const Variant &value)
{
    d->checkWritable();
    d->checkOrdinal(ordinal);
    // Setting a value outside AddNew or Edit raises 3020, even for a writable column.
    if (d->mode == Impl::None)
        throw JetError(err::UpdateWithoutEdit);
    if (!d->writable[size_t(ordinal)])
        throw JetError(err::FieldNotUpdatable);
    const FieldInfo &f = d->fields[size_t(ordinal)];
    // The value is converted to the field's type first, so the length check sees the converted
    // text. A size-10 Text field refuses an 11-character value with 3163.
    Variant v = Variant::ofType(f.type, value);
    if (f.type == DataType::Text && f.size > 0 && v.toString().size() > f.size)
        throw JetError(err::FieldTooSmall);
    d->buffer[size_t(ordinal)] = std::move(v);
    d->dirty[size_t(ordinal)] = true;
}

void Recordset::AddNew()
{
    d->checkWritable();
    d->mode = Impl::Adding;
    // Every column starts as Null, and columns never set are inserted as Null.
    d->buffer.assign(d->fields.size(), Variant());
    d->dirty.assign(d->fields.size(), false);
}

void Recordset::Edit()
{
    d->checkWritable();
    // The mode is cleared first so that current() returns the stored row, not an earlier buffer.
    // Without a current row it throws and leaves no edit open.
    d->mode = Impl::None;
    d->buffer = d->current();
    d->dirty.assign(d->fields.size(), false);
    d->mode = Impl::Editing;
}

void Recordset::Update()
{
    d->checkWritable();
    Database &db = *d->db;
    if (d->mode == Impl::Adding) {
        Statement st(db, d->insertSql, dialect::Insert);
        // bound has one slot per field, so each bound text stays alive until stepCode has run.
        d->bound.resize(d->fields.size());
        int param = 0;
        for (size_t c = 0; c < d->fields.size(); ++c)
            if (d->writable[c])
                bindValue(st.get(), ++param, d->buffer[c], &d->bound[c]);
        const int rc = st.stepCode();
        if (rc != SQLITE_DONE)
            st.fail(rc);
        // The new row is appended to the held rows with its new rowid, whatever order the query
        // had.
        d->rowids.push_back(sqlite3_last_insert_rowid(Engine::handle(db)));
        // If the position was at EOF it moves to the new end, so EOF stays true; otherwise the
        // current row does not change.
        const bool atEnd = d->pos >= d->count();
        d->rows.push_back(std::move(d->buffer));
        if (atEnd)
            d->pos = d->count();   // still after the last row
        ++d->visited;
    } else if (d->mode == Impl::Editing) {
        // Only the columns set since Edit go into the UPDATE. With none, no statement runs and the
        // buffer simply replaces the held row.
        QStringList sets;
        for (size_t c = 0; c < d->fields.size(); ++c)
            if (d->dirty[c])
                sets << quoteIdent(d->fields[c].name) + QStringLiteral("=?");
        if (!sets.isEmpty()) {
            Statement st(db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoteIdent(d->table), sets.join(QLatin1Char(','))),
                         dialect::Update);
            d->bound.resize(d->fields.size());
            int param = 0;
            for (size_t c = 0; c < d->fields.size(); ++c)
                if (d->dirty[c])
                    bindValue(st.get(), ++param, d->buffer[c], &d->bound[c]);
            // The rowid is bound last, after the dirty columns.
            sqlite3_bind_int64(st.get(), ++param, d->rowids[size_t(d->pos)]);
            const int rc = st.stepCode();
            if (rc != SQLITE_DONE)
                st.fail(rc);
            // The step succeeded but matched no row, so the rowid no longer exists in the table.
            if (sqlite3_changes(Engine::handle(db)) == 0)
                throw JetError(err::RecordDeleted); // another program deleted it
        }
        // The held row takes the edited values only after SQLite has accepted them.
        d->rows[size_t(d->pos)] = std::move(d->buffer);
    } else {
        throw JetError(err::UpdateWithoutEdit);
    }
    d->buffer.clear();
    d->mode = Impl::None;
}

void Recordset::CancelUpdate()
{
    d->check();
    if (d->mode == Impl::None)
        throw JetError(err::UpdateWithoutEdit);
    d->mode = Impl::None;
    d->buffer.clear();
}

void Recordset::Delete()
{
    d->checkWritable();
    d->mode = Impl::None;
    // Raises 3021 or 3167 before anything is written when there is no current row.
    d->current();
    {
        Statement st(*d->db, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoteIdent(d->table)), dialect::Delete);
        sqlite3_bind_int64(st.get(), 1, d->rowids[size_t(d->pos)]);
        const int rc = st.stepCode();
        if (rc != SQLITE_DONE)
            st.fail(rc);
    }
    // The held row and its rowid are erased together. pos now indexes the following row, which
    // MoveNext then takes without advancing.
    d->rows.erase(d->rows.begin() + d->pos);
    d->rowids.erase(d->rowids.begin() + d->pos);
    d->currentDeleted = true;
    // Floored at 0, so RecordCount never goes negative.
    d->visited = std::max(0L, d->visited - 1);
}

bool Recordset::editing() const
{
    return d->mode != Impl::None;
}

void Recordset::Close()
{
    // Fields and names are kept, so fieldCount and fieldInfo still answer after Close.
    d->open = false;
    d->rows.clear();
    d->rowids.clear();
    d->buffer.clear();
    d->mode = Impl::None;
}

bool Recordset::updatable() const
{
    return d->updatable;
}

const QString &Recordset::tableName() const
{
    return d->table;
}

} // namespace db
