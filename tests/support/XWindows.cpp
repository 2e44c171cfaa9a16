/*
 * Gives the tests a second Xlib client on a test display. Each public function opens its own
 * connection, does one lookup or sends one or two events, and closes the connection before
 * returning, so no connection or X state carries over between calls. Every connection goes through
 * open(), which first installs an error handler that swallows X errors, so a window that vanishes
 * during a walk makes a query fail quietly instead of ending the process. Window searches go two
 * levels below the root, deep enough to reach clients placed inside a window manager's frames.
 * Input reaches windows as synthetic events built by hand.
 */
#include "tests/support/XWindows.h"

#include <QSet>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xwin {

namespace {

// Windows come and go while they are walked: an error about one that went is no failure.
int ignoreError(Display *, XErrorEvent *)
{
    // Returning here, instead of exiting, replaces Xlib's default handler, which prints the error
    // and ends the process.
    return 0;
}

Display *open(const QByteArray &display)
{
    // The handler is process-wide, so from the first call on it also covers every other Xlib
    // connection in the test process.
    XSetErrorHandler(ignoreError);
    return XOpenDisplay(display.constData());
}

// Motif's function and decoration bits.
constexpr unsigned long kFlagFunctions = 1, kFuncAll = 1, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;

QString titleOf(Display *x, Window w)
{
    // A window without _NET_WM_NAME, or with it in another type, yields no data and so the empty
    // title.
    const Atom netName = XInternAtom(x, "_NET_WM_NAME", False), utf8 = XInternAtom(x, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    QString title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of title are read; n is taken as
    // a byte count, as the UTF-8 property is 8-bit.
    if (XGetWindowProperty(x, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success && data)
        title = QString::fromUtf8(reinterpret_cast<char *>(data), int(n));
    if (data)
        XFree(data);
    return title;
}

// Appends, in XQueryTree's bottom-to-top stacking order, each child that carries the title and is
// viewable. A child that does not qualify is searched one level further down only when it is a
// child of the root (depth 0), so the walk stops at the root's grandchildren.
void collect(Display *x, Window parent, const QString &title, int depth, std::vector<unsigned long> &found)
{
    Window root, up, *children = nullptr;
    unsigned count = 0;
    // A window that went away since it was listed makes the query fail, and the walk then skips
    // it.
    if (!XQueryTree(x, parent, &root, &up, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        // The && reads the attributes only after a title match. IsViewable also needs every
        // ancestor mapped, so a client inside an unmapped frame is left out.
        if (titleOf(x, children[i]) == title && XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable)
            found.push_back(children[i]);
        else if (depth == 0)
            collect(x, children[i], title, 1, found);
    }
    if (children)
        XFree(children);
}

// Same two-level walk as collect, but it answers the first match, checking a child before that
// child's own children, and it ignores whether the window is mapped; 0 when nothing matches.
Window findIn(Display *x, Window parent, const QString &title, int depth)
{
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    const Atom netName = XInternAtom(x, "_NET_WM_NAME", False), utf8 = XInternAtom(x, "UTF8_STRING", False);
    // The !found test ends the loop at the first hit, including one found in a child's subtree.
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(x, children[i], netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data)
                == Success
            && data && QString::fromUtf8(reinterpret_cast<char *>(data), int(n)) == title)
            found = children[i];
        if (data)
            XFree(data);
        if (!found && depth == 0)
            found = findIn(x, children[i], title, 1);
    }
    if (children)
        XFree(children);
    return found;
}

// Builds the WM_PROTOCOLS/WM_DELETE_WINDOW client message that a window manager's close button
// sends. With an empty event mask the server delivers it to the client that created the window,
// and true only means the event was sent, not that the window closed.
bool sendDelete(Display *x, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, w, False, NoEventMask, &e) != 0;
    // Waits for the server so that the request is out before the caller closes the connection and
    // any error about a vanished window arrives now, at ignoreError.
    XSync(x, False);
    return sent;
}

// No hints, or hints without the functions flag, allow every function. Otherwise bit 1 flips the
// meaning: functions 33 (1|32) means all but close, so close() is false and minimize() true;
// functions 8 alone means minimize only.
bool function(const MotifHints &h, unsigned long bit)
{
    if (!h.present || !(h.flags & kFlagFunctions))
        return true;
    // With MWM_FUNC_ALL the bits name the functions left out.
    return (h.functions & kFuncAll) ? !(h.functions & bit) : (h.functions & bit) != 0;
}

} // namespace

unsigned long findWindow(const QByteArray &display, const QString &title)
{
    Display *x = open(display);
    if (!x)
        return 0;
    const Window w = findIn(x, DefaultRootWindow(x), title, 0);
    XCloseDisplay(x);
    return w;
}

std::vector<unsigned long> shownWindows(const QByteArray &display, const QString &title)
{
    std::vector<unsigned long> found;
    Display *x = open(display);
    if (!x)
        return found;
    collect(x, DefaultRootWindow(x), title, 0, found);
    XCloseDisplay(x);
    return found;
}

// Sends the press and then the release that `fill` makes of an event.
template <class Fill>
void pressAndRelease(const QByteArray &display, unsigned long window, Fill fill)
{
    Display *x = open(display);
    if (!x)
        return;
    // The press goes out before the release, each one synced. Propagate True lets the event climb
    // to an ancestor that selects it when the window itself does not.
    for (bool press : {true, false}) {
        XEvent e{};
        const long mask = fill(x, e, press);
        XSendEvent(x, window, True, mask, &e);
        XSync(x, False);
    }
    XCloseDisplay(x);
}

void click(const QByteArray &display, unsigned long window, int px, int py)
{
    pressAndRelease(display, window, [window, px, py](Display *x, XEvent &e, bool press) {
        int rx = 0, ry = 0;
        Window child;
        XTranslateCoordinates(x, window, DefaultRootWindow(x), px, py, &rx, &ry, &child);
        e.xbutton = {};
        e.xbutton.type = press ? ButtonPress : ButtonRelease;
        e.xbutton.window = window;
        e.xbutton.root = DefaultRootWindow(x);
        e.xbutton.time = CurrentTime;
        e.xbutton.x = px;
        e.xbutton.y = py;
        e.xbutton.x_root = rx;
        e.xbutton.y_root = ry;
        // X reports the button state as it was before the event, so Button1 is up for the press
        // and down for the release.
        e.xbutton.state = press ? 0 : Button1Mask;
        e.xbutton.button = Button1;
        e.xbutton.same_screen = True;
        return press ? ButtonPressMask : ButtonReleaseMask;
    });
}

void key(const QByteArray &display, unsigned long window, unsigned long keysym, int modifiers)
{
    unsigned state = 0;
    if (modifiers & ShiftModifier)
        state |= ShiftMask;
    if (modifiers & ControlModifier)
        state |= ControlMask;
    if (modifiers & AltModifier)
        state |= Mod1Mask;
    pressAndRelease(display, window, [window, keysym, state](Display *x, XEvent &e, bool press) {
        e.xkey = {};
        e.xkey.type = press ? KeyPress : KeyRelease;
        e.xkey.window = window;
        e.xkey.root = DefaultRootWindow(x);
        e.xkey.time = CurrentTime;
        e.xkey.state = state;
        // A keysym with no key in the server's keymap gives keycode 0.
        e.xkey.keycode = XKeysymToKeycode(x, KeySym(keysym));
        e.xkey.same_screen = True;
        return press ? KeyPressMask : KeyReleaseMask;
    });
}

// Closes the first window of that title that findIn reaches, shown or not; false when none is
// found or the send fails.
bool closeWindow(const QByteArray &display, const QString &title)
{
    Display *x = open(display);
    if (!x)
        return false;
    const Window w = findIn(x, DefaultRootWindow(x), title, 0);
    const bool sent = w && sendDelete(x, w);
    XCloseDisplay(x);
    return sent;
}

bool closeWindow(const QByteArray &display, unsigned long window)
{
    Display *x = open(display);
    if (!x)
        return false;
    // The id is used as given; an error from a stale id goes to ignoreError.
    const bool sent = sendDelete(x, window);
    XCloseDisplay(x);
    return sent;
}

bool MotifHints::close() const { return function(*this, kFuncClose); }
bool MotifHints::minimize() const { return function(*this, kFuncMinimize); }
bool MotifHints::maximize() const { return function(*this, kFuncMaximize); }

MotifHints motifHints(const QByteArray &display, unsigned long window)
{
    MotifHints h;
    Display *x = open(display);
    if (!x)
        return h;
    const Atom atom = XInternAtom(x, "_MOTIF_WM_HINTS", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    // Reads at most five 32-bit items of any type. Fewer than three (flags, functions,
    // decorations) leaves the hints not present.
    if (XGetWindowProperty(x, window, atom, 0, 5, False, AnyPropertyType, &type, &format, &n, &after, &data) == Success
        && data && format == 32 && n >= 3) {
        // Xlib hands format-32 data over as an array of long, which is why it is read as unsigned
        // long.
        const auto *v = reinterpret_cast<const unsigned long *>(data);
        h = {true, v[0], v[1], v[2]};
    }
    if (data)
        XFree(data);
    XCloseDisplay(x);
    return h;
}

QRect frameRect(const QByteArray &display, unsigned long window)
{
    Display *x = open(display);
    if (!x)
        return {};
    Window w = window;
    // Climbs to the ancestor whose parent is the root: the frame, or the window itself when
    // unframed. A failed query stops the climb at the last window reached.
    for (;;) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, w, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        w = parent;
    }
    XWindowAttributes a;
    QRect r;
    if (XGetWindowAttributes(x, w, &a)) {
        Window child;
        int rx = 0, ry = 0;
        XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &rx, &ry, &child);
        // XTranslateCoordinates gives the origin inside the border, so the border is added on
        // every side: a 200x100 frame with border 1 whose inside starts at root 100,50 gives
        // QRect(99, 49, 202, 102).
        r = QRect(rx - a.border_width, ry - a.border_width, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
    }
    XCloseDisplay(x);
    return r;
}

QImage grabScreen(const QByteArray &display)
{
    Display *x = open(display);
    if (!x)
        return {};
    const Window root = DefaultRootWindow(x);
    XWindowAttributes a;
    XGetWindowAttributes(x, root, &a);
    XImage *img = XGetImage(x, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    QImage out;
    // Any depth other than 32 bits per pixel leaves the null image.
    if (img && img->bits_per_pixel == 32)
        out = QImage(reinterpret_cast<const uchar *>(img->data), a.width, a.height, img->bytes_per_line,
                     QImage::Format_RGB32)
                  .copy();
    if (img)
        XDestroyImage(img);
    XCloseDisplay(x);
    return out;
}

int colours(const QImage &image)
{
    QSet<QRgb> seen;
    // Samples every seventh pixel each way: a 1280x800 screen gives 183 by 115, which is 21045
    // samples.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace xwin
