#pragma once
// The printout of the inconsistency list (gsArchivoRep): a header, the lines numbered, a total
// line and a frame around the list. Forty lines a page; later pages carry the list on from the
// top, and only the last page gets the total and the frame.

#include <QString>

namespace declaracion {

// Prints the list on the program's printer, to the target the settings name (as a PDF, a file
// of its own in the RPT folder), and reports its own failures (title "Impresión").
void ImprimeInconsistencias();
// One line of text, its top at (x, y) in twips, in Courier New.
void ImprimeTexto(int x, int y, const QString &texto, bool negrita, int tamano);
// Four sides, line width 1.
void DibujaRecuadro(int x1, int y1, int x2, int y2);

} // namespace declaracion
