#pragma once
// The box values of the printed declaration: the one declaration of the print
// state (core::gsRuc, gsPeriodo, gsFormulario; with core::gbHistorico the sent
// copy core::gsCorrel) read once before its sheets, into Estado().

namespace reportes {

// Resets every box value and named value (the partners' names to one blank,
// the rest, gsCodBanco and gsNroCheque included, to the empty text), reads the
// order number of a sent declaration, then its box rows in box order: box n
// below 900 into gaValCasilla[n], the named boxes into their values, box n + 1
// of a partner's name after box n. A row whose box reads as no number from 1
// to 899 is left out. A failing query raises to the caller.
void pConsulta();

} // namespace reportes
