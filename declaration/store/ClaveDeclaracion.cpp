/*
 * Builds the WHERE clause of one declaration's rows, fixing TIP_DOC_D at 6 and escaping the RUC,
 * the period and core::gsFormulario with db::sqlEscape.
 */
#include "declaration/store/ClaveDeclaracion.h"

#include "core/data/Globales.h"
#include "platform/db/Sql.h"

namespace declaracion {

QString CondicionClave(const QString &ruc, const QString &periodo)
{
    return QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(ruc) + QStringLiteral("'") + QStringLiteral(" AND TIP_DOC_D=6")
           + QStringLiteral(" AND PERIODO='") + db::sqlEscape(periodo) + QStringLiteral("'")
           + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
}

} // namespace declaracion
