#pragma once
// Key press handling in the original's terms: the handler gets the typed key as its
// character code (code page 1252; 13 Enter, 8 Backspace) and returns the key to use, or 0 to drop it.
// Arrows, Delete, Tab, function keys and Ctrl shortcuts never reach the handler.

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

using KeyHandler = std::function<int(int keyAscii)>;

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs a filter on the widget (which owns it) and turns its input method off,
    // so that every typed character arrives as a key. Several filters may be chained.
    static KeyFilter *install(QWidget *widget, KeyHandler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter(QWidget *widget, KeyHandler handler);
    bool filterKey(QObject *watched, QEvent *event);
    bool filterCommit(QObject *watched, QEvent *event);
    bool resend(QObject *watched, QEvent *event);

    KeyHandler m_handler;
    bool m_resending = false;
};

} // namespace ui
