#pragma once
// The text forms of a box value and the ways of reading one as a number: one place for the
// store, the formulas, the recalculation table and the rules.
//
// Four readings, not to be mixed up:
//   - FormaImporte: the amount pattern; a text that does not read as a number stays as it is;
//   - NumeroInicial: the leading number ("1,234" gives 1, "(1,234)" gives 0);
//   - ImporteCasilla: the amount pattern, then the leading number ("(1,234)" gives -1234,
//     "12A" gives 12);
//   - ImporteAgrupado: a shown amount with "," groups and parentheses ("ABC" gives 0).

#include <QString>

class Frm869;

namespace declaracion {

inline const QString kPatronImporte = QStringLiteral("###########0");
inline const QString kPatronPlano = QStringLiteral("###,###,###,##0");
inline const QString kPatronDeduccion = QStringLiteral("(###,###,###,##0)");
inline const QString kPatronConSigno = QStringLiteral("###,###,###,##0;(###,###,###,##0)");
inline const QString kPatronRuc = QStringLiteral("########");
// A deduction of nothing.
inline const QString kSinPerdida = QStringLiteral("(0)");

// ---- Readings ---------------------------------------------------------------------------------
// The stored amount form: "1,500" -> "1500", "(5,000)" -> "-5000", "ABC" unchanged.
QString FormaImporte(const QString &texto);
// The number a text begins with, blanks ignored; 0 when it begins with none.
double NumeroInicial(const QString &texto);
// The amount of a box as every formula and check reads it.
double ImporteCasilla(const QString &texto);
// A shown amount ("1,500", "(1,500)") as a number; 0 for a text that is not one.
double ImporteAgrupado(const QString &texto);
// A box counts as blank only when its text is exactly empty (" " and "0" are filled).
inline bool EnBlanco(const QString &texto) { return texto.isEmpty(); }

// ---- Shown forms of a number ------------------------------------------------------------------
QString TextoPlano(double valor);       // "1,234"; a negative with a minus sign
QString TextoDeduccion(double valor);   // "(1,234)" of the absolute value, "(0)" for 0
QString TextoConSigno(double valor);    // "1,234", a negative as "(1,234)"

// ---- Shown forms of a stored text (loading a box) ---------------------------------------------
// Plain grouping of a text that reads as a number; any other text unchanged.
QString ImporteMostrado(const QString &guardado);
QString DeduccionMostrada(const QString &guardado);
QString ConSignoMostrado(const QString &guardado);
// Every digit of the absolute value ("20100066603"); "" for 0.
QString RucMostrado(const QString &guardado);
// "yyyymmdd" -> "dd/mm/yyyy".
QString FechaMostrada(const QString &guardado);
// A masked date box's text "dd/mm/yyyy" -> "yyyymmdd"; an unfilled box gives "________".
QString FechaGuardada(const QString &mostrada);

// ---- Saving -----------------------------------------------------------------------------------
// A value that writes no box row: empty or only blanks, exactly one tab, line feed or carriage
// return, or "________" once trimmed of blanks. Null is tested by the caller.
bool ValorVacio(const QString &valor);

// ---- Debt ---------------------------------------------------------------------------------------
// Boxes 180 + 181 in the plain form; "" when both are blank.
QString SaldoDeudaTrib(const QString &casilla180, const QString &casilla181);
QString SaldoDeudaTrib(const Frm869 &frm);

} // namespace declaracion
