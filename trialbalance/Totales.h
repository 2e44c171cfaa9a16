#pragma once
// The column totals of the working trial balance (TMPF971BALANCE) and the test whether it
// holds any amount: what the declaration's validation reads of the trial balance. Both only
// read; the statement is left in gsSQL. Amounts are currency: whole ten-thousandths.

#include <QString>
#include <QtGlobal>
#include <array>

namespace db { class Recordset; }

namespace balance {

// The amount columns, in table order.
enum Columna {
    summay_d, summay_h,       // sums of the ledger, debit and credit
    saldos_d, saldos_a,       // balances at 31/12, debtor and creditor
    trancan_d, trancan_h,     // transfers and cancellations
    cuebal_a, cuebal_p,       // balance-sheet accounts, assets and liabilities
    resnat_p, resnat_g,       // results by nature, losses and gains
    adiciones, deducciones,   // never totalled
    rei_d, rei_h,             // inflation-adjustment result, debit and credit
    kColumnas
};

using Totales = std::array<qint64, kColumnas>;

// Every column summed over every row (an empty or null value counts 0); additions and
// deductions stay 0.
Totales TotalesBalance();
// Some row has a value in an entered column (ledger sums, transfers, additions, deductions,
// inflation adjustment); the derived columns do not count.
bool HayDatosBalance();

// A value as currency: its leading number, rounded to four decimals.
qint64 Moneda(const QString &texto);

// The column's name in TMPF971BALANCE ("summay_d" ... "rei_h").
const char *NombreColumna(int columna);
// The amount columns' ordinals in a recordset over TMPF971BALANCE, in the columns' order.
std::array<int, kColumnas> OrdinalesColumnas(const db::Recordset &rs);

} // namespace balance
