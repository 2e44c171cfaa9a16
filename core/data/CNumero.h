#pragma once
// The row check number `cnumero`, six digits, stored in every row of a
// declaration and computed by each writer just before it saves the row.

#include <QString>

namespace db { class Recordset; }

namespace core {

// Leading columns summed as values, per table, as every writer passes them.
namespace ColumnasCNumero {
constexpr qint16 CAB = 5;
constexpr qint16 DET = 6;
constexpr qint16 HDET = 7;
constexpr qint16 ACTA = 5;
constexpr qint16 F971CASEF = 8;
constexpr qint16 F971REDUIT = 9;
constexpr qint16 F971GNDOMRRTA = 8;
constexpr qint16 F971BALANCE = 5;
constexpr qint16 F971VEHIC = 7;
constexpr qint16 F971MOV_IME = 7;
constexpr qint16 F971MOVDA_IME = 7;
constexpr qint16 F971NODOMIC = 7;
} // namespace ColumnasCNumero

// Check number of the recordset's current row, from its present values (the
// edit buffer while adding or editing), columns in the table's own order:
// the first three digits are the last three of the sum of the first n columns
// read as numbers; the last three those of the sum, over the later columns but
// the last (the check column itself), of position within the field times the
// character's code page 1252 code.
QString CalculaCNumero(const db::Recordset &rs, qint16 n);

} // namespace core
