/*
 * Sets the wait cursor only when a GUI application exists, and remembers it so that the destructor
 * undoes only what was set.
 */
#include "platform/ui/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

Hourglass::Hourglass()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
}

Hourglass::~Hourglass()
{
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
