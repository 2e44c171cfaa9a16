/*
 * Empties the override-cursor stack when built and rebuilds it when destroyed.
 */
#include "platform/ui/NormalPointer.h"

#include <QGuiApplication>

namespace ui {

NormalPointer::NormalPointer()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    while (const QCursor *held = QGuiApplication::overrideCursor()) {
        // Prepending keeps the bottom of the stack first, so the destructor pushes them back in
        // their original order.
        m_lifted.prepend(*held);
        QGuiApplication::restoreOverrideCursor();
    }
}

NormalPointer::~NormalPointer()
{
    for (const QCursor &c : m_lifted)
        QGuiApplication::setOverrideCursor(c);
}

} // namespace ui
