// Windows code page 1252, the character codes of the original and of the
// host's files. Bytes 0x80-0x9F are typographic signs, not control codes.

#include "platform/vb/Runtime.h"

namespace vb {
namespace {

// 0x80-0x9F; the five unassigned bytes map to the control code of the same value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(uchar b)
{
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
}

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return '?';
}

} // namespace

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the 16-bit range is one character, one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append(char(c.isSurrogate() ? '?' : encodeChar(c.unicode())));
    }
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *p = out.data();
    for (char b : bytes)
        *p++ = QChar(decodeByte(uchar(b)));
    return out;
}

QString UCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.isSurrogate())
            continue;
        const QChar capital = c.toUpper();
        if (capital != c && encodeChar(capital.unicode()) != '?')
            c = capital;
    }
    return out;
}

int Asc(const QString &text)
{
    if (text.isEmpty())
        throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
    return uchar(toCp1252(text.left(text[0].isHighSurrogate() ? 2 : 1)).at(0));
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
    return QString(QChar(decodeByte(uchar(code))));
}

} // namespace vb
