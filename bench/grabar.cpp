// Grabar of a stored declaration with every box filled, five partners and a working copy of a
// few hundred rows (every account of the trial balance, 18 monthly rows, 160 detail rows): from
// the click to the last closing message, header, box rows, identification boxes and the commit
// in one transaction, offscreen. Median of 15 saves after one warm-up; budget 50 ms. About 18 ms
// on the development machine (Release).

#include "bench/InstalacionBench.h"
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
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long cuenta(const QString &sql)
{
    return long(core::gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot)->field(0).toDouble());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    const auto inst = instalaParaBench(carpeta);
    const int filasDetalle = llena::escribe(*core::gdbDatos, 40);
    declaracion::RegistraFormulariosDeclaracion();
    QStringList mensajes;
    ui::setResponder([&](const ui::MessageRecord &m) {
        mensajes << m.text;
        return int(ui::vbOK);
    });

    std::vector<double> tiempos;
    long filasTrabajo = 0;
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        auto *f = static_cast<Frm869 *>(d);
        for (const char *t : {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC", "TMPF971BALANCE"})
            filasTrabajo += cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        QElapsedTimer reloj;
        for (int v = 0; v < 16; ++v) {
            mensajes.clear();
            f->setBoxText(300, QString::number(5000 + v));
            reloj.start();
            f->CmdGrabar->click();
            if (v > 0)
                tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        }
        d->hide();
        return 0;
    });
    core::AbreDeclaracion(1, {llena::kRuc, llena::kRazon, false});

    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos.empty() ? 1e9 : tiempos[tiempos.size() / 2];
    const long casillas = cuenta(QStringLiteral("SELECT COUNT(*) FROM DET"));
    const long guardadas = cuenta(QStringLiteral("SELECT COUNT(*) FROM ACTA")) + cuenta(QStringLiteral("SELECT COUNT(*) FROM F971CASEF"))
                           + cuenta(QStringLiteral("SELECT COUNT(*) FROM F971REDUIT"))
                           + cuenta(QStringLiteral("SELECT COUNT(*) FROM F971GNDOMRRTA"))
                           + cuenta(QStringLiteral("SELECT COUNT(*) FROM F971VEHIC"))
                           + cuenta(QStringLiteral("SELECT COUNT(*) FROM F971BALANCE"));
    // The last save ended with its closing message, and the stored detail tables hold the
    // working copy (the asset movements are not part of it).
    const bool guardado = !mensajes.isEmpty() && mensajes.last().contains(QStringLiteral("grabada"));
    const bool bien = mediana < 50 && guardado && guardadas == filasTrabajo && casillas > 200;
    std::printf("Grabar of a full declaration, %ld box rows, %ld working-copy rows (%d detail rows stored before): median %.1f ms, "
                "best %.1f ms over %zu saves (budget 50 ms) %s\n",
                casillas, filasTrabajo, filasDetalle, mediana, tiempos.empty() ? 0.0 : tiempos.front(), tiempos.size(),
                bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
