#pragma once
// A number as its decimal digits, so that rounding happens on the digits the
// user sees and not on the binary value (125 x 0.041 is 5.12499... in binary).

#include <string>

namespace vb::detail {

class DecimalDigits {
public:
    // The value reduced to 15 significant digits, as the original runtime does.
    static DecimalDigits fromDouble(double value);

    // Rounds the magnitude half away from zero to the given decimals.
    void roundHalfAway(int decimals);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative && !isZero(); }
    // Digits of the integer part, "" when it is 0.
    std::string integerDigits() const;
    // Exactly `count` digits of the fraction, zero-filled.
    std::string fractionDigits(int count) const;
    double toDouble() const;
    const std::string &digits() const { return m_digits; }
    int point() const { return m_point; }

private:
    bool m_negative = false;
    std::string m_digits;   // significant digits, no leading or trailing zeros; empty for 0
    int m_point = 0;        // value = 0.<digits> x 10^m_point
};

} // namespace vb::detail
