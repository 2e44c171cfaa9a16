#pragma once
// The summary's look-ups and amounts. Each look-up runs one read-only query
// (built in core::gsSQL, values through db::sqlEscape) and closes it; a query
// that cannot run raises to the builder.

#include "reports/files/Escritores.h"

#include <QString>

namespace db { class Variant; }

namespace resumen {

// An amount in fixed point: ten-thousandths, as the original's currency.
using Importe = qint64;

// Nombre of the declarant in CONT, trimmed; "" without a row or a name.
QString NombreContribuyente(qint16 tipo, const QString &docId);
// The short name of the document type (PARAM 044, characters 32-43), trimmed;
// "RUC" without a row.
QString DescTipoDocResumen(qint16 tipo);
// The short name of the bank (PARAM 004, characters 38-49), trimmed; "" without a row.
QString NombreBanco(const QString &codigo);

// A box value read as an amount; vb::RuntimeError when it reads as none
// (94 Null, 13 not a number, 6 beyond the currency's range).
Importe LeeImporte(const db::Variant &valor);
// The amount as "###,###,###,##0".
QString TextoImporte(Importe importe);
// The amount text of a + b (IMP.RESULT.'s total); 6 when the sum overflows.
QString SumaImporte(Importe a, Importe b);
// The same rule for MONTO PAGO's total.
inline QString SumaPago(Importe a, Importe b) { return SumaImporte(a, b); }

// The text right-aligned in the width, never cut: the report writers' rule.
inline QString RellenaDerecha(const QString &texto, qint16 ancho) { return reportes::AlineaDerecha(texto, ancho); }

} // namespace resumen
