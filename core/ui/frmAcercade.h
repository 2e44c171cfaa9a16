/*
 * Declares the about dialog, which closes through Aceptar and is centred over the main window at
 * load time.
 */
#pragma once
// The about box of the program.

#include "core/ui/DialogoFijo.h"

class QLabel;
class QPushButton;

namespace core {

class frmAcercade : public DialogoFijo {
    Q_OBJECT
public:
    explicit frmAcercade(QWidget *parent = nullptr);

    QLabel *lblVersion() const { return m_version; }
    QPushButton *cmdAceptar() const { return m_aceptar; }

protected:
    void Form_Cargar() override;

private:
    QLabel *m_version;
    QPushButton *m_aceptar;
};

} // namespace core
