#pragma once
// DAO-like recordset: a snapshot (read-only) or a dynaset (updatable, one table).

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

namespace dialect {
struct Translation;
}

struct FieldInfo {
    QString name;
    DataType type = DataType::Text;
    int size = 0;                 // characters for text, bytes for numbers
    bool allowZeroLength = true;
    bool required = false;
};

class Recordset {
public:
    ~Recordset();

    bool EOF_() const;            // EOF is a macro in C; named with a trailing underscore
    bool BOF() const;
    bool eof() const { return EOF_(); }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    long RecordCount() const;     // rows visited so far, all rows after MoveLast
    long AbsolutePosition() const;

    int fieldCount() const;
    const FieldInfo &fieldInfo(int ordinal) const;
    int ordinalOf(const QString &name) const; // case-insensitive; -1 when unknown

    // Current row's value (or the edit buffer's while editing or adding).
    Variant field(const QString &name) const;
    Variant field(int ordinal) const;
    Variant operator[](const QString &name) const { return field(name); }
    Variant operator[](int ordinal) const { return field(ordinal); }
    void setField(const QString &name, const Variant &value);
    void setField(int ordinal, const Variant &value);

    void AddNew();
    void Edit();
    void Update();                // raises the engine's error on refusal
    void CancelUpdate();
    void Delete();
    bool editing() const;         // between AddNew/Edit and Update
    void Close();

    bool updatable() const;
    const QString &tableName() const; // the single table of a dynaset

private:
    friend class Database;
    Recordset();
    void open(Database &db, const dialect::Translation &query, int type, const std::vector<Variant> &parameters);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace db
