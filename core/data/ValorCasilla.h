#pragma once
// The stored value of one box of a stored or sent declaration.

#include <QString>

namespace core {

// i_valor of the DET row of the box (HDET of that CORREL when bHistorico), as
// stored (Null as ""); "0" when there is no row. A database error reaches the caller.
QString ValorCasilla(const QString &casilla, const QString &ruc, const QString &periodo,
                     const QString &formulario, bool bHistorico, const QString &correl);

} // namespace core
