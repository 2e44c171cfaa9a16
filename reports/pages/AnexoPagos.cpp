// The monthly-payment annex of box 128: the fifteen months of payments on
// account, their totals and the totals updated to 31/12/2004.
#include "core/data/Globales.h"
#include "core/data/MontoActualizado.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/HojaDeclaracion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace reportes {

namespace {

// Reads one payment row for each of fifteen months (the twelve of core::gsPeriodo, then January to
// March 2005), keeps its four amounts, their total and that total updated by the row's factor in a
// Mes, and only then draws the box-128 sheet from those fifteen rows. The reading pass also writes
// shared report state: it clears and fills Estado().gsMesesSinFactor and stores each month's
// scaled factor in Estado().gaFactorPago. The sheet's grand total is the sum of the updated
// totals, printed only when every month found with a row had a factor.
const QString kImporte = QStringLiteral("#,###,###,##0");
// The factor is kept as a fixed-point number of four decimals.
constexpr qint64 kEscalaFactor = 10000;

// Clamps to ±core::kTopeImporte before rounding, so std::llround never gets a value beyond qint64;
// halves round away from zero, e.g. 2.5 → 3 and -2.5 → -3.
qint64 entero(double n)
{
    const double tope = double(core::kTopeImporte);
    return qint64(std::llround(std::clamp(n, -tope, tope)));
}

struct Mes {
    QString etiqueta;
    // A month with no row keeps these texts empty, while total and actualizado stay "0".
    std::array<QString, 4> importes; // saluti, compen, otrcre, pago_r
    QString total = QStringLiteral("0");
    QString actualizado = QStringLiteral("0"); // blank for a row without a factor
};

} // namespace

void AnexoPagosMensuales(int hoja)
{
    EstadoReporte &e = Estado();
    const auto &u = *core::goUtil;
    // Cleared first, so the months listed afterwards are only those of this run.
    e.gsMesesSinFactor.clear();
    std::array<Mes, 15> meses;
    qint64 suma = 0;
    // j 13 to 15 map to months 1 to 3 of 2005; e.g. j = 14 gives m = 2, the label "02-2005" and
    // PER_PAG "200502".
    for (int j = 1; j <= 15; ++j) {
        Mes &mes = meses[size_t(j - 1)];
        const QString anio = j <= 12 ? core::gsPeriodo : QStringLiteral("2005");
        const int m = j <= 12 ? j : j - 12;
        mes.etiqueta = vb::Format(double(m), QStringLiteral("#00")) + (j <= 12 ? QStringLiteral("-2004")
                                                                               : QStringLiteral("-2005"));
        core::gsSQL = QStringLiteral("SELECT * FROM ") + TablaDeclaracion(QStringLiteral("ACTA")) + FiltroDeclaracion()
                      + QStringLiteral(" AND PER_PAG='") + anio + vb::Format(double(m), QStringLiteral("00"))
                      + QStringLiteral("'") + QStringLiteral(" AND TIPO_ASIST='4'");
        // Only the first row the query returns is read.
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        // A month with no row is not listed as lacking a factor and adds nothing to suma.
        if (!rs->EOF_()) {
            const char *columnas[4] = {"saluti", "compen", "otrcre", "pago_r"};
            double total = 0;
            for (int i = 0; i < 4; ++i) {
                mes.importes[size_t(i)] = TextoImporteAnexo(rs->field(QLatin1String(columnas[i])).toString());
                // Summed from the formatted texts read back, so the total is the sum of the
                // amounts as shown.
                total += ValorEntero(mes.importes[size_t(i)]);
            }
            mes.total = vb::Format(total, kImporte);
            const db::Variant factor = rs->field(QStringLiteral("factor"));
            if (factor.isNull()) {
                // Updating it with 0 would understate the total unseen.
                mes.actualizado.clear();
                e.gsMesesSinFactor << mes.etiqueta;
            } else {
                // Rounded to four decimals, then scaled: 1.23456 → 1.2346 → 12346. The slot is
                // indexed by j, so slots 1 to 15 are written here.
                e.gaFactorPago[size_t(j)] = entero(vb::RoundHalfAway(factor.toDouble(), 4) * kEscalaFactor);
                const qint64 actualizado =
                    core::MontoActualizado(entero(ValorEntero(mes.total)), e.gaFactorPago[size_t(j)], kEscalaFactor);
                mes.actualizado = vb::Format(double(actualizado), kImporte);
                // Only months with a factor reach suma.
                suma += actualizado;
            }
        }
        rs->Close();
    }

    HojaDeclaracion h(hoja);
    h.Texto(350, 890, QStringLiteral("VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)"),
            true);
    h.Cuadro(300, 840, 11000, 1110);
    h.Texto(370, 1160, QStringLiteral("PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO 2004"), true);
    h.Cuadro(300, 1110, 11000, 1380);
    const struct {
        int x1, x2, xTexto;
        const char *arriba, *abajo;
    } cabecera[] = {
        {300, 1250, 350, " Mes de", "  Pago"},
        {1250, 2900, 1300, "Utilización del", "saldo a favor"},
        {2900, 4550, 3100, "Compensación", "    SFMB"},
        {4550, 6200, 4650, "Otros créditos.", "No incluye IEAN"},
        {6200, 7750, 6700, "Monto", "Pagado"},
        {7750, 9400, 8250, "Total", nullptr},
        {300, 11000, 9600, "Actualizado", "al 31/12/2004"},
    };
    for (const auto &c : cabecera) {
        h.Texto(c.xTexto, 1430, QString::fromUtf8(c.arriba));
        if (c.abajo)
            h.Texto(c.xTexto, 1700, QString::fromUtf8(c.abajo));
        h.Cuadro(c.x1, 1380, c.x2, 1920);
    }
    for (int j = 1; j <= 15; ++j) {
        const Mes &mes = meses[size_t(j - 1)];
        // Rows are 270 apart: row 1 at 1970, row 15 at 5750, which leaves 6020 for the total row.
        const int y = 1970 + 270 * (j - 1);
        h.Texto(400, y, mes.etiqueta);
        const int xs[4] = {1300, 2950, 4600, 6250};
        for (int i = 0; i < 4; ++i)
            h.Texto(xs[i], y, u.AlineaNumero(mes.importes[size_t(i)], 14));
        h.Texto(7900, y, u.AlineaNumero(mes.total, 14));
        h.Texto(9500, y, u.AlineaNumero(mes.actualizado, 14));
        for (const auto &[x1, x2] : {std::pair{300, 1250}, {2900, 4550}, {6200, 7750}, {7750, 9400}, {300, 11000}})
            h.Cuadro(x1, y - 50, x2, y + 220);
    }
    h.Texto(4650, 6020, u.AlineaNumero(QStringLiteral("TOTAL IMPORTE ACTUALIZADO"), 14), true);
    // Blank when any month lacked a factor; a negative sum prints as 0.
    const QString total =
        e.gsMesesSinFactor.isEmpty() ? vb::Format(double(std::max<qint64>(suma, 0)), kImporte) : QString();
    h.Texto(9000, 6020, u.AlineaNumero(total, 19), true);
    h.Cuadro(300, 5970, 11000, 6240);
}

} // namespace reportes
