// velquor: the stand-in for the host integrator.
//   velquor --demo <folder>               prepares the demo installation in the folder when it is
//                                         missing, shows the host window "Velquor" and starts tarvin
//                                         beside it; tarvin's end ends the host.
//   velquor --demo <folder> --send <RUC>  the host's sending step for that declaration, no window;
//                                         then quenor writes its sending summary.

#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "host/Envio.h"
#include "host/Launcher.h"
#include "host/Summary.h"
#include "host/VelquorWindow.h"
#include "platform/db/Database.h"
#include "platform/instance/SingleInstance.h"
#include "platform/ui/HostWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The installation in the folder, completed where something is missing, with the demo's declarations.
host::DemoInstallation prepare(const QString &folder)
{
    // The programs started from here find ZAVIN.INI in $WINDIR.
    if (qEnvironmentVariableIsEmpty("WINDIR"))
        qputenv("WINDIR", QDir(folder).filePath(QStringLiteral("windows")).toLocal8Bit());
    host::DemoInstallation inst = host::DemoInstallation::build(folder);
    auto database = db::Database::open(inst.databasePath);
    host::addDemoDeclarations(*database);
    database->Close();
    return inst;
}

int send(const QString &folder, const QString &ruc)
{
    try {
        const host::DemoInstallation inst = prepare(folder);
        auto database = db::Database::open(inst.databasePath);
        const host::Envio envio = host::EnviaDeclaracion(*database, ruc);
        database->Close();
        std::printf("Sent %s as sending %s. Control number: %s. Order number: %s-%s\n", qPrintable(ruc),
                    qPrintable(envio.correl), qPrintable(envio.control), qPrintable(envio.orden),
                    qPrintable(envio.ordenDigito));
        // After the commit, as the host does: the sending summary.
        const host::SummaryRun summary = host::runSummary(
            host::quenorPath(), inst.folder, host::summaryArgument(ruc, QStringLiteral("0971"), envio.control));
        if (summary.exitCode != 0) {
            std::fprintf(stderr, "Velquor: the sending summary failed (status %d)\n%s\n", summary.exitCode,
                         qPrintable(summary.errors));
            return 1;
        }
        std::printf("Sending summary: %s\n", qPrintable(QDir::toNativeSeparators(summary.textFile)));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Velquor: %s\n", qPrintable(host::failureText(e)));
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Before Qt looks for the runtime folder; tarvin and quenor, started from here, find it set.
    ui::useOwnRuntimeFolder();
    const QStringList args = argumentsOf(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the host integrator."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Prepare the demo installation in <folder>, show the host window "
                                                 "and start tarvin beside it."),
                                  QStringLiteral("folder"));
    const QCommandLineOption sendOption(QStringLiteral("send"),
                                        QStringLiteral("Send the stored declaration of <RUC> (no window)."),
                                        QStringLiteral("RUC"));
    parser.addOption(demo);
    parser.addOption(sendOption);
    if (!parser.parse(args) || parser.isSet(help) || !parser.isSet(demo) || parser.value(demo).trimmed().isEmpty()) {
        if (!parser.errorText().isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        std::fputs(qPrintable(parser.helpText()), stderr);
        return parser.isSet(help) ? 0 : 2;
    }
    const QString folder = QDir(parser.value(demo)).absolutePath();

    if (parser.isSet(sendOption)) {
        QCoreApplication app(argc, argv);
        return send(folder, parser.value(sendOption).trimmed());
    }

    if (!host::hasXDisplay()) {
        std::fputs(qPrintable(host::noDisplayMessage(args)), stderr);
        return 3;
    }
    // Both windows must be X windows for the probe, a Wayland session included.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velquor"));

    host::DemoInstallation inst;
    try {
        inst = prepare(folder);
    } catch (const std::exception &e) {
        const QString text = host::failureText(e);
        std::fprintf(stderr, "Velquor: %s\n", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Velquor"), text);
        return 1;
    }

    host::VelquorWindow window(inst.folder, inst.settingsPath, inst.databasePath);
    window.resize(560, 320);
    // Beside tarvin's main window, which places itself in the top left corner.
    window.move(670, 0);
    window.show();

    host::Launcher launcher;
    window.setBusy([&launcher] { return launcher.running(); });
    int status = 0;
    QObject::connect(&launcher, &host::Launcher::tarvinEnded, &app, [&](int code) {
        status = code;
        window.close();
        app.quit();
    });
    // tarvin checks for the host window as it starts: wait until the window is really there.
    QDeadlineTimer deadline(10000);
    QTimer wait;
    QObject::connect(&wait, &QTimer::timeout, &app, [&] {
        if (!ui::hostWindowExists(QStringLiteral("Velquor")) && !deadline.hasExpired())
            return;
        wait.stop();
        if (!launcher.start(host::tarvinPath(), inst.folder)) {
            std::fprintf(stderr, "Velquor: %s\n", qPrintable(launcher.error()));
            QMessageBox::critical(&window, QStringLiteral("Velquor"), launcher.error());
            status = 1;
            app.quit();
        }
    });
    wait.start(50);

    const int rc = app.exec();
    launcher.stop();
    return rc ? rc : status;
}
