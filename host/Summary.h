#pragma once
// The host's start of quenor after a sending: the declaration's key and the
// control number as one argument of 36 characters, in the installation folder.

#include <QString>

namespace host {

// The program of that name beside velquor when installed together, else `buildPath`.
QString programPath(const QString &name, const QString &buildPath);
// quenor beside velquor, else the one of this build.
QString quenorPath();

// Type "06", the RUC filled with blanks to 15, the form, the period "200400"
// (the year of an annual declaration), the indicator "A" and the control number.
QString summaryArgument(const QString &ruc, const QString &formulario, const QString &control);

struct SummaryRun {
    int exitCode = -1;  // quenor's status; -1 when it did not run to its end
    QString errors;     // what it wrote on standard error, or why it did not run
    QString textFile;   // the summary's text file, RPT/<base>.txt
};

// Runs quenor in the installation folder and waits for it to end. The
// environment is this process's: ZAVIN.INI is found through WINDIR.
SummaryRun runSummary(const QString &program, const QString &folder, const QString &argument);

} // namespace host
