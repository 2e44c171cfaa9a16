/*
 * Converts values among text, numbers, dates and the typed Variant that the database layer passes
 * around. A Variant is a type tag plus one of m_int, m_real, m_text or m_date; Boolean keeps True
 * as -1 in m_int, and an invalid date makes an Empty value. ofType converts into a column's type,
 * checks ranges and raises ConversionError or NumericOverflow, while the to... readers fall back
 * instead. Dates travel as "yyyy-MM-dd HH:mm:ss" text written by isoChars and as serial day
 * numbers counted from 1899-12-30; parseDateText reads back that text and the d/m/yyyy form that
 * toString prints.
 */
#include "platform/db/Variant.h"

#include "platform/db/Internal.h"
#include "platform/db/JetError.h"
#include "platform/vb/Runtime.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace db {

// ---- conversions shared by the layer -------------------------------------

QString numberText(double value)
{
    return vb::CStr(value);
}

bool textToNumber(const QString &text, double &value)
{
    if (!vb::IsNumeric(text))
        return false;
    value = vb::CDbl(text);
    return true;
}

void isoChars(const QDateTime &value, char out[19])
{
    // by hand: this runs for every date written
    const QDate d = value.date();
    const QTime t = value.time();
    const int parts[] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    const int ends[] = {4, 7, 10, 13, 16, 19};
    // Writes exactly 19 characters and no NUL. Each part fills its slot from right to left,
    // dropping the last digit at each step, so month 3 becomes "03" and year 987 becomes "0987".
    std::memcpy(out, "0000-00-00 00:00:00", 19);
    for (int p = 0; p < 6; ++p) {
        int v = parts[p];
        for (int i = ends[p] - 1; i >= ends[p] - (p == 0 ? 4 : 2); --i, v /= 10)
            out[i] = char('0' + v % 10);
    }
}

QString isoText(const QDateTime &value)
{
    char out[19];
    isoChars(value, out);
    return QString::fromLatin1(out, 19);
}

namespace {

// Reads `count` digits at pos; -1 when they are not all digits.
int digitsAt(const QString &s, int pos, int count)
{
    // Fails when fewer than count characters remain, so the loop never reads past the end.
    if (pos + count > s.size())
        return -1;
    int v = 0;
    for (int i = pos; i < pos + count; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

QTime parseTime(const QString &s, int pos)
{
    // "HH:MM[:SS]" at pos, nothing after.
    const int h = digitsAt(s, pos, 2);
    // Needs "HH:" and two more characters after pos; the ranges of hour and minute are left to
    // QTime, whose invalid result makes parseDateText fail.
    if (h < 0 || s.size() < pos + 5 || s.at(pos + 2) != u':')
        return QTime();
    const int m = digitsAt(s, pos + 3, 2);
    int sec = 0;
    // Seconds are read only when the text ends right after ":SS"; any length other than five or
    // eight characters from pos is refused.
    if (s.size() == pos + 8 && s.at(pos + 5) == u':')
        sec = digitsAt(s, pos + 6, 2);
    else if (s.size() != pos + 5)
        return QTime();
    if (m < 0 || sec < 0)
        return QTime();
    return QTime(h, m, sec);
}

} // namespace

QDateTime parseDateText(const QString &raw)
{
    const QString s = raw.trimmed();
    QDate date;
    int rest = 0;
    // The form yyyy-mm-dd is recognised by its dashes at 4 and 7; anything else must be d/m/yyyy.
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-') {
        // A part that is not all digits gives -1, which makes the QDate invalid, so the text is
        // refused below.
        date = QDate(digitsAt(s, 0, 4), digitsAt(s, 5, 2), digitsAt(s, 8, 2));
        rest = 10;
    } else {
        // d/m/yyyy, day and month of one or two digits
        const int slash1 = s.indexOf(u'/');
        const int slash2 = slash1 < 0 ? -1 : s.indexOf(u'/', slash1 + 1);
        // A day of one or two digits puts slash1 at 1 or 2, and a month of one or two digits puts
        // slash2 two or three places after it; a missing second slash makes slash2 - slash1
        // negative. For d/mm/yyyy, slash1 = 1 and slash2 = 4, the year is read at 5 to 8 and rest
        // becomes 9.
        if (slash1 < 1 || slash1 > 2 || slash2 - slash1 < 2 || slash2 - slash1 > 3)
            return QDateTime();
        const int d = digitsAt(s, 0, slash1);
        const int m = digitsAt(s, slash1 + 1, slash2 - slash1 - 1);
        const int y = digitsAt(s, slash2 + 1, 4);
        if (d < 0 || m < 0 || y < 0)
            return QDateTime();
        date = QDate(y, m, d);
        rest = slash2 + 5;
    }
    if (!date.isValid())
        return QDateTime();
    // No time part means midnight; otherwise a single space or 'T' must separate the date from the
    // time.
    if (rest == s.size())
        return QDateTime(date, QTime(0, 0));
    if (s.at(rest) != u' ' && s.at(rest) != u'T')
        return QDateTime();
    const QTime time = parseTime(s, rest + 1);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

QDateTime dateFromSerial(double serial)
{
    // Whole days count from 1899-12-30 and the fraction is the time of day, rounded to the
    // millisecond: serial 1.5 gives the next day at 12:00.
    const double days = std::floor(serial);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    const qint64 ms = qint64(std::llround((std::fabs(serial - days)) * 86400000.0));
    return QDateTime(date, QTime(0, 0)).addMSecs(ms);
}

double serialFromDate(const QDateTime &value)
{
    // The inverse of dateFromSerial: whole days from the base day plus the elapsed fraction of the
    // day.
    const double days = double(QDate(1899, 12, 30).daysTo(value.date()));
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

// ---- Variant -------------------------------------------------------------

Variant::Variant(const QString &text) : m_type(DataType::Text), m_text(text) {}
Variant::Variant(const char *text) : m_type(DataType::Text), m_text(QString::fromUtf8(text)) {}
Variant::Variant(int value) : m_type(DataType::Long), m_int(value) {}
Variant::Variant(long value) : m_type(DataType::Long), m_int(value) {}
Variant::Variant(unsigned value) : m_type(DataType::Long), m_int(value) {}
Variant::Variant(qint64 value) : m_type(DataType::Long), m_int(value) {}
Variant::Variant(double value) : m_type(DataType::Double), m_real(value) {}
Variant::Variant(bool value) : m_type(DataType::Boolean), m_int(value ? -1 : 0) {}
// An invalid date gives an Empty value rather than a Date.
Variant::Variant(const QDateTime &value)
    : m_type(value.isValid() ? DataType::Date : DataType::Empty), m_date(value)
{
}
Variant::Variant(const QDate &value) : Variant(value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime()) {}

namespace {

bool isIntegerType(DataType t)
{
    return t == DataType::Byte || t == DataType::Integer || t == DataType::Long || t == DataType::Boolean;
}

bool isRealType(DataType t)
{
    return t == DataType::Single || t == DataType::Double || t == DataType::Currency;
}

// The value as a number for a numeric column; raises 3421 when it is none.
double numberFor(const Variant &v)
{
    switch (v.type()) {
    case DataType::Text:
    case DataType::Memo: {
        double d = 0;
        if (!textToNumber(v.toString(), d))
            throw JetError(err::ConversionError);
        return d;
    }
    default:
        return v.toDouble();
    }
}

qint64 roundToEven(double d)
{
    return qint64(std::nearbyint(d)); // the default rounding mode rounds halves to even
}

} // namespace

Variant Variant::ofType(DataType type, const Variant &value)
{
    // A null value, no target type or an unchanged type passes through as it is, so Text to Text
    // keeps even text that no other type would accept.
    if (value.isNull() || type == DataType::Empty || type == value.m_type)
        return value;
    Variant out;
    out.m_type = type;
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
        out.m_text = value.toString();
        break;
    case DataType::Boolean:
        if (value.isText()) {
            const QString t = value.m_text.trimmed();
            // Text accepts True/Yes and False/No in any case, then any numeric text, nonzero
            // meaning True; other text raises ConversionError through numberFor.
            if (t.compare(u"True", Qt::CaseInsensitive) == 0 || t.compare(u"Yes", Qt::CaseInsensitive) == 0)
                out.m_int = -1;
            else if (t.compare(u"False", Qt::CaseInsensitive) == 0 || t.compare(u"No", Qt::CaseInsensitive) == 0)
                out.m_int = 0;
            else
                out.m_int = numberFor(value) != 0 ? -1 : 0;
        } else {
            out.m_int = value.toDouble() != 0 ? -1 : 0;
        }
        break;
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: {
        const double d = numberFor(value);
        // The range test uses the rounded value, halves to even: for Byte, 255.4 passes and stores
        // 255, 255.5 rounds to 256 and overflows, and 254.5 stores 254. The test is negated so
        // that NaN also overflows.
        const double lo = type == DataType::Byte ? 0 : type == DataType::Integer ? -32768.0 : -2147483648.0;
        const double hi = type == DataType::Byte ? 255 : type == DataType::Integer ? 32767.0 : 2147483647.0;
        const double r = std::nearbyint(d);
        if (!(r >= lo && r <= hi))
            throw JetError(err::NumericOverflow);
        out.m_int = roundToEven(d);
        break;
    }
    case DataType::Single:
        // Passing through float keeps only single precision, so the stored double equals what a
        // Single column would hold.
        out.m_real = double(float(numberFor(value)));
        break;
    case DataType::Double:
        out.m_real = numberFor(value);
        break;
    case DataType::Currency:
        // Rounds to four decimals, halves to even: 1.23456 becomes 1.2346.
        out.m_real = std::nearbyint(numberFor(value) * 10000.0) / 10000.0;
        break;
    case DataType::Date:
        // Text must parse as a date or it raises ConversionError; a number is taken as a serial
        // day.
        if (value.isText()) {
            out.m_date = parseDateText(value.m_text);
            if (!out.m_date.isValid())
                throw JetError(err::ConversionError);
        } else {
            out.m_date = dateFromSerial(value.toDouble());
        }
        break;
    case DataType::Empty:
        break;
    }
    return out;
}

bool Variant::isNumeric() const
{
    // Boolean is stored like an integer type but does not count as numeric.
    return (isIntegerType(m_type) && m_type != DataType::Boolean) || isRealType(m_type);
}

QString Variant::toString() const
{
    switch (m_type) {
    case DataType::Empty:
        return QString();
    case DataType::Text:
    case DataType::Memo:
        return m_text;
    case DataType::Boolean:
        return m_int ? QStringLiteral("True") : QStringLiteral("False");
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        return QString::number(m_int);
    case DataType::Single:
        // Cuts the value to seven significant digits first, so float noise does not show: a Single
        // holding 0.1 has the double 0.100000001490116 and prints as 0.1.
        return numberText(QString::number(m_real, 'g', 7).toDouble());
    case DataType::Double:
    case DataType::Currency:
        return numberText(m_real);
    case DataType::Date:
        // A midnight time is left out, and the day/month/year order is one that parseDateText
        // reads back.
        if (m_date.time() == QTime(0, 0))
            return m_date.toString(QStringLiteral("dd/MM/yyyy"));
        return m_date.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    return QString();
}

double Variant::toDouble() const
{
    if (isIntegerType(m_type))
        return double(m_int);
    if (isRealType(m_type))
        return m_real;
    if (m_type == DataType::Date)
        return serialFromDate(m_date);
    if (isText()) {
        double d = 0;
        // Text that is not numeric falls back to vb::Val instead of failing.
        return textToNumber(m_text, d) ? d : vb::Val(m_text);
    }
    return 0;
}

qint64 Variant::toLongLong() const
{
    if (isIntegerType(m_type))
        return m_int;
    const double d = toDouble();
    // Other types round halves to even, 2.5 to 2 and 3.5 to 4; infinities, NaN and magnitudes
    // beyond 9.2e18 raise NumericOverflow.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw JetError(err::NumericOverflow);
    return roundToEven(d);
}

bool Variant::toBool() const
{
    if (isText()) {
        const QString t = m_text.trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0;
}

QDateTime Variant::toDateTime() const
{
    if (m_type == DataType::Date)
        return m_date;
    if (isText())
        return parseDateText(m_text);
    // Text and dates are handled before this point, so only numeric types reach the serial
    // conversion.
    if (isNull())
        return QDateTime();
    return dateFromSerial(toDouble());
}

bool Variant::operator==(const Variant &other) const
{
    // Null equals only Null.
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    // Two texts compare exactly, case included.
    if (isText() && other.isText())
        return m_text == other.m_text;
    if (m_type == DataType::Date && other.m_type == DataType::Date)
        return m_date == other.m_date;
    if (isText() || other.isText()) {
        // "6" equals 6, as the runtime compares a text with a number
        const Variant &text = isText() ? *this : other;
        const Variant &num = isText() ? other : *this;
        double d = 0;
        // A text that is not numeric never equals a number.
        return textToNumber(text.m_text, d) && d == num.toDouble();
    }
    // Numbers, Booleans and dates compare as doubles here, so True equals -1 and a date equals its
    // serial day.
    return toDouble() == other.toDouble();
}

} // namespace db
