#pragma once
// "Gastos Realizados con no domiciliados deducibles de la Renta Bruta": adds (iAccion 0) or
// modifies (iAccion 1, the row handed over in gsNoDomRuc and its companions) one
// non-domiciled beneficiary, written at once to the stored table F971NODOMIC with its check
// number. The two amounts tied to retention are the totals of the beneficiary's expense
// lines, returned by the expense-lines assistant opened from txtConRetencion.
//
// The hand-over fills the fields once per opening, at the first activation: the return from
// the assistant keeps its totals and what the user typed. In new mode a document that is
// already stored is refused before the assistant opens, so that its lines are neither shown
// nor, on Salir's No, deleted.

#include "registers/DialogoDetalle.h"

class CajaTexto;
class QLabel;

namespace db { class Recordset; }
namespace ui {
class ComboCodigo;
class ListaDesplegable;
} // namespace ui

namespace registros {

class frmNoDomic : public DialogoAccion<qint16, 1> {
    Q_OBJECT
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
public:
    explicit frmNoDomic(QWidget *parent = nullptr);

    CajaTexto *txtTipoDoc, *txtNumDoc, *TxtBeneficiario, *txtDireccion, *txtSinRetencion, *txtConRetencion,
        *txtMontoRetenido;
    ui::ComboCodigo *cboPais;
    QLabel *lblPais;

    // Countries of a parameter list, "9589" left out: code filled to 12, five blanks, name.
    void CargaComboPais(ui::ListaDesplegable *cboCombo, const QString &sNumParm, const QString &slike,
                        int iLenFuncion, int iDesde, bool pbElementoBlanco);
    void txtConRetencion_KeyPress(int &KeyAscii);

protected:
    bool Valida() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override {}
    void CargaRegistro() override;

    void CargaListas() override;
    void Form_Activate() override;
    QWidget *focoExiste() const override;
    bool cierraTrasGrabar() const override { return true; }
    QString preguntaSalir() const override
    {
        return QStringLiteral("¿Los datos han sido modificados, desea guardar los cambios?");
    }
    bool SalirSinGrabar() override;

private:
    QString sqlBeneficiario(const QString &tipo, const QString &numero, bool semana) const;
    bool documentoGuardado();
    void escribeColumnas(db::Recordset &rs);
    bool m_llenado = false;
};

} // namespace registros
