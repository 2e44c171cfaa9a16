#pragma once
// The sheets of the printed declaration, the first four on the fixed sheets 0
// to 3, from the box values that pConsulta loaded (reports/files/ValoresCasilla.h),
// the detail tables and the print state (core::gsRuc, gsRazonSocial,
// gsNumControl, gbHistorico).
// None handles an error: a failing write or query ends the sheet and reaches
// the driver.

#include <QString>

namespace reportes {

// Sheet 0: the title block, the control and order numbers of a sent
// declaration, and the assets of the balance sheet; then pHoja1_1.
void pHoja1();
// The liabilities, from these positions on sheet 0.
void pHoja1_1(int xLinea, int xCuadro);
// Sheet 1: equity and profit and loss.
void pHoja2();
// Sheet 2: the tax, credits, debt, the payment form and the ITF.
void pHoja3();
// Sheet 3: identification and complementary information.
void pHoja4();
// Sheets 4 on: the partners, the partner types, the non-domiciled beneficiaries
// with their totals (13 rows on sheet 4, 24 on each further sheet), with
// Estado().gbHayDistUtil the profit distribution (50 rows a sheet) and with
// gbHayVehiculos the vehicles' landscape sheets. Estado().giHojaActual ends on
// the last sheet written.
void pHoja5();

// The declaration's header: a bank code other than Null or one blank sets
// Estado().gsCodBanco and gsNroCheque. True when paid by cheque, that is when
// gsCodBanco is not empty.
bool fCargaPago();
// The short name of a bank of list 004, trimmed; "" without a row.
QString GetBanco(const QString &pCodBanco);

} // namespace reportes
