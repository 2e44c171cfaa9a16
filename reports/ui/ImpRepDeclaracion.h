#pragma once
// The declaration report: the stored or sent declaration of the print state
// (core::gsRuc, gsPeriodo, gsFormulario, gsCorrel, gbHistorico, gbAnexo,
// gsCodReporte) written sheet by sheet into a registered report file.

#include <functional>

namespace reportes {

// Writes the report and reports its own failures (title "Impresión"). True
// when core::gsArchivoRep names the whole, registered file and
// core::giTotPaginas holds its page total (at least 1); false after a failure,
// which leaves no file and no SPOOL row, and a total of 1. Once the file is
// written, the months of the box-128 annex left without a factor are named in
// one message.
bool ImprimeDeclaracion();

// Opens the report, writes the font tag, the sheets (CuentaHojasDecl), the page
// count and the colour tag, and ends it (registered, in place). Failures raise.
void GeneraReporteDecl();

// The page estimate into Estado().giHojasDecl, with gbHayDistUtil and
// gbHayVehiculos, then the sheets (pCargar). The estimate is the sheets the
// renderers write: 5 fixed (12 with annexes), the further non-domiciled,
// distribution and vehicle sheets and, with annexes, the listings' sheets.
void CuentaHojasDecl();

// The box values and the sheets in their order, then with annexes a new sheet
// in portrait, the annexes of boxes 103, 105 and 108, 317, 328, 417 and 128,
// and the listings of 301, 304, 303, 335 and 337 that have rows. A failure
// among them is shown (under the program's title) and ends the sheets, and the
// report goes on to its closing tags; a failed write of the report file itself
// (Reporte::fallido) is not shown here but raised, for ImprimeDeclaracion to
// show once.
void pCargar();

// Tests: runs instead of the sheets, so that a failure there can be injected.
void setHojasDePrueba(std::function<void()> hojas);

} // namespace reportes
