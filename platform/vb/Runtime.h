#pragma once
// Semantics of the original runtime that the program's rules rely on.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace vb {

// Runtime errors with the original's numbers (6 overflow, 13 type mismatch).
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString &text);
    int number() const { return m_number; }
private:
    int m_number;
};

// Format(number, pattern): reduced to 15 significant digits, then rounded half
// away from zero to the pattern's decimals; "," groups, "." decimal point,
// ";" separates the positive and negative sections.
QString Format(double value, const QString &pattern);
// Format of a text: a text that reads as a number is formatted as that number,
// otherwise it comes back unchanged. Dates with "dd/mm/yyyy" and similar patterns.
QString Format(const QString &value, const QString &pattern);
QString Format(const QDate &value, const QString &pattern);
QString Format(const QDateTime &value, const QString &pattern);

// Val: skips blanks, reads the leading number ("&H" hexadecimal too), 0 when none.
double Val(const QString &text);
// Reads a shown amount: "," groups, a text in parentheses is negative.
double ValAmount(const QString &text);
// IsNumeric as the original: a text that converts to a number.
bool IsNumeric(const QString &text);

// Round half to even; raise RuntimeError(6) on overflow.
qint16 CInt(double value);
qint32 CLng(double value);
quint8 CByte(double value);
// Round half away from zero to n decimals, after the 15-digit reduction.
double RoundHalfAway(double value, int decimals = 0);

// Str: a leading blank for a number that is not negative.
QString Str(double value);

// Text helpers with the original's 1-based positions.
QString Mid(const QString &text, int start, int length = -1);
QString Left(const QString &text, int length);
QString Right(const QString &text, int length);
QString Space(int count);
QString String(int count, QChar ch);

// Windows code page 1252.
int Asc(const QString &text);     // code of the first character (63 outside the page)
QString Chr(int code);
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);

// Dates: "dd/mm/yyyy" reading; IsDate as a real calendar day.
bool IsDate(const QString &text);
QDate CDate(const QString &text); // raises RuntimeError(13) when not a date

// The clock: Now and Date, settable by tests.
QDateTime Now();
QDate Today();
void setClock(const QDateTime &fixed);   // an invalid value restores the real clock

} // namespace vb
