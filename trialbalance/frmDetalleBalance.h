#pragma once
// The account editor ("Registro Datos Balance de Comprobación"): every account of the working
// trial balance as one fixed-width line of a sorted combo; the chosen account's 14 amounts in
// seven pairs of boxes, opened, computed or cleared by its kind; "&Aceptar" writes the
// account back to its line and its row and moves on to the next account. The tab hands the
// account to show in core::gsCodCuenta.

#include "core/ui/DialogoFijo.h"

#include <QHash>
#include <array>

class CajaTexto;
class QComboBox;
class QPushButton;

namespace balance {

class frmDetalleBalance : public core::DialogoFijo {
    Q_OBJECT
public:
    explicit frmDetalleBalance(QWidget *parent = nullptr);

    QComboBox *cboCuentas;
    // Element 0 left, 1 right.
    std::array<CajaTexto *, 2> txtSumaMayor, txtSaldo, txtTransferCancela, txtCuentasBalance, txtResultados,
        txtAdicionesDeducciones, txtREI;
    QPushButton *CmdGrabar;   // "&Aceptar"
    QPushButton *cmdCerrar;   // "&Salir"
    int iTotalCuentas = 0;

    // Box i (1 to 14) in box order: Sumas Debe, Sumas Haber, Saldos Deudor, ..., REI Haber.
    CajaTexto *caja(int i) const;

    void CargaComboCuentas();
    // The account's kind in the chart ("" when it has none).
    QString TipoCuenta(const QString &codigo) const;
    void cboCuentas_Click();
    void CmdGrabar_Click();
    void cmdCerrar_Click();
    // Both arrays share one handler: the derived pairs of kinds "2" and "3".
    void txtSumaMayor_Change();
    void txtTransferCancela_Change();

    // Some account was written since the dialog opened.
    bool grabado() const { return m_grabado; }

protected:
    void Form_Cargar() override;

private:
    QString tipoMostrado() const;
    void deriva();
    void aplicaTipo(const QString &tipo);
    void insertaOrdenada(const QString &linea);

    QHash<QString, QString> m_plan;
    bool m_grabado = false;
};

} // namespace balance
