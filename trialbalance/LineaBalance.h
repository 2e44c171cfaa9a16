#pragma once
// One line of a trial-balance import file: "code|amount 1|...|amount 8|", nine fields each
// closed by "|". The whole-file rules, the line's verdict and what an accepted line writes.
// Pure: the chart of accounts comes in as a table of code to kind.

#include "trialbalance/Totales.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace balance {

// Whole-file rules: exactly nine "|" (a blank line has none), and a line that is not blank
// once trimmed ends with "|".
bool NueveSeparadores(const QString &linea);
bool TerminaEnSeparador(const QString &linea);

// The chart of accounts: code in upper case -> kind ("1" to "5"; "" when the chart has none).
using PlanCuentas = QHash<QString, QString>;

// A kind's place among "1" to "5" (0 to 4); -1 for any other text.
int IndiceTipo(const QString &tipo);

struct LineaBalance {
    enum Veredicto { Aceptada, Rechazada, Incompleta };
    Veredicto veredicto = Incompleta;   // Incompleta: fewer than nine fields (no whole-file check passed it)
    QString codigo;       // field 1, upper case, trimmed ("" when empty)
    QString tipo;         // the account's kind, once field 1 passed
    QString error;        // Rechazada: the four-digit code of the table of errors
    QStringList campos;   // the fields that passed, upper case, trimmed (all nine when accepted)
};

// The line checked field by field, as the import reads it: each field upper-cased and
// trimmed; the account code against the chart, then each amount against the kind's table and
// the amount rules. The first refused field decides the error, and a line whose eight amounts
// are all empty ("code|||||||||") is refused with 0981.
LineaBalance AnalizaLinea(const QString &linea, const PlanCuentas &plan);

// One amount (trimmed, upper case) as field `importe` (1 to 8) of an account of kind `tipo`:
// "" when it passes, else the error's code. An unknown kind refuses no amount by its table.
QString ValidaImporte(const QString &valor, const QString &tipo, int importe);

// The columns an accepted line writes, with their values, in the order they are set: the
// kind's amounts from the file (as they stand, "" when empty), then for kinds "2" and "3" the
// derived pairs. An unknown kind writes nothing.
std::vector<std::pair<Columna, QString>> ColumnasDeLinea(const LineaBalance &linea);

// The code of a line whose account row the database refused for its key.
inline const QString kClaveRechazada = QStringLiteral("0228");

// The message of an error code ("0876" -> "El codigo de cuenta no es válido"); "" when unknown.
QString TextoError(const QString &codigo);

} // namespace balance
