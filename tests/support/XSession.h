#pragma once
// The X session of the tests that need real X windows: Xvfb on a display number it picks
// itself, with the openbox window manager on it, both ended with the session (and with the
// test process, should it die first). Every X test starts its display here.
//
//   XSession x;
//   ASSERT_TRUE(x.start()) << x.error();
//   OnDisplay on(x.display());          // DISPLAY for this process's own X connections
//
// Widgets need a QApplication on that display, which a test process started offscreen does not
// have: runInner() runs this executable's tests named by a filter again, as a child on the display
// (QT_QPA_PLATFORM=xcb), with isInner() true there.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <sys/types.h>

// How long an X test waits for what it expects on the display: a window showing, a program
// ending, a frame coming to rest. Minutes, for a machine loaded by builds: a wait ends at its
// event, so a quiet machine never waits them out. A check that something does not happen
// keeps a short wait of its own.
inline constexpr int kXEventWaitMs = 5 * 60 * 1000;
// A run of inner tests, which holds many such waits (tarvin's seventy windows take 17 minutes
// at a load of 50 on 8 cores).
inline constexpr int kXInnerRunMs = 60 * 60 * 1000;

class XSession {
public:
    XSession() = default;
    ~XSession() { stop(); }
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Starts the server and, asked for, the window manager, and waits until the manager has
    // taken the screen. False with the reason in error().
    bool start(QSize screen = QSize(1280, 800), bool windowManager = true);
    void stop();

    const QByteArray &display() const { return m_display; }
    const QString &error() const { return m_error; }

    // What this machine lacks for the X tests (Xvfb, openbox), or empty.
    static QString missing(bool windowManager = true);

    // The environment of a program run on this display: the test's own, with DISPLAY set, the
    // xcb platform, and leak checks off (Qt's caches).
    QProcessEnvironment environment() const;
    // Runs this executable again with --gtest_filter=filter on the display; answers its exit
    // status (-1 when it did not end within kXInnerRunMs) with its output in *output.
    int runInner(const QString &filter, QString *output, const QProcessEnvironment &extra = {}) const;
    static bool isInner();

private:
    pid_t m_server = 0;
    pid_t m_manager = 0;
    QByteArray m_display;
    QString m_error;
};

// DISPLAY for this process while alive.
class OnDisplay {
public:
    explicit OnDisplay(const QByteArray &display);
    ~OnDisplay();
    OnDisplay(const OnDisplay &) = delete;
    OnDisplay &operator=(const OnDisplay &) = delete;

private:
    QByteArray m_old;
    bool m_had;
};
