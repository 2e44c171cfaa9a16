#include "platform/ui/HostWindow.h"

#include <QByteArray>
#include <QList>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ui {

namespace {

std::function<bool(const QString &)> &probe()
{
    static std::function<bool(const QString &)> p;
    return p;
}

// A window may vanish while we walk the tree; its BadWindow must not end the process.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display *d) : m_display(d), m_previous(XSetErrorHandler(ignoreXError)) {}
    ~ErrorTrap()
    {
        XSync(m_display, False); // errors still in flight reach our handler, not the default one
        XSetErrorHandler(m_previous);
    }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

private:
    Display *m_display;
    XErrorHandler m_previous;
};

// The raw bytes of a text property, and whether it exists.
bool readProperty(Display *d, Window w, Atom property, Atom &type, QByteArray &bytes)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(d, w, property, 0, 1024, False, AnyPropertyType, &actualType,
                                          &format, &count, &after, &data);
    const bool found = status == Success && actualType != 0 && format == 8 && data;
    if (found) {
        type = actualType;
        bytes = QByteArray(reinterpret_cast<const char *>(data), int(count));
    }
    if (data)
        XFree(data);
    return found;
}

struct Probe {
    Display *display;
    Atom netWmName;
    Atom utf8String;
    QByteArray utf8Title;
    QByteArray latin1Title;
    bool latin1Exact; // the title is representable in Latin-1

    bool titled(Window w) const
    {
        Atom type = 0;
        QByteArray bytes;
        if (readProperty(display, w, netWmName, type, bytes) && bytes == utf8Title)
            return true;
        if (readProperty(display, w, XA_WM_NAME, type, bytes)) {
            if (type == utf8String)
                return bytes == utf8Title;
            return latin1Exact && bytes == latin1Title;
        }
        return false;
    }

    bool viewable(Window w) const
    {
        XWindowAttributes a;
        return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
    }

    bool matches(Window w) const { return viewable(w) && titled(w); }

    // Children of w, empty when w has gone.
    QList<Window> children(Window w) const
    {
        Window root = 0, parent = 0, *kids = nullptr;
        unsigned int n = 0;
        QList<Window> list;
        if (XQueryTree(display, w, &root, &parent, &kids, &n)) {
            for (unsigned int i = 0; i < n; ++i)
                list.append(kids[i]);
        }
        if (kids)
            XFree(kids);
        return list;
    }
};

bool realProbe(const QString &title)
{
    if (title.isEmpty())
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool found = false;
    {
        ErrorTrap trap(display);
        const QByteArray latin1 = title.toLatin1();
        const Probe p{display,
                      XInternAtom(display, "_NET_WM_NAME", False),
                      XInternAtom(display, "UTF8_STRING", False),
                      title.toUtf8(),
                      latin1,
                      QString::fromLatin1(latin1) == title};
        // Top-level windows, and the clients that a reparenting window manager puts inside its frames.
        for (Window top : p.children(DefaultRootWindow(display))) {
            if (p.matches(top)) {
                found = true;
                break;
            }
            for (Window client : p.children(top)) {
                if (p.matches(client)) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    XCloseDisplay(display);
    return found;
}

} // namespace

bool hostWindowExists(const QString &title)
{
    if (probe())
        return probe()(title);
    return realProbe(title);
}

void setHostWindowProbe(std::function<bool(const QString &)> p)
{
    probe() = std::move(p);
}

} // namespace ui
