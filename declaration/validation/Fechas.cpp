/*
 * Reads the dates typed in the masked boxes as text. ClaveFecha turns "dd/mm/yyyy" into a key that
 * can be compared as text. FechaValida asks whether the text is a strict calendar day.
 * FechaEnRango runs the boxes' own checks on the key and on the month.
 */
#include "declaration/validation/Fechas.h"

#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"

#include <QDate>

namespace declaracion {

QString ClaveFecha(const QString &texto)
{
    // vb::Mid counts from 1, so "05/03/2004" gives "2004" + "03" + "05" = "20040305".
    return vb::Mid(texto, 7, 4) + vb::Mid(texto, 4, 2) + vb::Mid(texto, 1, 2);
}

bool FechaValida(const QString &texto)
{
    if (texto.size() != 10 || texto.at(2) != u'/' || texto.at(5) != u'/')
        return false;
    // isDigit alone also accepts digits from other scripts; the test against 127 keeps only ASCII
    // 0-9, so toInt reads exactly what was checked.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!texto.at(i).isDigit() || texto.at(i).unicode() > 127)
            return false;
    const int anio = texto.mid(6, 4).toInt();
    // Years below 100 are refused. QDate decides leap years, so "29/02/2004" passes and
    // "29/02/2003" does not.
    return anio >= 100 && QDate(anio, texto.mid(3, 2).toInt(), texto.mid(0, 2).toInt()).isValid();
}

bool FechaEnRango(const QString &texto, const QString &desde, const QString &hasta)
{
    if (texto.contains(QLatin1Char('_')))
        return false;
    const QString clave = ClaveFecha(texto);
    // A key of all zeros, such as "00000000", is refused here.
    if (!(vb::Val(clave) > 0))
        return false;
    if (clave < desde || clave > hasta)
        return false;
    // The month is checked again because a wide range lets a bad month through: from "20040101" to
    // "20051231" the key "20041305" is in range, and month 13 is refused only here.
    const double mes = vb::Val(core::Trim(vb::Mid(texto, 4, 2)));
    return mes >= 1 && mes <= 12;
}

} // namespace declaracion
