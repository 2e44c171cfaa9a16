// The whole printout with annexes of a fully filled declaration, as the print
// dialog has it written: every box, five partners, 60 non-domiciled, 120
// distribution and 50 vehicle rows, every movement and monthly row, 60 rows in
// each listing; two other declarations as full in the tables. The report
// registered and written (GeneraReporteDecl). Median of 21 after one warm-up;
// budget 200 ms.

#include "bench/DeclaracionBench.h"
#include "bench/InstalacionBench.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "reports/files/EstadoReporte.h"
#include "reports/ui/ImpRepDeclaracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each call appends the five key columns with fixed values and adds SEMANA = 0 to every table
// except ACTA. The lists are passed by value, so the caller's lists are untouched. Every value,
// numbers included, goes through db::sqlQuote.
void inserta(db::Database &base, const QString &tabla, const QString &ruc, QStringList columnas, QStringList valores)
{
    columnas << QStringLiteral("TIP_DOC_D") << QStringLiteral("DOC_ID_D") << QStringLiteral("PERIODO")
             << QStringLiteral("FORMULARIO") << QStringLiteral("CNUMERO");
    valores << QStringLiteral("6") << ruc << QStringLiteral("2004") << QStringLiteral("0971") << QStringLiteral("000000");
    if (tabla != QLatin1String("ACTA")) {
        columnas << QStringLiteral("SEMANA");
        valores << QStringLiteral("0");
    }
    for (QString &v : valores)
        v = db::sqlQuote(v);
    base.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabla, columnas.join(u','), valores.join(u',')),
                 db::dbFailOnError);
}

// All rows for one ruc are inserted inside one transaction, which is committed at the end.
void detalles(db::Database &base, const QString &ruc)
{
    db::Transaction t(base);
    // n left-pads to four digits, for example 7 becomes "0007" and 59 becomes "0059".
    const auto n = [](int k) { return QString::number(k).rightJustified(4, u'0'); };
    for (int k = 0; k < 60; ++k)
        inserta(base, QStringLiteral("F971NODOMIC"), ruc,
                {"tipo_doc", "nro_doc", "beneficiario", "cod_pais", "direccion", "No_retencion", "retencion",
                 "mto_retenido"},
                {"PASAPORTE", n(k), "BENEFICIARIO " + n(k), "9249", "CALLE " + n(k), "125000", "0",
                 QString::number(k * 1000)});
    // Odd k gives tipo_doc 6 with tipo_des "2"; even k gives 1 with "1". The 120 rows alternate
    // between the two.
    for (int k = 0; k < 120; ++k)
        inserta(base, QStringLiteral("F971REDUIT"), ruc,
                {"tipo_doc", "nro_doc", "tipo_des", "des_apellido_p", "des_apellido_m", "des_nombres", "des_razon",
                 "fec_dist_div", "mto_imp_base", "mto_retenc", "fec_pago"},
                {QString::number(k % 2 ? 6 : 1), n(k), k % 2 ? "2" : "1", "PATERNO", "MATERNO", "NOMBRES",
                 "EMPRESA " + n(k), "2004-03-31 00:00:00", "1000000", "41000", "2004-04-15 00:00:00"});
    for (int k = 0; k < 50; ++k)
        inserta(base, QStringLiteral("F971VEHIC"), ruc, {"cod_categ", "des_placa", "des_marca", "anho_adquisic", "por_deprec"},
                {"A3", "PL-" + n(k), "MARCA", "2001", "20"});
    for (const char *casilla : {"317", "417", "328", "428"}) {
        // The second character picks the table. "328" and "428" go to F971MOVDA_IME, while "317"
        // and "417" go to F971MOV_IME. Nine classes each gives 36 rows.
        const bool depreciacion = casilla[1] == '2';
        for (int clase = 1; clase <= 9; ++clase)
            inserta(base, depreciacion ? QStringLiteral("F971MOVDA_IME") : QStringLiteral("F971MOV_IME"), ruc,
                    {"casilla", "claseact", "saldoini", "RetVentas", "SaldoFin"},
                    {casilla, QString::number(clase), "1000000", "-2500", "997500"});
    }
    // per_pag runs 200401 to 200412, then continues into the next year. For mes = 13 the code
    // writes 2005 and 13 − 12 = 1, padded to "01", which gives 200501. The last month is 200503.
    for (int mes = 1; mes <= 15; ++mes)
        inserta(base, QStringLiteral("ACTA"), ruc, {"per_pag", "tipo_asist", "saluti", "compen", "otrcre", "pago_r", "factor"},
                {QStringLiteral("%1%2").arg(mes <= 12 ? 2004 : 2005).arg(mes <= 12 ? mes : mes - 12, 2, 10, QLatin1Char('0')),
                 "4", "100", "200", "300", "40000", "1.0234"});
    // Five boxes times 60 rows gives 300 F971CASEF rows.
    for (const char *casilla : {"301", "304", "303", "335", "337"})
        for (int k = 0; k < 60; ++k)
            inserta(base, QStringLiteral("F971CASEF"), ruc,
                    {"Casilla", "tipo_doc", "nro_doc", "tipo_des", "des_apellido_p", "des_apellido_m", "des_nombres",
                     "des_razon", "saldo"},
                    {casilla, QString::number(k % 2 ? 6 : 1), n(k), k % 2 ? "2" : "1", "PATERNO", "MATERNO", "NOMBRES",
                     "EMPRESA", "1200000"});
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    const auto inst = instalaParaBench(carpeta);
    core::gsRutaRpt = inst.folder + QStringLiteral("RPT");
    db::Database &base = *core::gdbDatos;
    // All three companies get the same full data. Only the last one is printed, because gsRuc is
    // set to it below.
    for (const char *ruc : {"20600987659", "20451877233", "20512345671"}) {
        declaracionLlenaBench(base, QString::fromLatin1(ruc));
        detalles(base, QString::fromLatin1(ruc));
    }
    core::gsRuc = QStringLiteral("20512345671");
    core::gsRazonSocial = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
    // These globals are set once before the loop, so every timed call sees the same company,
    // report code and flags.
    core::gsCodReporte = QStringLiteral("RPJ014");
    core::gbHistorico = false;
    core::gbAnexo = true;

    std::vector<double> tiempos;
    // There are 22 runs. The first is discarded, so 21 are kept and the median is tiempos[10].
    for (int v = 0; v < 22; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        reportes::GeneraReporteDecl();
        const double ms = reloj.nsecsElapsed() / 1e6;
        if (v > 0)
            tiempos.push_back(ms);
    }
    std::sort(tiempos.begin(), tiempos.end());
    // giHojasDecl is read after the last run and printed as the sheet count.
    std::printf("The whole printout with annexes of a full declaration (%d sheets): median %.2f ms, min %.2f ms, "
                "max %.2f ms over %zu runs (budget 200 ms)\n",
                int(reportes::Estado().giHojasDecl), tiempos[tiempos.size() / 2], tiempos.front(), tiempos.back(),
                tiempos.size());
    // The exit code is 0 only when the median is under the 200 ms budget.
    return tiempos[tiempos.size() / 2] < 200 ? 0 : 1;
}
