#pragma once
// Text readings shared by the runtime helpers.

#include <QDateTime>
#include <QString>

namespace vb::detail {

// The original's conversion of a text to a number (IsNumeric, CDbl, Format of
// a text): blanks around, a leading or trailing sign or enclosing parentheses,
// "," groups in the integer part, "." decimals, an exponent, "&H"/"&O" prefixes.
bool textToNumber(const QString &text, double &value);

// A date text: "dd/mm/yyyy" or "yyyy-mm-dd", each with an optional
// "hh:mm[:ss]"; only a real calendar day and time of day.
bool textToDateTime(const QString &text, QDateTime &value);

// Days since 30/12/1899 with the time as the fraction, the original's date numbers.
QDateTime dateTimeFromSerial(double serial);
double serialFromDateTime(const QDateTime &value);

} // namespace vb::detail
