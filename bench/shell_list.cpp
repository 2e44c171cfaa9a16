// The list of stored declarations with 2,000 declarations: from opening the dialog to
// its list shown (loading and activation, both of which load the list), under 200 ms.

#include "bench/DosMilDeclaraciones.h"
#include "core/data/Globales.h"
#include "core/ui/FrmContAbrir.h"
#include "core/ui/MDIFrm.h"
#include "host/DemoInstallation.h"
#include "platform/db/Database.h"
#include "platform/ui/QueryGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

// The connection and the user, period and form globals are set before any dialog exists; the 2,000
// declarations are then added through that same connection.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    qputenv("WINDIR", carpeta.filePath(QStringLiteral("windows")).toLocal8Bit());
    const host::DemoInstallation inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("inst")));
    core::gdbDatos = db::Database::open(inst.databasePath);
    core::gsUsuario = host::kDemoUser;
    core::gsPeriodo = QStringLiteral("2004");
    core::gsFormulario = QStringLiteral("0971");

    const int declaraciones = kDeclaracionesBench;
    agregaDeclaracionesBench(*core::gdbDatos);

    core::MDIFrm principal;
    // The main window parents seven dialogs in turn; with delete-on-close off, closing it would
    // not delete this stack object.
    principal.setAttribute(Qt::WA_DeleteOnClose, false);
    principal.resize(648, 488);
    std::vector<double> tiempos;
    int filas = 0;
    for (int v = 0; v < 7; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        // A new dialog each run, built inside the timed span and destroyed at the end of the loop
        // body.
        core::FrmContAbrir lista(&principal);
        lista.iOpcion = 1;
        lista.show();
        QCoreApplication::processEvents();
        // Timing stops after one processEvents pass; reading the row count and the option handler
        // below stay outside it.
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        filas = lista.grdContrib()->rowCount();
        lista.CmdOpciones_Click(1);
    }
    std::sort(tiempos.begin(), tiempos.end());
    // Seven sorted times: index 3, the fourth fastest, is the median.
    const double mediana = tiempos[tiempos.size() / 2];
    std::printf("stored list of %d declarations shown: median %.1f ms, best %.1f ms over %zu runs (limit 200 ms) %s\n",
                filas, mediana, tiempos.front(), tiempos.size(), mediana < 200 ? "OK" : "TOO SLOW");
    core::gdbDatos.reset();
    // Fails when the grid showed a row count other than the declarations added, however fast it
    // was.
    return filas == declaraciones && mediana < 200 ? 0 : 1;
}
