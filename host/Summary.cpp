/*
 * Finds sibling programs and runs quenor for a sending. runSummary derives the text file's name
 * from the argument, starts quenor in the folder, waits for it and collects its status and
 * standard error.
 */
#include "host/Summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace host {

QString programPath(const QString &name, const QString &buildPath)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // The copy beside the application is also returned when no build path is known, even if it is
    // missing, so the later start failure names that path.
    if (QFileInfo(beside).isExecutable() || buildPath.isEmpty())
        return beside;
    return buildPath;
}

QString quenorPath()
{
#ifdef QUENOR_BUILD_PATH
    return programPath(QStringLiteral("quenor"), QStringLiteral(QUENOR_BUILD_PATH));
#else
    return programPath(QStringLiteral("quenor"), QString());
#endif
}

QString summaryArgument(const QString &ruc, const QString &formulario, const QString &control)
{
    // The RUC is padded with blanks, or cut, to exactly 15 characters, so the form always starts
    // at index 17.
    return QStringLiteral("06") + ruc.leftJustified(15, u' ', true) + formulario + QStringLiteral("200400A") + control;
}

SummaryRun runSummary(const QString &program, const QString &folder, const QString &argument)
{
    SummaryRun run;
    // Index 17 follows "06" and the RUC. The 19 characters from there make up the rest of a
    // 36-character argument: form, "200400A" and the control number.
    run.textFile = QDir(folder).filePath(QStringLiteral("RPT/") + argument.mid(17, 19) + QStringLiteral(".txt"));
    QProcess quenor;
    quenor.setWorkingDirectory(folder);
    quenor.start(program, {argument});
    if (!quenor.waitForStarted(10000)) {
        run.errors = QStringLiteral("quenor could not be started (%1): %2").arg(program, quenor.errorString());
        return run;
    }
    // After a minute quenor is killed, and the short wait lets it finish ending before the failure
    // is reported.
    if (!quenor.waitForFinished(60000)) {
        quenor.kill();
        quenor.waitForFinished(1000);
        run.errors = QStringLiteral("quenor did not end within a minute");
        return run;
    }
    run.errors = QString::fromLocal8Bit(quenor.readAllStandardError()).trimmed();
    // A crash also gives -1, so only a normal exit can report 0.
    run.exitCode = quenor.exitStatus() == QProcess::NormalExit ? quenor.exitCode() : -1;
    return run;
}

} // namespace host
