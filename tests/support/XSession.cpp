/*
 * Runs a virtual X server, optionally with a window manager, and reruns this test executable
 * against it. start spawns Xvfb, which reports its display number through a pipe, then spawns
 * openbox and polls the display until a manager announces itself. stop ends the manager before the
 * server. runInner starts this executable with a gtest filter, DISPLAY and a marker variable that
 * isInner finds in the child. OnDisplay sets DISPLAY for its lifetime and then restores it, or
 * unsets it.
 */
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char **environ;

namespace {

const char kInner[] = "RENTA_X11_INNER";

// The environment of this process with DISPLAY replaced (or added).
std::vector<QByteArray> environmentWith(const QByteArray &display)
{
    // With an empty display the result has no DISPLAY at all, which is how Xvfb is started.
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("DISPLAY="))
            env.emplace_back(*e);
    if (!display.isEmpty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// Starts a program whose output goes nowhere (ctest waits for every holder of its pipes) and
// which ends with this process; `keep` stays open in the child. Answers its process id, 0 when
// it could not be started.
pid_t spawn(const QByteArray &program, const std::vector<QByteArray> &args, const std::vector<QByteArray> &env,
            int keep = -1)
{
    // Everything the child uses is built before the fork.
    std::vector<char *> argv, envp;
    // The pointer arrays borrow the storage of the byte arrays, which stay alive in the child
    // until execve replaces it.
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    for (const QByteArray &e : env)
        envp.push_back(const_cast<char *>(e.constData()));
    envp.push_back(nullptr);
    // Taken before the fork, so the child can tell whether the parent died before the death signal
    // was armed; getppid then differs and the child quits.
    const pid_t parent = getpid();

    const pid_t pid = fork();
    // A failed fork returns 0, the same answer as a child that could not start.
    if (pid != 0)
        return pid < 0 ? 0 : pid;
    // The child: only calls that are safe after a fork.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Descriptors 3 to 1023 are closed, except keep, which is how Xvfb gets the write end for
    // -displayfd.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep)
            close(fd);
    // execve does not search PATH, so callers pass full paths from findExecutable. Exit code 127
    // means the exec failed.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

void end(pid_t &pid)
{
    if (pid <= 0)
        return;
    // After SIGTERM it polls 50 times at 100 ms, about five seconds, then sends SIGKILL and waits.
    // pid is set to 0, so a second call does nothing.
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            return;
        }
        QThread::msleep(100);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

// Whether a window manager has announced itself on the display.
bool managerRunning(Display *x)
{
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    // A window manager that announces itself puts one window id in this root property; a single
    // item is read.
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data)
                           == Success
                       && data && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

QString XSession::missing(bool windowManager)
{
    QStringList lacking;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        lacking << QStringLiteral("Xvfb (package xvfb)");
    if (windowManager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        lacking << QStringLiteral("openbox (package openbox)");
    return lacking.isEmpty() ? QString() : QStringLiteral("not installed: ") + lacking.join(QStringLiteral(", "));
}

bool XSession::start(QSize screen, bool windowManager)
{
    // Any earlier session is stopped first, so start can be called again.
    stop();
    m_error = missing(windowManager);
    if (!m_error.isEmpty())
        return false;

    int fds[2];
    if (pipe(fds) != 0) {
        m_error = QStringLiteral("no pipe for Xvfb's display number");
        return false;
    }
    const QByteArray xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toLocal8Bit();
    const QByteArray size = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
    m_server = spawn(xvfb, {"-displayfd", QByteArray::number(fds[1]), "-nolisten", "tcp", "-screen", "0", size},
                     environmentWith({}), fds[1]);
    // The parent's copy of the write end is closed, so a dying Xvfb gives end of file instead of a
    // wait for a writer that never comes.
    close(fds[1]);
    // Xvfb writes its display number once it accepts connections.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // Reads one byte at a time until a newline. Each poll waits at most kXEventWaitMs, so a silent
    // server ends the loop. "1\n" gives ":1".
    while (m_server && !number.endsWith('\n') && poll(&p, 1, kXEventWaitMs) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb did not start");
        stop();
        return false;
    }
    m_display = ':' + number.trimmed();
    if (!windowManager)
        return true;

    const QByteArray openbox = QStandardPaths::findExecutable(QStringLiteral("openbox")).toLocal8Bit();
    m_manager = spawn(openbox, {"--sm-disable"}, environmentWith(m_display));
    Display *x = XOpenDisplay(m_display.constData());
    bool ready = false;
    // If the display cannot be opened, x is null, ready stays false and start fails.
    for (QDeadlineTimer deadline(kXEventWaitMs); x && !ready && !deadline.hasExpired(); QThread::msleep(50))
        ready = managerRunning(x);
    if (x)
        XCloseDisplay(x);
    if (!ready) {
        m_error = QStringLiteral("openbox did not take the screen of %1").arg(QString::fromLatin1(m_display));
        stop();
        return false;
    }
    return true;
}

void XSession::stop()
{
    // The manager is ended before the server it runs on.
    end(m_manager);
    end(m_server);
    m_display.clear();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

int XSession::runInner(const QString &filter, QString *output, const QProcessEnvironment &extra) const
{
    QProcessEnvironment env = environment();
    // Entries in extra override same-named variables from the session environment.
    for (const QString &k : extra.keys())
        env.insert(k, extra.value(k));
    env.insert(QString::fromLatin1(kInner), QStringLiteral("1"));
    QProcess inner;
    inner.setProcessEnvironment(env);
    // Merged channels put stderr and stdout in one output.
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    const bool ended = inner.waitForFinished(kXInnerRunMs);
    if (!ended) {
        inner.kill();
        inner.waitForFinished(5000);
    }
    if (output)
        *output = QString::fromLocal8Bit(inner.readAll());
    // -1 for a timeout or a crash; otherwise the inner run's exit code.
    return ended && inner.exitStatus() == QProcess::NormalExit ? inner.exitCode() : -1;
}

bool XSession::isInner()
{
    return qEnvironmentVariableIsSet(kInner);
}

// The old value, and whether DISPLAY was set at all, are captured before the body overwrites it.
OnDisplay::OnDisplay(const QByteArray &display) : m_old(qgetenv("DISPLAY")), m_had(qEnvironmentVariableIsSet("DISPLAY"))
{
    qputenv("DISPLAY", display);
}

OnDisplay::~OnDisplay()
{
    // Telling unset from empty lets the destructor restore either case exactly.
    if (m_had)
        qputenv("DISPLAY", m_old);
    else
        qunsetenv("DISPLAY");
}
