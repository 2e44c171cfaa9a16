// A whole run of ostrel: settings, connection and its messages, exit status,
// and what a second run changes.

#include "tests/installer/InstallerFixture.h"

#include "host/SendTableMap.h"
#include "platform/db/TableDefs.h"

#include "platform/settings/PrivateProfile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <unistd.h>

namespace {

// RunTest adds nothing to the fixture; gtest builds a new fixture for each test, so each test
// starts from what SetUp prepares.
class RunTest : public InstallerFixture {};

// The second run is compared table by table with TMPACTA left out of the snapshot, so any change
// other than emptying TMPACTA breaks the equality.
TEST_F(RunTest, FirstAndSecondRunSucceedSilentlyAndTheSecondOnlyEmptiesTmpacta)
{
    QString err;
    ASSERT_EQ(run(err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);

    // With dbFailOnError a refused insert throws, so the second run always has a row in TMPACTA to
    // empty.
    db->Execute("INSERT INTO TMPACTA VALUES ('200401', '1', '2', '3', '4', '1', 1.5)", db::dbFailOnError);
    const QStringList before = snapshot({"TMPACTA"});
    // Lines starting "TMPACTA: " hold the table's definition, not its rows (rows start with their
    // values), so the last check shows the table kept its shape while losing its row.
    const QStringList tmpacta = snapshot().filter(QRegularExpression("^TMPACTA: "));

    ASSERT_EQ(run(err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(snapshot({"TMPACTA"}), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TMPACTA"), 0);
    EXPECT_EQ(snapshot().filter(QRegularExpression("^TMPACTA: ")), tmpacta);
}

// The program itself, as the host starts it: arguments change nothing.
TEST_F(RunTest, TheProgramEndsWithStatusZeroAndNoMessage)
{
    // The fixture's connection is closed and dropped so the child process is alone on the file; it
    // is reopened afterwards only to read what the program wrote.
    db->Close();
    db.reset();
    QProcess p;
    // The arguments are ones the program never reads, so status 0 and an empty error stream show
    // they change nothing.
    p.start(OSTREL_PATH, {"--anything", "x"});
    // A hang fails the assertion after 30 seconds instead of blocking the suite.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), "");
    db = db::Database::open(databasePath);
    // envio_t must hold one row for each line of the host's send-table map.
    EXPECT_EQ(count("SELECT COUNT(*) FROM envio_t"), host::sendTableMapLines().size());
    EXPECT_TRUE(db->tableDefs().exists("TMPACTA"));
}

// A statement the database refuses is skipped, the run goes on, and the
// failure is written and makes the status non-zero.
TEST_F(RunTest, ARefusedStatementIsReportedAndTheRunGoesOn)
{
    db->Execute("ALTER TABLE Reportes ADD COLUMN Extra TEXT(5)");   // the positional inserts no longer fit
    QString err;
    EXPECT_EQ(run(err), 1);
    // SkipEmptyParts drops the empty piece after the final newline, so the size is the number of
    // messages.
    const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << err.toStdString();
    for (const QString &l : lines) {
        EXPECT_TRUE(l.startsWith("Error de Instalación: ")) << l.toStdString();
        EXPECT_TRUE(l.contains("insert into reportes")) << l.toStdString();
    }
    // The later steps still ran after the refused inserts: F971BALCUEN is full and envio_t has
    // rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);
    EXPECT_GT(count("SELECT COUNT(*) FROM envio_t"), 0);
}

TEST_F(RunTest, AMalformedSendTableFileEndsTheRunWithItsMessage)
{
    // The second line has too few fields; the first is stored before the error stops the run, so
    // envio_t keeps exactly one row.
    writeSendTable({"0971|CAB|HCAB||1|1|1|2|3|4|5|6|7|", "0971|DET|HDET|"});
    QString err;
    EXPECT_EQ(run(err), 1);
    EXPECT_TRUE(err.startsWith("Error de Instalación: ")) << err.toStdString();
    EXPECT_TRUE(err.contains("env971.txt, línea 2")) << err.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM envio_t"), 1);
}

// SysPath as the settings give it: blanks and a doubled final separator are
// dropped, no separator is added before DBName.
TEST_F(RunTest, TakesTheInstallationFolderFromSysPath)
{
    // A message ending in a newline is compared whole; any other is only a prefix, since the
    // connection message goes on with the error's details.
    struct Case { QString sysPath; int status; QString message; };
    const Case cases[] = {
        {"", 1, "Mensaje: Debe instalar primero el KRV \n"},
        {"    ", 1, "Mensaje: Debe instalar primero el KRV \n"},
        {"  " + folder + "/  ", 0, ""},
        {folder.chopped(1), 1, "Error de Conección: "},
    };
    // For example, with folder "/tmp/x/" the last case gives SysPath "/tmp/x", and the database
    // looked for is "/tmp/xdatos.db", which does not exist.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sysPath.toStdString());
        setSetting("SysPath", c.sysPath);
        QString err;
        EXPECT_EQ(run(err), c.status);
        if (c.message.isEmpty() || c.message.endsWith('\n'))
            EXPECT_EQ(err, c.message);
        else
            EXPECT_TRUE(err.startsWith(c.message)) << err.toStdString();
    }
    // The failed connection must not create the file it tried to open.
    EXPECT_FALSE(QFile::exists(folder.chopped(1) + "datos.db"));
}

TEST_F(RunTest, AMissingDatabaseGivesTheConnectionMessageAndCreatesNoFile)
{
    setSetting("DBName", "otra.db");
    QString err;
    EXPECT_EQ(run(err), 1);
    EXPECT_TRUE(err.startsWith("Error de Conección: ")) << err.toStdString();
    EXPECT_TRUE(err.endsWith(" 3024\n")) << err.toStdString();
    // A single newline means the connection message is the only thing written.
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(folder + "otra.db"));
}

// A folder where no journal can be written: the program stops at the first
// write with that one cause. Root writes anywhere, so it runs the program as
// nobody.
TEST_F(RunTest, AReadOnlyFolderStopsTheProgramAtItsFirstWrite)
{
    // Taken before the run: the program must leave every table exactly as it was.
    const QStringList before = snapshot();
    db->Close();
    db.reset();
    // Root is not held back by file permissions, so as root the program is started through setpriv
    // with user and group 65534 and no extra groups.
    const bool root = geteuid() == 0;
    // ASSERT_TRUE inside a void lambda returns only from the lambda, but it still marks the test
    // as failed.
    const auto mode = [](const QString &path, QFile::Permissions p) { ASSERT_TRUE(QFile::setPermissions(path, p)); };
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner
                                        | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // Every folder the program could write a journal into loses write permission, while the
    // database file itself stays writable, so the first write fails and not the opening.
    mode(dir.path(), readable);
    mode(settings::windowsDirectory(), readable);
    mode(databasePath, writable);
    mode(folder, readable);

    QProcess p;
    if (root)
        p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", OSTREL_PATH});
    else
        p.start(OSTREL_PATH, QStringList());
    ASSERT_TRUE(p.waitForFinished(30000));
    // Write permission is restored before any check, so the temporary folder can still be emptied
    // and removed when an expectation fails.
    mode(folder, writable);
    mode(dir.path(), writable);

    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.startsWith("Error de Instalación: 3027 - Cannot update. Database or object is read-only."))
        << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    db = db::Database::open(databasePath);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RunTest, ADatabaseLockedByAnotherProcessGivesTheLockedMessage)
{
    db->Close();
    db.reset();
    QProcess holder;
    // Waiting for the output of SELECT shows that BEGIN EXCLUSIVE has taken effect before the run
    // starts.
    holder.start("sqlite3", {databasePath});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("BEGIN EXCLUSIVE; SELECT 'locked';\n");
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    // The default busy timeout is shared by every connection opened later, so it is shortened only
    // around the run and put back before the lock is released.
    const int oldTimeout = db::Database::defaultBusyTimeout();
    db::Database::setDefaultBusyTimeout(200);

    QString err;
    const int status = run(err);
    db::Database::setDefaultBusyTimeout(oldTimeout);
    // ROLLBACK releases the lock and .quit ends the shell, so the database is free for TearDown.
    holder.write("ROLLBACK;\n.quit\n");
    holder.closeWriteChannel();
    holder.waitForFinished(10000);

    EXPECT_EQ(status, 1);
    // The whole message is compared, including its doubled blank.
    EXPECT_EQ(err, "Error de Conección:  3051- Base de datos esta bloqueda\n");
}

} // namespace
