// The shell on a real X server that this test starts: velquor and tarvin as the launcher
// starts them, a picture of the screen, and tarvin's main window checked from inside.

#include "core/data/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/MDIFrm.h"
#include "host/VelquorWindow.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "tests/support/TestInstallation.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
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

namespace {

const QString kCaption = QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0");

bool waitFor(const QString &title, bool present, int ms)
{
    QDeadlineTimer deadline(ms);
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
    XSession server;
    QTemporaryDir runtime;
};

} // namespace

TEST_F(ShellOnX, LauncherShowsVelquorAndTarvinAndEndsWithTarvin)
{
    QTemporaryDir dir;
    QProcess velquor;
    velquor.setProcessEnvironment(baseEnvironment(server, runtime.path()));
    velquor.setProcessChannelMode(QProcess::MergedChannels);
    velquor.start(VELQUOR_PATH, {"--demo", dir.path() + "/demo"});

    OnDisplay on(server.display());
    ASSERT_TRUE(waitFor("Velquor", true, 30000)) << velquor.readAll().toStdString();
    ASSERT_TRUE(waitFor(kCaption, true, 30000)) << "tarvin's main window; " << velquor.readAll().toStdString();
    QThread::msleep(1500); // the first paint of both

    const QImage screen = xwin::grabScreen(server.display());
    ASSERT_FALSE(screen.isNull());
    QDir().remove(SCREEN_PNG);
    EXPECT_TRUE(screen.save(SCREEN_PNG));
    EXPECT_GT(xwin::colours(screen), 50) << "two painted windows, not an empty screen";

    // Closing tarvin closes the host window and ends the launcher.
    ASSERT_TRUE(xwin::closeWindow(server.display(), kCaption));
    ASSERT_TRUE(velquor.waitForFinished(20000)) << velquor.readAll().toStdString();
    EXPECT_EQ(velquor.exitCode(), 0) << velquor.readAll().toStdString();
    EXPECT_FALSE(ui::hostWindowExists("Velquor"));
}

TEST_F(ShellOnX, WithoutADisplayTheLauncherSaysHowToRunIt)
{
    QProcess velquor;
    QProcessEnvironment env = baseEnvironment(server, runtime.path());
    env.remove("DISPLAY");
    velquor.setProcessEnvironment(env);
    velquor.start(VELQUOR_PATH, {"--demo", runtime.path() + "/demo"});
    ASSERT_TRUE(velquor.waitForFinished(20000));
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
    EXPECT_EQ(server.runInner("ShellOnXInner.*", &out, extra, 120000), 0) << out.toStdString();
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
    ASSERT_TRUE(waitFor("Velquor", true, 10000)) << "the real probe finds the host window";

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
    EXPECT_TRUE(waitFor(kCaption, true, 10000));
    delete main.data();
    core::FinPrograma();
}

TEST_F(ShellOnXInner, WithoutTheHostWindowTarvinSaysSo)
{
    ASSERT_TRUE(waitFor("Velquor", false, 10000));
    EXPECT_EQ(core::Main(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Debe ejecutar este módulo desde el Rerizururu del KRV"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error al ejecutar el módulo"));
    EXPECT_EQ(messages[0].style, ui::vbCritical);
}
