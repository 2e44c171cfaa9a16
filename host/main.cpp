// velquor: the stand-in for the host integrator. `velquor --demo <folder>` prepares the
// demo installation in the folder (once) and shows the host window while it runs.

#include "host/DemoInstallation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velquor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the host integrator."));
    parser.addHelpOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Prepare the demo installation in <folder> and show the host window."),
                                  QStringLiteral("folder"));
    parser.addOption(demo);
    parser.process(app);
    if (!parser.isSet(demo) || parser.value(demo).trimmed().isEmpty()) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }

    const QString folder = QDir(parser.value(demo)).absolutePath();
    // The programs started from here find ZAVIN.INI in $WINDIR.
    if (qEnvironmentVariableIsEmpty("WINDIR"))
        qputenv("WINDIR", QDir(folder).filePath(QStringLiteral("windows")).toLocal8Bit());

    host::DemoInstallation inst;
    try {
        inst = host::DemoInstallation::build(folder);
    } catch (const std::exception &e) {
        const QString text = QString::fromLocal8Bit(e.what());
        std::fprintf(stderr, "Velquor: %s\n", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Velquor"), text);
        return 1;
    }

    // The programs look for a visible top-level window of exactly this title.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velquor"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Installation: %1\nSettings: %2\nDatabase: %3")
                                     .arg(QDir::toNativeSeparators(inst.folder),
                                          QDir::toNativeSeparators(inst.settingsPath),
                                          QDir::toNativeSeparators(inst.databasePath))));
    window.resize(480, 120);
    window.show();

    // The launcher will start tarvin here, beside this window, once it exists.

    return app.exec();
}
