#include "declaration/form/ComboBloqueable.h"

#include <QKeyEvent>
#include <QSignalBlocker>

ComboBloqueable::ComboBloqueable(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
}

void ComboBloqueable::llena(const std::function<void(QComboBox *)> &relleno)
{
    const QSignalBlocker bloqueo(this);
    try {
        relleno(this);
    } catch (...) {
        setCurrentIndex(-1);
        throw;
    }
    setCurrentIndex(-1);
}

void ComboBloqueable::quitaSeleccion()
{
    const QSignalBlocker bloqueo(this);
    setCurrentIndex(-1);
}

void ComboBloqueable::showPopup()
{
    if (!m_bloqueado)
        QComboBox::showPopup();
}

void ComboBloqueable::keyPressEvent(QKeyEvent *event)
{
    if (m_bloqueado) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            event->ignore();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboBloqueable::mousePressEvent(QMouseEvent *event)
{
    if (m_bloqueado) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void ComboBloqueable::wheelEvent(QWheelEvent *event)
{
    if (m_bloqueado) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
