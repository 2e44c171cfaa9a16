/*
 * Scales amounts with exact 128-bit integer arithmetic, then rounds and caps the result.
 */
#include "core/data/MontoActualizado.h"

namespace core {

qint64 ProductoRedondeado(qint64 n, qint64 num, qint64 den)
{
    const __int128 p = static_cast<__int128>(n) * num;
    const __int128 a = p < 0 ? -p : p;
    const __int128 d = den;
    // Adding half the divisor rounds: 7/2 gives (14+2)/4 = 4, and the sign is put back afterwards.
    const __int128 q = (2 * a + d) / (2 * d);
    const __int128 tope = kTopeImporte;
    const qint64 r = static_cast<qint64>(q > tope ? tope : q);
    return p < 0 ? -r : r;
}

} // namespace core
