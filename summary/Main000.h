#pragma once
// quenor's run: one declaration's sending summary, from its command line to
// the copy of the text file in TMP.

#include <QString>
#include <QStringList>

namespace resumen {

// The command line cut at fixed positions, each field untrimmed; a shorter
// text gives shorter or empty fields.
struct LineaComandoResumen {
    QString TipDoc;     // 1-2
    QString DocId;      // 3-17
    QString Formulario; // 18-21
    QString Periodo;    // 22-27
    QString Indicador;  // 28
    QString NumControl; // 29-36

    static LineaComandoResumen corta(const QString &texto);
};

// The argument text: the arguments joined by one blank, leading blanks
// dropped, read as the original's command line in code page 1252 (a
// character outside it is one "?").
QString TextoArgumentos(const QStringList &argumentos);

// Settings (core::LeeConfiguracion, which makes SysPath current) and the
// database (core::ConectaBaseDatos: no SystemDB is written); then the RPT
// folder of the summary files. False, after the message, when the run cannot go on.
bool LeeConfiguracionResumen();

// The run once the settings are read and the database is open: the summary of
// the declaration that the argument text names, with its text file and the
// copy TMP/BaseResumen.TXT (GeneraResumenConTexto). Answers the exit status:
// 0, or 1 when a step failed (its one line is on standard error, and none of
// the files was written).
int CorreResumen(const QString &texto);

// The program: one copy at a time, settings and database, then CorreResumen.
int Main(const QStringList &argumentos);

} // namespace resumen
