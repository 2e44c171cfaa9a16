#include "core/data/CNumero.h"

#include "core/data/DatosCompartidos.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// A column's value as text, the way the sums read it.
QString textoCampo(const db::Variant &valor)
{
    switch (valor.type()) {
    case db::DataType::Byte:
    case db::DataType::Integer:
    case db::DataType::Long:
        return QString::number(valor.toLongLong());
    case db::DataType::Single:
        return QString::number(valor.toDouble(), 'g', 7);
    case db::DataType::Double:
    case db::DataType::Currency:
        return QString::number(valor.toDouble(), 'g', 15);
    case db::DataType::Date:
        return valor.toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    case db::DataType::Text:
    case db::DataType::Memo:
        return Trim(valor.toString());
    default:
        return QString(); // Null, Boolean
    }
}

// An optional sign, then digits with at most one decimal point. Anything else
// (groups, exponents, currency signs, "&H") is not a number here.
bool esNumeroDecimal(const QString &texto)
{
    qsizetype i = 0;
    if (i < texto.size() && (texto.at(i) == QLatin1Char('+') || texto.at(i) == QLatin1Char('-')))
        ++i;
    bool digito = false;
    bool punto = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digito = true;
        else if (c == QLatin1Char('.') && !punto)
            punto = true;
        else
            return false;
    }
    return digito;
}

// Sum of position x code over one field's characters; positions restart at 1.
qint64 sumaCaracteres(const QString &texto)
{
    qint64 suma = 0;
    qint64 k = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        int codigo;
        if (c.unicode() < 0x80) {
            codigo = c.unicode();
        } else if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            codigo = 63; // one character outside the code page
            ++i;
        } else {
            codigo = vb::Asc(QString(c));
        }
        suma += ++k * codigo;
    }
    return suma;
}

QString tresDigitos(double suma)
{
    const double redondeado = std::fabs(vb::RoundHalfAway(suma, 0));
    const int ultimos = int(std::fmod(redondeado, 1000.0));
    return QStringLiteral("%1").arg(ultimos, 3, 10, QLatin1Char('0'));
}

} // namespace

QString CalculaCNumero(const db::Recordset &rs, qint16 n)
{
    // The last column is the check column itself and never takes part.
    const int ultimo = rs.fieldCount() - 1;
    const int lideres = std::clamp<int>(n, 0, std::max(ultimo, 0));

    double valores = 0;
    for (int i = 0; i < lideres; ++i) {
        const QString texto = textoCampo(rs.field(i));
        if (esNumeroDecimal(texto))
            valores += texto.toDouble();
    }
    qint64 caracteres = 0;
    for (int i = lideres; i < ultimo; ++i)
        caracteres += sumaCaracteres(textoCampo(rs.field(i)));

    return tresDigitos(valores) + tresDigitos(double(caracteres));
}

} // namespace core
