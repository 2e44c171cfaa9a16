// Values between Variant and SQLite's storage, and name lookups.

#include "platform/db/Internal.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {

// Wraps the name in double quotes and doubles any inside it, so a"b becomes "a""b".
QString quoteIdent(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(u'"', QLatin1String("\"\"")) + QLatin1Char('"');
}

// Empty binds NULL; Boolean, Byte, Integer and Long bind as 64-bit integers, so True goes in as
// -1; Single, Double and Currency bind as doubles; Date binds as 19-character text; Text and Memo
// bind as UTF-8.
void bindValue(sqlite3_stmt *stmt, int index, const Variant &value, QByteArray *keep)
{
    switch (value.type()) {
    case DataType::Empty:
        sqlite3_bind_null(stmt, index);
        break;
    case DataType::Boolean:
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case DataType::Single:
    case DataType::Double:
    case DataType::Currency:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case DataType::Date: {
        // No terminating NUL is written or needed, because the length 19 is passed, and
        // SQLITE_TRANSIENT has SQLite copy the stack buffer before it goes out of scope.
        char iso[19];
        isoChars(value.toDateTime(), iso);
        sqlite3_bind_text(stmt, index, iso, 19, SQLITE_TRANSIENT);
        break;
    }
    case DataType::Text:
    case DataType::Memo:
        // With keep, SQLITE_STATIC binds without a copy, so the caller must leave that QByteArray
        // unchanged while the statement uses it; without keep, SQLITE_TRANSIENT copies the
        // temporary.
        if (keep) {
            *keep = value.toString().toUtf8();
            sqlite3_bind_text(stmt, index, keep->constData(), int(keep->size()), SQLITE_STATIC);
        } else {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        break;
    }
}

void bindParameters(sqlite3_stmt *stmt, const std::vector<Variant> &parameters, std::vector<QByteArray> &keep)
{
    if (parameters.empty())
        return; // the texts without marks, as before
    // The number of parameters must match the statement's marks exactly; the error carries the
    // number of marks the statement has.
    if (sqlite3_bind_parameter_count(stmt) != int(parameters.size()))
        throw JetError::make(err::TooFewParameters, {QString::number(sqlite3_bind_parameter_count(stmt))});
    // Grown before any binding and never shrunk, so each parameter i gets its own buffer keep[i];
    // SQLite counts parameters from 1, hence i + 1.
    keep.resize(std::max(keep.size(), parameters.size()));
    for (size_t i = 0; i < parameters.size(); ++i)
        bindValue(stmt, int(i) + 1, parameters[i], &keep[i]);
}

Variant readValue(sqlite3_stmt *stmt, int column, DataType type)
{
    Variant stored;
    // SQLite's storage class decides the first value, and the column's declared type then converts
    // it.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return stored;
    case SQLITE_INTEGER:
        stored = Variant(qint64(sqlite3_column_int64(stmt, column)));
        break;
    case SQLITE_FLOAT:
        stored = Variant(sqlite3_column_double(stmt, column));
        break;
    default: {
        // The file holds UTF-8: read as stored, without SQLite's conversion to UTF-16.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        stored = Variant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
        // Date columns hold text; a text that parses becomes a Date, and one that does not comes
        // back as text.
        if (type == DataType::Date) {
            const QDateTime date = parseDateText(stored.toString());
            return date.isValid() ? Variant(date) : stored;
        }
    }
    }
    // Empty means no declared type, so the stored value is returned unconverted.
    if (type == DataType::Empty || type == stored.type())
        return stored;
    try {
        return Variant::ofType(type, stored);
    } catch (const JetError &) {
        return stored; // a value the column's type cannot hold comes back as stored
    }
}

// ---- names ---------------------------------------------------------------

namespace {

// Lowers ASCII capitals by adding 32 and case-folds characters from 128 up, so names that differ
// only in case hash alike, which find's case-insensitive compare relies on.
size_t foldedHash(const QString &name)
{
    size_t h = 1469598103934665603ull;
    for (QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u += 32;
        else if (u >= 128)
            u = c.toCaseFolded().unicode();
        // Xor, then multiply, for each UTF-16 unit, wrapping around in size_t.
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

} // namespace

void NameIndex::add(const QString &name, int ordinal)
{
    m_entries.push_back({foldedHash(name), ordinal, name});
}

// A linear scan: equal hashes only shortlist an entry, and the case-insensitive compare decides;
// with duplicate names the first one added wins, and -1 means no match.
int NameIndex::find(const QString &name) const
{
    const size_t h = foldedHash(name);
    for (const Entry &e : m_entries)
        if (e.hash == h && e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.ordinal;
    return -1;
}

// The first field whose name matches ignoring case, in column order; -1 when none matches.
int TableInfo::fieldIndex(const QString &field) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool TableInfo::inKey(const QString &field) const
{
    return keyColumns.contains(field, Qt::CaseInsensitive);
}

} // namespace db
