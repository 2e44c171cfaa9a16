#pragma once
// The derived pairs of a balance-sheet (kind "2") or result (kind "3") account, computed as
// the user types in the account editor and as the import writes a line: one rule for both.

#include <QString>
#include <QtGlobal>
#include <array>

namespace balance {

// From the ledger sums (debe, haber) and the transfers (transDebe, transHaber), each its
// numeric value (empty counts 0), in currency: the balance pair and the target pair
// (Cuentas de Balance for kind "2", Resultados por Naturaleza for kind "3"), as plain number
// texts, "0" when zero:
//   debe > haber: balance debe - haber / 0, else 0 / haber - debe;
//   X = debe - haber + transDebe - transHaber; X >= 0: target X / 0, else 0 / -X.
std::array<QString, 4> DerivaPares(const QString &debe, const QString &haber, const QString &transDebe,
                                   const QString &transHaber);

// A currency value (ten-thousandths) as a plain number text: "60", "0", "12.5".
QString TextoMoneda(qint64 diezmilesimos);

} // namespace balance
