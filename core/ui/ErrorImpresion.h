#pragma once
// The message of a failed printing job or report, by error number, under the
// title "Impresión" with the critical icon: the report driver, the print
// dialog, the viewer's print and the inconsistency printout share it.

#include <QString>

namespace core {

// 20545, 482 and 380 have their own texts; 55 shows nothing; any other number
// "Error Técnico : (" number ") " description, the number with its leading
// blank (as Str writes it) when conBlanco is true, without it otherwise.
void MuestraErrorImpresion(int numero, const QString &descripcion, bool conBlanco);

} // namespace core
