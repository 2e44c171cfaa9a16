// Format with the original's user-defined patterns: digit placeholders "0"
// and "#", the point, the thousands comma, literals, up to three sections
// (positive;negative;zero), and the date patterns d, m, y, h, n, s.

#include "platform/vb/DecimalDigits.h"
#include "platform/vb/Parsing.h"
#include "platform/vb/Runtime.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace vb {
namespace {

// Sections of a pattern, cut at ";" outside quotes.
QStringList sections(const QString &pattern)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Quotes toggle before the backslash test, so a ";" inside quotes stays in the section. A
        // backslash is kept together with the character after it, so "\;" does not cut the pattern
        // and NumberPattern still sees the escape.
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is always appended, so the list is never empty. "0;" gives two sections, the
    // second one empty.
    out << current;
    return out;
}

// True only when some d, m, y, h, n or s stands outside quotes and no "0" or "#" does. A digit
// placeholder anywhere makes the pattern numeric, and "\d" does not count as a date letter.
bool isDatePattern(const QString &pattern)
{
    bool quoted = false, dateToken = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return false;
        } else if (QStringLiteral("dmyhnsDMYHNS").contains(c)) {
            dateToken = true;
        }
    }
    return dateToken;
}

struct NumberToken {
    enum Kind { IntDigit, FracDigit, Point, Literal } kind;
    // Used only by Literal tokens.
    QString text;   // the literal
};

// Reading "#,##0.00" gives intPlaces 4, fracPlaces 2, minInt 1, minFrac 2 and thousands set. The
// comma itself produces no token.
struct NumberPattern {
    std::vector<NumberToken> tokens;
    int intPlaces = 0, fracPlaces = 0;
    int minInt = 0, minFrac = 0;   // digits always written
    bool thousands = false;

    explicit NumberPattern(const QString &section)
    {
        bool point = false;
        int firstIntZero = -1, lastFracZero = -1;
        // Adjacent literals merge into one token, so write appends each run of literal text at
        // once.
        auto literal = [this](const QString &s) {
            if (!tokens.empty() && tokens.back().kind == NumberToken::Literal)
                tokens.back().text += s;
            else
                tokens.push_back({NumberToken::Literal, s});
        };
        for (qsizetype i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (c == u'0' || c == u'#') {
                if (point) {
                    if (c == u'0')
                        lastFracZero = fracPlaces;
                    ++fracPlaces;
                    tokens.push_back({NumberToken::FracDigit, {}});
                } else {
                    if (c == u'0' && firstIntZero < 0)
                        firstIntZero = intPlaces;
                    ++intPlaces;
                    tokens.push_back({NumberToken::IntDigit, {}});
                }
            } else if (c == u'.' && !point) {
                point = true;
                tokens.push_back({NumberToken::Point, {}});
            } else if (c == u',' && !point && intPlaces > 0) {
                thousands = true;
            } else if (c == u'"') {
                // An unclosed quote takes the rest of the section as literal text.
                const qsizetype end = section.indexOf(u'"', i + 1);
                literal(section.mid(i + 1, end < 0 ? -1 : end - i - 1));
                i = end < 0 ? section.size() : end;
            } else if (c == u'\\' && i + 1 < section.size()) {
                literal(section[++i]);
            } else {
                literal(c);
            }
        }
        // minInt counts the places from the first "0" to the point, so "#0#" gives 2. minFrac
        // counts up to the last "0" after the point, so ".0#0#" gives 3 and ".##" gives 0.
        minInt = firstIntZero < 0 ? 0 : intPlaces - firstIntZero;
        minFrac = lastFracZero + 1;
    }

    // Writes the magnitude, already rounded to fracPlaces; a "-" goes before
    // the first digit place when `minus` is set.
    QString write(const detail::DecimalDigits &value, bool minus) const
    {
        // The integer part is empty for values below 1, so "#.##" writes 0.5 as ".5", while "0.##"
        // pads it to "0.5".
        std::string intDigits = value.integerDigits();
        if (int(intDigits.size()) < minInt)
            intDigits.insert(0, minInt - intDigits.size(), '0');
        std::string fracDigits = value.fractionDigits(fracPlaces);
        // Trailing zeros are dropped down to minFrac. With "0.0#", 1.5 gives "50", which is
        // trimmed to "5", so the result is "1.5". Frac places past the trimmed digits write
        // nothing.
        while (int(fracDigits.size()) > minFrac && fracDigits.back() == '0')
            fracDigits.pop_back();

        const int len = int(intDigits.size());
        QString out;
        int intIndex = 0, fracIndex = 0;
        // A comma follows digit i when the count of digits to its right is a positive multiple of
        // 3. So "1234567" (len 7) gets commas after indices 0 and 3: "1,234,567".
        auto writeDigits = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                out += QLatin1Char(intDigits[i]);
                const int left = len - 1 - i;
                if (thousands && left > 0 && left % 3 == 0)
                    out += u',';
            }
        };
        for (const NumberToken &t : tokens) {
            switch (t.kind) {
            case NumberToken::Literal:
                out += t.text;
                break;
            case NumberToken::IntDigit: {
                if (minus) {
                    out += u'-';
                    minus = false;
                }
                // Places take digits from the right; the first place takes all the rest.
                const int fromRight = intPlaces - 1 - intIndex;
                // With intPlaces 3 and digits "12345", place 0 writes "123", place 1 writes "4"
                // and place 2 writes "5". With digits "5", places 0 and 1 get last ≤ 0 and write
                // nothing, and place 2 writes "5". The "-" still goes before place 0.
                const int last = len - fromRight;   // one past this place's digit
                const int first = intIndex == 0 ? 0 : last - 1;
                if (last > 0)
                    writeDigits(std::max(first, 0), last);
                ++intIndex;
                break;
            }
            case NumberToken::Point:
                // For patterns such as ".00", with no integer place before the point, the sign
                // lands before the point.
                if (minus) {
                    out += u'-';
                    minus = false;
                }
                out += u'.';
                break;
            case NumberToken::FracDigit:
                if (fracIndex < int(fracDigits.size()))
                    out += QLatin1Char(fracDigits[fracIndex]);
                ++fracIndex;
                break;
            }
        }
        return out;
    }
};

// A pattern as read once: whether it formats dates, and its number sections.
struct ParsedPattern {
    bool date = false;
    // positive is set whenever date is false. negative and zero stay empty for a missing or empty
    // section.
    std::optional<NumberPattern> positive, negative, zero; // negative, zero: when given
};

// The same few patterns are formatted over and over: each is read once per thread.
const ParsedPattern &parsed(const QString &pattern)
{
    // The returned reference points into an object owned by this map. It stays valid until a later
    // call on the same thread clears the map.
    thread_local QHash<QString, std::shared_ptr<const ParsedPattern>> known;
    if (auto it = known.constFind(pattern); it != known.constEnd())
        return **it;
    auto p = std::make_shared<ParsedPattern>();
    p->date = isDatePattern(pattern);
    if (!p->date) {
        const QStringList parts = sections(pattern);
        // parts[0] always exists because sections always appends its last piece.
        p->positive.emplace(parts[0]);
        if (parts.size() > 1 && !parts[1].isEmpty())
            p->negative.emplace(parts[1]);
        if (parts.size() > 2 && !parts[2].isEmpty())
            p->zero.emplace(parts[2]);
    }
    if (known.size() >= 256)
        known.clear(); // patterns built from data would otherwise grow it without end
    return **known.insert(pattern, std::move(p));
}

QString formatNumber(double value, const ParsedPattern &pattern)
{
    if (!std::isfinite(value))
        throw RuntimeError(6, QStringLiteral("Overflow"));
    // Only called for patterns whose date flag is false, so positive is set.
    const NumberPattern &positive = *pattern.positive;
    const bool hasNegative = pattern.negative.has_value();

    detail::DecimalDigits digits = detail::DecimalDigits::fromDouble(value);
    // A negative value rounds to the decimals of the section that will write it. Without a
    // negative section, the positive one is used and write adds the "-".
    if (digits.isNegative()) {
        const NumberPattern &negative = hasNegative ? *pattern.negative : positive;
        digits.roundHalfAway(negative.fracPlaces);
        // A value that rounds to zero shows as zero: no "-0", no "(0)".
        if (!digits.isZero())
            return negative.write(digits, !hasNegative);
    } else {
        digits.roundHalfAway(positive.fracPlaces);
    }
    // The zero section also serves negatives that rounded to zero: -0.004 with "0.00;(0.00);zero"
    // gives "zero".
    if (digits.isZero() && pattern.zero)
        return pattern.zero->write(digits, false);
    return positive.write(digits, false);
}

QString formatDateTime(const QDateTime &value, const QString &pattern)
{
    // An invalid date gives an empty text.
    if (!value.isValid())
        return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };

    // Runs of one letter, each a token; "m" after an hour or before seconds is minutes.
    struct Run { QChar letter; int count; QString literal; };
    std::vector<Run> runs;
    // Letters match case-insensitively, and a run of the same letter is one token. "dd/mm/yyyy"
    // gives d×2, "/", m×2, "/", y×4.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        if (QStringLiteral("dmyhns").contains(c)) {
            qsizetype j = i;
            while (j < pattern.size() && pattern[j].toLower() == c)
                ++j;
            runs.push_back({c, int(j - i), {}});
            i = j;
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            runs.push_back({QChar(), 0, pattern.mid(i + 1, end < 0 ? -1 : end - i - 1)});
            // An unclosed quote takes the rest of the pattern as literal text.
            i = end < 0 ? pattern.size() : end + 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            runs.push_back({QChar(), 0, pattern.mid(i + 1, 1)});
            i += 2;
        } else {
            runs.push_back({QChar(), 0, pattern.mid(i, 1)});
            ++i;
        }
    }
    QString out;
    QChar previous;
    for (size_t k = 0; k < runs.size(); ++k) {
        const Run &r = runs[k];
        if (r.letter.isNull()) {
            out += r.literal;
            continue;
        }
        QChar next;
        // next is the letter of the following letter run, skipping literals. previous is updated
        // only after letter runs. So in "hh:mm" and "mm:ss" the m run is minutes, and in "dd/mm"
        // it is the month.
        for (size_t j = k + 1; j < runs.size() && next.isNull(); ++j)
            next = runs[j].letter;
        const bool minutes = r.letter == u'n' || (r.letter == u'm' && (previous == u'h' || next == u's'));
        // Counts of 1 write the number without padding. Counts of 2 pad it to two digits.
        const bool pad = r.count >= 2;
        if (r.letter == u'd' && r.count <= 2)
            out += pad ? two(d.day()) : QString::number(d.day());
        else if (minutes && r.count <= 2)
            out += pad ? two(t.minute()) : QString::number(t.minute());
        else if (r.letter == u'm' && r.count <= 2)
            out += pad ? two(d.month()) : QString::number(d.month());
        else if (r.letter == u'y' && r.count == 4)
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        else if (r.letter == u'y' && r.count == 2)
            out += two(d.year() % 100);
        else if (r.letter == u'y' && r.count == 1)
            out += QString::number(d.dayOfYear());
        else if (r.letter == u'h' && r.count <= 2)
            out += pad ? two(t.hour()) : QString::number(t.hour());
        else if (r.letter == u's' && r.count <= 2)
            out += pad ? two(t.second()) : QString::number(t.second());
        else
            out += QString(r.count, r.letter);   // names of days and months are not used
        previous = r.letter;
    }
    return out;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    // An empty pattern skips parsing and gives the general text of the number.
    if (pattern.isEmpty())
        return CStr(value);
    const ParsedPattern &p = parsed(pattern);
    if (p.date)
        return formatDateTime(detail::dateTimeFromSerial(value), pattern);
    return formatNumber(value, p);
}

QString Format(const QString &value, const QString &pattern)
{
    if (pattern.isEmpty())
        return value;
    const ParsedPattern &p = parsed(pattern);
    if (p.date) {
        QDateTime date;
        // A text that does not read as a date, or as a number, comes back unchanged.
        return detail::textToDateTime(value, date) ? formatDateTime(date, pattern) : value;
    }
    double number = 0;
    return detail::textToNumber(value, number) ? formatNumber(number, p) : value;
}

QString Format(const QDate &value, const QString &pattern)
{
    // A date formats as midnight UTC of that day. An invalid date becomes an invalid date-time,
    // and the call returns "".
    return Format(value.isValid() ? QDateTime(value, QTime(0, 0), Qt::UTC) : QDateTime(), pattern);
}

QString Format(const QDateTime &value, const QString &pattern)
{
    if (!value.isValid())
        return QString();
    const ParsedPattern &p = parsed(pattern);
    if (p.date)
        return formatDateTime(value, pattern);
    // A numeric pattern writes the date-time's serial number.
    return formatNumber(detail::serialFromDateTime(value), p);
}

} // namespace vb
