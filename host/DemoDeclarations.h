#pragma once
// Declarations in the demo installation: stored ones in the states the lists
// show (0 complete, 1, 9 incomplete), each with its header, its box rows and
// its monthly payments carrying their check numbers, and one of them sent once.

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace db { class Database; }

namespace host {

using Boxes = std::vector<std::pair<QString, QString>>; // box number ("100"), value

// Adds a declarant to CONT unless its RUC is there.
void addDeclarant(db::Database &database, const QString &ruc, const QString &name, const QString &user);

// Adds the stored declaration of the RUC for 2004 / "0971": the CAB row in the
// state, paid in cash (`cash` the header's amount, " " for none), and its DET
// rows, check numbers as the program computes them. Throws the engine's error
// when the declaration exists already.
void addStoredDeclaration(db::Database &database, const QString &ruc, int state, const Boxes &boxes,
                          const QString &cash = QStringLiteral(" "));

// The months of box 128's payments on account: January 2004 to March 2005.
inline constexpr int kPaymentMonths = 15;
// Adds the declaration's monthly rows of box 128 as its assistant stores them: one row
// for each of the fifteen months, `paid[k]` the amount paid in month k + 1 (0, or
// beyond the list, nothing), every other amount blank, the factor 1.
void addMonthlyPayments(db::Database &database, const QString &ruc, const std::vector<qint64> &paid);

// Adds `count` rows of the declaration of the RUC to a detail table (F971…,
// ACTA, or a sent copy with its correl), key columns from the declaration and
// every other column a value of its type that differs from row to row.
void addDetailRows(db::Database &database, const QString &table, const QString &ruc, int count,
                   const QString &correl = QString());

// The demo's declarants and declarations, added only when the demo has none yet
// (a stored declaration already there leaves all as it is). Answers whether it added them.
bool addDemoDeclarations(db::Database &database);

} // namespace host
