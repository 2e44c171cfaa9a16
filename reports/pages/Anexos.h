#pragma once
// The annexes of the printed declaration, written after its sheets when the
// print state asks for them (core::gbAnexo), each numbering its sheets on from
// Estado().giHojaActual and leaving there its last. None handles an error: a
// failure ends the annex and reaches the driver.

#include <QString>

namespace reportes {

// The annexes of boxes 103, 105 and 108 on the sheet the driver has just
// opened and two new ones.
void ReporteAnexos1();

// One new sheet: "317" and "328" the movement of the fixed assets and of their
// depreciation, "417" the adjusted final balances of boxes 417 and 428, "128"
// the monthly payments on account (AnexoPagosMensuales).
void ReporteAnexos(const QString &xAnexos);

// The body of the box-128 sheet, on sheet hoja. A month whose row has no factor
// leaves its updated total and the sheet's total blank and is named in
// Estado().gsMesesSinFactor for the driver to say so once the report is written.
void AnexoPagosMensuales(int hoja);

// The sheets the listing of the box's counterparts takes, 50 rows a sheet.
int CuentaHojasAnexo(int casilla);
// The listing of the box from a new sheet on.
void ImprimeAnexoCasilla(int casilla);
// The title, frames and column headings of a listing sheet.
void ImprimeCabeceraAnexo(int xCuadro, int xLinea, int tamano, int hoja, int casilla);

// The display text of an amount in the asset and payment annexes:
// "#,###,###,##0", an empty text stays empty.
QString TextoImporteAnexo(const QString &valor);
// A display text read back as a whole number, its "," separators dropped; 0
// when empty or no number.
double ValorEntero(const QString &texto);

} // namespace reportes
