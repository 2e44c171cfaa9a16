// The box values and sheets 0 to 3 of a fully filled declaration paid by cheque:
// pConsulta and the four sheets written into an open report file, with two other
// declarations of the same size in the tables. Median of 21 after one warm-up;
// budget 50 ms, a quarter of the whole printout's 200 ms.

#include "bench/DeclaracionBench.h"
#include "bench/InstalacionBench.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "reports/files/Reporte.h"
#include "reports/files/ValoresCasilla.h"
#include "reports/pages/HojasDeclaracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    const auto inst = instalaParaBench(carpeta);
    core::gsRutaRpt = inst.folder + QStringLiteral("RPT");
    db::Database &base = *core::gdbDatos;
    for (const char *ruc : {"20600987659", "20451877233", "20512345671"})
        declaracionLlenaBench(base, QString::fromLatin1(ruc));
    base.Execute(QStringLiteral("UPDATE CAB SET BCOLIBRAD='02', NROCHEQUE='0001234'"), db::dbFailOnError);
    core::gsRuc = QStringLiteral("20512345671");
    core::gsRazonSocial = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
    core::gbHistorico = false;

    std::vector<double> tiempos;
    for (int v = 0; v < 22; ++v) {
        reportes::Reporte rep(QStringLiteral("RPJ001"), 6, core::gsRuc);
        QElapsedTimer reloj;
        reloj.start();
        reportes::pConsulta();
        reportes::pHoja1();
        reportes::pHoja2();
        reportes::pHoja3();
        reportes::pHoja4();
        const double ms = reloj.nsecsElapsed() / 1e6;
        if (v > 0)
            tiempos.push_back(ms);
        rep.Abandona();
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::printf("pConsulta and sheets 0 to 3 of a full declaration (899 box rows, cheque): median %.2f ms, "
                "min %.2f ms, max %.2f ms over %zu runs (budget 50 ms)\n",
                tiempos[tiempos.size() / 2], tiempos.front(), tiempos.back(), tiempos.size());
    return tiempos[tiempos.size() / 2] < 50 ? 0 : 1;
}
