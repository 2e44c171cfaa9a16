#pragma once
// The print dialog: the stored (or, with bHistorico, the sent) declarations of
// the period and form number; for the chosen one it writes a registered report
// and either asks for a page range and previews it (Preliminar, a double click,
// Enter) or prints it whole (Imprimir). It stays open until Salir.

#include "core/ui/ListaDeclaraciones.h"

class QCheckBox;

namespace reportes {

class FrmTipPrnR : public core::ListaDeclaraciones {
    Q_OBJECT
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
public:
    explicit FrmTipPrnR(QWidget *parent = nullptr);

    bool bHistorico = false;
    QCheckBox *ChkAnexo;

    // 0 Preliminar, 1 Imprimir, 2 Salir.
    QPushButton *CmdImprimir(int Index) const { return CmdOpciones(Index); }
    void CmdImprimir_Click(int Index) { CmdOpciones_Click(Index); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Accion() override;          // Preliminar
    void Boton(int Index) override;  // Imprimir
    void Salir() override;
    void MuestraError(const std::exception &e) override;
    void grdContrib_RowColChange() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Steps 1 to 5 of a press: the print state from the row and the report
    // written; false when there is nothing to print or the report failed.
    bool escribeReporte();
};

} // namespace reportes
