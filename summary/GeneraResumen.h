#pragma once
// The sending summary of one declaration: the registered report "RPJ015" in
// the RPT folder, the plain summary gsRutaReportes & BaseResumen & ".PRN", and
// the header query twice in "Trace.txt".

#include <QString>

namespace resumen {

// Writes both files and answers BaseResumen (Formulario & Periodo & Indicador
// & NumControl, untrimmed). The first step that fails ends it, reported
// (ReportaFallo) as its one line: then no report is registered, and a plain
// summary of that name stays as it was. Nothing is put in place before every
// query and line has succeeded.
QString GeneraResumen(const QString &TipDoc, const QString &DocId, const QString &Formulario,
                      const QString &Periodo, const QString &NumControl, const QString &Indicador);

// The same with, beside the plain summary, its text file (gsRutaReportes &
// NombreTexto of the plain summary's name) converted from the lines just
// composed, and the text's copy core::gsRutaTmp & BaseResumen & ".TXT": the
// three are put in place after the report is registered, or none is.
QString GeneraResumenConTexto(const QString &TipDoc, const QString &DocId, const QString &Formulario,
                              const QString &Periodo, const QString &NumControl, const QString &Indicador);

// The eight header lines of the report: its tags, date, page and time, title.
void CabeceraResumen();

// Appends the line to "Trace.txt" in the installation folder in one write;
// vb::RuntimeError 61 (no room) or 75 when it cannot, and nothing of it is left.
void GrabaTraza(const QString &texto);

} // namespace resumen
