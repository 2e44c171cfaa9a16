#pragma once
// The placeholder header of a declaration not saved yet: the key alone and check number "0",
// so that Salir without saving removes it with the rows the assistants wrote under it.

#include <QString>

namespace asistentes {

// Adds the declaration's placeholder header (RUC trimmed, core::gsPeriodo,
// core::gsFormulario) when the declaration has no header. An existing header is never
// touched: a saved one marked "0" would be taken for a placeholder and removed by Salir.
void CabeceraProvisional(const QString &ruc);

} // namespace asistentes
