// Whole-number conversions and rounding with the original's rules.

#include "platform/vb/DecimalDigits.h"
#include "platform/vb/Runtime.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vb {

// The number is kept apart from the message, which becomes what().
RuntimeError::RuntimeError(int number, const QString &text)
    : std::runtime_error(text.toStdString()), m_number(number)
{
}

namespace {

// Halves go to the even neighbour (the default floating-point rounding mode).
double roundToEven(double value, double low, double high)
{
    // nearbyint follows the current rounding mode, which ties to even by default: 2.5 gives 2 and
    // 3.5 gives 4.
    const double r = std::isfinite(value) ? std::nearbyint(value) : value;
    // The test is written negated so that NaN, which fails every comparison, also raises Overflow,
    // as infinities do.
    if (!(r >= low && r <= high))
        throw RuntimeError(6, QStringLiteral("Overflow"));
    return r;
}

} // namespace

qint16 CInt(double value)
{
    return qint16(roundToEven(value, -32768.0, 32767.0));
}

qint32 CLng(double value)
{
    return qint32(roundToEven(value, -2147483648.0, 2147483647.0));
}

quint8 CByte(double value)
{
    return quint8(roundToEven(value, 0.0, 255.0));
}

Currency CCur(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(6, QStringLiteral("Overflow"));
    // On the decimal digits: 0.00015 is 0.000149999... in binary, yet rounds to 0.0002.
    const detail::DecimalDigits d = detail::DecimalDigits::fromDouble(value);
    // mas counts the fraction digits beyond the fourth, so all of them are read and none is lost
    // before rounding.
    const int mas = std::max(0, int(d.digits().size()) - d.point() - 4);
    const std::string decimales = d.fractionDigits(4 + mas);
    // The integer part and four fraction digits make the count of ten-thousandths; for example,
    // 1.23455 gives entero 12345 and cola 5.
    const std::string entero = d.integerDigits() + decimales.substr(0, 4);
    const std::string cola = decimales.substr(4);
    if (entero.size() > 19)
        throw RuntimeError(6, QStringLiteral("Overflow"));
    quint64 n = entero.empty() ? 0 : std::stoull(entero);
    // A tail above half rounds up and exactly half rounds to even: 12345 with cola 5 is odd, so it
    // becomes 12346.
    if (!cola.empty() && (cola[0] > '5' || (cola[0] == '5' && (cola.size() > 1 || n % 2 == 1))))
        ++n;
    // A negative magnitude may reach 2^63, the lowest qint64.
    const quint64 tope = d.isNegative() ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    if (n > tope)
        throw RuntimeError(6, QStringLiteral("Overflow"));
    return {d.isNegative() ? qint64(0 - n) : qint64(n)};
}

double RoundHalfAway(double value, int decimals)
{
    // NaN and infinities come back unchanged.
    if (!std::isfinite(value))
        return value;
    detail::DecimalDigits d = detail::DecimalDigits::fromDouble(value);
    d.roundHalfAway(decimals);
    return d.toDouble();
}

} // namespace vb
