// From starting tarvin beside the host window to its main window shown on the X display,
// under 1 s. Needs an X display: run it under xvfb-run when there is none.

#include "host/DemoInstallation.h"
#include "host/VelquorWindow.h"
#include "platform/ui/HostWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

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

    const QString caption =
        QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    std::vector<double> tiempos;
    for (int v = 0; v < 5; ++v) {
        QProcess tarvin;
        tarvin.setProcessEnvironment(env);
        tarvin.setWorkingDirectory(inst.folder);
        QElapsedTimer reloj;
        reloj.start();
        tarvin.start(QStringLiteral(TARVIN_PATH), {});
        QDeadlineTimer limite(15000);
        bool visto = false;
        while (!(visto = ui::hostWindowExists(caption)) && !limite.hasExpired()
               && tarvin.state() != QProcess::NotRunning)
            QThread::msleep(2);
        if (!visto) {
            std::fprintf(stderr, "tarvin's main window did not appear\n%s", tarvin.readAll().constData());
            return 1;
        }
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        tarvin.terminate();
        tarvin.waitForFinished(5000);
        while (ui::hostWindowExists(caption))
            QThread::msleep(10);
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    std::printf("tarvin started to main window shown: median %.0f ms, best %.0f ms over %zu runs (limit 1000 ms) %s\n",
                mediana, tiempos.front(), tiempos.size(), mediana < 1000 ? "OK" : "TOO SLOW");
    return mediana < 1000 ? 0 : 1;
}
