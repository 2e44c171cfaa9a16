#pragma once
// "Detalle de Vehículos": adds (iAccion 1) or modifies (iAccion 2, the vehicle of sCategoria
// and sPlaca) one vehicle of the declaration in the working copy TMPF971VEHIC. Choosing a
// category or typing the year marks nothing changed; the plate, the make and the percentage
// do. A blank year or percentage is stored as "".

#include "registers/DialogoDetalle.h"

class CajaTexto;
class OpcionPar;
class QGroupBox;
class QLineEdit;

namespace registros {

class frmDetVehiculos : public DialogoAccion<quint8, 2> {
    Q_OBJECT
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCategoria MEMBER sCategoria)
    Q_PROPERTY(QString sPlaca MEMBER sPlaca)
public:
    explicit frmDetVehiculos(QWidget *parent = nullptr);

    QString sCategoria, sPlaca;

    QGroupBox *fraCategoria;
    OpcionPar *optCategVeh;   // 0 A2, 1 A3, 2 A4; none selected at opening in new mode
    CajaTexto *txtPlaca, *txtMarca, *txtSaldo;
    QLineEdit *MkeAnho;       // mask "0000", prompt "_": its shown text is "____" when blank

    // The stored code of the chosen option, "" when none is.
    QString categoria() const;

    void txtSaldo_KeyPress(int &KeyAscii);
    void txtSaldo_Change();
    void MkeAnho_Change();

protected:
    bool Valida() override;
    bool ExisteRegistro() override;
    void GrabaRegistro() override;
    void LimpiaCampos() override;
    void CargaRegistro() override;

private:
    QString sqlVehiculo(const QString &categoria, const QString &placa) const;
};

} // namespace registros
