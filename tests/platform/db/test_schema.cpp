// DDL in the engine's dialect, the table definitions and the field rules
// (size, zero-length, required, keys) they enforce.

#include "DbFixture.h"

#include <sqlite3.h>

using namespace dbtest;
using db::DataType;

namespace {

class Schema : public DbTest {
protected:
    // Names come out in table order, so a test can compare column order after a schema change.
    QStringList fieldNames(const QString &table)
    {
        QStringList names;
        for (const db::FieldInfo &f : db->tableDefs().fields(table))
            names << f.name;
        return names;
    }
};

TEST_F(Schema, CreateTableKeepsTheEngineTypes)
{
    // One column per engine type. tt has no size and r is the only NOT NULL column.
    exec("CREATE TABLE TIPOS (b Byte, s Short, l Long, i Integer, t Text(15), tt Text, m Memo, d Date, "
         "dt DateTime, x Double, f Single, c Currency, y YesNo, r Text(4) NOT NULL)");
    struct Expect {
        const char *name;
        DataType type;
        int size;
    } expected[] = {
        {"b", DataType::Byte, 1},     {"s", DataType::Integer, 2},  {"l", DataType::Long, 4},
        {"i", DataType::Long, 4},     {"t", DataType::Text, 15},    {"tt", DataType::Text, 255},
        {"m", DataType::Memo, 0},     {"d", DataType::Date, 8},     {"dt", DataType::Date, 8},
        {"x", DataType::Double, 8},   {"f", DataType::Single, 4},   {"c", DataType::Currency, 8},
        {"y", DataType::Boolean, 1},  {"r", DataType::Text, 4},
    };
    // Lookups in tableDefs ignore case ("tipos", "Tipos" and "TIPOS" all find the table). The
    // expected list maps Short to Integer 2, Integer to Long 4, unsized Text to 255, Memo to size
    // 0, DateTime to Date and YesNo to Boolean.
    const std::vector<db::FieldInfo> fields = db->tableDefs().fields("tipos");
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(fields[i].type, expected[i].type);
        EXPECT_EQ(fields[i].size, expected[i].size);
        // No Text or Memo column allows zero-length by default. required is true only for the NOT
        // NULL column r.
        EXPECT_FALSE(fields[i].allowZeroLength && (fields[i].type == DataType::Text || fields[i].type == DataType::Memo));
        EXPECT_EQ(fields[i].required, QString(expected[i].name) == "r");
    }
    EXPECT_TRUE(db->tableDefs().exists("Tipos"));
    // A table with no key constraint gives an empty key name.
    EXPECT_EQ(db->tableDefs().primaryKeyName("TIPOS"), QString());

    // The definitions are read back from the file.
    db->Close();
    // A fresh connection reads the Text(15) size and the Byte type back from the file.
    db = db::Database::open(path());
    EXPECT_EQ(db->tableDefs().fields("TIPOS").at(4).size, 15);
    EXPECT_EQ(db->tableDefs().fields("TIPOS").at(0).type, DataType::Byte);
}

TEST_F(Schema, DdlErrors)
{
    // The key is named PrimaryKey, not PK_ACTA, which is why dropping PK_ACTA below raises
    // ConstraintNotFound.
    exec("CREATE TABLE ACTA (per_pag Text(6), tipo_asist Text(1), saluti Text(15), "
         "CONSTRAINT PrimaryKey PRIMARY KEY (per_pag, tipo_asist))");
    exec("INSERT INTO ACTA VALUES ('200401', '4', '100')");
    struct Case {
        const char *sql;
        int error;
    } cases[] = {
        {"CREATE TABLE acta (x Text(2))", db::err::TableExists},
        {"DROP TABLE TMPACTA", db::err::TableNotExists},
        {"ALTER TABLE ACTA DROP Constraint PK_ACTA ", db::err::ConstraintNotFound},
        {"ALTER TABLE NADA ADD CONSTRAINT PK_NADA PRIMARY KEY (a)", db::err::TableNotExists},
        {"ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (per_pag)", db::err::PrimaryKeyExists},
        {"CREATE TABLE MALA (x Text(2)", db::err::SyntaxErrorCreate},
        {"CREATE TABLE MALA (x Blob)", db::err::SyntaxErrorField},
        {"CREATE TABLE MALA (x Text(300))", db::err::SyntaxErrorField},
        {"ALTER TABLE ACTA FOO", db::err::SyntaxErrorAlter},
        {"DROP ACTA", db::err::SyntaxErrorDrop},
    };
    // Each statement fails with its own code. 'acta' clashes with ACTA because names ignore case,
    // a second key raises PrimaryKeyExists, and both Blob and Text(300) count as field syntax
    // errors.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db->Execute(QString::fromUtf8(c.sql)); }), c.error);
    }
    // After every failure, ACTA keeps its row and its key name, and MALA was never created.
    EXPECT_EQ(rows("SELECT * FROM ACTA"), QStringList{"200401|4|100"}); // nothing of it changed
    EXPECT_EQ(db->tableDefs().primaryKeyName("ACTA"), QString("PrimaryKey"));
    EXPECT_FALSE(db->tableDefs().exists("MALA"));
}

TEST_F(Schema, PrimaryKeyAddedAndDroppedKeepsRowsAndColumnOrder)
{
    exec("CREATE TABLE TMPACTA (per_pag Text(6), saluti Text(15), tipo_asist Text(1), factor Double)");
    exec("INSERT INTO TMPACTA VALUES ('200401', '100', '4', 1.5)");
    exec("INSERT INTO TMPACTA VALUES ('200402', '200', '4', 2)");
    // The key column is given as TIPO_ASIST, yet primaryKey reports it with its stored name,
    // tipo_asist.
    exec("ALTER TABLE TMPACTA ADD CONSTRAINT PK_TMPACTA PRIMARY KEY (per_pag, TIPO_ASIST)");

    EXPECT_EQ(db->tableDefs().primaryKeyName("tmpacta"), QString("PK_TMPACTA"));
    EXPECT_EQ(db->tableDefs().primaryKey("TMPACTA"), (QStringList{"per_pag", "tipo_asist"}));
    // Adding the key keeps the original column order, with the key columns left where they were,
    // and keeps both rows.
    EXPECT_EQ(fieldNames("TMPACTA"), (QStringList{"per_pag", "saluti", "tipo_asist", "factor"}));
    EXPECT_EQ(rows("SELECT * FROM TMPACTA"), (QStringList{"200401|100|4|1.5", "200402|200|4|2"}));
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO TMPACTA VALUES ('200401', '9', '4', 0)"); }), db::err::DuplicateKey);
    // Only saluti is given, so both key columns are Null and the insert raises NullInKey.
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO TMPACTA (saluti) VALUES ('9')"); }), db::err::NullInKey);

    exec("ALTER TABLE TMPACTA DROP Constraint PK_TMPACTA");
    EXPECT_EQ(db->tableDefs().primaryKeyName("TMPACTA"), QString());
    EXPECT_TRUE(db->tableDefs().primaryKey("TMPACTA").isEmpty());
    // With the key dropped, the same duplicate insert that failed before succeeds, which makes 3
    // rows.
    exec("INSERT INTO TMPACTA VALUES ('200401', '9', '4', 0)"); // no key: a second such row is allowed
    EXPECT_EQ(count("TMPACTA"), 3);

    // A duplicate key makes the add fail and leaves the table as it was.
    EXPECT_EQ(errorOf([&] { exec("ALTER TABLE TMPACTA ADD CONSTRAINT PK_TMPACTA PRIMARY KEY (per_pag, tipo_asist)"); }),
              db::err::DuplicateKey);
    // Two rows now share ('200401', '4'). The failed ADD leaves no key name, the same column order
    // and all three rows.
    EXPECT_EQ(db->tableDefs().primaryKeyName("TMPACTA"), QString());
    EXPECT_EQ(fieldNames("TMPACTA"), (QStringList{"per_pag", "saluti", "tipo_asist", "factor"}));
    EXPECT_EQ(rows("SELECT * FROM TMPACTA"), (QStringList{"200401|100|4|1.5", "200402|200|4|2", "200401|9|4|0"}));

    // A key over a column that holds Null cannot be added either.
    exec("DELETE * FROM TMPACTA WHERE saluti='9'");
    // tipo_asist is left Null in this row, so the key over it raises NullInKey, and the count
    // stays 3.
    exec("INSERT INTO TMPACTA (per_pag, saluti) VALUES ('200403', '1')");
    EXPECT_EQ(errorOf([&] { exec("ALTER TABLE TMPACTA ADD CONSTRAINT PK_TMPACTA PRIMARY KEY (per_pag, tipo_asist)"); }),
              db::err::NullInKey);
    EXPECT_EQ(count("TMPACTA"), 3);
}

TEST_F(Schema, InstallerKeySequenceOnAHostTable)
{
    // The host keyed ACTA under the engine's default name; the installer drops
    // the key under both names (one fails, and is ignored) and keys it again.
    exec("CREATE TABLE ACTA (tip_doc_d Byte, doc_id_d Text(15), per_pag Text(6), tipo_asist Text(1), "
         "CONSTRAINT PrimaryKey PRIMARY KEY (tip_doc_d, doc_id_d))");
    exec("INSERT INTO ACTA VALUES (6, '20100066603', '200401', '4')");
    exec("INSERT INTO ACTA VALUES (6, '20100066604', '200401', '4')");
    // The first drop raises ConstraintNotFound because the key is named PrimaryKey. The second
    // drop and the new four-column key both succeed, with an error of 0.
    const char *steps[] = {"ALTER TABLE ACTA DROP Constraint PK_ACTA ", "ALTER TABLE ACTA DROP Constraint PrimaryKey ",
                           "ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (tip_doc_d, doc_id_d, per_pag, tipo_asist)"};
    const int errors[] = {db::err::ConstraintNotFound, 0, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(errorOf([&] { db->Execute(QString::fromUtf8(steps[i])); }), errors[i]) << steps[i];
    EXPECT_EQ(db->tableDefs().primaryKeyName("ACTA"), QString("PK_ACTA"));
    // The new key spans four columns, and both rows survive because their doc_id_d values differ.
    EXPECT_EQ(db->tableDefs().primaryKey("ACTA").size(), 4);
    EXPECT_EQ(count("ACTA"), 2);
}

TEST_F(Schema, DropAndRecreateEmptiesTheTable)
{
    exec("CREATE TABLE TMPACTA (per_pag Text(6), CONSTRAINT PK_TMPACTA PRIMARY KEY (per_pag))");
    exec("INSERT INTO TMPACTA VALUES ('200401')");
    // Dropping removes the definition too. Recreating the table gives an empty table with the new
    // columns and no trace of the old key.
    exec("DROP TABLE TMPACTA");
    EXPECT_FALSE(db->tableDefs().exists("TMPACTA"));
    exec("CREATE TABLE TMPACTA (per_pag Text(6), otro Text(2))");
    EXPECT_EQ(count("TMPACTA"), 0);
    EXPECT_EQ(fieldNames("TMPACTA"), (QStringList{"per_pag", "otro"}));
    EXPECT_EQ(db->tableDefs().primaryKeyName("TMPACTA"), QString());
}

TEST_F(Schema, FieldRulesRefuseWhatTheEngineRefuses)
{
    exec("CREATE TABLE REGLAS (k Text(3), t Text(3), n Text(3) NOT NULL, b Byte, CONSTRAINT PK_REGLAS PRIMARY KEY (k))");
    exec("INSERT INTO REGLAS VALUES ('abc', 'ñáé', 'x', 1)"); // three characters, whatever their bytes
    struct Case {
        const char *sql;
        int error;
    } cases[] = {
        {"INSERT INTO REGLAS VALUES ('k2', 'abcd', 'x', 1)", db::err::FieldTooSmall},
        {"INSERT INTO REGLAS VALUES ('k2', 1234, 'x', 1)", db::err::FieldTooSmall},
        {"INSERT INTO REGLAS VALUES ('k2', '', 'x', 1)", db::err::ZeroLength},
        {"INSERT INTO REGLAS VALUES ('ABC', 'a', 'x', 1)", db::err::DuplicateKey}, // keys ignore case
        {"INSERT INTO REGLAS VALUES (Null, 'a', 'x', 1)", db::err::NullInKey},
        {"INSERT INTO REGLAS VALUES ('k2', 'a', Null, 1)", db::err::NullInRequired},
        {"UPDATE REGLAS SET t = t & 'z' WHERE k = 'ABC'", db::err::FieldTooSmall},
    };
    // Each case runs with dbFailOnError. 'ABC' clashes with the key 'abc', and t & 'z' would grow
    // the 3-character value to 4.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db->Execute(QString::fromUtf8(c.sql), db::dbFailOnError); }), c.error);
    }
    try {
        exec("INSERT INTO REGLAS VALUES ('k3', '', 'x', 1)");
    } catch (const db::JetError &e) {
        // The description names the refused field, here 't'.
        EXPECT_EQ(e.description(), QString("Field 't' cannot be a zero-length string."));
    }
    try {
        exec("INSERT INTO REGLAS VALUES ('k3', 'a', Null, 1)");
    } catch (const db::JetError &e) {
        EXPECT_TRUE(e.description().startsWith("The field 'n' cannot contain a Null value")) << e.what();
    }
    // Only the row inserted before the cases exists.
    EXPECT_EQ(rows("SELECT * FROM REGLAS"), QStringList{"abc|ñáé|x|1"});
}

TEST_F(Schema, AllowZeroLengthIsSetThroughTheTableDefinitions)
{
    exec("CREATE TABLE F971VEHIC (cod_categ Text(2), des_placa Text(20), anho_adquisic Text(4), "
         "CONSTRAINT PK_F971VEHIC PRIMARY KEY (cod_categ, des_placa))");
    exec("INSERT INTO F971VEHIC VALUES ('A3', 'AB1234', '2001')");
    // By default a Text field refuses "" with ZeroLength.
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO F971VEHIC VALUES ('A3', 'X', '')"); }), db::err::ZeroLength);

    // Table and field names match regardless of case. Only anho_adquisic changes; des_placa still
    // refuses "".
    db->tableDefs().setAllowZeroLength("f971vehic", "ANHO_ADQUISIC", true);
    EXPECT_TRUE(db->tableDefs().fields("F971VEHIC").at(2).allowZeroLength);
    EXPECT_FALSE(db->tableDefs().fields("F971VEHIC").at(1).allowZeroLength);
    exec("INSERT INTO F971VEHIC VALUES ('A3', 'X', '')");
    // The empty string is stored and shows as the empty last cell.
    EXPECT_EQ(rows("SELECT * FROM F971VEHIC"), (QStringList{"A3|AB1234|2001", "A3|X|"}));
    EXPECT_EQ(db->tableDefs().primaryKeyName("F971VEHIC"), QString("PK_F971VEHIC"));
    // Changing the setting keeps the key and its name, and 'x' still clashes with 'X' because keys
    // ignore case.
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO F971VEHIC VALUES ('A3', 'x', '1')"); }), db::err::DuplicateKey);

    // Turning it off again while a row holds "" fails and changes nothing.
    EXPECT_EQ(errorOf([&] { db->tableDefs().setAllowZeroLength("F971VEHIC", "anho_adquisic", false); }),
              db::err::ZeroLength);
    EXPECT_TRUE(db->tableDefs().fields("F971VEHIC").at(2).allowZeroLength);
    EXPECT_EQ(count("F971VEHIC"), 2);

    // The setting outlives the connection; an unknown field is an error the caller may ignore.
    db->Close();
    db = db::Database::open(path());
    // A new connection sees the setting. An unknown field or an unknown table raises ItemNotFound.
    EXPECT_TRUE(db->tableDefs().fields("F971VEHIC").at(2).allowZeroLength);
    EXPECT_EQ(errorOf([&] { db->tableDefs().setAllowZeroLength("F971VEHIC", "nada", true); }), db::err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db->tableDefs().setAllowZeroLength("NADA", "x", true); }), db::err::ItemNotFound);
}

TEST_F(Schema, NullStaysDistinctFromTheEmptyText)
{
    exec("CREATE TABLE NULOS (id Long, t Text(5))");
    // Zero-length is allowed here so that "" can be stored next to Null.
    db->tableDefs().setAllowZeroLength("NULOS", "t", true);
    exec("INSERT INTO NULOS VALUES (1, Null)");
    exec("INSERT INTO NULOS VALUES (2, '')");
    // IS NULL finds only id 1 and = '' finds only id 2, so the two values do not match each other.
    EXPECT_EQ(rows("SELECT id FROM NULOS WHERE t IS NULL"), QStringList{"1"});
    EXPECT_EQ(rows("SELECT id FROM NULOS WHERE t = ''"), QStringList{"2"});
    auto rs = db->OpenRecordset("SELECT * FROM NULOS ORDER BY id");
    EXPECT_TRUE(rs->field("t").isNull());
    rs->MoveNext();
    // Through a recordset, the "" value is not Null and reports isText.
    EXPECT_FALSE(rs->field("t").isNull());
    EXPECT_TRUE(rs->field("t").isText());
}

TEST_F(Schema, ColumnChangesAndTableList)
{
    exec("CREATE TABLE B_TABLA (a Text(2))");
    exec("CREATE TABLE A_TABLA (x Long, y Text(3), CONSTRAINT PK_A PRIMARY KEY (x))");
    exec("INSERT INTO A_TABLA VALUES (1, 'uno')");
    // ADD COLUMN appends z at the end. ALTER COLUMN widens y to Text(10) and keeps its position.
    exec("ALTER TABLE A_TABLA ADD COLUMN z Date");
    exec("ALTER TABLE A_TABLA ALTER COLUMN y Text(10)");
    EXPECT_EQ(fieldNames("A_TABLA"), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(db->tableDefs().fields("A_TABLA").at(1).size, 10);
    exec("ALTER TABLE A_TABLA DROP COLUMN z");
    // x belongs to the key PK_A, so dropping it raises FieldInIndex. Dropping z succeeded and the
    // row is intact.
    EXPECT_EQ(errorOf([&] { exec("ALTER TABLE A_TABLA DROP COLUMN x"); }), db::err::FieldInIndex);
    EXPECT_EQ(rows("SELECT * FROM A_TABLA"), QStringList{"1|uno"});
    // B_TABLA comes first because it was created first, even though A_TABLA sorts before it by
    // name.
    EXPECT_EQ(db->tableDefs().tableNames(), (QStringList{"B_TABLA", "A_TABLA"})); // creation order, no hidden tables
}

TEST_F(Schema, TablesMadeWithoutTheLayerAreDescribed)
{
    // This table is created through the SQLite API on the same file, without going through the
    // layer.
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE crudo (id INTEGER PRIMARY KEY, nombre TEXT, monto REAL)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO crudo VALUES (1, 'a', 2.5)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    // Refresh rereads the definitions so that the table made outside the layer shows up.
    db->tableDefs().Refresh();
    EXPECT_TRUE(db->tableDefs().exists("CRUDO"));
    const auto fields = db->tableDefs().fields("crudo");
    ASSERT_EQ(fields.size(), 3u);
    // INTEGER maps to Long and REAL to Double, and INTEGER PRIMARY KEY yields the key ["id"].
    EXPECT_EQ(fields[0].type, DataType::Long);
    EXPECT_EQ(fields[2].type, DataType::Double);
    EXPECT_EQ(db->tableDefs().primaryKey("crudo"), QStringList{"id"});
    EXPECT_EQ(rows("SELECT * FROM crudo"), QStringList{"1|a|2.5"});
}

} // namespace

namespace {

// A snapshot reads the schema after its first row; a column another program adds or changes
// between two snapshots is read with its type, rows or none.
TEST_F(Schema, ASnapshotTakesAnotherProgramsSchemaChange)
{
    exec("CREATE TABLE T_CAMBIA (x Long, y Text(5))");
    exec("INSERT INTO T_CAMBIA VALUES (1, 'uno')");
    EXPECT_EQ(rows("SELECT * FROM T_CAMBIA"), QStringList{"1|uno"});
    // A second connection to the same file adds a column and fills it.
    auto otro = db::Database::open(path());
    otro->Execute(QStringLiteral("ALTER TABLE T_CAMBIA ADD COLUMN z Date"), db::dbFailOnError);
    otro->Execute(QStringLiteral("UPDATE T_CAMBIA SET z = #2004-12-31#"), db::dbFailOnError);
    // The query runs twice: once over all rows, and once with a WHERE that matches nothing. Either
    // way the snapshot must report 3 fields with the third one a Date.
    for (const char *donde : {"", " WHERE x = 2"}) {
        SCOPED_TRACE(donde);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM T_CAMBIA") + QLatin1String(donde), db::dbOpenSnapshot);
        ASSERT_EQ(rs->fieldCount(), 3);
        EXPECT_EQ(rs->fieldInfo(2).type, DataType::Date);
        // A value can only be read when a row exists, and its type is then Date as well.
        if (!rs->EOF_())
            EXPECT_EQ(rs->field(2).type(), DataType::Date);
    }
}

// What this connection writes moves its count of changes; another program's commit does not.
TEST_F(Schema, ChangesMadeCountsThisConnectionsWritesOnly)
{
    exec("CREATE TABLE T_CUENTA (x Long)");
    // changesMade counts the rows written by this connection. The CREATE TABLE above gives the
    // baseline.
    const quint64 antes = db->changesMade();
    exec("INSERT INTO T_CUENTA VALUES (1)");
    EXPECT_GT(db->changesMade(), antes);
    const quint64 propio = db->changesMade();
    // A temporary second connection inserts a row, and this connection's count does not move.
    db::Database::open(path())->Execute(QStringLiteral("INSERT INTO T_CUENTA VALUES (2)"), db::dbFailOnError);
    EXPECT_EQ(db->changesMade(), propio);
    exec("DELETE FROM T_CUENTA WHERE x = 99"); // nothing to delete
    EXPECT_EQ(db->changesMade(), propio);
    exec("DELETE FROM T_CUENTA");
    // The DELETE removes both rows, including the one the other connection inserted, so the count
    // rises by 2.
    EXPECT_EQ(db->changesMade(), propio + 2);
}

} // namespace
