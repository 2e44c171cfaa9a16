// The trial-balance import of a 10,000-line file, from "&Aceptar" to the end of the run: the
// reset from the chart, both whole-file checks, every line parsed and written (one in twenty
// rejected, to the error file), pending events once per line and the commit, offscreen.
// Median of 9 runs after one warm-up; limit 1 s.

#include "bench/ArranqueVentanas.h"
#include "core/data/Mensaje.h"
#include "core/ui/MDIFrm.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FilePicker.h"
#include "platform/ui/Message.h"
#include "trialbalance/frmTransferencia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = QStringLiteral("20512345671");

// Lines that cycle through the chart, each with the amounts its kind takes.
QByteArray archivo(int lineas)
{
    // The chart's codes with their kind; lines cycle through them in query order.
    std::vector<std::pair<QByteArray, QByteArray>> cuentas;
    auto rs = core::gdbDatos->OpenRecordset(QStringLiteral("SELECT codigo, indica FROM F971BALCUEN"), db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        cuentas.emplace_back(rs->field(0).toString().toLatin1(), rs->field(1).toString().toLatin1());
    QByteArray texto;
    for (int i = 0; i < lineas; ++i) {
        // Every twentieth line carries an unknown code. Of 10,000 lines, 500 are rejected and
        // 9,500 transferred, the counts checked in main.
        if (i % 20 == 19) {
            texto += "ZZZ|1||||||||\r\n";
            continue;
        }
        const auto &[codigo, tipo] = cuentas[size_t(i) % cuentas.size()];
        const QByteArray n = QByteArray::number(1000 + i);
        // Amounts 1 to 8 as each kind takes them.
        QByteArrayList a(8);
        if (tipo == "1") {
            a[6] = n;
            a[7] = n;
        } else if (tipo == "5") {
            a[4] = n;
            a[5] = "3";
        } else {
            a[0] = n;
            a[1] = n + "5";
            a[2] = n;
            a[3] = "7";
            if (tipo != "2") {
                a[4] = n;
                a[5] = "3";
            }
        }
        // Eight amounts with a closing bar. Kind 1 at i = 0 gives "code|||||||1000|1000|".
        const QByteArray campos = a.join('|') + "|";
        texto += codigo + "|" + campos + "\r\n";
    }
    return texto;
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    const host::DemoInstallation &inst = arranque.inst;
    QDir::setCurrent(inst.folder);
    // The temporary and report paths point inside the installation folder.
    core::gsRutaTmp = inst.folder + QStringLiteral("TMP/");
    core::gsRutaRpt = inst.folder + QStringLiteral("RPT");
    core::MDIFrm principal;
    core::ActualizaBarraEstado(kRuc, QStringLiteral("COMERCIAL LOS ANDES S.A.C."), core::gsPeriodo, core::gsFormulario);
    const int kLineas = 10000;
    const QString datos = inst.folder + QStringLiteral("DATOS");
    QDir().mkpath(datos);
    // The file sits under DATOS, named 0971, then the RUC, then 2004.TXT.
    QFile f(datos + QStringLiteral("/0971") + kRuc + QStringLiteral("2004.TXT"));
    f.open(QIODevice::WriteOnly);
    f.write(archivo(kLineas));
    f.close();
    QStringList mensajes;
    core::setFuncionMensaje(ui::MsgBox);
    // Collected per run and answered OK; the check expects exactly one message in the last run.
    ui::setResponder([&](const ui::MessageRecord &m) {
        mensajes << m.text;
        return int(ui::vbOK);
    });

    balance::frmTransferencia dialogo;
    dialogo.show();
    dialogo.listas->setPath(datos);
    std::vector<double> tiempos;
    QElapsedTimer reloj;
    // Ten runs with the first as warm-up leaves nine timings. The click runs the whole import
    // before it returns, so the timing covers all of it.
    for (int v = 0; v < 10; ++v) {
        mensajes.clear();
        reloj.start();
        dialogo.cmdTransferir->click();
        const double ms = reloj.nsecsElapsed() / 1e6;
        if (v > 0)
            tiempos.push_back(ms);
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    // The labels and the error file are those of the last run.
    const bool bien = mediana < 1000 && dialogo.lblTransferidos->text() == QStringLiteral("9500 Transferidos")
                      && dialogo.lblRechazados->text() == QStringLiteral("500 Rechazados") && mensajes.size() == 1
                      && QFile::exists(dialogo.sArcErr);
    std::printf("importing a trial balance of %d lines (%s, %s): median %.0f ms, best %.0f ms over %zu runs "
                "(limit 1000 ms) %s\n",
                kLineas, qPrintable(dialogo.lblTransferidos->text()), qPrintable(dialogo.lblRechazados->text()), mediana,
                tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    // Closes the database before the temporary folder is removed.
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
