// A whole run of quenor on the demo installation, from starting the process to
// its exit, after the host's sending of a demo declaration: under 300 ms.

#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "host/Envio.h"
#include "host/Summary.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta, runtime;
    // WINDIR and XDG_RUNTIME_DIR point into temporary folders before the demo installation is
    // built and before any quenor process is started.
    qputenv("WINDIR", carpeta.filePath(QStringLiteral("demo/windows")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const host::DemoInstallation inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("demo")));
    auto base = db::Database::open(inst.databasePath);
    host::addDemoDeclarations(*base);
    const QString ruc = QStringLiteral("20135792463");
    // The declaration is sent once, and its control value goes into the single command-line
    // argument every run uses.
    const host::Envio envio = host::EnviaDeclaracion(*base, ruc);
    // The database is closed before any quenor process starts.
    base->Close();
    const QString argumento = host::summaryArgument(ruc, QStringLiteral("0971"), envio.control);

    std::vector<double> tiempos;
    // There are 21 runs with no warm-up discarded, so the median is tiempos[10].
    for (int vez = 0; vez < 21; ++vez) {
        QProcess quenor;
        quenor.setWorkingDirectory(inst.folder);
        QElapsedTimer reloj;
        reloj.start();
        // QUENOR_PATH is a macro supplied at build time. Each run starts quenor in the
        // installation folder.
        quenor.start(QStringLiteral(QUENOR_PATH), {argumento});
        // A run that takes over 30 s or exits nonzero stops the program with quenor's stderr.
        if (!quenor.waitForFinished(30000) || quenor.exitCode() != 0) {
            std::fprintf(stderr, "quenor failed: %s\n", quenor.readAllStandardError().constData());
            return 1;
        }
        // The measured time covers process start through exit.
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    std::printf("quenor, process start to exit: median %.1f ms, best %.1f ms over %zu runs (limit 300 ms) %s\n",
                mediana, tiempos.front(), tiempos.size(), mediana < 300 ? "OK" : "TOO SLOW");
    return mediana < 300 ? 0 : 1;
}
