/*
 * Tests the sending of a stored declaration: host::EnviaDeclaracion copies a declaration and its
 * detail tables under a new correlative and control number. It must write nothing when it fails,
 * and it is reached both through the host window and through the velquor command line. The Envio
 * fixture builds on TestInstallation; each test reads database() through count() and changes it
 * raw through sqlite(). storeWithDetails() must run before a direct sending, since a sending with
 * nothing stored throws. The last two tests close the database and damage one page of the file,
 * checking that the file is refused before a single byte of it changes.
 */
#include "core/data/CNumero.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "host/VelquorWindow.h"
#include "platform/db/Recordset.h"
#include "platform/util/Utilitarios.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/TestInstallation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

// Declarant of every test; the window tests find it in the demo list by prefix, so the demo
// declarations must include it.
const QString kRuc = QStringLiteral("20512345671");

class Envio : public TestInstallation {
protected:
    // First column of the first row as a long, read as a double and truncated; a query with no row
    // gives 0.
    long count(const QString &sql)
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        return rs->EOF_() ? 0 : long(rs->field(0).toDouble());
    }
    // Runs SQL straight on the sqlite handle, beside the db layer, for statements such as the
    // trigger below.
    void sqlite(const char *sql) { ASSERT_EQ(sqlite3_exec(database()->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    void storeWithDetails()
    {
        // Boxes 100 and 113 become the two HDET rows that each sending copies.
        host::addStoredDeclaration(*database(), kRuc, 0, {{"100", "1500"}, {"113", "450"}});
        // Row counts 3, 4, 2, 2 are the per-sending counts the first test expects; F971VEHIC gets
        // none, so its copy stays at 0.
        host::addDetailRows(*database(), "ACTA", kRuc, 3);
        host::addDetailRows(*database(), "F971CASEF", kRuc, 4);
        host::addDetailRows(*database(), "F971REDUIT", kRuc, 2);
        host::addDetailRows(*database(), "F971BALANCE", kRuc, 2);
    }
};

} // namespace

// Two sendings of the same declaration give correlatives 001 and 002 and two different
// eight-character control numbers.
TEST_F(Envio, EachSendingGetsTheNextCorrelAndControlAndCopiesTheDeclaration)
{
    storeWithDetails();
    const host::Envio primero = host::EnviaDeclaracion(*database(), kRuc);
    const host::Envio segundo = host::EnviaDeclaracion(*database(), kRuc);
    EXPECT_EQ(primero.correl, QStringLiteral("001"));
    EXPECT_EQ(segundo.correl, QStringLiteral("002"));
    EXPECT_EQ(primero.control.size(), 8);
    EXPECT_NE(primero.control, segundo.control);
    // The order number shown is one that the registration accepts.
    EXPECT_TRUE(Utilitarios().ValidaNumeroOrden(segundo.control, segundo.orden, segundo.ordenDigito));
    // The order number is bound to its own control number: the first sending's control fails with
    // the second's order.
    EXPECT_FALSE(Utilitarios().ValidaNumeroOrden(primero.control, segundo.orden, segundo.ordenDigito));

    // Only the header copy of the second sending is read; its order number is left null and its
    // state starts at "0".
    auto hcab = database()->OpenRecordset("SELECT * FROM HCAB WHERE CORREL='002'", db::dbOpenSnapshot);
    ASSERT_FALSE(hcab->EOF_());
    EXPECT_EQ(hcab->field("CONTROL").toString(), segundo.control);
    EXPECT_TRUE(hcab->field("NORDEN").isNull());
    EXPECT_EQ(hcab->field("FEC_ENV").type(), db::DataType::Date);
    EXPECT_EQ(hcab->field("ESTADO").toString(), QStringLiteral("0"));

    // Every table of the map, by the declaration key, under each correlative; the trial balance too.
    const std::pair<const char *, long> copias[] = {
        {"HDET", 2}, {"HACTA", 3}, {"HF971CASEF", 4}, {"HF971REDUIT", 2}, {"HF971BALANCE", 2}, {"HF971VEHIC", 0}};
    // Every table is checked under both correlatives, so the second sending copies the whole
    // declaration again.
    for (const auto &[tabla, filas] : copias) {
        for (const char *correl : {"001", "002"})
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CORREL='%2' AND DOC_ID_D='%3'")
                                .arg(QLatin1String(tabla), QLatin1String(correl), kRuc)),
                      filas)
                << tabla << ' ' << correl;
    }
    // Box 113 with 450 appears once per sending, hence 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HDET WHERE CASILLA='113' AND I_VALOR='450'"), 2);
}

// A trigger aborts every insert into HF971CASEF, so the copy fails partway; all four tables
// staying empty shows that the earlier writes are undone too.
TEST_F(Envio, AFailedSendingWritesNothing)
{
    EXPECT_THROW(host::EnviaDeclaracion(*database(), kRuc), std::runtime_error) << "nothing stored";
    storeWithDetails();
    sqlite("CREATE TRIGGER falla BEFORE INSERT ON HF971CASEF BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(host::EnviaDeclaracion(*database(), kRuc));
    for (const char *tabla : {"HCAB", "HDET", "HACTA", "HF971CASEF"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))), 0) << tabla;
}

// A second call adds nothing and returns false; the four declarations (two in state 0, one in 1,
// one in 9) and the single sending are what the window tests rely on.
TEST_F(Envio, DemoDeclarationsInTheThreeStatesOnceWithOneSending)
{
    EXPECT_TRUE(host::addDemoDeclarations(*database()));
    EXPECT_FALSE(host::addDemoDeclarations(*database()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CAB WHERE ESTADO=0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CAB WHERE ESTADO=1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CAB WHERE ESTADO=9"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HCAB"), 1);
    // A declarant of the demo user without a declaration, for a new one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONT WHERE USUARIO='CONTADOR' AND DOC_ID_D NOT IN (SELECT DOC_ID_D FROM CAB)"), 1);

    // Check numbers as the program computes them over the stored rows.
    for (const auto &[tabla, n] : {std::pair{"CAB", core::ColumnasCNumero::CAB}, {"DET", core::ColumnasCNumero::DET}}) {
        // Each stored CNUMERO must equal CalculaCNumero over the row, with the column count that
        // ColumnasCNumero gives for its table.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabla)));
        for (; !rs->EOF_(); rs->MoveNext())
            EXPECT_EQ(rs->field("CNUMERO").toString(), core::CalculaCNumero(*rs, n)) << tabla;
    }
}

// The demo data already holds one sending, so the window's sending is 002 with control number
// 00000002.
TEST_F(Envio, HostWindowSendsTheChosenDeclaration)
{
    host::addDemoDeclarations(*database());
    host::VelquorWindow window(folder(), settingsPath(), databasePath());
    ASSERT_EQ(window.declarations()->count(), 4);
    window.declarations()->setCurrentIndex(window.declarations()->findText(kRuc, Qt::MatchStartsWith));
    // quenor runs after the commit: its lock away from any other copy.
    QTemporaryDir runtime;
    // XDG_RUNTIME_DIR points at a fresh folder only for the click, then is restored to its earlier
    // value.
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    window.sendButton()->click();
    qputenv("XDG_RUNTIME_DIR", xdg);
    EXPECT_TRUE(window.lastResult().contains(QStringLiteral("sending 002")));
    EXPECT_TRUE(window.lastResult().contains(QStringLiteral("Control number: 00000002")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM HCAB"), 2);
    // The sending summary of that declaration and control number.
    const QString texto = folder() + QStringLiteral("RPT/0971200400A00000002.txt");
    EXPECT_TRUE(window.lastResult().endsWith(QStringLiteral("Sending summary: ") + texto)) << window.lastResult().toStdString();
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("TMP/0971200400A00000002.TXT")));
    // Doc_id_d in SPOOL is the eleven-digit RUC padded with four spaces.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SPOOL WHERE CodRep='RPJ015' AND Doc_id_d='" + kRuc + "    '"), 1);
}

// velquor --send as the host runs it, on the sound file and with one page damaged, whether
// the sending would read that page or not: a damaged file is refused with the engine's
// number before anything is written into it, and velquor ends with status 1.
TEST_F(Envio, SendingFromTheCommandLineWritesNothingIntoADamagedFile)
{
    // Closing lets the file be copied and replaced while velquor runs as a separate process.
    host::addDemoDeclarations(*database());
    database()->Close();
    const QString sound = folder() + QStringLiteral("sound.db");
    ASSERT_TRUE(QFile::copy(databasePath(), sound));
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The expected error: engine number 3049 followed by the standard damaged-file text naming the
    // database.
    const QString refused = QStringLiteral("Velquor: 3049 - ") + db::standardText(db::err::Damaged, {databasePath()});
    // CAB is read by any sending; the sound case comes last and exits with 0.
    const struct {
        const char *damagedTable; // nullptr: the sound file
        int status;
        QString errors;
    } cases[] = {
        {"CAB", 1, refused},
        {"HF971VEHIC", 1, refused},
        {nullptr, 0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.damagedTable ? c.damagedTable : "sound");
        // Every case starts again from the sound copy, so no damage carries over and the sound
        // case sends 002.
        QFile::remove(databasePath());
        ASSERT_TRUE(QFile::copy(sound, databasePath()));
        if (c.damagedTable) {
            // The table's root page; page 1 is never chosen, so the file header stays readable.
            const int page = damaged::rootPage(databasePath(), QLatin1String(c.damagedTable));
            ASSERT_GT(page, 1);
            ASSERT_TRUE(damaged::overwritePage(databasePath(), page));
        }
        // Snapshot of the bytes, compared after the run to prove that nothing was written.
        const QByteArray before = damaged::bytes(databasePath());
        QProcess velquor;
        velquor.setProcessEnvironment(env);
        velquor.start(QStringLiteral(VELQUOR_PATH), {QStringLiteral("--demo"), folder(), QStringLiteral("--send"), kRuc});
        // The run may take up to sixty seconds.
        ASSERT_TRUE(velquor.waitForFinished(60000));
        EXPECT_EQ(velquor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(velquor.exitCode(), c.status);
        EXPECT_EQ(QString::fromUtf8(velquor.readAllStandardError()).trimmed(), c.errors);
        const QString out = QString::fromUtf8(velquor.readAllStandardOutput());
        if (c.damagedTable) {
            EXPECT_EQ(out, QString());
            EXPECT_EQ(damaged::bytes(databasePath()), before);
        } else {
            EXPECT_TRUE(out.startsWith(QStringLiteral("Sent %1 as sending 002.").arg(kRuc))) << out.toStdString();
        }
    }
}

// The host window sends long after velquor started, once tarvin has written into the
// file: it checks the file again and sends nothing into a damaged one.
TEST_F(Envio, HostWindowSendsNothingIntoADamagedFile)
{
    // The window is built while the file is sound and is damaged only afterwards, so the check
    // must happen at click time.
    host::addDemoDeclarations(*database());
    database()->Close();
    host::VelquorWindow window(folder(), settingsPath(), databasePath());
    ASSERT_EQ(window.declarations()->count(), 4);
    window.declarations()->setCurrentIndex(window.declarations()->findText(kRuc, Qt::MatchStartsWith));
    ASSERT_TRUE(damaged::overwritePage(databasePath(), damaged::rootPage(databasePath(), QStringLiteral("HF971VEHIC"))));
    const QByteArray before = damaged::bytes(databasePath());
    window.sendButton()->click();
    EXPECT_EQ(window.lastResult(), QStringLiteral("The declaration was not sent: 3049 - ")
                                       + db::standardText(db::err::Damaged, {databasePath()}));
    EXPECT_EQ(damaged::bytes(databasePath()), before);
    // No summary file appears in RPT.
    EXPECT_TRUE(QDir(folder() + QStringLiteral("RPT")).isEmpty());
}
