#pragma once
// The shared procedures of the detail sheets: the vehicles register on
// landscape sheets, the header of the profit-distribution table and the short
// name of an identity-document type. None handles an error: a failure ends
// the calling sheet and reaches the driver.

#include <QString>

namespace db { class Recordset; }

namespace reportes {

// The register of the table (its sent copy "H" & tabla for a sent declaration),
// from sheet hoja on, 23 rows a landscape sheet: each sheet opens with a new
// sheet and the landscape tag, its title frame and the title; the column headers
// only when there are rows. Estado().giHojaActual ends on its last sheet.
void ImprimeTablaDetalle(const QString &tabla, const QString &titulo, int hoja);
// The five column headers of the vehicles table at y, bold.
void ImprimeCabeceraDetalle(int hoja, int y, const QString &tabla, int tamano);
// The current row of the open vehicle query at y; a Null text reads as empty.
void ImprimeLineaDetalle(int hoja, int y, const db::Recordset &rs, const QString &tabla, int tamano);
// "A2 : 1051 a 1500 cc" and the like; "" for any other code (compared exactly).
QString DescCategoriaVehic(const QString &codigo);

// The short name of a document type among the types list 044 marks for these
// tables; then "99" is "CONSOLIDADO" and "0" "OTROS" even without a row.
QString DescTipoDoc(const QString &codigo);

// Title, frames and column headers of the profit-distribution table, its
// first header line at xLinea; the positions are read, not changed.
void ImprimeCabeceraDistUtil(int xCuadro, int xLinea, int tamano, int hoja);

} // namespace reportes
