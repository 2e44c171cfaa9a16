// What the layer does with files it must not trust and failures it must not
// hide: empty, foreign and damaged files, tables made before the type checks,
// a NUL in a value, write transactions against another program's lock, and a
// transaction that SQLite ends by itself.

#include "DbFixture.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/OldSchema.h"

#include <QElapsedTimer>
#include <sqlite3.h>

using namespace dbtest;

namespace {

// The error a call raises, whole; number 0 when it raises none.
db::JetError raised(const std::function<void()> &call)
{
    try {
        call();
    } catch (const db::JetError &e) {
        return e;
    }
    return db::JetError(0, QStringLiteral("none"));
}

const QString kDamaged = QStringLiteral("Cannot open database '%1'. It may not be a database that your application "
                                        "recognizes, or the file may be corrupt.");

class Integrity : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db::Transaction seed(*db);
        exec("CREATE TABLE F971REDUIT (tip_doc_d Byte, doc_id_d Text(15), nro Long, fec_pago DateTime, "
             "nombre Text(40), CONSTRAINT PK_F971REDUIT PRIMARY KEY (doc_id_d, nro))");
        for (int i = 0; i < 400; ++i) // a few pages of rows
            exec(QStringLiteral("INSERT INTO F971REDUIT VALUES (6, '20100066603', %1, #12/31/2004#, '%2')")
                     .arg(i)
                     .arg(QString(30, QLatin1Char('a' + i % 26))));
        seed.commit();
    }
};

TEST_F(Integrity, FilesThatAreNoDatabaseAreRefusedAtTheOpenAndLeftAsTheyAre)
{
    db->Close();
    const QString empty = folder() + "/vacia.mdb";
    const QString text = folder() + "/texto.mdb";
    const QString schema = folder() + "/esquema.mdb";
    QFile(empty).open(QIODevice::WriteOnly);
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Numero|Argumento|Funcion\r\n975|200401|100\r\n");
    }
    ASSERT_TRUE(QFile::copy(path(), schema));
    ASSERT_TRUE(damaged::overwritePage(schema, 1, 100)); // the header stays, the table list is gone
    const struct {
        QString file;
        int error;
        QString text;
    } cases[] = {
        {empty, db::err::UnrecognizedFormat, "Unrecognized database format '" + empty + "'."},
        {text, db::err::UnrecognizedFormat, "Unrecognized database format '" + text + "'."},
        {schema, db::err::Damaged, kDamaged.arg(schema)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray before = damaged::bytes(c.file);
        const db::JetError e = raised([&] { db::Database::open(c.file); });
        EXPECT_EQ(e.number(), c.error);
        EXPECT_EQ(e.description(), c.text);
        EXPECT_EQ(damaged::bytes(c.file), before);
        EXPECT_FALSE(QFile::exists(c.file + "-journal"));
    }
}

// A damaged page that the open does not read: the quick check finds it, and so
// does any statement that reads it.
TEST_F(Integrity, ADamagedPageIs3049InTheQuickCheckAndAtTheStatement)
{
    EXPECT_EQ(errorOf([&] { db->QuickCheck(); }), 0);
    db->Close();
    ASSERT_TRUE(damaged::overwritePage(path(), 0));
    const QByteArray before = damaged::bytes(path());
    db = db::Database::open(path());
    const db::JetError check = raised([&] { db->QuickCheck(); });
    EXPECT_EQ(check.number(), db::err::Damaged);
    EXPECT_EQ(check.description(), kDamaged.arg(path()));
    EXPECT_EQ(errorOf([&] { exec("CREATE TABLE OTRA (x Long)"); }), db::err::Damaged) << "nothing written after it";
    EXPECT_EQ(errorOf([&] { rows("SELECT * FROM F971REDUIT"); }), db::err::Damaged);
    db->Close();
    EXPECT_EQ(damaged::bytes(path()), before);
}

// The file damaged under an open connection, as a bad disk or another program's crash
// leaves it: whatever SQLite calls it (a malformed page, a header that is no database's
// any more), the statement that meets it raises 3049, and from then on the connection
// writes nothing into the file, though it may still read what is readable.
TEST_F(Integrity, ADamageMetAfterTheOpenIs3049AndNothingMoreIsWritten)
{
    exec("CREATE TABLE CUENTAS (codigo Text(10), CONSTRAINT PK_CUENTAS PRIMARY KEY (codigo))");
    exec("INSERT INTO CUENTAS VALUES ('101')");
    db->Close();
    const QString seeded = folder() + "/sembrada.db";
    ASSERT_TRUE(QFile::copy(path(), seeded));
    const struct {
        const char *caso;
        int page;
        bool readsOn; // what the damage spared can still be read
    } cases[] = {
        {"a page of F971REDUIT", damaged::rootPage(seeded, "F971REDUIT"), true},
        {"the header", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caso);
        ASSERT_GT(c.page, 0);
        QFile::remove(path());
        ASSERT_TRUE(QFile::copy(seeded, path()));
        db = db::Database::open(path());
        ASSERT_EQ(count("CUENTAS"), 1);
        exec("DELETE * FROM CUENTAS WHERE codigo = '109'"); // prepared before the damage, kept for reuse
        ASSERT_TRUE(damaged::overwritePageWhileOpen(path(), c.page));
        const QByteArray before = damaged::bytes(path());

        const db::JetError met = raised([&] { rows("SELECT * FROM F971REDUIT"); });
        EXPECT_EQ(met.number(), db::err::Damaged);
        EXPECT_EQ(met.description(), kDamaged.arg(path()));
        EXPECT_TRUE(db->damaged());
        const std::pair<const char *, std::function<void()>> writes[] = {
            {"statement", [&] { exec("INSERT INTO CUENTAS VALUES ('102')"); }},
            {"statement prepared before", [&] { exec("DELETE * FROM CUENTAS WHERE codigo = '109'"); }},
            {"statement without fail-on-error", [&] { exec("DELETE * FROM CUENTAS", 0); }},
            {"write transaction", [&] { db::Transaction t(*db); }},
            {"recordset", [&] {
                 auto rs = db->OpenRecordset("SELECT * FROM CUENTAS");
                 rs->AddNew();
                 rs->setField("codigo", "103");
                 rs->Update();
             }},
            {"table", [&] { exec("CREATE TABLE OTRA (x Long)"); }},
        };
        for (const auto &[what, write] : writes)
            EXPECT_EQ(errorOf(write), db::err::Damaged) << what;
        if (c.readsOn) {
            EXPECT_EQ(rows("SELECT codigo FROM CUENTAS"), QStringList{"101"});
            db::Transaction read(*db, db::Access::ReadOnly);
            EXPECT_EQ(count("CUENTAS"), 1);
            read.commit();
        }
        db->Close();
        EXPECT_EQ(damaged::bytes(path()), before);
    }
}

// A write transaction that meets a damaged page goes at once: a caller that carries on
// past the error cannot commit what the transaction wrote before it.
TEST_F(Integrity, AWriteTransactionThatMeetsADamagedPageIsRolledBackAtOnce)
{
    exec("CREATE TABLE CUENTAS (codigo Text(10), CONSTRAINT PK_CUENTAS PRIMARY KEY (codigo))");
    exec("INSERT INTO CUENTAS VALUES ('101')");
    ASSERT_TRUE(damaged::overwritePageWhileOpen(path(), damaged::rootPage(path(), "F971REDUIT")));
    const QByteArray before = damaged::bytes(path());
    {
        db::Transaction t(*db);
        exec("DELETE * FROM CUENTAS");
        exec("INSERT INTO CUENTAS VALUES ('102')");
        EXPECT_EQ(errorOf([&] { rows("SELECT * FROM F971REDUIT"); }), db::err::Damaged);
        EXPECT_TRUE(db->transactionLost());
        // Until the caller rolls back, every statement and the commit raise the damage.
        EXPECT_EQ(errorOf([&] { rows("SELECT codigo FROM CUENTAS"); }), db::err::Damaged);
        EXPECT_EQ(errorOf([&] { exec("INSERT INTO CUENTAS VALUES ('103')"); }), db::err::Damaged);
        EXPECT_EQ(errorOf([&] { t.commit(); }), db::err::Damaged);
    }
    EXPECT_FALSE(db->transactionLost());
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(rows("SELECT codigo FROM CUENTAS"), QStringList{"101"});
    db->Close();
    EXPECT_EQ(damaged::bytes(path()), before);
}

// A table rebuilt over a file that answers it is damaged: the damage, not an index of a
// field that is gone.
TEST_F(Integrity, ADamageMetWhileATableIsRebuiltIsTheDamage)
{
    static bool fail = false;
    ASSERT_EQ(sqlite3_create_function(
                  db->handle(), "lee", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                  [](sqlite3_context *ctx, int, sqlite3_value **args) {
                      if (fail)
                          sqlite3_result_error_code(ctx, SQLITE_CORRUPT);
                      else
                          sqlite3_result_value(ctx, args[0]);
                  },
                  nullptr, nullptr),
              SQLITE_OK);
    oldschema::removeTypeChecks(*db, "F971REDUIT");
    oldschema::exec(*db, "CREATE INDEX IX_NOMBRE ON F971REDUIT (lee(nombre))");
    const QStringList before = rows("SELECT * FROM F971REDUIT");
    fail = true;
    EXPECT_EQ(errorOf([&] { db->tableDefs().addTypeChecks("F971REDUIT"); }), db::err::Damaged);
    fail = false;
    EXPECT_EQ(rows("SELECT * FROM F971REDUIT"), before);
}

// Tables the layer made before it checked types keep taking any value until
// they are given the checks; then the layer refuses them on every path.
TEST_F(Integrity, AnOlderTableGetsItsTypeChecksWithItsRows)
{
    oldschema::removeTypeChecks(*db, "F971REDUIT");
    const QStringList before = rows("SELECT * FROM F971REDUIT");
    exec("UPDATE F971REDUIT SET tip_doc_d = 300, fec_pago = 'abc' WHERE nro = 0");
    exec("UPDATE F971REDUIT SET tip_doc_d = 6, fec_pago = #12/31/2004# WHERE nro = 0");

    EXPECT_TRUE(db->tableDefs().addTypeChecks("f971reduit"));
    EXPECT_FALSE(db->tableDefs().addTypeChecks("F971REDUIT")); // once is enough
    EXPECT_EQ(rows("SELECT * FROM F971REDUIT"), before);
    EXPECT_EQ(db->tableDefs().primaryKeyName("F971REDUIT"), "PK_F971REDUIT");
    EXPECT_EQ(errorOf([&] { exec("UPDATE F971REDUIT SET tip_doc_d = 300 WHERE nro = 0"); }), db::err::NumericOverflow);
    EXPECT_EQ(errorOf([&] { exec("UPDATE F971REDUIT SET fec_pago = 'abc' WHERE nro = 0"); }), db::err::ConversionError);

    // A row the checks refuse stops them, and the table stays as it was.
    oldschema::removeTypeChecks(*db, "F971REDUIT");
    exec("UPDATE F971REDUIT SET tip_doc_d = 300 WHERE nro = 1");
    const QStringList refused = rows("SELECT * FROM F971REDUIT");
    EXPECT_EQ(errorOf([&] { db->tableDefs().addTypeChecks("F971REDUIT"); }), db::err::NumericOverflow);
    EXPECT_EQ(rows("SELECT * FROM F971REDUIT"), refused);
    EXPECT_EQ(errorOf([&] { db->tableDefs().addTypeChecks("NO_EXISTE"); }), db::err::ItemNotFound);
}

TEST_F(Integrity, AValueHoldingANulIsRefusedBeforeItReachesTheStatement)
{
    const QString value = QStringLiteral("Pérez") + QChar(0) + QStringLiteral("' OR '1'='1");
    for (const auto &quote : std::vector<std::function<QString()>>{[&] { return db::sqlEscape(value); },
                                                                   [&] { return db::sqlQuote(value); }}) {
        const db::JetError e = raised([&] { quote(); });
        EXPECT_EQ(e.number(), db::err::InvalidArgument);
        EXPECT_TRUE(e.description().contains("NUL character")) << e.description().toStdString();
    }
    EXPECT_EQ(errorOf([&] { exec("DELETE * FROM F971REDUIT WHERE nombre='" + db::sqlEscape(value) + "'"); }),
              db::err::InvalidArgument);
    EXPECT_EQ(count("F971REDUIT"), 400);
    EXPECT_EQ(db::sqlEscape("O'Brien"), "O''Brien");

    // Bound as a parameter, the value is stored whole.
    auto rs = db->OpenRecordset("SELECT * FROM F971REDUIT WHERE nro = 0");
    rs->Edit();
    rs->setField("nombre", value.left(20));
    rs->Update();
    EXPECT_EQ(db->OpenRecordset("SELECT nombre FROM F971REDUIT WHERE nro = 0", db::dbOpenSnapshot)->field(0).toString(),
              value.left(20));
}

class Transactions : public Integrity {
protected:
    void SetUp() override
    {
        Integrity::SetUp();
        db->setBusyTimeout(2500);
    }
};

// A write transaction takes the write lock at its start: a lock that another
// program gives up within the busy timeout is waited for, a longer one is 3218
// at the start, before anything is read or written.
TEST_F(Transactions, AWriteTransactionWaitsForAnotherProgramsWriteLock)
{
    {
        LockHolder brief(path(), "BEGIN IMMEDIATE", 1000);
        ASSERT_TRUE(brief.ok());
        QElapsedTimer t;
        t.start();
        db::Transaction write(*db);
        EXPECT_GE(t.elapsed(), 500);
        // read, then write: no upgrade left to fail
        const QString n = rows("SELECT max(nro) FROM F971REDUIT").value(0);
        exec("INSERT INTO F971REDUIT VALUES (6, '20100066603', " + QString::number(n.toInt() + 1) + ", Null, 'x')");
        write.commit();
    }
    EXPECT_EQ(count("F971REDUIT"), 401);

    db->setBusyTimeout(300);
    LockHolder held(path(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(held.ok());
    for (const auto &begin : std::vector<std::function<void()>>{[&] { db::Transaction t(*db); },
                                                                [&] { db::Transaction t(*db, true); }}) {
        const db::JetError e = raised(begin);
        EXPECT_EQ(e.number(), db::err::RecordLockedNow);
        EXPECT_EQ(e.description(), "Could not update; currently locked.");
        EXPECT_EQ(db->transactionDepth(), 0);
    }
    held.release();
    db::Transaction t(*db);
    exec("DELETE * FROM F971REDUIT WHERE nro = 400");
    t.commit();
    EXPECT_EQ(count("F971REDUIT"), 400);
}

TEST_F(Transactions, AReadOnlyTransactionReadsBesideAWriterAndWritesNothing)
{
    LockHolder held(path(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(held.ok());
    {
        db::Transaction read(*db, db::Access::ReadOnly);
        EXPECT_EQ(count("F971REDUIT"), 400);
        EXPECT_EQ(errorOf([&] { exec("DELETE * FROM F971REDUIT"); }), db::err::NotUpdatable);
        read.commit();
    }
    held.release();
    exec("DELETE * FROM F971REDUIT WHERE nro = 0"); // writes again once it has ended
    EXPECT_EQ(count("F971REDUIT"), 399);
}

// SQLite ends a transaction by itself on some failures (an interrupted write
// here, a full disk or an I/O error elsewhere). Nothing may then be written
// outside it: every later statement and the commit raise the first failure,
// until the transaction is rolled back.
TEST_F(Transactions, ATransactionThatSQLiteEndedRaisesItsCauseUntilRolledBack)
{
    ASSERT_EQ(sqlite3_create_function(
                  db->handle(), "corta", 1, SQLITE_UTF8, nullptr,
                  [](sqlite3_context *ctx, int, sqlite3_value **args) {
                      sqlite3_interrupt(sqlite3_context_db_handle(ctx));
                      sqlite3_result_value(ctx, args[0]);
                  },
                  nullptr, nullptr),
              SQLITE_OK);
    {
        db::Transaction outer(*db);
        exec("DELETE * FROM F971REDUIT WHERE nro < 100");
        db::Transaction inner(*db);
        const db::JetError first = raised([&] { exec("UPDATE F971REDUIT SET nombre = corta(nombre)"); });
        ASSERT_NE(first.number(), 0);
        EXPECT_TRUE(db->transactionLost());
        EXPECT_EQ(raised([&] { exec("DELETE * FROM F971REDUIT"); }).description(), first.description());
        EXPECT_EQ(raised([&] { inner.commit(); }).description(), first.description());
        EXPECT_EQ(raised([&] { outer.commit(); }).description(), first.description());
    }
    EXPECT_FALSE(db->transactionLost());
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(count("F971REDUIT"), 400); // the delete before went with it
    db::Transaction again(*db);
    exec("DELETE * FROM F971REDUIT WHERE nro = 0");
    again.commit();
    EXPECT_EQ(count("F971REDUIT"), 399);
}

} // namespace
