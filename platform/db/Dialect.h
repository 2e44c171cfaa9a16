#pragma once
// The engine's SQL dialect, rewritten on tokens (never inside string literals)
// into SQLite's: DELETE * FROM, the & concatenation, left( and right(, double-
// quoted texts, #date# literals, DISTINCTROW, Mod, a trailing ";". The Jet
// column types and the ALTER TABLE forms are parsed here and carried out by
// the layer (Schema.cpp), since SQLite cannot express them.

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db::dialect {

enum Kind : int { Other = 0, Select, Insert, Update, Delete, Ddl };

struct Token {
    enum Type { Space, Word, Quoted, String, Number, Date, Op };
    Type type = Space;
    QString text;            // as written; String: its value; Date: the stored form; Quoted: the name
    QString prefix, suffix;  // added around it when rewritten
};

// Raises 3075 for a text or name left open.
std::vector<Token> tokenize(const QString &sql);

struct Translation {
    Kind kind = Other;
    QString sql;             // SQLite's text
    QString table;           // a single-table SELECT: its table, else ""
    QString sqlWithRowid;    // that SELECT with the table's rowid as its first column
};

// orIgnore: INSERT and UPDATE skip the rows that a constraint refuses.
// Raises 3129 for a statement that is none of SELECT, INSERT, UPDATE, DELETE,
// CREATE, ALTER, DROP.
Translation translate(const QString &sql, bool orIgnore);

struct IndexDef {
    QString name;
    QStringList columns;
    bool unique = false;
};

struct DdlStatement {
    enum Op { CreateTable, DropTable, AddPrimaryKey, AddIndex, DropConstraint, AddColumn, DropColumn,
              AlterColumn, DropIndex };
    Op op = CreateTable;
    QString table;
    std::vector<FieldInfo> fields;   // CreateTable; AddColumn and AlterColumn: the one field
    QString keyName;                 // CreateTable, AddPrimaryKey
    QStringList keyColumns;
    std::vector<IndexDef> indexes;   // CreateTable's UNIQUE constraints; AddIndex: the one index
    QString name;                    // DropConstraint, DropIndex: the name; DropColumn: the field
};

// Parses CREATE TABLE, DROP TABLE, ALTER TABLE, CREATE INDEX, DROP INDEX in the
// engine's syntax; raises the engine's syntax error of the statement.
DdlStatement parseDdl(const QString &sql);

} // namespace db::dialect
