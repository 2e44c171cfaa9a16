#pragma once
// Semantics of the original runtime that the program's rules rely on.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace vb {

// Runtime errors with the original's numbers (5 invalid call, 6 overflow, 13 type mismatch).
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString &text);
    int number() const { return m_number; }
private:
    int m_number;
};

// Format(number, pattern): reduced to 15 significant digits, then rounded half
// away from zero to the pattern's decimals; "," groups, "." decimal point,
// ";" separates the positive, negative and zero sections; with one section a
// negative number gets "-" before its first digit. A value that rounds to zero
// shows as zero. A date pattern formats the number as the original's date
// number. An empty pattern gives CStr. An infinite or undefined number raises
// RuntimeError(6).
QString Format(double value, const QString &pattern);
// Format of a text: a text that reads as a number is formatted as that number,
// otherwise it comes back unchanged. Dates with "dd/mm/yyyy" and similar patterns
// (d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss) for a text that IsDate accepts;
// any other text comes back unchanged under a date pattern.
QString Format(const QString &value, const QString &pattern);
QString Format(const QDate &value, const QString &pattern);
QString Format(const QDateTime &value, const QString &pattern);

// Val: skips blanks, reads the leading number ("&H" hexadecimal too), 0 when none.
// RuntimeError(6) when the number is too large for a double.
double Val(const QString &text);
// Reads a shown amount: "," groups, a text in parentheses is negative.
double ValAmount(const QString &text);
// IsNumeric as the original: a text that converts to a number (blanks around,
// a sign or enclosing parentheses, "," groups, "&H"/"&O").
bool IsNumeric(const QString &text);
// The number IsNumeric reads; RuntimeError(13) when the text is not one.
double CDbl(const QString &text);

// Round half to even; raise RuntimeError(6) on overflow.
qint16 CInt(double value);
qint32 CLng(double value);
quint8 CByte(double value);
// Currency: a signed 64-bit count of ten-thousandths. CCur reduces the number to 15
// significant digits, rounds halves to even at the fourth decimal and raises
// RuntimeError(6) outside the type's range.
struct Currency {
    qint64 diezmilesimos = 0;
    double toDouble() const { return double(diezmilesimos) / 10000.0; }
    bool operator==(const Currency &) const = default;
};
Currency CCur(double value);
// Round half away from zero to n decimals, after the 15-digit reduction.
double RoundHalfAway(double value, int decimals = 0);

// Str: a leading blank for a number that is not negative, no 0 before the
// point (Str(0.5) = " .5"); fifteen significant digits.
QString Str(double value);
// CStr of a number: fifteen significant digits, "0.5", "1E+15".
QString CStr(double value);

// Text helpers with the original's 1-based positions; a start beyond the text
// gives "", a length beyond it is cut; a start below 1 or a negative length or
// count raises RuntimeError(5). Mid's length -1 means to the end.
QString Mid(const QString &text, int start, int length = -1);
QString Left(const QString &text, int length);
QString Right(const QString &text, int length);
QString Space(int count);
QString String(int count, QChar ch);

// Windows code page 1252.
int Asc(const QString &text);     // code of the first character (63 outside the page); "" raises 5
QString Chr(int code);            // 0-255, else RuntimeError(5)
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);
// UCase: each letter in its capital within the code page; a letter whose capital lies outside
// it (µ, ß) stays as it is, so the text keeps its length and its codes.
QString UCase(const QString &text);

// Dates: "dd/mm/yyyy" reading (also "yyyy-mm-dd", the stored form, each with an
// optional "hh:mm[:ss]"); IsDate as a real calendar day, years 100 to 9999.
bool IsDate(const QString &text);
QDate CDate(const QString &text); // raises RuntimeError(13) when not a date

// The clock: Now and Date, settable by tests; Now has whole seconds.
QDateTime Now();
QDate Today();
void setClock(const QDateTime &fixed);   // an invalid value restores the real clock

} // namespace vb
