/*
 * Turns Enter into a Tab move: AvanzaConEnter and TeclaAvanzaConEnter spot key 13 and call
 * EnviaTecla, which queues a Tab press and release for whichever widget has the focus when the
 * event loop runs that call.
 */
#include "platform/ui/EnviaTecla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

void EnviaTecla(const QString &tecla)
{
    if (tecla != QLatin1String("TAB"))
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued, so the move happens after the handler that asked for it has finished.
    QMetaObject::invokeMethod(
        app,
        [] {
            // The focus is read when the call runs, not when it is queued, so a focus change made
            // by the handler decides the target.
            QWidget *target = QApplication::focusWidget();
            if (!target)
                return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCoreApplication::sendEvent(target, &release);
        },
        Qt::QueuedConnection);
}

bool AvanzaConEnter(int keyAscii)
{
    if (keyAscii != 13)
        return false;
    EnviaTecla(QStringLiteral("TAB"));
    return true;
}

int TeclaAvanzaConEnter(int keyAscii)
{
    return AvanzaConEnter(keyAscii) ? 0 : keyAscii;
}

} // namespace ui
