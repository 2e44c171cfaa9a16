#pragma once
// What the X tests read and do on a display through Xlib, as another client would: find a
// top-level window by its title, ask it to close as a window manager's close button does,
// read the frame buttons it asks for, and take a picture of the screen.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace xwin {

// The client window whose UTF-8 title (_NET_WM_NAME) is exactly the text, among the root's
// children and their children (a window manager's frames); 0 when there is none.
unsigned long findWindow(const QByteArray &display, const QString &title);
// Every such window that is shown (viewable), in the stacking order, the top one last.
std::vector<unsigned long> shownWindows(const QByteArray &display, const QString &title);
// Sends WM_DELETE_WINDOW to the window of that title; false when there is none.
bool closeWindow(const QByteArray &display, const QString &title);
bool closeWindow(const QByteArray &display, unsigned long window);

// The window's _MOTIF_WM_HINTS as the window manager reads them.
struct MotifHints {
    bool present = false;
    unsigned long flags = 0, functions = 0, decorations = 0;
    // The buttons asked for: every function when the functions are not given.
    bool close() const;
    bool minimize() const;
    bool maximize() const;
};
MotifHints motifHints(const QByteArray &display, unsigned long window);

// The window as shown on the screen with the window manager's frame around it: the rectangle of
// its ancestor that is a child of the root (the window itself when nothing frames it).
QRect frameRect(const QByteArray &display, unsigned long window);

// Input as the user's, sent to the window: a click of the left button at a point of the window,
// and a key (an X keysym, with Shift, Control or Alt held).
void click(const QByteArray &display, unsigned long window, int x, int y);
enum Modifier { NoModifier = 0, ShiftModifier = 1, ControlModifier = 4, AltModifier = 8 };
void key(const QByteArray &display, unsigned long window, unsigned long keysym, int modifiers = NoModifier);

// The whole screen, as shown (the window manager's frames included).
QImage grabScreen(const QByteArray &display);
// How many colours a sparse sample of the picture holds: an empty screen has one.
int colours(const QImage &image);

} // namespace xwin
