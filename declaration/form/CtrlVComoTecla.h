#pragma once
// Ctrl+V as the original's key handlers saw it: the character code 22, which the handler keeps
// (Qt then pastes) or drops (nothing is pasted). The clipboard is never touched.

#include "platform/ui/KeyFilter.h"

#include <QObject>

class CtrlVComoTecla : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the control, which owns it; install it after the control's key filter.
    static CtrlVComoTecla *install(QWidget *control, ui::KeyHandler manejador);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CtrlVComoTecla(QWidget *control, ui::KeyHandler manejador);
    ui::KeyHandler m_manejador;
};
