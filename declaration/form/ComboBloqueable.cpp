/*
 * While m_bloqueado is set, each way the user could change the selection (popup, keys, mouse
 * press, wheel) is stopped; when unlocked, each goes on to ListaDesplegable.
 */
#include "declaration/form/ComboBloqueable.h"

#include <QKeyEvent>

ComboBloqueable::ComboBloqueable(QWidget *parent) : ui::ListaDesplegable(parent)
{
    setEditable(false);
}

void ComboBloqueable::showPopup()
{
    if (!m_bloqueado)
        ui::ListaDesplegable::showPopup();
}

void ComboBloqueable::keyPressEvent(QKeyEvent *event)
{
    if (m_bloqueado) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            // Ignored keys pass on to the parent widget, while Tab and Backtab still reach the
            // base class and move focus.
            event->ignore();
            return;
        }
    }
    ui::ListaDesplegable::keyPressEvent(event);
}

void ComboBloqueable::mousePressEvent(QMouseEvent *event)
{
    if (m_bloqueado) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    ui::ListaDesplegable::mousePressEvent(event);
}

void ComboBloqueable::wheelEvent(QWheelEvent *event)
{
    if (m_bloqueado) {
        event->ignore();
        return;
    }
    ui::ListaDesplegable::wheelEvent(event);
}
