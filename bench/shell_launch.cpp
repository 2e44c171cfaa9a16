// From starting tarvin beside the host window to its main window shown on the X display,
// under 1 s, on the demo database and on one holding 2,000 declarations; and the check of
// the whole file that tarvin runs as it opens the database, on each. Needs an X display:
// run it under xvfb-run when there is none.

#include "bench/DosMilDeclaraciones.h"
#include "host/DemoInstallation.h"
#include "host/VelquorWindow.h"
#include "platform/db/Database.h"
#include "platform/ui/HostWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kCaption =
    QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0");

double mediana(std::vector<double> tiempos)
{
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos[tiempos.size() / 2];
}

// The quick check alone, on a connection already open, in ms (median of 9).
double tiempoChequeo(const QString &ruta)
{
    auto base = db::Database::open(ruta);
    std::vector<double> tiempos;
    for (int v = 0; v < 9; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        base->QuickCheck();
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
    }
    return mediana(tiempos);
}

// tarvin started to its main window shown, in ms (median of 5); a negative number when
// the window did not appear.
double tiempoArranque(const QString &carpeta, const QProcessEnvironment &env)
{
    std::vector<double> tiempos;
    for (int v = 0; v < 5; ++v) {
        QProcess tarvin;
        tarvin.setProcessEnvironment(env);
        tarvin.setWorkingDirectory(carpeta);
        QElapsedTimer reloj;
        reloj.start();
        tarvin.start(QStringLiteral(TARVIN_PATH), {});
        QDeadlineTimer limite(15000);
        bool visto = false;
        while (!(visto = ui::hostWindowExists(kCaption)) && !limite.hasExpired()
               && tarvin.state() != QProcess::NotRunning)
            QThread::msleep(2);
        if (!visto) {
            std::fprintf(stderr, "tarvin's main window did not appear\n%s", tarvin.readAll().constData());
            return -1;
        }
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        tarvin.terminate();
        tarvin.waitForFinished(5000);
        while (ui::hostWindowExists(kCaption))
            QThread::msleep(10);
    }
    return mediana(tiempos);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_shell_launch needs an X display; run it as: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir carpeta, runtime;
    const QString windir = carpeta.filePath(QStringLiteral("windows"));
    qputenv("WINDIR", windir.toLocal8Bit());
    const host::DemoInstallation inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("inst")));
    host::VelquorWindow velquor(inst.folder, inst.settingsPath, inst.databasePath);
    velquor.show();
    QDeadlineTimer espera(10000);
    while (!ui::hostWindowExists(QStringLiteral("Velquor")) && !espera.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    bool bien = true;
    for (const bool grande : {false, true}) {
        if (grande)
            agregaDeclaracionesBench(*db::Database::open(inst.databasePath));
        const double chequeo = tiempoChequeo(inst.databasePath);
        const double arranque = tiempoArranque(inst.folder, env);
        if (arranque < 0)
            return 1;
        bien = bien && arranque < 1000;
        std::printf("%s database (%lld KiB): check of the whole file median %.1f ms over 9; "
                    "tarvin started to main window shown: median %.0f ms over 5 runs (limit 1000 ms) %s\n",
                    grande ? "2,000 declarations" : "demo", QFileInfo(inst.databasePath).size() / 1024, chequeo, arranque,
                    arranque < 1000 ? "OK" : "TOO SLOW");
    }
    return bien ? 0 : 1;
}
