#pragma once
// The assistant of boxes 328 and 428: the accumulated depreciation at historical value, by
// the period's charges (on the opening balance, on additions and reorganisations) less the
// depreciation withdrawn with sales, or at adjusted value, the final balance alone. Its rows
// are the declaration's F971MOVDA_IME rows.

#include "assistants/ResumenMovimiento.h"

class FrmAnexo328B : public ResumenMovimiento {
    Q_OBJECT
public:
    explicit FrmAnexo328B(QWidget *parent = nullptr);

    Columna &TxtSaldoIni, &TxtDeprec, &TxtCarDPSaldoIni, &TxtCarDPCompMej, &TxtCarDPCosto, &TxtCarDPIncMayorVal,
        &TxtCarDPIncRevVol, &TxtCarDPOtras, &TxtCarDPTotCarPer, &TxtRetVentas;

    // The period's charge totals in the button-face colour (false) or white.
    void ActivarCasillas(bool bActiva);

protected:
    void Form_Load() override;
};
