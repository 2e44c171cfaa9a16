// Whole-number conversions and rounding with the original's rules.

#include "platform/vb/DecimalDigits.h"
#include "platform/vb/Runtime.h"

#include <cmath>

namespace vb {

RuntimeError::RuntimeError(int number, const QString &text)
    : std::runtime_error(text.toStdString()), m_number(number)
{
}

namespace {

// Halves go to the even neighbour (the default floating-point rounding mode).
double roundToEven(double value, double low, double high)
{
    const double r = std::isfinite(value) ? std::nearbyint(value) : value;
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

double RoundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    detail::DecimalDigits d = detail::DecimalDigits::fromDouble(value);
    d.roundHalfAway(decimals);
    return d.toDouble();
}

} // namespace vb
