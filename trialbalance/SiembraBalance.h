#pragma once
// The chart of accounts, and the working trial balance seeded from it: "&Eliminar", the
// import's reset and the loading of a declaration all start from here.

#include "platform/db/Variant.h"

#include <QHash>
#include <QString>
#include <array>

namespace db { class Database; }

namespace balance {

// The 14 amounts of one stored account, in the columns' order.
using ImportesCuenta = std::array<db::Variant, 14>;

// Empties TMPF971BALANCE and adds one row per account of F971BALCUEN, in the chart's order:
// the code, the description trimmed and cut to 80 characters, the amounts and the kind left
// without value; with `importes` (by code in upper case), an account found there takes its
// amounts. Each statement is left in gsSQL. Runs in the caller's transaction; a database
// error reaches the caller.
void SiembraBalance(db::Database &db, const QHash<QString, ImportesCuenta> *importes = nullptr);

// The chart in one read: code in upper case -> kind (F971BALCUEN's indica; "" when it has none).
QHash<QString, QString> LeePlanCuentas(db::Database &db);

} // namespace balance
