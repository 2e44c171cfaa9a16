// The payment import of a fifteen-month file, as box 128's assistant runs it: from Aceptar in
// the import dialog (extraction into the private folder, the whole-member check, the monthly
// rows replaced in one transaction, the success message answered at once) through Salir to the
// assistant's grid reloaded with the file's months, offscreen. Median of 15 runs after one
// warm-up; limit 50 ms.

#include "assistants/ArchivoPagos.h"
#include "assistants/CampoMonto.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmImportar.h"
#include "assistants/RegistroAsistentes.h"
#include "bench/ArranqueVentanas.h"
#include "core/ui/AbreFormulario.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/declaration/FilasDeclaracion.h"
#include "tests/support/ZipEscrito.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = QStringLiteral("20512345671");

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    const host::DemoInstallation &inst = arranque.inst;
    QDir::setCurrent(inst.folder);
    core::gsRutaTmp = inst.folder + QStringLiteral("TMP/");
    core::gsIndiceDiciembre = QStringLiteral("165.203249");
    filas::Cabecera(*core::gdbDatos, kRuc);
    asistentes::RegistraAsistentes();

    QByteArray contenido;
    for (int i = 1; i <= 15; ++i)
        contenido += FrmAnexo128::PerPag(i).toLatin1() + "|" + QByteArray::number(1000 * i) + "|" + QByteArray::number(i)
                     + "|0|" + QByteArray::number(4000 + i) + "|\r\n";
    const QString archivo = asistentes::PatronArchivoPagos(asistentes::KeyNombreArchivo(kRuc));
    if (!prueba::EscribeZip(inst.folder + archivo,
                            {{asistentes::MiembroArchivoPagos(archivo), contenido}})) {
        std::printf("FAILED: the archive could not be written\n");
        return 1;
    }

    int mensajes = 0;
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    QElapsedTimer reloj;
    std::vector<double> tiempos;
    bool bien = true;
    ui::setModalInterceptor([&](QDialog *d) {
        if (auto *imp = qobject_cast<FrmImportar *>(d)) {
            imp->show();
            QApplication::processEvents(); // shown and painted, as the user sees it before Aceptar
            reloj.start();
            imp->CmdGrabar->click();
            imp->CmdCancelar->click();
            return imp->result();
        }
        auto *a = qobject_cast<FrmAnexo128 *>(d);
        a->show();
        for (int v = 0; v < 16; ++v) {
            a->TxtUtilSaldo.at(15)->setText(QString());
            a->CmdImportar->click(); // the import shows, runs and closes; the grid reloads
            const double ms = reloj.nsecsElapsed() / 1e6;
            bien = bien && core::gbImportado && a->TxtUtilSaldo.at(15)->text() == QLatin1String("15,000");
            if (v > 0)
                tiempos.push_back(ms);
            QApplication::processEvents();
        }
        a->hide();
        return 0;
    });
    core::AbreFormulario(kRuc, 1, QStringLiteral("frmanexo131"), QString(), QString(), false, QString());

    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    // One message a run: the import's success.
    bien = bien && mediana < 50 && mensajes == 16;
    std::printf("15-month payment file, Aceptar to the reloaded box-128 grid: median %.1f ms, best %.1f ms over %zu "
                "runs (limit 50 ms)\n%s\n",
                mediana, tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
