#include "platform/ui/HostWindow.h"

#include <QByteArray>
#include <QStandardPaths>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char **environ;

namespace {

// An X server of our own for this executable, on a display number it picks itself.
class XServer {
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const QByteArray program = xvfb.toLocal8Bit(), fd = QByteArray::number(fds[1]);
        // -terminate: the server ends with its last client, so it never outlives this process.
        const char *argv[] = {program.constData(), "-displayfd", fd.constData(), "-nolisten", "tcp", "-terminate",
                              "-screen", "0", "640x480x24", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // Not our output pipes: ctest waits for every holder of them.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&m_pid, program.constData(), &actions, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return false;
        }
        // Xvfb writes its display number once it accepts connections.
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&p, 1, 20000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1)
                break;
            number.append(c);
        }
        close(fds[0]);
        m_display = ":" + number.trimmed();
        if (!number.endsWith('\n'))
            return false;
        m_keeper = XOpenDisplay(m_display.constData());
        return m_keeper != nullptr;
    }
    void stop()
    {
        if (m_keeper)
            XCloseDisplay(m_keeper);
        m_keeper = nullptr;
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }
    const QByteArray &display() const { return m_display; }

private:
    pid_t m_pid = 0;
    QByteArray m_display;
    Display *m_keeper = nullptr; // holds the server up between the tests' own connections
};

XServer server;
bool serverUp = false;

class HostWindowProbe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        XInitThreads(); // one test drives the server from a second thread
        serverUp = server.start();
    }
    static void TearDownTestSuite() { server.stop(); }

    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(serverUp) << "Xvfb did not start";
        m_oldDisplay = qgetenv("DISPLAY");
        m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
        qputenv("DISPLAY", server.display());
        x = XOpenDisplay(server.display().constData());
        ASSERT_NE(x, nullptr);
    }
    void TearDown() override
    {
        if (x)
            XCloseDisplay(x);
        if (m_hadDisplay)
            qputenv("DISPLAY", m_oldDisplay);
        else
            qunsetenv("DISPLAY");
    }

    Window window(Window parent, const char *wmName, const char *netWmName, bool mapped)
    {
        const Window w = XCreateSimpleWindow(x, parent, 0, 0, 50, 50, 0, 0, 0);
        if (wmName)
            XStoreName(x, w, wmName);
        if (netWmName)
            XChangeProperty(x, w, XInternAtom(x, "_NET_WM_NAME", False), XInternAtom(x, "UTF8_STRING", False), 8,
                            PropModeReplace, reinterpret_cast<const unsigned char *>(netWmName),
                            int(strlen(netWmName)));
        if (mapped)
            XMapWindow(x, w);
        XSync(x, False);
        return w;
    }
    Window top(const char *title, bool mapped = true) { return window(DefaultRootWindow(x), title, nullptr, mapped); }

    Display *x = nullptr;
    QByteArray m_oldDisplay;
    bool m_hadDisplay = false;
};

TEST_F(HostWindowProbe, FindsOnlyAVisibleWindowWithExactlyTheTitle)
{
    struct Case {
        const char *title;
        bool mapped, found;
    } const cases[] = {
        {"Velquor", true, true},
        {"Velquor ", true, false},
        {"velquor", true, false},
        {" Velquor", true, false},
        {"VelquorX", true, false},
        {"Velquor", false, false}, // hidden
        {"", true, false},
    };
    for (const Case &c : cases) {
        const Window w = top(c.title, c.mapped);
        EXPECT_EQ(ui::hostWindowExists(QStringLiteral("Velquor")), c.found) << '"' << c.title << '"';
        XDestroyWindow(x, w);
        XSync(x, False);
    }
    EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
}

TEST_F(HostWindowProbe, ReadsEitherTitlePropertyAndLooksInsideFrames)
{
    // Only the newer UTF-8 title.
    Window w = window(DefaultRootWindow(x), nullptr, "Velquor", true);
    EXPECT_TRUE(ui::hostWindowExists(QStringLiteral("Velquor")));
    XDestroyWindow(x, w);

    // A window manager's frame around the client.
    const Window frame = top(nullptr);
    window(frame, "Velquor", nullptr, true);
    EXPECT_TRUE(ui::hostWindowExists(QStringLiteral("Velquor")));
    XUnmapWindow(x, frame); // the client inside an unmapped frame is not viewable
    XSync(x, False);
    EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
    XDestroyWindow(x, frame);
    XSync(x, False);
}

TEST_F(HostWindowProbe, WindowsVanishingDuringTheWalkDoNotEndTheProcess)
{
    std::vector<Window> windows;
    for (int i = 0; i < 300; ++i)
        windows.push_back(top("Otra ventana"));
    std::atomic<bool> done{false};
    std::thread destroyer([&] {
        Display *other = XOpenDisplay(server.display().constData());
        for (Window w : windows) {
            XDestroyWindow(other, w);
            XFlush(other);
        }
        XSync(other, False);
        XCloseDisplay(other);
        done = true;
    });
    int walks = 0;
    while (!done || walks == 0) {
        EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
        ++walks;
    }
    destroyer.join();
}

TEST_F(HostWindowProbe, NoDisplayMeansNoHostWindow)
{
    const Window w = top("Velquor");
    ASSERT_TRUE(ui::hostWindowExists(QStringLiteral("Velquor")));
    qunsetenv("DISPLAY");
    EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
    qputenv("DISPLAY", ":" + QByteArray::number(server.display().mid(1).toInt() + 100));
    EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
    qputenv("DISPLAY", server.display());
    XDestroyWindow(x, w);
    XSync(x, False);
}

TEST(HostWindowSeam, TestsReplaceTheProbe)
{
    QStringList asked;
    ui::setHostWindowProbe([&](const QString &title) {
        asked.append(title);
        return true;
    });
    EXPECT_TRUE(ui::hostWindowExists(QStringLiteral("Velquor")));
    ui::setHostWindowProbe({});
    EXPECT_EQ(asked, QStringList{QStringLiteral("Velquor")});
}

} // namespace
