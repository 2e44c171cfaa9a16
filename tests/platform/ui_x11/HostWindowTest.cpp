/*
 * Checks ui::hostWindowExists against a private X server started once per suite by XSession. It
 * must report true only for a viewable window with exactly the given title, read from either
 * WM_NAME or _NET_WM_NAME, including a client nested inside a frame. It must also survive windows
 * destroyed while it walks the tree, answer false when no display can be reached, and defer to a
 * probe set with setHostWindowProbe. Each test opens its own Xlib connection to create
 * override-redirect windows, and skips when XSession::missing() reports something absent.
 */
#include "platform/ui/HostWindow.h"
#include "tests/support/XSession.h"

#include <QByteArray>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The windows below are override-redirect: the window manager leaves their structure as made.
XSession server;
// Keeps the outcome of the suite-wide start, so every test's SetUp can fail with server.error()
// instead of running against no server.
bool serverUp = false;

class HostWindowProbe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!XSession::missing().isEmpty())
            return;
        // XInitThreads must come before any other Xlib call for Xlib to be used from more than one
        // thread.
        XInitThreads(); // one test drives the server from a second thread
        serverUp = server.start(QSize(640, 480));
    }
    static void TearDownTestSuite() { server.stop(); }

    void SetUp() override
    {
        if (!XSession::missing().isEmpty())
            GTEST_SKIP() << XSession::missing().toStdString();
        ASSERT_TRUE(serverUp) << server.error().toStdString();
        // The OnDisplay object is made for the server's display before the test's own connection
        // opens; TearDown releases them in reverse order.
        m_on = std::make_unique<OnDisplay>(server.display());
        x = XOpenDisplay(server.display().constData());
        ASSERT_NE(x, nullptr);
    }
    void TearDown() override
    {
        if (x)
            XCloseDisplay(x);
        m_on.reset();
    }

    // Makes a 50x50 override-redirect child of parent and optionally sets the older title, the
    // UTF-8 title or both. It then syncs, so the server holds the whole window before the probe
    // looks at it over its own connection.
    Window window(Window parent, const char *wmName, const char *netWmName, bool mapped)
    {
        XSetWindowAttributes a{};
        a.override_redirect = True;
        const Window w = XCreateWindow(x, parent, 0, 0, 50, 50, 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect, &a);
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
    std::unique_ptr<OnDisplay> m_on;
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
    // Each case destroys its window and syncs before the next, so only one candidate exists at a
    // time; the final check confirms none is left.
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
    // Three hundred windows are destroyed from a second thread on its own connection while this
    // thread walks the tree again and again, at least once and until the destroyer ends. Xlib's
    // default error handler ends the process, so the test passes only if the walk survives windows
    // that vanish under it.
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
    // Points DISPLAY 100 numbers past the server's (":5" becomes ":105"), where no server listens;
    // mid(1) drops the leading colon.
    qputenv("DISPLAY", ":" + QByteArray::number(server.display().mid(1).toInt() + 100));
    EXPECT_FALSE(ui::hostWindowExists(QStringLiteral("Velquor")));
    qputenv("DISPLAY", server.display());
    XDestroyWindow(x, w);
    XSync(x, False);
}

// Needs no server: the probe set here receives the title asked for and its answer is returned, and
// clearing it with {} restores the real probe for later tests.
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
