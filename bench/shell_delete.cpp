// Deleting a stored declaration with 500 box rows and rows in each of its detail tables:
// the ten statements in one transaction, under 50 ms.

#include "core/data/Declaraciones.h"
#include "core/data/Globales.h"
#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    // WINDIR is pointed inside the temporary folder before the installation is built.
    qputenv("WINDIR", carpeta.filePath(QStringLiteral("windows")).toLocal8Bit());
    const host::DemoInstallation inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("inst")));
    // The database, period and form are set as globals once, before any declaration is added or
    // deleted.
    core::gdbDatos = db::Database::open(inst.databasePath);
    core::gsPeriodo = QStringLiteral("2004");
    core::gsFormulario = QStringLiteral("0971");
    db::Database &base = *core::gdbDatos;

    const QString ruc = QStringLiteral("20512345671");
    host::Boxes casillas;
    // The box codes are zero-padded three-digit strings, 100 to 599, with values 1000 to 1499.
    for (int i = 0; i < 500; ++i)
        casillas.push_back({QStringLiteral("%1").arg(100 + i, 3, 10, QLatin1Char('0')), QString::number(1000 + i)});
    // Other declarations in the same tables, as a real database holds.
    for (const char *otro : {"20600987659", "20451877233"})
        host::addStoredDeclaration(base, QString::fromLatin1(otro), 0, casillas);

    std::vector<double> tiempos;
    long quedan = -1;
    // Each of the nine runs first rebuilds the declaration and 20 rows in each of the eight detail
    // tables, 160 rows in all, outside the timing.
    for (int v = 0; v < 9; ++v) {
        host::addStoredDeclaration(base, ruc, 0, casillas);
        for (const char *t : {"F971VEHIC", "F971GNDOMRRTA", "F971REDUIT", "F971CASEF", "F971MOV_IME",
                              "F971MOVDA_IME", "F971NODOMIC", "ACTA"})
            host::addDetailRows(base, QString::fromLatin1(t), ruc, 20);
        QElapsedTimer reloj;
        reloj.start();
        core::EliminaDeclaracion(ruc);
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        // DET is counted after each run, but only the last run's count is checked at the exit.
        quedan = long(base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM DET WHERE DOC_ID_D='20512345671'"),
                                         db::dbOpenSnapshot)
                          ->field(0)
                          .toDouble());
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    std::printf("deleting a declaration of 500 boxes and 160 detail rows: median %.2f ms, best %.2f ms over %zu runs "
                "(limit 50 ms) %s\n",
                mediana, tiempos.front(), tiempos.size(), mediana < 50 ? "OK" : "TOO SLOW");
    core::gdbDatos.reset();
    // Success needs both an empty DET for the ruc and a median under 50 ms.
    return quedan == 0 && mediana < 50 ? 0 : 1;
}
