// The shell on a real X server that this test starts: velquor and tarvin as the launcher
// starts them, a picture of the screen, and tarvin's main window checked from inside.

#include "core/data/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/MDIFrm.h"
#include "host/DemoInstallation.h"
#include "host/VelquorWindow.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/instance/SingleInstance.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/TestInstallation.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include <X11/keysym.h>

namespace {

const QString kCaption = QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0");

bool waitFor(const QString &title, bool present)
{
    QDeadlineTimer deadline(kXEventWaitMs);
    while (ui::hostWindowExists(title) != present) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

QProcessEnvironment baseEnvironment(const XSession &server, const QString &runtime)
{
    QProcessEnvironment env = server.environment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.remove("WINDIR");
    return env;
}

class ShellOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (XSession::isInner())
            GTEST_SKIP() << "the inner run";
        if (!XSession::missing().isEmpty())
            GTEST_SKIP() << XSession::missing().toStdString();
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        ASSERT_TRUE(runtime.isValid());
    }
    // velquor --demo on a folder of the temporary one, on this X server.
    void startVelquor(QProcess &velquor, const QTemporaryDir &dir)
    {
        velquor.setProcessEnvironment(baseEnvironment(server, runtime.path()));
        velquor.setProcessChannelMode(QProcess::MergedChannels);
        velquor.start(VELQUOR_PATH, {"--demo", dir.path() + "/demo"});
        ASSERT_TRUE(velquor.waitForStarted(kXEventWaitMs));
    }
    XSession server;
    QTemporaryDir runtime;
};

} // namespace

TEST_F(ShellOnX, LauncherShowsVelquorAndTarvinAndEndsWithTarvin)
{
    QTemporaryDir dir;
    QProcess velquor;
    startVelquor(velquor, dir);
    OnDisplay on(server.display());
    ASSERT_TRUE(waitFor("Velquor", true)) << velquor.readAll().toStdString();
    ASSERT_TRUE(waitFor(kCaption, true)) << "tarvin's main window; " << velquor.readAll().toStdString();
    // The first paint of both.
    QImage screen;
    for (QDeadlineTimer deadline(kXEventWaitMs); !deadline.hasExpired(); QThread::msleep(200)) {
        screen = xwin::grabScreen(server.display());
        if (screen.isNull() || xwin::colours(screen) > 50)
            break;
    }
    ASSERT_FALSE(screen.isNull());
    QDir().remove(SCREEN_PNG);
    EXPECT_TRUE(screen.save(SCREEN_PNG));
    EXPECT_GT(xwin::colours(screen), 50) << "two painted windows, not an empty screen";

    // Closing tarvin closes the host window and ends the launcher.
    ASSERT_TRUE(xwin::closeWindow(server.display(), kCaption));
    ASSERT_TRUE(velquor.waitForFinished(kXEventWaitMs)) << velquor.readAll().toStdString();
    EXPECT_EQ(velquor.exitCode(), 0) << velquor.readAll().toStdString();
    EXPECT_FALSE(ui::hostWindowExists("Velquor"));
}

TEST_F(ShellOnX, WithoutARuntimeFolderAGoodRunPrintsNothing)
{
    // No XDG_RUNTIME_DIR: velquor and tarvin choose a folder of the user's own in the temporary
    // folder (tarvin's lock is there), and neither says anything on the terminal.
    QTemporaryDir dir, temporary;
    QProcessEnvironment env = baseEnvironment(server, runtime.path());
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", temporary.path());
    QProcess velquor;
    velquor.setProcessEnvironment(env);
    velquor.start(VELQUOR_PATH, {"--demo", dir.path() + "/demo"});
    ASSERT_TRUE(velquor.waitForStarted(kXEventWaitMs));
    OnDisplay on(server.display());
    ASSERT_TRUE(waitFor(kCaption, true)) << velquor.readAllStandardError().toStdString();
    const QStringList own = QDir(temporary.path()).entryList({"runtime-*"}, QDir::Dirs);
    ASSERT_EQ(own.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(temporary.path() + '/' + own[0] + "/tarvin.lock"));
    ASSERT_TRUE(xwin::closeWindow(server.display(), kCaption));
    ASSERT_TRUE(velquor.waitForFinished(kXEventWaitMs));
    EXPECT_EQ(velquor.exitCode(), 0);
    EXPECT_EQ(velquor.readAllStandardError().toStdString(), "");
    EXPECT_EQ(velquor.readAllStandardOutput().toStdString(), "");
}

namespace {

const QString kForm = QStringLiteral("0971 Declaración Pago Anual Impuesto a la Renta e ITF");

bool waitForShown(const QByteArray &display, const QString &title, size_t count)
{
    QDeadlineTimer deadline(kXEventWaitMs);
    while (xwin::shownWindows(display, title).size() != count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The stored and sent declarations, row by row.
QString stored(const QString &database)
{
    auto base = db::Database::open(database);
    QString all;
    for (const char *table : {"CAB", "DET", "ACTA", "HCAB", "HDET"}) {
        auto rs = base->OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)), db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            for (int i = 0; i < rs->fieldCount(); ++i)
                all += rs->field(i).toString() + QLatin1Char('|');
            all += QLatin1Char('\n');
        }
    }
    base->Close();
    return all;
}

} // namespace

// The user closes Velquor while a declaration typed into is open in tarvin: nothing is lost.
TEST_F(ShellOnX, ClosingVelquorUnderAnOpenFormIsRefusedAndTarvinsSalirEndsBoth)
{
    QTemporaryDir dir;
    QProcess velquor;
    startVelquor(velquor, dir);
    const QByteArray d = server.display();
    OnDisplay on(d);
    ASSERT_TRUE(waitFor(kCaption, true)) << velquor.readAll().toStdString();
    QThread::msleep(1000);
    const QString database = dir.path() + QStringLiteral("/demo/velquor.db");
    const QString before = stored(database);

    // Nueva on the toolbar, then a digit in the telephone (the declarant's list has the focus).
    xwin::click(d, xwin::findWindow(d, kCaption), 30, 33);
    ASSERT_TRUE(waitForShown(d, kForm, 1)) << "the declaration form opens";
    QThread::msleep(800);
    const unsigned long form = xwin::shownWindows(d, kForm).front();
    xwin::key(d, form, XK_Tab);
    xwin::key(d, form, XK_5);

    // Velquor refuses to close, and says why.
    ASSERT_TRUE(xwin::closeWindow(d, QStringLiteral("Velquor")));
    EXPECT_TRUE(waitForShown(d, QStringLiteral("Velquor"), 2)) << "the host's message";
    QThread::msleep(500);
    EXPECT_TRUE(xwin::grabScreen(d).save(QFileInfo(SCREEN_PNG).dir().filePath("velquor_refusal.png")));
    EXPECT_FALSE(velquor.waitForFinished(500)) << "Velquor still runs";
    EXPECT_EQ(xwin::shownWindows(d, kForm).size(), 1u) << "tarvin's form is still open";
    xwin::closeWindow(d, xwin::shownWindows(d, QStringLiteral("Velquor")).back());
    EXPECT_TRUE(waitForShown(d, QStringLiteral("Velquor"), 1));

    // tarvin's Salir: the form asks whether to save. Neither its close box nor Esc answers it:
    // they would have answered No and thrown away what was typed.
    ASSERT_TRUE(xwin::closeWindow(d, form));
    ASSERT_TRUE(waitForShown(d, kForm, 2)) << "the question of the form that was typed into";
    QThread::msleep(800);
    const unsigned long question = xwin::shownWindows(d, kForm).back();
    xwin::closeWindow(d, question);
    xwin::key(d, question, XK_Escape);
    QThread::msleep(1500);
    EXPECT_EQ(xwin::shownWindows(d, kForm).size(), 2u) << "the question waits for a button";
    // No, chosen with the keyboard: from Sí, the default, to No, then the space bar.
    xwin::key(d, question, XK_Tab);
    xwin::key(d, question, XK_space);
    EXPECT_TRUE(waitForShown(d, kForm, 0));
    // The main window's Salir ends tarvin, and with it Velquor.
    ASSERT_TRUE(xwin::closeWindow(d, kCaption));
    ASSERT_TRUE(velquor.waitForFinished(kXEventWaitMs)) << velquor.readAll().toStdString();
    EXPECT_EQ(velquor.exitCode(), 0) << velquor.readAll().toStdString();
    EXPECT_EQ(stored(database), before) << "no stored row changed";
}

namespace {

// A tarvin started on its own on an installation, with runtime and temporary folders of its
// own, as another user's copy, or one started from another session, would have them.
void startTarvin(QProcess &tarvin, const XSession &server, const QString &installation, const QString &runtime,
                 const QString &temporary)
{
    QProcessEnvironment env = server.environment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", temporary);
    env.insert("WINDIR", installation + "/windows");
    tarvin.setProcessEnvironment(env);
    tarvin.setProcessChannelMode(QProcess::MergedChannels);
    tarvin.setWorkingDirectory(installation);
    tarvin.start(TARVIN_PATH, {});
}

// Whether a running copy holds the lock of the database, as a copy starting would find it.
bool heldByACopy(const QString &database)
{
    ui::SingleInstance lock(ui::SingleInstance::OfFile{database});
    return !lock.tryAcquire() && lock.running();
}

bool waitUntilHeld(const QString &database)
{
    QDeadlineTimer deadline(kXEventWaitMs);
    while (!heldByACopy(database)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

// Two copies on one database would share its working copy, one's save removing the rows that
// the other has open. A second tarvin with runtime and temporary folders of its own is refused
// as a second copy of the same user is; one on another installation runs beside the first.
TEST_F(ShellOnX, ASecondTarvinOnTheSameDatabaseIsRefusedWhateverItsFolders)
{
    QTemporaryDir dir;
    QProcess velquor;
    startVelquor(velquor, dir);
    const QByteArray d = server.display();
    OnDisplay on(d);
    ASSERT_TRUE(waitFor(kCaption, true)) << velquor.readAll().toStdString();
    const QString installation = dir.path() + QStringLiteral("/demo");
    const QString database = installation + QStringLiteral("/velquor.db");
    ASSERT_TRUE(waitUntilHeld(database)) << "the first copy holds its database";
    const unsigned long first = xwin::findWindow(d, kCaption);
    const QByteArray before = damaged::bytes(database);

    const QString kTitle = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");
    {
        SCOPED_TRACE("the same installation");
        QTemporaryDir runtime2, temporary2;
        QProcess second;
        startTarvin(second, server, installation, runtime2.path(), temporary2.path());
        ASSERT_TRUE(second.waitForStarted(kXEventWaitMs));
        ASSERT_TRUE(waitForShown(d, kTitle, 1)) << "its message; " << second.readAll().toStdString();
        // Its text is checked in InicioTest (Qt copies a box's text for another program only on
        // Windows); the picture kept shows it.
        const unsigned long box = xwin::shownWindows(d, kTitle).back();
        QThread::msleep(500);
        EXPECT_TRUE(xwin::grabScreen(d).save(QFileInfo(SCREEN_PNG).dir().filePath("second_tarvin.png")));
        EXPECT_FALSE(second.waitForFinished(500)) << "it waits for the box's answer";
        xwin::key(d, box, XK_Return);
        ASSERT_TRUE(second.waitForFinished(kXEventWaitMs)) << "it ends after its message";
        EXPECT_EQ(second.exitCode(), 1) << second.readAll().toStdString();

        // The first runs on, its database as it was.
        EXPECT_EQ(velquor.state(), QProcess::Running);
        EXPECT_EQ(xwin::shownWindows(d, kCaption), std::vector<unsigned long>{first});
        EXPECT_TRUE(heldByACopy(database));
        EXPECT_EQ(damaged::bytes(database), before);
    }
    {
        SCOPED_TRACE("another installation");
        QTemporaryDir otherDir, runtime3, temporary3;
        const QString otherInstallation = otherDir.path() + QStringLiteral("/demo");
        const QByteArray windir = qgetenv("WINDIR");
        qputenv("WINDIR", (otherInstallation + QStringLiteral("/windows")).toLocal8Bit());
        const host::DemoInstallation other = host::DemoInstallation::build(otherInstallation);
        windir.isNull() ? qunsetenv("WINDIR") : qputenv("WINDIR", windir);
        QProcess third;
        startTarvin(third, server, otherInstallation, runtime3.path(), temporary3.path());
        ASSERT_TRUE(third.waitForStarted(kXEventWaitMs));
        ASSERT_TRUE(waitUntilHeld(other.databasePath)) << third.readAll().toStdString();
        ASSERT_TRUE(waitForShown(d, kCaption, 2));
        EXPECT_EQ(xwin::shownWindows(d, kTitle).size(), 0u) << "no message";
        EXPECT_EQ(third.state(), QProcess::Running);
        for (unsigned long w : xwin::shownWindows(d, kCaption)) {
            if (w != first) {
                ASSERT_TRUE(xwin::closeWindow(d, w));
            }
        }
        ASSERT_TRUE(third.waitForFinished(kXEventWaitMs));
        EXPECT_EQ(third.exitCode(), 0) << third.readAll().toStdString();
        EXPECT_FALSE(heldByACopy(other.databasePath));
    }

    ASSERT_TRUE(xwin::closeWindow(d, first));
    ASSERT_TRUE(velquor.waitForFinished(kXEventWaitMs)) << velquor.readAll().toStdString();
    EXPECT_EQ(velquor.exitCode(), 0);
    EXPECT_FALSE(heldByACopy(database)) << "released as the first copy ends";
}

TEST_F(ShellOnX, WithoutADisplayTheLauncherSaysHowToRunIt)
{
    QProcess velquor;
    QProcessEnvironment env = baseEnvironment(server, runtime.path());
    env.remove("DISPLAY");
    velquor.setProcessEnvironment(env);
    velquor.start(VELQUOR_PATH, {"--demo", runtime.path() + "/demo"});
    ASSERT_TRUE(velquor.waitForFinished(kXEventWaitMs));
    EXPECT_NE(velquor.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(velquor.readAllStandardError());
    EXPECT_TRUE(said.contains("no X display")) << said.toStdString();
    EXPECT_TRUE(said.contains("xvfb-run -a")) << said.toStdString();
}

TEST_F(ShellOnX, TarvinsMainWindowOnX)
{
    QProcessEnvironment extra;
    extra.insert("XDG_RUNTIME_DIR", runtime.path());
    QString out;
    EXPECT_EQ(server.runInner("ShellOnXInner.*", &out, extra), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 2 tests")) << out.toStdString();
}

// Runs inside TarvinsMainWindowOnX, on its X server (QT_QPA_PLATFORM=xcb).
class ShellOnXInner : public TestInstallation {
protected:
    void SetUp() override
    {
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside TarvinsMainWindowOnX";
        TestInstallation::SetUp();
        ui::setResponder([this](const ui::MessageRecord &m) {
            messages.push_back(m);
            return int(ui::vbOK);
        });
    }
    void TearDown() override
    {
        ui::setResponder({});
        if (XSession::isInner())
            TestInstallation::TearDown();
    }
    std::vector<ui::MessageRecord> messages;
};

TEST_F(ShellOnXInner, MainWindowBesideTheHostWindow)
{
    host::VelquorWindow velquor(folder(), settingsPath(), databasePath());
    velquor.show();
    ASSERT_TRUE(waitFor("Velquor", true)) << "the real probe finds the host window";

    QPointer<core::MDIFrm> main = core::Main();
    ASSERT_TRUE(main) << (messages.empty() ? std::string() : messages[0].text.toStdString());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), kCaption);
    QStringList menus;
    for (QAction *m : main->menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, (QStringList{"&Declaraciones", "Declaraciones &Enviadas", "&Consultas", "&Ayuda"}));
    for (int i : {1, 2, 3, 4, 5, 7, 10})
        EXPECT_TRUE(main->Boton(i)->isVisible()) << "button " << i << " fits the window";
    EXPECT_EQ(main->Boton(7)->text(), QStringLiteral("Num. Orden"));
    EXPECT_EQ(main->BarradeEstadoKRV1()->periodo_ejercicio(), QStringLiteral("2004"));
    EXPECT_EQ(main->BarradeEstadoKRV1()->formulario(), QStringLiteral("0971"));
    EXPECT_TRUE(waitFor(kCaption, true));
    delete main.data();
    core::FinPrograma();
}

TEST_F(ShellOnXInner, WithoutTheHostWindowTarvinSaysSo)
{
    ASSERT_TRUE(waitFor("Velquor", false));
    EXPECT_EQ(core::Main(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Debe ejecutar este módulo desde el Rerizururu del KRV"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error al ejecutar el módulo"));
    EXPECT_EQ(messages[0].style, ui::vbCritical);
}
