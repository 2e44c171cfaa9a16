#pragma once
// The key condition of a declaration's rows: RUC, document type 6, period and form number.

#include <QString>

namespace declaracion {

// " WHERE DOC_ID_D='R' AND TIP_DOC_D=6 AND PERIODO='P' AND FORMULARIO='0971'", the values quoted.
QString CondicionClave(const QString &ruc, const QString &periodo);

} // namespace declaracion
