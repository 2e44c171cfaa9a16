#pragma once
// The dates typed in the masked date boxes ("dd/mm/yyyy", "_" where nothing is typed).

#include <QString>

namespace declaracion {

// The key yyyymmdd: characters 7-10, 4-5 and 1-2. An untouched box gives "________", which
// sorts after every key of digits.
QString ClaveFecha(const QString &texto);

// A real calendar day, read strictly as day/month/year whatever the locale ("30/02/2004" and
// "29/02/2003" are not; a partly typed date is not).
bool FechaValida(const QString &texto);

// The date checks of the boxes: no "_" left, the key after 0 and from `desde` to `hasta` (keys
// compared as text, both ends included), the month from 1 to 12. The day is not looked at.
bool FechaEnRango(const QString &texto, const QString &desde, const QString &hasta);

} // namespace declaracion
