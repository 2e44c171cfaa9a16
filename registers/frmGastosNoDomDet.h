#pragma once
// "Gastos Realizados con No Domiciliados Deducibles de la Renta Bruta": adds (iAccion 0) or
// modifies (iAccion 1, the line of sCodServ) one expense line of a non-domiciled beneficiary
// (sTipoDoc, sNumeroDoc) in the working copy TMPF971GNDOMRRTA. A service with a fixed
// percentage computes the base (percentage / 100 x expense) and the tribute (rate / 100 x the
// base rounded to units); "99" takes both percentage and tribute as typed.

#include "registers/DialogoDetalle.h"

class CajaTexto;
class QLabel;

namespace ui { class ComboCodigo; }

namespace registros {

class frmGastosNoDomDet : public DialogoAccion<quint8, 1> {
    Q_OBJECT
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumeroDoc MEMBER sNumeroDoc)
    Q_PROPERTY(QString sCodServ MEMBER sCodServ)
public:
    explicit frmGastosNoDomDet(QWidget *parent = nullptr);

    QString sTipoDoc, sNumeroDoc, sCodServ;

    ui::ComboCodigo *cboGastos;
    QLabel *lblGastos;
    CajaTexto *txtGastoCosto, *txtTasa, *txtBaseImp, *txtTributo;

    // Items of list 930, 164 characters each: code filled to 12, five blanks, description (70),
    // sixty blanks, fixed percentage (148-153), five blanks, rate (159-164). The open list shows
    // each as its code, description, percentage and rate in columns.
    void CargaComboGastos(const QString &numero, const QString &patron, bool blancoPrimero);
    void cboGastos_Click();

protected:
    bool Valida() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    void CargaRegistro() override;

    void CargaListas() override;
    QWidget *focoTrasGrabar() const override;

private:
    QString item() const;
    QString tasaFija() const;      // positions 148-153 of the chosen item, trimmed
    QString tasaRetencion() const; // positions 159-164, trimmed
    QString codigo() const;
    QString sqlLinea(const QString &codigo) const;
    void calculaBase();
    void calculaTributo();
    void abreTasaYTributo(bool abiertos);
};

} // namespace registros
