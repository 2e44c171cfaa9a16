#pragma once
// Whole-unit amounts of the formulas: each box read once through ImporteCasilla and held in 64
// bits, so that 21 fifteen-digit inputs add without loss, and every product rounded on exact
// integers (in binary, 12,345 x 0.3 is 3,703.4999... and would show 3,703).

#include "core/data/MontoActualizado.h"
#include "declaration/store/TextoCasilla.h"

#include <QtGlobal>
#include <cmath>

namespace declaracion::importe {

inline constexpr qint64 kTope = core::kTopeImporte;

// A number read from a box as whole units. Only a text that is not an amount can read with a
// fraction ("12.5A"); it rounds half away from zero like the amount pattern.
inline qint64 Entero(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(kTope))
        return kTope;
    if (v <= -double(kTope))
        return -kTope;
    return std::llround(v);
}

inline qint64 De(const QString &texto)
{
    return Entero(ImporteCasilla(texto));
}

inline qint64 Abs(qint64 v)
{
    return v < 0 ? -v : v;
}

// n x num / den, the exact quotient rounded half away from zero (den > 0).
inline qint64 Producto(qint64 n, qint64 num, qint64 den)
{
    return core::ProductoRedondeado(n, num, den);
}

inline QString Plano(qint64 v) { return TextoPlano(double(v)); }
inline QString Deduccion(qint64 v) { return TextoDeduccion(double(v)); }
inline QString ConSigno(qint64 v) { return TextoConSigno(double(v)); }

} // namespace declaracion::importe
