#pragma once
// The depreciation rate of the asset grid: a percentage with up to three digits before the
// point and two after it, never above 100 (a larger value becomes "100.00").

#include "assistants/CampoMonto.h"

class CampoPorcentaje : public CampoMonto {
    Q_OBJECT
public:
    explicit CampoPorcentaje(QWidget *parent);

    // The key rule of the rate: digits, Backspace and one point; the typing limit follows the
    // point (three digits without one, six characters with it). 0 drops the key.
    int filtraTecla(int tecla);
};
