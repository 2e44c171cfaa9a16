#pragma once
// "Detalle de Asistente Casilla " & box: adds (iAccion 1) or modifies (iAccion 2, the row of
// sTipoDoc and sNumDoc) one counterpart of a financial-statement box in TMPF971CASEF.
// A balance must be above 3 UIT of the declared year, except for the consolidated type "99",
// which only needs one.

#include "registers/DialogoDetalle.h"

class CajaTexto;
class QGroupBox;

namespace registros {

class BloqueDocumento;

class frmAsisCasillasEFIng : public DialogoAccion<quint8, 2> {
    Q_OBJECT
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumDoc MEMBER sNumDoc)
public:
    explicit frmAsisCasillasEFIng(QWidget *parent = nullptr);

    QString sCasilla, sTipoDoc, sNumDoc;
    // The UIT of the declared year: "0" until loaded, "" without a row.
    QString sUIT = QStringLiteral("0");

    BloqueDocumento *documento;
    QGroupBox *fraSaldo;
    CajaTexto *txtSaldo;   // its text is the opener's result

protected:
    bool Valida() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    void CargaRegistro() override;

    int contextoAyuda() const override;
    void IniciaCampos() override;
    void CargaListas() override;
    void TrasCargarRegistro() override;
    QWidget *focoTrasGrabar() const override;

private:
    QString sqlFila(const QString &tipo, const QString &numero) const;
    QString sqlFilaActual() const;
};

} // namespace registros
