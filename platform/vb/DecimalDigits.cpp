#include "platform/vb/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vb::detail {

DecimalDigits DecimalDigits::fromDouble(double value)
{
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.m_negative = value < 0;
    // d.dddddddddddddde+XX: fifteen significant digits, correctly rounded.
    char buf[64];
    // Precision 14 in scientific form gives fifteen significant digits. For example, 125 × 0.041
    // becomes "5.12500000000000e+00", which yields digits "5125" and point 1.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int exponent = std::atoi(text.c_str() + e + 1);
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    d.m_digits = mantissa;
    d.m_point = exponent + 1;
    return d;
}

void DecimalDigits::roundHalfAway(int decimals)
{
    if (isZero())
        return;
    // keep counts the digits that stay. For 5.125 (digits "5125", point 1) at 2 decimals, keep is
    // 3 and "512" rounds up to "513". A carry through nines adds a digit: 9.995 becomes "1000"
    // with point 2, which is trimmed to "1", that is 10.
    const int keep = m_point + decimals;
    if (keep >= int(m_digits.size()))
        return;
    // When keep is negative, the first dropped digit lies beyond the rounding place, so the value
    // is zero. When keep is 0, 0.005 at 2 decimals still rounds up, to "1" with point -1, which is
    // 0.01.
    if (keep < 0) {
        m_digits.clear();
        m_point = 0;
        return;
    }
    const bool up = m_digits[keep] >= '5';
    m_digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && m_digits[i] == '9') {
            m_digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++m_digits[i];
        } else {
            m_digits.insert(m_digits.begin(), '1');
            ++m_point;
        }
    }
    while (!m_digits.empty() && m_digits.back() == '0')
        m_digits.pop_back();
    if (m_digits.empty())
        m_point = 0;
}

std::string DecimalDigits::integerDigits() const
{
    if (m_point <= 0)
        return {};
    std::string s = m_digits.substr(0, std::min<size_t>(m_point, m_digits.size()));
    if (m_point > int(m_digits.size()))
        s.append(m_point - m_digits.size(), '0');
    return s;
}

std::string DecimalDigits::fractionDigits(int count) const
{
    std::string s;
    s.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const int index = m_point + i;
        s.push_back(index >= 0 && index < int(m_digits.size()) ? m_digits[index] : '0');
    }
    return s;
}

double DecimalDigits::toDouble() const
{
    if (isZero())
        return 0;
    std::string text = "0." + m_digits + "e" + std::to_string(m_point);
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        v = m_point > 0 ? HUGE_VAL : 0;   // the reduction rounded past the largest double
    return m_negative ? -v : v;
}

} // namespace vb::detail
