// The trial-balance tab of an opened declaration showing its 334 accounts, every amount filled:
// from entering the tab (the grid bound to the working balance again, as the tab entry does)
// to the grid painted, offscreen. Median of 15 after one warm-up; limit 50 ms.

#include "bench/ArranqueVentanas.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/OrigenDatos.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QueryGrid.h"
#include "trialbalance/Totales.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

// Times how long the trial-balance tab takes to come up with every row filled. The modal
// interceptor receives the form's dialog, sizes and shows it, and gives every balance row the same
// twelve-digit amount in every column. It then runs 16 passes: each leaves the tab, comes back to
// it, binds the grid to the balance table again and repaints it. Pass 0 is a warm-up, and the
// other 15 times are sorted for the median. The row count and one cell are read after the last
// pass and checked at the end.
int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    declaracion::RegistraFormulariosDeclaracion();
    // Every message is answered with OK at once, so no message box holds up a pass.
    ui::setResponder([](const ui::MessageRecord &) { return int(ui::vbOK); });

    std::vector<double> tiempos;
    int filas = 0;
    QString celda;
    ui::setModalInterceptor([&](QDialog *d) {
        auto *f = static_cast<Frm869 *>(d);
        d->resize(1000, 700);
        d->show();
        QApplication::processEvents();
        // Every account with its fourteen amounts.
        QString sets;
        for (int k = 0; k < balance::kColumnas; ++k)
            sets += (k ? QStringLiteral(", ") : QString()) + QLatin1String(balance::NombreColumna(k))
                    + QStringLiteral("='123456789012'");
        // The SET clause covers all kColumns columns, and the UPDATE has no WHERE, so this one
        // statement fills every row of the balance.
        core::gdbDatos->Execute(QStringLiteral("UPDATE TMPF971BALANCE SET ") + sets);
        // Tab 3 is made visible before any pass selects it.
        Frm869::setTabVisible(f->SSTab3, 3, true);
        f->SSTab1->setCurrentIndex(1);
        QElapsedTimer reloj;
        // Tab 0 is selected and events are processed before the clock starts, so leaving the tab
        // is not part of the time.
        for (int v = 0; v < 16; ++v) {
            f->SSTab3->setCurrentIndex(0);
            QApplication::processEvents();
            reloj.start();
            f->SSTab3->setCurrentIndex(3);
            f->EnlazaGrilla(f->dtaBalanceAPP, QStringLiteral("SELECT * FROM TMPF971BALANCE "));
            f->grdBalanceAPP->repaint();
            if (v > 0)
                tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        }
        filas = f->grdBalanceAPP->rowCount();
        celda = f->grdBalanceAPP->queryModel()->text(0, 2);
        d->hide();
        return 0;
    });
    core::AbreDeclaracion(0, {});
    std::sort(tiempos.begin(), tiempos.end());
    // With 15 samples, index 7 is the median.
    const double mediana = tiempos[tiempos.size() / 2];
    // The cell check expects the stored digits to be shown with thousands separators.
    const bool bien = mediana < 50 && filas == 334 && celda == QStringLiteral("123,456,789,012");
    std::printf("the trial-balance tab showing %d accounts: median %.1f ms, best %.1f ms over %zu entries "
                "(limit 50 ms) %s\n",
                filas, mediana, tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
