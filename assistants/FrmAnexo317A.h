#pragma once
// The assistant of boxes 317 and 417: the fixed assets at historical value, movement by
// movement (opening balance, six kinds of addition, two of retirement, final balance), or at
// adjusted value, the final balance alone. Its rows are the declaration's F971MOV_IME rows.

#include "assistants/ResumenMovimiento.h"

class FrmAnexo317A : public ResumenMovimiento {
    Q_OBJECT
public:
    explicit FrmAnexo317A(QWidget *parent = nullptr);

    Columna &TxtSaldoIni, &TxtAdiCompMej, &TxtAdiAportes, &TxtAdiCosto, &TxtAdiIncMayorVal, &TxtAdiIncRevVol,
        &TxtAdiOtras, &TxtRetVentas, &TxtRetOtros;
};
