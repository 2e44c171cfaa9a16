/*
 * Starts tarvin as a child process on the X display and reports when it ends, after hasXDisplay
 * and noDisplayMessage have checked for a display. One Launcher owns one QProcess: start sets its
 * environment and working folder and waits for it to start, the finished signal becomes
 * tarvinEnded, and stop (also run by the destructor) ends the process when it still runs.
 */
#include "host/Launcher.h"

#include "host/Summary.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>

namespace host {

bool hasXDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

QString noDisplayMessage(const QStringList &arguments)
{
    QStringList quoted;
    // An argument that holds a space is put in double quotes so the printed command can be run as
    // shown; all others are copied unchanged.
    for (const QString &a : arguments)
        quoted << (a.contains(QLatin1Char(' ')) ? QLatin1Char('"') + a + QLatin1Char('"') : a);
    return QStringLiteral("velquor: there is no X display (DISPLAY is not set); velquor and tarvin need one.\n"
                          "Run it under a virtual X server:\n  xvfb-run -a -s \"-screen 0 1280x800x24\" %1\n")
        .arg(quoted.join(QLatin1Char(' ')));
}

QString tarvinPath()
{
#ifdef TARVIN_BUILD_PATH
    return programPath(QStringLiteral("tarvin"), QStringLiteral(TARVIN_BUILD_PATH));
#else
    return programPath(QStringLiteral("tarvin"), QString());
#endif
}

Launcher::Launcher(QObject *parent) : QObject(parent)
{
    connect(&m_tarvin, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        // An abnormal end (crash or kill) is reported as 1, so a listener sees 0 only when tarvin
        // exited normally with status 0.
        emit tarvinEnded(status == QProcess::NormalExit ? code : 1);
    });
    // tarvin's standard output and error go straight to this process's own channels.
    m_tarvin.setProcessChannelMode(QProcess::ForwardedChannels);
    // tarvin does not outlive the host, however the host ends.
    m_tarvin.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Launcher::~Launcher()
{
    stop();
}

bool Launcher::start(const QString &program, const QString &folder)
{
    // Checked first so the error names the path that was tried, rather than QProcess's general
    // message.
    if (!QFileInfo(program).isExecutable()) {
        m_error = QStringLiteral("tarvin was not found at %1").arg(program);
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The host-window probe looks among X windows.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_tarvin.setProcessEnvironment(env);
    m_tarvin.setWorkingDirectory(folder);
    m_tarvin.start(program, {});
    if (!m_tarvin.waitForStarted(10000)) {
        m_error = QStringLiteral("tarvin could not be started: %1").arg(m_tarvin.errorString());
        return false;
    }
    return true;
}

void Launcher::stop()
{
    // Returning early lets stop run twice, once by the caller and once by the destructor.
    if (m_tarvin.state() == QProcess::NotRunning)
        return;
    m_tarvin.terminate();
    // terminate asks tarvin to end; after 3 seconds it is killed, and the last wait lets QProcess
    // see the end.
    if (!m_tarvin.waitForFinished(3000))
        m_tarvin.kill();
    m_tarvin.waitForFinished(1000);
}

} // namespace host
