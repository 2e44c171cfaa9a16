// Opening each box assistant (103, 105, 108, 128, and the asset grids of 317, 417, 328 and
// 428) on a declaration with every one of its rows filled (boxes 520-552, 879 and 881-888, the
// fifteen monthly rows, box 481 above 0 so that every month is actualised, the nine movement
// rows of each asset box with every column): from the dialog opener to the assistant shown with
// its Load run, offscreen. Median of 15 openings after one warm-up each; limit 50 ms.

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo105.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/RegistroAsistentes.h"
#include "bench/ArranqueVentanas.h"
#include "core/ui/AbreFormulario.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/declaration/FilasDeclaracion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = QStringLiteral("20512345671");

// Everything goes in one transaction, committed at the end.
void filasLlenas(db::Database &base)
{
    db::Transaction t(base);
    filas::Cabecera(base, kRuc);
    // Box n holds 1000n + 7; box 520, for example, holds 520007.
    for (int n = 520; n <= 552; ++n)
        filas::Casilla(base, kRuc, QString::number(n), QString::number(1000 * n + 7));
    // Boxes 881 to 884 hold 90000 + n (90881 to 90884), and 885 to 888 hold 100 + n.
    for (int n = 881; n <= 888; ++n)
        filas::Casilla(base, kRuc, QString::number(n), QString::number(n < 885 ? 90000 + n : 100 + n));
    filas::Casilla(base, kRuc, QStringLiteral("879"), QStringLiteral("1"));
    // Every column of the nine classes of each asset box; the final balances add to 45,000.
    for (const char *casilla : {"317", "417"})
        for (int c = 1; c <= 9; ++c)
            base.Execute(QStringLiteral("INSERT INTO F971MOV_IME VALUES (6, '%1', '2004', '0971', 0, '%2', '%3', '%4', "
                                        "'11', '12', '13', '14', '15', '16', '-17', '-18', '%5', '000000')")
                             .arg(kRuc, QLatin1String(casilla))
                             .arg(c)
                             .arg(1000 * c - 42)
                             .arg(1000 * c),
                         db::dbFailOnError);
    // The 328 and 428 rows go to their own table and add a rate of 12.50.
    for (const char *casilla : {"328", "428"})
        for (int c = 1; c <= 9; ++c)
            base.Execute(QStringLiteral("INSERT INTO F971MOVDA_IME VALUES (6, '%1', '2004', '0971', 0, '%2', '%3', '%4', "
                                        "'12.50', '11', '12', '13', '14', '15', '16', '81', '-17', '%5', '000000')")
                             .arg(kRuc, QLatin1String(casilla))
                             .arg(c)
                             .arg(1000 * c - 64)
                             .arg(1000 * c),
                         db::dbFailOnError);
    // Fifteen monthly rows, keyed by FrmAnexo128::PerPag(i) for i from 1 to 15.
    for (int i = 1; i <= 15; ++i)
        base.Execute(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor) "
                                    "VALUES ('%1', '%2', '%3', '%4', '%5', '4', 1)")
                         .arg(FrmAnexo128::PerPag(i))
                         .arg(1000 * i)
                         .arg(200 + i)
                         .arg(30 + i)
                         .arg(4000 + i),
                     db::dbFailOnError);
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    core::gsIndiceDiciembre = QStringLiteral("165.203249");
    filasLlenas(*core::gdbDatos);
    asistentes::RegistraAsistentes();
    int mensajes = 0;
    // Every message is answered OK and counted, so none blocks the run; any message at all makes
    // the run fail.
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    QElapsedTimer reloj;
    qint64 mostrado = 0;
    QString total; // the assistant's total once shown, to know its Load filled it
    const char *nombreTotal = nullptr;
    // Stands in for running the dialog modally. It times the moment the dialog is shown, reads the
    // total box named for the current case, then hides the dialog and returns 0.
    ui::setModalInterceptor([&](QDialog *d) {
        d->show(); // the Load runs as it first shows
        mostrado = reloj.nsecsElapsed();
        total = d->findChild<QLineEdit *>(QLatin1String(nombreTotal))->text();
        d->hide();
        return 0;
    });

    struct Caso {
        const char *nombre, *c481, *c483;
        const char *total, *esperado;
    };
    const Caso casos[] = {
        {"frmAnexo103", "", "", "TxtTotal", "13,845,182"},
        {"frmAnexo105", "", "", "TxtTotal", "3,843,049"},
        {"frmAnexo108", "", "", "TxtTotalCP", "3,946"},
        {"frmanexo131", "1,000", "", "TxtTotalImp", nullptr},
        {"frmanexo317A", "317", "317", "TxtTotalCas", "45,000"},
        {"frmanexo317A", "417", "417", "TxtTotalCasA", "45,000"},
        {"frmanexo328B", "328", "328", "TxtTotalCas", "45,000"},
        {"frmanexo328B", "428", "428", "TxtTotalCasA", "45,000"},
    };
    // Starts from whether filling the rows raised any message.
    bool bien = mensajes == 0;
    for (const Caso &c : casos) {
        std::vector<double> tiempos;
        nombreTotal = c.total;
        // Sixteen openings; the first is a warm-up left out, which leaves 15 timings.
        for (int v = 0; v < 16; ++v) {
            reloj.start();
            core::AbreFormulario(kRuc, 1, QLatin1String(c.nombre), QLatin1String(c.c481), QLatin1String(c.c483), false,
                                 QString());
            if (v > 0)
                tiempos.push_back(mostrado / 1e6);
            // Lets queued events run between openings, so one opening's leftovers are not timed in
            // the next.
            QApplication::processEvents();
        }
        std::sort(tiempos.begin(), tiempos.end());
        // With 15 sorted timings, index 7 is the true median.
        const double mediana = tiempos[tiempos.size() / 2];
        // Checks the total from the last opening. The 131 case has no expected figure and only
        // needs a non-empty total.
        const bool lleno = c.esperado ? total == QLatin1String(c.esperado) : !total.isEmpty();
        bien = bien && mediana < 50 && lleno;
        std::printf("%s %s opened on its full rows (total %s): median %.1f ms, best %.1f ms over %zu openings (limit 50 ms)\n",
                    c.nombre, c.c481, qPrintable(total), mediana, tiempos.front(), tiempos.size());
    }
    std::printf("%s\n", bien && mensajes == 0 ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    // Closes the database while the temporary folder that holds it still exists.
    core::gdbDatos.reset();
    return bien && mensajes == 0 ? 0 : 1;
}
