#pragma once
// The sending summary of one declaration: the registered report "RPJ015" in
// the RPT folder, the plain summary gsRutaReportes & BaseResumen & ".PRN", and
// the header query twice in "Trace.txt".

#include <QString>

namespace resumen {

// Writes both files and answers BaseResumen (Formulario & Periodo & Indicador
// & NumControl, untrimmed). A step that fails is passed over, as the builder
// always did, but reported (ReportaFallo): its lines are missing. The report
// is registered only once its file is whole, so a failure leaves neither.
QString GeneraResumen(const QString &TipDoc, const QString &DocId, const QString &Formulario,
                      const QString &Periodo, const QString &NumControl, const QString &Indicador);

// The eight header lines of the report: its tags, date, page and time, title.
void CabeceraResumen();

// Appends the line to "Trace.txt" in the installation folder in one write;
// vb::RuntimeError 61 (no room) or 75 when it cannot, and nothing of it is left.
void GrabaTraza(const QString &texto);

} // namespace resumen
