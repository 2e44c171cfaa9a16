#pragma once
// The declaration report: the stored or sent declaration of the print state
// (core::gsRuc, gsPeriodo, gsFormulario, gsCorrel, gbHistorico, gbAnexo,
// gsCodReporte) written sheet by sheet into a registered report file.

#include <functional>

namespace reportes {

// Writes the report and reports its own failures (title "Impresión"). True
// when core::gsArchivoRep names the whole, registered file and
// core::giTotPaginas holds its page total (at least 1); false after a failure,
// which leaves no file and no SPOOL row, and a total of 1.
bool ImprimeDeclaracion();

// Opens the report, writes the font tag, the sheets (CuentaHojasDecl), the page
// count and the colour tag, and ends it (registered, in place). Failures raise.
void GeneraReporteDecl();

// The page estimate into Estado().giHojasDecl, then the sheets (pCargar).
void CuentaHojasDecl();

// The box values and the sheets in their order; a failure among them is shown
// (under the program's title) and ends the sheets, and the report goes on to
// its closing tags.
void pCargar();

// Tests: runs instead of the sheets, so that a failure there can be injected.
void setHojasDePrueba(std::function<void()> hojas);

} // namespace reportes
