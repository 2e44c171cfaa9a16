#pragma once
// GotFocus and LostFocus of a control, as the original raised them: a message box or a menu
// taking the focus for a moment is no move between controls.

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace registros {

class EventosFoco : public QObject {
public:
    // Installs on the control, which owns it; either handler may be empty.
    static void instala(QWidget *control, std::function<void()> alEntrar, std::function<void()> alSalir)
    {
        new EventosFoco(control, std::move(alEntrar), std::move(alSalir));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto tipo = event->type();
        if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut)
            return false;
        const auto razon = static_cast<QFocusEvent *>(event)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)
            return false;
        const auto &accion = tipo == QEvent::FocusIn ? m_entrar : m_salir;
        if (accion)
            accion();
        return false;
    }

private:
    EventosFoco(QWidget *control, std::function<void()> alEntrar, std::function<void()> alSalir)
        : QObject(control), m_entrar(std::move(alEntrar)), m_salir(std::move(alSalir))
    {
        control->installEventFilter(this);
    }
    std::function<void()> m_entrar, m_salir;
};

} // namespace registros
