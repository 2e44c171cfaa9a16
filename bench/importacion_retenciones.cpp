// The retention import of a 10,000-line file through its dialog, offscreen: from Aceptar to
// the end of the run, the check pass, 9,000 new records stored, 1,000 rejected with a finding
// each in the error report (24 pages), the report registered and the commit. The working
// copy is emptied between runs, outside the timing. Median of 7 runs after one warm-up;
// limit 1 s.

#include "bench/ArranqueVentanas.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FilePicker.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/vb/Runtime.h"
#include "registers/ImportadorTexto.h"
#include "registers/RegistroRegistros.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    core::gsRutaRpt = arranque.inst.folder + QStringLiteral("RPT");
    // The ruc is built once by goUtil->AgregaDigitoControl from a ten-digit base and is used both
    // in the import file's name and in AbreFormulario, so the file matches the company whose form
    // is opened.
    const QString ruc = core::goUtil->AgregaDigitoControl(QStringLiteral("2010006660"));

    const QString importar = arranque.carpeta.filePath(QStringLiteral("importar"));
    QDir().mkpath(importar);
    QByteArray datos;
    // Lines are chosen in order. i % 10 == 9 is tested first, so i = 9 is a rejected line even
    // though 9 % 3 == 0. Of the rest, i = 0, 3, 6… become type 6 lines and i = 1, 2, 4… become
    // type 1 lines. That gives 1,000 rejected lines and 9,000 valid ones.
    for (int i = 0; i < 10000; ++i) {
        QString linea;
        if (i % 10 == 9) // a DNI one digit short: rejected
            linea = QStringLiteral("1|%1||QUISPE||ANA||20040615|1000|20050407|").arg(1000000 + i);
        else if (i % 3 == 0)
            linea = QStringLiteral("6|%1|0||||EMPRESA %2 SAC|2004060%3|%4|20050407|")
                        .arg(core::goUtil->AgregaDigitoControl(QString::number(2060000000 + i)))
                        .arg(i)
                        .arg(1 + i % 9)
                        .arg(1000 + i);
        else
            linea = QStringLiteral("1|%1||QUISPE|ROJAS|ANA MARIA||20041215|%2|2005010%3|")
                        .arg(10000000 + i)
                        .arg(500 + i)
                        .arg(1 + i % 9);
        // Each line is converted with vb::toCp1252 and ends with CRLF.
        datos += vb::toCp1252(linea) + "\r\n";
    }
    QFile f(importar + QStringLiteral("/0971") + ruc + QStringLiteral("RETENC41.TXT"));
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    f.close();

    registros::RegistraFormulariosRegistros();
    QStringList mensajes;
    ui::setResponder([&](const ui::MessageRecord &m) {
        mensajes << m.text;
        return int(ui::vbOK);
    });
    std::vector<double> tiempos;
    QString rechazados;
    // The whole timing loop runs inside the interceptor while the dialog is up. The interceptor
    // clicks Cancelar at the end and returns 0.
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        auto *imp = static_cast<registros::ImportadorTexto *>(d);
        imp->listas->setPath(importar);
        QElapsedTimer reloj;
        // There are eight runs. The first is a warm-up, so seven times are kept and the median is
        // tiempos[3].
        for (int v = 0; v < 8; ++v) {
            // The working copy is emptied before reloj.start, so the delete is not timed. Every
            // run then stores all 9,000 rows into an empty table.
            core::gdbDatos->Execute(QStringLiteral("DELETE * FROM TMPF971REDUIT"));
            reloj.start();
            imp->cmdTransferir->click();
            const double ms = double(reloj.nsecsElapsed()) / 1e6;
            if (v > 0)
                tiempos.push_back(ms);
        }
        // The label is read only after the last run.
        rechazados = imp->lblRechazados->text();
        imp->cmCancelar->click();
        return 0;
    });
    core::AbreFormulario(ruc, 0, QStringLiteral("frmImportarU41"), QString(), QString(), false, QString(), {});

    // The 9,000 rows are those left by the last run. SPOOL is never cleared, so the eight runs,
    // warm-up included, must each have added one RPJ017 row.
    const long filas = cuentaBench(QStringLiteral("SELECT COUNT(*) FROM TMPF971REDUIT"));
    const long informes = cuentaBench(QStringLiteral("SELECT COUNT(*) FROM SPOOL WHERE CodRep='RPJ017'"));
    // The label text is compared exactly, including the two spaces after the count.
    if (!mensajes.isEmpty() || filas != 9000 || informes != 8 || rechazados != QStringLiteral("1000  Registros Rechazados.")) {
        std::fprintf(stderr, "unexpected run: %ld rows, %ld reports, [%s], %s\n", filas, informes, qPrintable(rechazados),
                     qPrintable(mensajes.join(u'\n')));
        return 1;
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    std::printf("importacion_retenciones: 10000 lines, 9000 stored, 1000 findings: median %.0f ms (min %.0f, max %.0f; "
                "limit 1000 ms)\n",
                mediana, tiempos.front(), tiempos.back());
    return mediana < 1000 ? 0 : 1;
}
