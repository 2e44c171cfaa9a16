/*
 * Names the amount columns and reads TMPF971BALANCE without writing to it. Moneda turns text into
 * whole ten-thousandths. TotalesBalance sums every row through Moneda, and HayDatosBalance stops
 * at the first row with a non-empty entered column.
 */
#include "trialbalance/Totales.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"

#include <QRegularExpression>
#include <cmath>

namespace balance {

namespace {

// The order must match the Columna enum, since every ordinal, caption and total is indexed by
// Columna.
const char *const kNombres[kColumnas] = {"summay_d", "summay_h", "saldos_d",  "saldos_a",    "trancan_d",
                                          "trancan_h", "cuebal_a", "cuebal_p", "resnat_p",    "resnat_g",
                                          "adiciones", "deducciones", "rei_d", "rei_h"};

} // namespace

const char *NombreColumna(int columna)
{
    // There is no range check, so the caller must pass a value from 0 to kColumnas - 1.
    return kNombres[columna];
}

std::array<int, kColumnas> OrdinalesColumnas(const db::Recordset &rs)
{
    std::array<int, kColumnas> ordinales{};
    for (int k = 0; k < kColumnas; ++k)
        ordinales[size_t(k)] = rs.ordinalOf(QLatin1String(kNombres[k]));
    return ordinales;
}

qint64 Moneda(const QString &texto)
{
    // The leading number, read on its digits so that no binary fraction creeps in; the
    // runtime's reading (blanks anywhere, exponents, hexadecimal) for anything else.
    static const QRegularExpression simple(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?"));
    QString limpio = texto;
    // Blanks are removed first, so "1 234.5" is read as 1234.5.
    limpio.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QRegularExpressionMatch m = simple.match(limpio);
    const QString enteros = m.captured(2);
    const QString decimales = m.captured(3);
    const QChar siguiente = m.capturedEnd(0) < limpio.size() ? limpio.at(m.capturedEnd(0)) : QChar();
    const bool exponente = siguiente == u'e' || siguiente == u'E' || siguiente == u'd' || siguiente == u'D';
    // Three cases go to the runtime: a "&" prefix, an exponent letter right after the number, and
    // more than 14 integer digits. Fourteen digits times 10000 stays below 10^18, which fits in a
    // qint64.
    if (limpio.startsWith(u'&') || exponente || enteros.size() > 14)
        return std::llround(vb::Val(texto) * 10000.0);
    const bool negativo = m.captured(1) == u"-";
    // For example, "12.3456" gives 120000 + 3456 = 123456, and "1.5" pads to "5000" and gives
    // 15000. Text with no leading number, empty or null text included, gives 0.
    qint64 valor = (enteros.isEmpty() ? 0 : enteros.toLongLong()) * 10000
                   + (decimales + QStringLiteral("0000")).left(4).toLongLong();
    // Beyond four decimals, half to even, as the conversion to currency rounds.
    const QString resto = decimales.mid(4);
    // Only digits beyond the fourth decimal decide rounding. For example, "0.00005" is an exact
    // half on an even value and stays 0, "0.00015" rounds up to 2, and "0.000051" rounds up to 1.
    if (!resto.isEmpty() && resto.at(0) >= u'5') {
        const bool justoMedio = resto.at(0) == u'5' && !resto.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (!justoMedio || valor % 2 != 0)
            ++valor;
    }
    // The sign is applied after rounding, so the rounding works on the magnitude.
    return negativo ? -valor : valor;
}

Totales TotalesBalance()
{
    Totales totales{};
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971BALANCE");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        for (int k = 0; k < kColumnas; ++k) {
            // Additions and deductions are skipped, so their totals remain 0.
            if (k == adiciones || k == deducciones)
                continue;
            totales[k] += Moneda(rs->field(QLatin1String(NombreColumna(k))).toString());
        }
    }
    rs->Close();
    return totales;
}

bool HayDatosBalance()
{
    // Only the columns a user or file enters are checked. The derived saldos, cuebal and resnat
    // columns are left out.
    static const Columna ingresadas[] = {summay_d, summay_h, trancan_d, trancan_h, adiciones, deducciones, rei_d, rei_h};
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971BALANCE");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    bool hay = false;
    for (; !hay && !rs->EOF_(); rs->MoveNext()) {
        for (Columna k : ingresadas) {
            if (!rs->field(QLatin1String(NombreColumna(k))).toString().isEmpty()) {
                hay = true;
                break;
            }
        }
    }
    rs->Close();
    return hay;
}

} // namespace balance
