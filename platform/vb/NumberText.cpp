// Numbers read from texts and written as texts, as the original runtime does.

#include "platform/vb/DecimalDigits.h"
#include "platform/vb/Parsing.h"
#include "platform/vb/Runtime.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vb {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A digit valid in another radix counts as none: 'F' in radix 8 gives 15, which is not below 8, so
// the result is -1.
int radixDigit(QChar c, int radix)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    return d >= 0 && d < radix ? d : -1;
}

// "&H"/"&O" numbers are 16-bit when they fit in 16 bits and 32-bit otherwise,
// both signed: "&HFFFF" is -1.
bool radixValue(quint64 raw, double &value)
{
    // For example, 0x8000 gives -32768, 0x10000 gives 65536 and 0xFFFFFFFF gives -1. Anything
    // above 32 bits is refused.
    if (raw <= 0xFFFF)
        value = qint16(quint16(raw));
    else if (raw <= 0xFFFFFFFFu)
        value = qint32(quint32(raw));
    else
        return false;
    return true;
}

// Reads the radix prefix after "&" at `pos`; returns the radix (0 when none).
int radixAfterAmpersand(const QString &text, qsizetype &pos)
{
    if (pos < text.size() && (text[pos] == u'H' || text[pos] == u'h')) {
        ++pos;
        return 16;
    }
    if (pos < text.size() && (text[pos] == u'O' || text[pos] == u'o')) {
        ++pos;
        return 8;
    }
    // "&17" reads as octal with pos left on the digit, so the caller reads it as the first digit.
    if (pos < text.size() && isDigit(text[pos]))
        return 8;
    return 0;
}

bool toDouble(const std::string &clean, double &value)
{
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // The whole text must be consumed and the result finite. Out-of-range values set ec and are
    // refused.
    return res.ec == std::errc() && res.ptr == clean.data() + clean.size() && std::isfinite(value);
}

// Power of ten of the leading significant digit of a clean number text.
int decimalMagnitude(const std::string &clean)
{
    // The result is the exponent of the leading nonzero digit. "123.4e5" gives 2 + 5 = 7 and
    // "0.005" gives -3. A text with no nonzero digit gives its exponent alone.
    const auto e = clean.find('e');
    const std::string mantissa = clean.substr(0, e);
    int exponent = e == std::string::npos ? 0 : std::atoi(clean.c_str() + e + 1);
    const auto dot = mantissa.find('.');
    const auto intEnd = dot == std::string::npos ? mantissa.size() : dot;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] >= '1' && mantissa[i] <= '9')
            return exponent + (i < intEnd ? int(intEnd - i) - 1 : -int(i - intEnd));
    }
    return exponent;
}

RuntimeError overflow()
{
    return RuntimeError(6, QStringLiteral("Overflow"));
}

// General text of a number: fifteen significant digits, an exponent only for
// very large or very small numbers; `leadingZero` false drops the 0 of "0.5".
QString generalText(double value, bool leadingZero)
{
    if (!std::isfinite(value))
        throw overflow();
    const detail::DecimalDigits d = detail::DecimalDigits::fromDouble(value);
    if (d.isZero())
        return QStringLiteral("0");
    const std::string intPart = d.integerDigits();
    const std::string &all = d.digits();
    // exponent is the power of the first digit. 1E+15 has digits "1" and point 16, so exponent 15,
    // and takes the E form. 0.0001 (exponent -4) stays plain, while 0.00001 gives "1E-05".
    const int exponent = d.point() - 1;
    QString out = d.isNegative() ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent >= 15) {
        out += QLatin1Char(all[0]);
        if (all.size() > 1)
            out += QLatin1Char('.') + QString::fromLatin1(all.substr(1));
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    // The fraction needs the digits past the point. 123.45 (digits "12345", exponent 2) gives 2
    // decimals, while 1200 gives none and integerDigits pads it to "1200".
    const int decimals = std::max<int>(0, int(all.size()) - exponent - 1);
    if (intPart.empty()) {
        if (leadingZero)
            out += QLatin1Char('0');
    } else {
        out += QString::fromLatin1(intPart);
    }
    if (decimals > 0)
        out += QLatin1Char('.') + QString::fromLatin1(d.fractionDigits(decimals));
    return out;
}

} // namespace

namespace detail {

bool textToNumber(const QString &text, double &value)
{
    qsizetype begin = 0, end = text.size();
    // Space, tab, CR and LF around the text are ignored. A text of only these reads as no number.
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return false;

    qsizetype pos = begin;
    if (text[pos] == u'&') {
        ++pos;
        const int radix = radixAfterAmpersand(text, pos);
        if (radix == 0 || pos == end)
            return false;
        quint64 raw = 0;
        for (; pos < end; ++pos) {
            const int d = radixDigit(text[pos], radix);
            // raw is tested before each multiply, so a value that has passed 32 bits stops the
            // read. An invalid digit anywhere, or an empty digit list, fails the read.
            if (d < 0 || raw > 0xFFFFFFFFu)
                return false;
            raw = raw * radix + d;
        }
        return radixValue(raw, value);
    }

    bool negative = false;
    // Only one sign form is taken. A sign inside parentheses, as in "(-5)", stops the digit loop
    // with no digits and fails.
    if (text[pos] == u'(' && text[end - 1] == u')') {
        negative = true;
        ++pos;
        --end;
    } else if (text[pos] == u'+' || text[pos] == u'-') {
        negative = text[pos] == u'-';
        ++pos;
    } else if (text[end - 1] == u'+' || text[end - 1] == u'-') {
        negative = text[end - 1] == u'-';
        --end;
    }

    std::string clean = negative ? "-" : "";
    bool digits = false;
    // Integer part: digits, "," only after a digit.
    for (; pos < end; ++pos) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            clean.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u',' && digits) {
            continue;
        } else {
            break;
        }
    }
    if (pos < end && text[pos] == u'.') {
        clean.push_back('.');
        for (++pos; pos < end && isDigit(text[pos]); ++pos) {
            clean.push_back(char(text[pos].unicode()));
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (pos < end && (text[pos] == u'e' || text[pos] == u'E' || text[pos] == u'd' || text[pos] == u'D')) {
        clean.push_back('e');
        ++pos;
        if (pos < end && (text[pos] == u'+' || text[pos] == u'-'))
            clean.push_back(char(text[pos++].unicode()));
        bool expDigits = false;
        for (; pos < end && isDigit(text[pos]); ++pos) {
            clean.push_back(char(text[pos].unicode()));
            expDigits = true;
        }
        // An exponent letter must be followed by digits: "5e" fails here, whereas Val reads it as
        // 5.
        if (!expDigits)
            return false;
    }
    if (pos != end)
        return false;
    // A text ending in the point, such as "5.", reads as 5.
    if (clean.back() == '.')
        clean.pop_back();
    return toDouble(clean, value);
}

} // namespace detail

double Val(const QString &text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand.
    QString s;
    s.reserve(text.size());
    // CR is not removed here, unlike textToNumber's trimming. "1 2 3" reads as 123.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;

    qsizetype pos = 0;
    if (pos < s.size() && s[pos] == u'&') {
        ++pos;
        const int radix = radixAfterAmpersand(s, pos);
        // "&" without a known prefix gives 0. "&H" with no digits gives raw 0, so 0.
        if (radix == 0)
            return 0;
        quint64 raw = 0;
        // Reading stops at the first character that is not a digit in the radix, so "&HFFzz" reads
        // as -1.
        for (int d; pos < s.size() && (d = radixDigit(s[pos], radix)) >= 0; ++pos) {
            raw = raw * radix + d;
            // The limit is tested after each digit. A fifth byte of hexadecimal digits raises the
            // overflow error.
            if (raw > 0xFFFFFFFFu)
                throw overflow();
        }
        double v = 0;
        radixValue(raw, v);
        return v;
    }

    std::string clean;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        if (s[pos] == u'-')
            clean.push_back('-');
        ++pos;
    }
    bool digits = false;
    // Only the leading number counts. "12abc" gives 12, and no comma groups are read.
    for (; pos < s.size() && isDigit(s[pos]); ++pos) {
        clean.push_back(char(s[pos].unicode()));
        digits = true;
    }
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        std::string fraction;
        for (; pos < s.size() && isDigit(s[pos]); ++pos)
            fraction.push_back(char(s[pos].unicode()));
        // A point with no digits after it is dropped, so "." alone has no digits and gives 0.
        if (!fraction.empty()) {
            clean += "." + fraction;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (pos < s.size() && (s[pos] == u'e' || s[pos] == u'E' || s[pos] == u'd' || s[pos] == u'D')) {
        qsizetype p = pos + 1;
        std::string exponent = "e";
        if (p < s.size() && (s[p] == u'+' || s[p] == u'-'))
            exponent.push_back(char(s[p++].unicode()));
        bool expDigits = false;
        for (; p < s.size() && isDigit(s[p]); ++p) {
            exponent.push_back(char(s[p].unicode()));
            expDigits = true;
        }
        // An exponent without digits is ignored, so "5e" gives 5.
        if (expDigits)
            clean += exponent;
    }
    double v = 0;
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, overflow is the original's error 6.
        if (decimalMagnitude(clean) > 0)
            throw overflow();
        return 0;
    }
    return v;
}

double ValAmount(const QString &text)
{
    double v = 0;
    // The strict reading comes first, so "(1,234)" gives -1234. Otherwise the leading-number
    // reading applies, so "12 kg" gives 12.
    return detail::textToNumber(text, v) ? v : Val(text);
}

bool IsNumeric(const QString &text)
{
    double v = 0;
    return detail::textToNumber(text, v);
}

double CDbl(const QString &text)
{
    double v = 0;
    if (!detail::textToNumber(text, v))
        throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return v;
}

QString CStr(double value)
{
    return generalText(value, true);
}

QString Str(double value)
{
    // Str(0.5) gives " .5" and Str(-0.5) gives "-.5".
    const QString text = generalText(value, false);
    return text.startsWith(u'-') ? text : u' ' + text;
}

} // namespace vb
