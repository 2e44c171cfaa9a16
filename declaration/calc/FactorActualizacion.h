#pragma once
// The price-index update factor of a month's advance payments, kept exactly as integer
// thousandths: the December index over the month's index, rounded half away from zero. Box 128,
// the commit of the monthly rows and the box-128 assistant all take it from here, so the three
// agree to the unit.

#include <QString>
#include <QtGlobal>
#include <array>

namespace declaracion {

struct Factor {
    qint64 milesimas = 1000;  // 1000 is a factor of 1.000
    QString sinIndice;        // yyyymm of an index that is missing or reads 0: no usable factor
    bool usable() const { return sinIndice.isEmpty(); }
};

// periodo: yyyymm, 200401 to 200503; aplica: the adjustment applies (box 481 above 0 or box 483
// not 0). Without the adjustment, and for the months of 2005, the factor is 1. A month of 2004
// without its index row gets 0. Reads the December index from core::gsIndiceDiciembre and the
// month's from the price-index list on core::gdbDatos.
Factor FactorActualizacion(const QString &periodo, bool aplica);

// The adjustment applies when box 481 (positive result of exposure to inflation) shows an amount
// above 0 or box 483 (negative result) any amount but 0.
bool AplicaActualizacion(const QString &casilla481, const QString &casilla483);

// The fifteen months whose payments take a factor: k = 1 to 12 are 2004-01 to 2004-12, k = 13
// to 15 are 2005-01 to 2005-03.
inline constexpr int kMesesPagos = 15;
QString PeriodoMes(int k);

struct Factores {
    std::array<Factor, kMesesPagos> mes; // month k at mes[k - 1]
    // The first month without a usable factor; "" when every month has one.
    QString sinIndice() const;
    bool usables() const { return sinIndice().isEmpty(); }
};
// The factors of the fifteen months, as box 128, its assistant and the form's check take them.
Factores FactoresActualizacion(bool aplica);

// The factor as the monthly rows store it.
double FactorGuardado(const Factor &factor);

// Box 128 cannot be computed while adjusting: the index of `periodo` (yyyymm) is missing or 0.
QString MensajeSinIndice(const QString &periodo);

} // namespace declaracion
