// The installer's stop: a failure after which nothing more can be written ends
// the run at once, names its first cause and leaves the database as before the
// run; a file that is empty, no database or damaged is refused before any write.

#include "tests/installer/InstallerFixture.h"

#include "installer/InstallError.h"
#include "installer/Installer.h"
#include "platform/db/Recordset.h"
#include "tests/support/DamagedFile.h"

#include <sqlite3.h>

namespace {

class StopTest : public InstallerFixture {
protected:
    long pragma(const QString &sql)
    {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db->handle(), sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        const long v = sqlite3_step(st) == SQLITE_ROW ? long(sqlite3_column_int64(st, 0)) : -1;
        sqlite3_finalize(st);
        return v;
    }

    // The tables as TableDefs gives them and SQLite's own definitions.
    QStringList dump()
    {
        QStringList out = snapshot();
        auto rs = db->OpenRecordset("SELECT type, name, sql FROM sqlite_master ORDER BY type, name", db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            out << rs->field(0).toString() + ' ' + rs->field(1).toString() + ' ' + rs->field(2).toString();
        return out;
    }
};

// SQLite answers "full" once the file reaches max_page_count: a table of points
// from the first write to the last page the run needs.
TEST_F(StopTest, AFullDiskAnywhereInTheRunStopsItWithTheDatabaseAsBefore)
{
    const long first = pragma("PRAGMA page_count");
    const QString copy = folder + "medida.db";
    ASSERT_TRUE(QFile::copy(databasePath, copy));
    long last = 0;
    {
        auto measure = db::Database::open(copy);
        ASSERT_EQ(installer::install(*measure, folder), QStringList());
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(measure->handle(), "PRAGMA page_count", -1, &st, nullptr);
        sqlite3_step(st);
        last = long(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    ASSERT_GT(last, first + 8);

    const QStringList before = dump();
    std::vector<long> limits = {first, first + 1, first + 2};
    for (int quarter = 1; quarter < 4; ++quarter)
        limits.push_back(first + (last - first) * quarter / 4);
    limits.push_back(last - 1);
    for (long limit : limits) {
        SCOPED_TRACE(limit);
        ASSERT_EQ(pragma(QStringLiteral("PRAGMA max_page_count = %1").arg(limit)), limit);
        try {
            install();
            ADD_FAILURE() << "the run did not stop";
        } catch (const installer::InstallError &e) {
            EXPECT_TRUE(e.undone());
            EXPECT_TRUE(e.line().startsWith("Error de Instalación: 3026 - Not enough space on disk. ["))
                << e.line().toStdString();
        }
        EXPECT_EQ(db->transactionDepth(), 0);
        EXPECT_EQ(dump(), before);
    }

    // With room again the same database installs whole.
    pragma("PRAGMA max_page_count = 1073741823");
    EXPECT_EQ(install(), QStringList());
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);
}

// A database that cannot be written stops the run at its first write (here the
// write lock at its start), not after a list of failures that follow from it.
TEST_F(StopTest, AReadOnlyDatabaseStopsTheRunAtTheFirstWrite)
{
    const QStringList before = dump();
    pragma("PRAGMA query_only = 1");
    try {
        install();
        ADD_FAILURE() << "the run did not stop";
    } catch (const installer::InstallError &e) {
        EXPECT_TRUE(e.undone());
        EXPECT_EQ(e.text(), "3027 - Cannot update. Database or object is read-only.");
    }
    pragma("PRAGMA query_only = 0");
    EXPECT_EQ(dump(), before);
}

// The connection message, status 1, and the file as it was: an empty file is
// no database to install into, and a damaged one is found before any write.
TEST_F(StopTest, AnEmptyOrDamagedFileIsRefusedWithTheConnectionMessage)
{
    db->Close();
    db.reset();
    const QString damagedText = "Cannot open database '" + databasePath
                                + "'. It may not be a database that your application recognizes, or the file may "
                                  "be corrupt.";
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QString message;
    } cases[] = {
        {"damaged page", [&] { ASSERT_TRUE(damaged::overwritePage(databasePath, 0)); },
         "Error de Conección: " + damagedText + "  3049\n"},
        {"empty file", [&] { QFile(databasePath).resize(0); },
         "Error de Conección: Unrecognized database format '" + databasePath + "'.  3343\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        const QByteArray before = damaged::bytes(databasePath);
        QString err;
        EXPECT_EQ(run(err), 1);
        EXPECT_EQ(err, c.message);
        if (db)
            db->Close();
        db.reset();
        EXPECT_EQ(damaged::bytes(databasePath), before);
    }
}

} // namespace
