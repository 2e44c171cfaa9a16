#pragma once
// "Detalle de Retención 4.1% - Distribución de Utilidades": adds (iAccion 1) or modifies
// (iAccion 2, the row of the four key members) one retention on profit distribution in the
// working copy TMPF971REDUIT. The retention is the base times the rate of list 916; it is
// shown "###,###,##0.00" and stored "###########0.00".

#include "platform/vb/Runtime.h"
#include "registers/DialogoDetalle.h"

class CajaTexto;
class QGroupBox;
class QLineEdit;

namespace ui { class MaskedDateBox; }

namespace registros {

class BloqueDocumento;

class frmRetDistribucionUtil : public DialogoAccion<qint16, 2> {
    Q_OBJECT
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumDoc MEMBER sNumDoc)
    Q_PROPERTY(QString sFecDist MEMBER sFecDist)
    Q_PROPERTY(QString sFecPago MEMBER sFecPago)
    Q_PROPERTY(QString txtNumDoc READ txtNumDoc)
public:
    explicit frmRetDistribucionUtil(QWidget *parent = nullptr);

    QString sTipoDoc, sNumDoc, sFecDist, sFecPago;

    BloqueDocumento *documento;
    QGroupBox *Frame2;
    ui::MaskedDateBox *mkeFecDistrib;
    CajaTexto *txtBaseImponible;
    QLineEdit *mkeRetencion;
    ui::MaskedDateBox *mkeFecPago;

    // The opener's result: the document number.
    QString txtNumDoc() const;
    // The rate found at load (0 until then).
    vb::Currency tasaRetencion() const { return m_tasa; }

    void txtBaseImponible_Change();
    void mkeFecDistrib_Change();
    void mkeFecPago_Change();

protected:
    bool Valida() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    void CargaRegistro() override;

    void CargaListas() override;
    void CargaBusquedas() override;
    QWidget *focoTrasGrabar() const override;

private:
    // The statement of the row with this key (dates "dd/mm/yyyy").
    QString sqlFila(const QString &tipo, const QString &numero, const QString &fecDist, const QString &fecPago) const;
    // New mode: the key the fields give; modify mode: the key handed in.
    QString sqlFilaActual() const;
    bool fechaCompleta(const ui::MaskedDateBox *fecha) const;
    vb::Currency m_tasa;
};

} // namespace registros
