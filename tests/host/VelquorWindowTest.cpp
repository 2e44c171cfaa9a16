// The host window "Velquor": found by the programs by its exact title on a real X server, its
// list of stored declarations read again when it opens and after each sending, and its close
// refused while tarvin runs.

#include "host/DemoDeclarations.h"
#include "host/VelquorWindow.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "tests/support/TestInstallation.h"
#include "tests/support/XSession.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

bool esperaVentana(const QString &titulo)
{
    QDeadlineTimer plazo(kXEventWaitMs);
    while (!ui::hostWindowExists(titulo)) {
        if (plazo.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

// velquor on a fresh folder: its window shows, found by the exact title only.
TEST(VelquorWindow, DemoShowsTheHostWindow)
{
    if (!XSession::missing().isEmpty())
        GTEST_SKIP() << XSession::missing().toStdString();
    XSession x;
    ASSERT_TRUE(x.start()) << x.error().toStdString();
    QTemporaryDir dir, runtime;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/demo";

    QProcessEnvironment env = x.environment();
    env.remove("WINDIR");          // velquor chooses <folder>/windows itself
    env.remove("QT_QPA_PLATFORM"); // velquor chooses xcb itself
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess velquor;
    velquor.setProcessEnvironment(env);
    velquor.setProcessChannelMode(QProcess::MergedChannels);
    velquor.start(VELQUOR_PATH, {"--demo", folder});
    {
        OnDisplay on(x.display());
        EXPECT_TRUE(esperaVentana("Velquor")) << velquor.readAll().toStdString();
        EXPECT_FALSE(ui::hostWindowExists("velquor"));
    }
    velquor.terminate();
    velquor.waitForFinished(kXEventWaitMs);
    EXPECT_TRUE(QFileInfo::exists(folder + "/windows/ZAVIN.INI"));
}

class VentanaVelquor : public TestInstallation {
protected:
    void SetUp() override
    {
        TestInstallation::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ui::setResponder([this](const ui::MessageRecord &m) {
            mensajes.push_back(m);
            return int(ui::vbOK);
        });
    }
    void TearDown() override
    {
        ui::setResponder({});
        TestInstallation::TearDown();
    }
    QStringList lista(const host::VelquorWindow &v) const
    {
        QStringList l;
        for (int i = 0; i < v.declarations()->count(); ++i)
            l << v.declarations()->itemText(i).left(11);
        return l;
    }
    std::vector<ui::MessageRecord> mensajes;
};

TEST_F(VentanaVelquor, NoSeCierraMientrasTarvinCorre)
{
    host::VelquorWindow v(folder(), settingsPath(), databasePath());
    bool corre = true;
    v.setBusy([&corre] { return corre; });
    v.show();
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, host::VelquorWindow::busyMessage());
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Velquor"));

    // tarvin has ended: the window closes, nothing said.
    corre = false;
    EXPECT_TRUE(v.close());
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(mensajes.size(), 1u);
}

TEST_F(VentanaVelquor, LaListaSeLeeAlAbrirlaYTrasCadaEnvio)
{
    host::VelquorWindow v(folder(), settingsPath(), databasePath());
    v.show();
    EXPECT_EQ(lista(v), QStringList());
    EXPECT_FALSE(v.sendButton()->isEnabled());

    // Declarations stored meanwhile (tarvin's Grabar) show when the list opens.
    host::addDemoDeclarations(*database());
    v.declarations()->showPopup();
    v.declarations()->hidePopup();
    EXPECT_EQ(lista(v), (QStringList{"20135792463", "20451877233", "20512345671", "20600987659"}));
    EXPECT_TRUE(v.sendButton()->isEnabled());

    // After a sending the list is read again and the chosen declaration stays chosen.
    v.declarations()->setCurrentIndex(3);
    database()->Execute("DELETE FROM CAB WHERE DOC_ID_D='20451877233'");
    v.sendChosen();
    EXPECT_TRUE(v.lastResult().startsWith(QStringLiteral("Sent 20600987659"))) << v.lastResult().toStdString();
    EXPECT_EQ(lista(v), (QStringList{"20135792463", "20512345671", "20600987659"}));
    EXPECT_EQ(v.declarations()->currentText().left(11), QStringLiteral("20600987659"));
}
