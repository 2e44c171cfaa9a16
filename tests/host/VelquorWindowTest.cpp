// velquor under a real X server: the programs find its window by the exact title "Velquor".

#include "platform/ui/HostWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const char kProbeMode[] = "VELQUOR_PROBE";

// Starts velquor on a fresh folder under xvfb-run and runs the probe below beside it, on the same display.
TEST(VelquorWindow, DemoShowsTheHostWindow)
{
    if (qEnvironmentVariableIsSet(kProbeMode))
        GTEST_SKIP() << "the probe's own run";
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/demo";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WINDIR");          // velquor chooses <folder>/windows itself
    env.remove("QT_QPA_PLATFORM"); // a real window on the X server
    env.insert(kProbeMode, "1");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = "\"$1\" --demo \"$2\" & v=$!; \"$3\" --gtest_filter=VelquorWindow.Probe; r=$?; "
                           "kill $v; wait $v; exit $r";
    run.start(xvfbRun, {"-a", "sh", "-c", script, "sh", VELQUOR_PATH, folder,
                        QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/windows/ZAVIN.INI"));
}

TEST(VelquorWindow, Probe)
{
    if (!qEnvironmentVariableIsSet(kProbeMode))
        GTEST_SKIP() << "runs inside DemoShowsTheHostWindow";
    QDeadlineTimer deadline(30000);
    bool found = false;
    while (!(found = ui::hostWindowExists("Velquor")) && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_TRUE(found);
    EXPECT_FALSE(ui::hostWindowExists("velquor"));
}

} // namespace
