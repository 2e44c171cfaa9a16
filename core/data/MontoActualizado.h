#pragma once
// Whole-unit amounts under a factor, on exact integers: box 128's formula, its assistant and
// the printed annex round each month the same way (in binary, 12,345 x 0.3 is 3,703.4999... and
// would round to 3,703).

#include <QtGlobal>

namespace core {

// Far beyond the boxes' fifteen digits; no sum or product of held amounts overflows.
inline constexpr qint64 kTopeImporte = 100'000'000'000'000'000LL;

// n x num / den, the exact quotient rounded half away from zero (den > 0), held within the cap.
qint64 ProductoRedondeado(qint64 n, qint64 num, qint64 den);

// A month's payments under its factor, rounded to a unit, halves away from zero. The factor is a
// fixed-point number of that scale: thousandths as box 128's assistant and formula hold it, four
// decimals as the printed annex reads it.
inline qint64 MontoActualizado(qint64 suma, qint64 factor, qint64 escala = 1000)
{
    return ProductoRedondeado(suma, factor, escala);
}

} // namespace core
