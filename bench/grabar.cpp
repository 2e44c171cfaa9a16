// Grabar of a stored declaration with every box filled, five partners and a working copy of a
// few hundred rows (every account of the trial balance, 18 monthly rows, 160 detail rows): from
// the click to the last closing message, header, box rows, identification boxes and the commit
// in one transaction, offscreen. Median of 15 saves after one warm-up; budget 50 ms. Its floor,
// timed in turn with it: the same reads once each and the same rows written (the declaration's
// stored rows deleted and inserted again) by raw prepared statements in one transaction, under
// the same journal and sync settings.

#include "bench/ArranqueVentanas.h"
#include "bench/SueloCrudo.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/declaration/save/DeclaracionLlena.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The tables a save writes.
const char *const kGuardadas[] = {"CAB", "DET", "ACTA", "F971CASEF", "F971REDUIT", "F971GNDOMRRTA", "F971BALANCE",
                                  "F971VEHIC"};

double mideSuelo(sqlite3 *db, const std::vector<std::string> &lecturas, const std::vector<suelo::Filas> &filas,
                 const std::string &donde, long *control)
{
    QElapsedTimer reloj;
    reloj.start();
    suelo::ejecuta(db, "BEGIN IMMEDIATE");
    *control += suelo::lee(db, lecturas);
    for (const suelo::Filas &t : filas) {
        suelo::ejecuta(db, "DELETE FROM \"" + t.tabla + "\" " + donde);
        suelo::inserta(db, t);
    }
    suelo::ejecuta(db, "COMMIT");
    return reloj.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    const int filasDetalle = llena::escribe(*core::gdbDatos, 40);
    declaracion::RegistraFormulariosDeclaracion();
    QStringList mensajes;
    ui::setResponder([&](const ui::MessageRecord &m) {
        mensajes << m.text;
        return int(ui::vbOK);
    });

    std::vector<double> tiempos, suelos;
    long filasTrabajo = 0, control = 0;
    sqlite3 *db = core::gdbDatos->handle();
    const std::string donde = "WHERE DOC_ID_D='" + llena::kRuc.toStdString() + "'";
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        auto *f = static_cast<Frm869 *>(d);
        for (const char *t : {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC", "TMPF971BALANCE"})
            filasTrabajo += cuentaBench(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        // One save recorded: its reads, and the rows it left.
        std::vector<std::string> lecturas;
        {
            const suelo::Traza traza(db);
            f->CmdGrabar->click();
            lecturas = traza.lecturas();
        }
        std::vector<suelo::Filas> filas;
        for (const char *t : kGuardadas)
            filas.push_back(suelo::copia(db, t, donde));
        QElapsedTimer reloj;
        for (int v = 0; v < 16; ++v) {
            mensajes.clear();
            f->setBoxText(300, QString::number(5000 + v));
            reloj.start();
            f->CmdGrabar->click();
            if (v > 0)
                tiempos.push_back(reloj.nsecsElapsed() / 1e6);
            const double s = mideSuelo(db, lecturas, filas, donde, &control);
            if (v > 0)
                suelos.push_back(s);
        }
        d->hide();
        return 0;
    });
    core::AbreDeclaracion(1, {llena::kRuc, llena::kRazon, false});

    std::sort(tiempos.begin(), tiempos.end());
    std::sort(suelos.begin(), suelos.end());
    const double mediana = tiempos.empty() ? 1e9 : tiempos[tiempos.size() / 2];
    const double medianaSuelo = suelos.empty() ? 1e9 : suelos[suelos.size() / 2];
    const long casillas = cuentaBench(QStringLiteral("SELECT COUNT(*) FROM DET"));
    const long guardadas = cuentaBench(QStringLiteral("SELECT COUNT(*) FROM ACTA"))
                           + cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971CASEF"))
                           + cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971REDUIT"))
                           + cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971GNDOMRRTA"))
                           + cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971VEHIC"))
                           + cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971BALANCE"));
    // The last save ended with its closing message, and the stored detail tables hold the
    // working copy (the asset movements are not part of it).
    const bool guardado = !mensajes.isEmpty() && mensajes.last().contains(QStringLiteral("grabada"));
    const bool bien = mediana < 50 && guardado && guardadas == filasTrabajo && casillas > 200 && control > 0;
    std::printf("Grabar of a full declaration, %ld box rows, %ld working-copy rows (%d detail rows stored before): median %.1f ms, "
                "best %.1f ms over %zu saves (budget 50 ms) %s\n",
                casillas, filasTrabajo, filasDetalle, mediana, tiempos.empty() ? 0.0 : tiempos.front(), tiempos.size(),
                bien ? "OK" : "FAILED");
    std::printf("floor (the same reads once each and the same rows written raw, one transaction): median %.1f ms; "
                "ratio %.2f (target 2)\n",
                medianaSuelo, mediana / medianaSuelo);
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
