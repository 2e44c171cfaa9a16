#pragma once
// The boxes of the declaration that the save writes as box rows, in the order it writes them:
// the one table from which the form creates its box array TxtValor and the Load builds
// Frm869::ListaCasillas. Also the named box groups that the form and its subsystems share.

#include <QtGlobal>
#include <vector>

namespace declaracion {

// The 214 box numbers, positions 0 to 213.
const std::vector<qint16> &TablaListaCasillas();

// Deduction boxes: held positive, shown in parentheses.
bool EsCasillaNegativa(int casilla);

} // namespace declaracion
