#pragma once
// The inconsistency window: the list that Validar has just written (gsArchivoRep), shown as it
// stands, with Imprimir and Aceptar. A new instance for every showing, so each one reads the
// file afresh. No close button; Esc does nothing; Aceptar is the way out.

#include "core/ui/DialogoFijo.h"
#include "platform/ui/NormalPointer.h"

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace declaracion {

class FrmConsist : public core::DialogoFijo {
    Q_OBJECT
public:
    explicit FrmConsist(QWidget *parent = nullptr);

    QLabel *Label1;
    QPlainTextEdit *TxtPreliminar;
    QPushButton *cmdImprimir;
    QPushButton *CmdGrabar;   // "&Aceptar"

    void Form_Load();
    void cmdImprimir_Click();
    void CmdGrabar_Click();

public slots:
    void reject() override;

private:
    // The normal pointer from the Load on, for the window's life.
    std::optional<ui::NormalPointer> m_punteroNormal;
};

} // namespace declaracion
