/*
 * Computes the price-index adjustment factor for each payment month. It reads the December index
 * from a global and each month's index from the PARAM table (number 975, keyed by the period).
 * Both are handled as exact millionths, and the factor is their ratio in thousandths. A period
 * outside 2004, or adjustment not applying, gives a default factor. A zero December or month index
 * records that period in sinIndice; Factores::sinIndice reports the first unusable month.
 */
#include "declaration/calc/FactorActualizacion.h"

#include "core/data/Globales.h"
#include "declaration/calc/FormulasImporte.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"

namespace declaracion {

namespace {

// A price-index text as exact millionths ("165.203249" is 165203249), read as far as it reads
// as a number, as Val would; a seventh decimal and beyond rounds half away. 0 when none.
qint64 millonesimas(const QString &texto)
{
    int i = 0;
    const int n = int(texto.size());
    while (i < n && texto[i].isSpace())
        ++i;
    bool negativo = false;
    // Only one leading sign is read; a second sign ends the number, which gives 0.
    if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
        negativo = texto[i++] == u'-';
    qint64 valor = 0;
    int decimales = -1; // -1 before the point
    bool redondea = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        // Only the first point is taken; a second point is not a digit and ends the reading.
        if (c == u'.' && decimales < 0) {
            decimales = 0;
            continue;
        }
        if (!c.isDigit())
            break;
        if (decimales >= 6) {
            // Only the seventh decimal decides the rounding.
            if (decimales == 6)
                redondea = c.digitValue() >= 5;
            ++decimales;
            continue;
        }
        // Digits stop being added once the value passes importe::kTope, which keeps the value from
        // overflowing.
        if (valor > importe::kTope)
            break;
        valor = valor * 10 + c.digitValue();
        if (decimales >= 0)
            ++decimales;
    }
    // Pads to six decimals: "165.2" reads as 1652 with 1 decimal, then is multiplied by 10 five
    // times to give 165200000.
    for (int d = decimales < 0 ? 0 : decimales; d < 6; ++d)
        valor *= 10;
    // "1.0000005" gives 1000000, and its seventh decimal 5 rounds it up to 1000001.
    if (redondea)
        ++valor;
    return negativo ? -valor : valor;
}

} // namespace

Factor FactorActualizacion(const QString &periodo, bool aplica)
{
    Factor f;
    if (!aplica || !periodo.startsWith(QLatin1String("2004")))
        return f;

    const qint64 diciembre = millonesimas(core::gsIndiceDiciembre);
    if (diciembre == 0) {
        f.sinIndice = QStringLiteral("200412");
        return f;
    }

    core::gsSQL = QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero='975'") +
                  QStringLiteral(" AND ARGUMENTO='") + db::sqlEscape(periodo) + QStringLiteral("'");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // A missing row gives 0 thousandths with an empty sinIndice, unlike a zero index, which names
    // the period.
    if (rs->eof()) {
        // A month without its index does not count while adjusting.
        f.milesimas = 0;
        return f;
    }
    const qint64 mes = millonesimas(rs->field(QStringLiteral("funcion")).toString());
    if (mes == 0) {
        f.sinIndice = periodo;
        return f;
    }
    // The product works on the month's magnitude, and the month's sign is applied afterwards.
    f.milesimas = importe::Producto(diciembre, 1000, mes < 0 ? -mes : mes) * (mes < 0 ? -1 : 1);
    return f;
}

bool AplicaActualizacion(const QString &casilla481, const QString &casilla483)
{
    return importe::De(casilla481) > 0 || importe::De(casilla483) != 0;
}

QString PeriodoMes(int k)
{
    // k 1 to 12 gives 200401 to 200412; k 13 gives 200501.
    return k <= 12 ? QStringLiteral("2004%1").arg(k, 2, 10, QLatin1Char('0'))
                   : QStringLiteral("2005%1").arg(k - 12, 2, 10, QLatin1Char('0'));
}

QString Factores::sinIndice() const
{
    // Returns the period of the first factor that is not usable, or an empty string when every
    // factor is usable.
    for (const Factor &f : mes)
        if (!f.usable())
            return f.sinIndice;
    return QString();
}

Factores FactoresActualizacion(bool aplica)
{
    Factores f;
    for (int k = 1; k <= kMesesPagos; ++k)
        f.mes[k - 1] = FactorActualizacion(PeriodoMes(k), aplica);
    return f;
}

double FactorGuardado(const Factor &factor)
{
    // 1234 thousandths are stored as 1.234.
    return double(factor.milesimas) / 1000.0;
}

QString MensajeSinIndice(const QString &periodo)
{
    return QStringLiteral("No se puede actualizar la casilla 128: el índice de precios del periodo ") + periodo
           + QStringLiteral(" no existe o es cero.");
}

} // namespace declaracion
