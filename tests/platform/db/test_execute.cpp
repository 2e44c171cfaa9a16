// Execute with and without fail-on-error, statements that cannot run, opening
// the file, and a database that another process holds.

#include "DbFixture.h"
#include "tests/support/LockHolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace dbtest;

namespace {

// Seeds three tables inside one transaction that is committed before each test. PARAM and COPIA
// share the key (Numero, Argumento) and overlap only at 975/200402, which is what makes copying
// PARAM into COPIA hit a duplicate key. CAB adds a Byte field, a required CNUMERO and a Date
// field.
class Execute : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db::Transaction seed(*db);
        exec("CREATE TABLE PARAM (Numero Text(3), Argumento Text(20), Funcion Text(10), Correl_param Text(3), "
             "CONSTRAINT PK_PARAM PRIMARY KEY (Numero, Argumento))");
        exec("CREATE TABLE COPIA (Numero Text(3), Argumento Text(20), Funcion Text(10), Correl_param Text(3), "
             "CONSTRAINT PK_COPIA PRIMARY KEY (Numero, Argumento))");
        exec("CREATE TABLE CAB (DOC_ID_D Text(15), TIP_DOC_D Byte, CNUMERO Text(6) NOT NULL, FEC_ENV Date, "
             "CONSTRAINT PK_CAB PRIMARY KEY (DOC_ID_D, TIP_DOC_D))");
        exec("INSERT INTO PARAM VALUES ('975', '200401', '100', '001')");
        exec("INSERT INTO PARAM VALUES ('975', '200402', '101', '001')");
        // "1234567" has seven characters, so adding four more later goes past Text(10), while the
        // three-character values still fit.
        exec("INSERT INTO PARAM VALUES ('975', '200403', '1234567', '001')");
        exec("INSERT INTO COPIA VALUES ('975', '200402', 'ya', '001')");
        exec("INSERT INTO CAB VALUES ('20100066603', 6, '000000', #12/31/2004#)");
        seed.commit();
    }

    // All rows of all three tables in one list, compared before and after a statement to show that
    // nothing was written.
    QStringList everything() { return rows("SELECT * FROM PARAM") + rows("SELECT * FROM COPIA") + rows("SELECT * FROM CAB"); }
};

TEST_F(Execute, ARefusedRowIsSkippedSilentlyOrRaisesWithFailOnError)
{
    struct Case {
        const char *sql;
        int error;
    } cases[] = {
        {"insert into Param values ('975','200401','x','002')", db::err::DuplicateKey},
        {"insert into Param values ('9750','1','x','002')", db::err::FieldTooSmall},
        {"insert into Param values ('975','1','','002')", db::err::ZeroLength},
        {"insert into Param (Numero, Funcion) values ('975','x')", db::err::NullInKey},
        {"INSERT INTO CAB (DOC_ID_D, TIP_DOC_D) VALUES ('20100066604', 6)", db::err::NullInRequired},
        {"Update Param Set Argumento='200402' Where Numero='975' AND Argumento='200401'", db::err::DuplicateKey},
        {"Update Param Set Funcion='12345678901' Where Numero='975' AND Argumento='200401'", db::err::FieldTooSmall},
        // a Byte field holds 0 to 255 and a Date field a date, on every path
        {"INSERT INTO CAB VALUES ('20100066604', 256, '000000', Null)", db::err::NumericOverflow},
        {"UPDATE CAB SET TIP_DOC_D = -1", db::err::NumericOverflow},
        {"UPDATE CAB SET FEC_ENV = 'abc'", db::err::ConversionError},
        {"UPDATE CAB SET FEC_ENV = '2004-02-30 00:00:00'", db::err::ConversionError},
        {"INSERT INTO CAB SELECT '20100066604', 7, '000000', 'mañana'", db::err::ConversionError},
    };
    // For each statement, running with no options or with dbInconsistent skips the refused row
    // without an error and with zero records affected. Only dbFailOnError raises, with the listed
    // engine number. All three ways leave the data unchanged.
    const QStringList before = everything();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        EXPECT_EQ(errorOf([&] { db->Execute(sql); }), 0);
        EXPECT_EQ(db->RecordsAffected(), 0);
        EXPECT_EQ(errorOf([&] { db->Execute(sql, db::dbInconsistent); }), 0);
        EXPECT_EQ(errorOf([&] { db->Execute(sql, db::dbFailOnError); }), c.error);
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(Execute, ByteAndDateFieldsTakeTheirWholeRange)
{
    // The ends of the ranges are taken: Byte 0 and 255, and a date in 1900. '2004-02-29' is valid
    // because 2004 is a leap year, unlike the '2004-02-30' refused in
    // ARefusedRowIsSkippedSilentlyOrRaisesWithFailOnError. Dates read back as day/month/year, with
    // the time shown only when it is not midnight.
    exec("INSERT INTO CAB VALUES ('20100066604', 0, '000000', #1/1/1900#)");
    exec("INSERT INTO CAB VALUES ('20100066605', 255, '000000', #12/31/2004 23:59:59#)");
    exec("UPDATE CAB SET FEC_ENV = '2004-02-29 12:00:00' WHERE TIP_DOC_D = 6");
    EXPECT_EQ(rows("SELECT TIP_DOC_D, FEC_ENV FROM CAB ORDER BY TIP_DOC_D", db::dbOpenSnapshot),
              (QStringList{"0|01/01/1900", "6|29/02/2004 12:00:00", "255|31/12/2004 23:59:59"}));
}

TEST_F(Execute, WithoutFailOnErrorTheOtherRowsAreWritten)
{
    // With fail-on-error, copying the three rows meets the duplicate 200402 and raises. COPIA
    // still holds only its own row, so the two rows that would have fit are not kept either.
    EXPECT_EQ(errorOf([&] {
                  db->Execute("INSERT INTO COPIA SELECT * FROM PARAM WHERE Numero='975'",
                              db::dbFailOnError + db::dbInconsistent);
              }),
              db::err::DuplicateKey);
    EXPECT_EQ(count("COPIA"), 1); // all or nothing

    // Without options, the same copy writes the two rows that fit and skips the duplicate.
    // RecordsAffected counts only the written rows, 2, and 200402 keeps 'ya'.
    db->Execute("INSERT INTO COPIA SELECT * FROM PARAM WHERE Numero='975'");
    EXPECT_EQ(db->RecordsAffected(), 2);
    EXPECT_EQ(rows("SELECT Argumento, Funcion FROM COPIA ORDER BY Argumento"),
              (QStringList{"200401|100", "200402|ya", "200403|1234567"}));

    // "1234567" & "XXXX" no longer fits in Text(10): that row keeps its value.
    db->Execute("UPDATE PARAM SET Funcion = Funcion & 'XXXX' WHERE Numero='975'");
    EXPECT_EQ(db->RecordsAffected(), 2);
    EXPECT_EQ(rows("SELECT Funcion FROM PARAM ORDER BY Argumento"), (QStringList{"100XXXX", "101XXXX", "1234567"}));
    // Now every row would reach 11 characters, so fail-on-error raises and all three values stay
    // as they were.
    EXPECT_EQ(errorOf([&] { db->Execute("UPDATE PARAM SET Funcion = Funcion & 'XXXX'", db::dbFailOnError); }),
              db::err::FieldTooSmall);
    EXPECT_EQ(rows("SELECT Funcion FROM PARAM ORDER BY Argumento"), (QStringList{"100XXXX", "101XXXX", "1234567"}));
}

TEST_F(Execute, AStatementThatCannotRunAlwaysRaises)
{
    struct Case {
        const char *sql;
        int error;
    } cases[] = {
        {"DELETE * FROM PARAM WHERE Numero = = '1'", db::err::SyntaxError},
        {"INSERT INTO PARAM VALUES ('1',)", db::err::SyntaxErrorInsert},
        {"UPDATE PARAM SET Funcion = WHERE Numero='1'", db::err::SyntaxErrorUpdate},
        {"DELETE FROM NO_EXISTE", db::err::TableNotFound},
        {"UPDATE PARAM SET NoExiste='1'", db::err::TooFewParameters},
        {"DELETE * FROM PARAM WHERE NoExiste='1'", db::err::TooFewParameters},
        {"INSERT INTO PARAM VALUES ('1','2')", db::err::QueryValuesMismatch},
        {"DELETE * FROM PARAM WHERE nada(Numero)='1'", db::err::UndefinedFunction},
        {"DELETE * FROM PARAM WHERE Numero='1", db::err::SyntaxError},
        {"SELECT * FROM PARAM", db::err::CannotExecuteSelect},
        {"EXEC algo", db::err::InvalidSql},
        {"DELETE FROM PARAM; DELETE FROM CAB", db::err::CharactersAfterEnd},
    };
    // Statements that cannot be compiled or run raise the same number with or without
    // fail-on-error, because the options govern only refused rows. Two statements in one text are
    // refused whole and neither runs, since the data stays unchanged.
    const QStringList before = everything();
    for (const Case &c : cases) {
        for (int options : {0, int(db::dbFailOnError)}) {
            SCOPED_TRACE(std::string(c.sql) + (options ? " (fail on error)" : ""));
            EXPECT_EQ(errorOf([&] { db->Execute(QString::fromUtf8(c.sql), options); }), c.error);
        }
    }
    EXPECT_EQ(everything(), before);

    // OpenRecordset reports the same kinds of errors, and a statement that returns no rows is
    // InvalidOperation there.
    const Case queries[] = {
        {"SELECT * FROM NO_EXISTE", db::err::TableNotFound},
        {"SELECT * FORM PARAM", db::err::SyntaxError},
        {"SELECT Nada FROM PARAM", db::err::TooFewParameters},
        {"DELETE * FROM PARAM", db::err::InvalidOperation},
    };
    for (const Case &c : queries) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db->OpenRecordset(QString::fromUtf8(c.sql), db::dbOpenSnapshot); }), c.error);
    }
}

TEST_F(Execute, ErrorsCarryTheEngineText)
{
    try {
        db->OpenRecordset("SELECT * FROM NO_EXISTE");
        ADD_FAILURE() << "no error";
    } catch (const db::JetError &e) {
        // A missing table is 3078. what() carries the same text as description(), so a handler for
        // std::exception sees the engine message too.
        EXPECT_EQ(e.number(), 3078);
        EXPECT_EQ(e.description(), QString("The database engine cannot find the input table or query 'NO_EXISTE'. "
                                           "Make sure it exists and that its name is spelled correctly."));
        EXPECT_EQ(QString::fromStdString(e.what()), e.description());
    }
}

// ---- opening -------------------------------------------------------------

TEST(OpenDatabase, AMissingFileFailsAndCreatesNothing)
{
    // Opening a missing file raises FileNotFound and creates nothing, not even a side file, so the
    // folder stays empty. A folder path is FileNotFound as well.
    QTemporaryDir dir;
    const QString missing = dir.filePath("no_existe.mdb");
    try {
        db::Database::open(missing, "usuario", "clave");
        ADD_FAILURE() << "opened";
    } catch (const db::JetError &e) {
        EXPECT_EQ(e.number(), db::err::FileNotFound);
        EXPECT_EQ(e.description(), "Could not find file '" + missing + "'.");
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(errorOf([&] { db::Database::open(dir.path()); }), db::err::FileNotFound);

    // 4096 bytes of 'x' are no database, so open raises UnrecognizedFormat. create refuses a file
    // that already exists, and refuses a path through missing folders with InvalidPath.
    QFile junk(dir.filePath("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { db::Database::open(junk.fileName()); }), db::err::UnrecognizedFormat);
    EXPECT_EQ(errorOf([&] { db::Database::create(junk.fileName()); }), db::err::DatabaseExists);
    EXPECT_EQ(errorOf([&] { db::Database::create(dir.filePath("no/hay/carpeta.mdb")); }), db::err::InvalidPath);
}

class Locks : public Execute {
protected:
    void SetUp() override
    {
        // The previous default is saved and restored in TearDown so later tests keep it. The short
        // 150 ms value is set before Execute::SetUp so it is already in force when the fixture's
        // database is created, which keeps lock waits short.
        m_saved = db::Database::defaultBusyTimeout();
        db::Database::setDefaultBusyTimeout(150);
        Execute::SetUp();
    }
    void TearDown() override { db::Database::setDefaultBusyTimeout(m_saved); }

private:
    int m_saved = 0;
};

TEST_F(Locks, AFileHeldExclusivelyGives3051AtTheOpen)
{
    // Another process holds an exclusive lock, so open fails with Locked and the engine's text
    // naming the file.
    LockHolder holder(path(), "BEGIN EXCLUSIVE");
    ASSERT_TRUE(holder.ok()) << "the sqlite3 tool did not take the lock";
    try {
        db::Database::open(path());
        ADD_FAILURE() << "opened";
    } catch (const db::JetError &e) {
        EXPECT_EQ(e.number(), db::err::Locked);
        EXPECT_EQ(e.description(), "The database engine cannot open the file '" + path()
                                       + "'. It is already opened exclusively by another user, or you need "
                                         "permission to view its data.");
    }
    // The connection opened before cannot write either: skipped, or raised with fail-on-error.
    EXPECT_EQ(errorOf([&] { db->Execute("DELETE * FROM PARAM"); }), 0);
    EXPECT_EQ(errorOf([&] { db->Execute("DELETE * FROM PARAM", db::dbFailOnError); }), db::err::RecordLockedNow);

    holder.release();
    auto again = db::Database::open(path());
    EXPECT_TRUE(again->isOpen());
    // count goes through the fixture's connection, and its 3 rows show that the skipped delete
    // removed nothing.
    EXPECT_EQ(count("PARAM"), 3); // the skipped delete wrote nothing
}

TEST_F(Locks, AWriterElsewhereLetsReadersInAndRefusesWrites)
{
    // A reserved write lock held elsewhere still lets readers in, but BeginTrans is refused and
    // leaves the transaction depth at 0.
    LockHolder holder(path(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(holder.ok());
    auto other = db::Database::open(path());       // reading is allowed
    EXPECT_EQ(rows("SELECT Argumento FROM PARAM ORDER BY 1").size(), 3);
    EXPECT_EQ(errorOf([&] { other->BeginTrans(); }), db::err::RecordLockedNow);
    EXPECT_EQ(other->transactionDepth(), 0);
    auto rs = other->OpenRecordset("SELECT * FROM PARAM");
    rs->Edit();
    rs->setField("Funcion", "nuevo");
    // The failed Update leaves the recordset in edit mode with its pending value, so once the lock
    // is released the same Update succeeds.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), db::err::RecordLockedNow);
    EXPECT_TRUE(rs->editing());
    holder.release();
    rs->Update();
    EXPECT_EQ(rows("SELECT Funcion FROM PARAM WHERE Argumento='200401'"), QStringList{"nuevo"});
}

} // namespace
