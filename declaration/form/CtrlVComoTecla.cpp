/*
 * An event filter that hands each Ctrl+V press to a key handler as teclas::kCtrlV; a handler
 * result of 0 swallows the press, and anything else lets the control paste.
 */
#include "declaration/form/CtrlVComoTecla.h"

#include "declaration/form/Teclas.h"

#include <QKeyEvent>
#include <QWidget>

CtrlVComoTecla::CtrlVComoTecla(QWidget *control, ui::KeyHandler manejador)
    : QObject(control), m_manejador(std::move(manejador))
{
}

CtrlVComoTecla *CtrlVComoTecla::install(QWidget *control, ui::KeyHandler manejador)
{
    // Parented to the control, so it is deleted along with it.
    auto *filtro = new CtrlVComoTecla(control, std::move(manejador));
    control->installEventFilter(filtro);
    return filtro;
}

bool CtrlVComoTecla::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+V only: Shift+Insert is no character and never reached the key handlers.
    if (tecla->key() != Qt::Key_V || !(mods & Qt::ControlModifier) || (mods & Qt::AltModifier))
        return false;
    return m_manejador(teclas::kCtrlV) == 0;
}
