/*
 * Builds the WHERE clause and the table name that tie a query to the printed declaration. Both
 * read the shared print state when called, so that state must be set first.
 */
#include "reports/files/ConsultaDeclaracion.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Sql.h"

namespace reportes {

QString FiltroDeclaracion(bool rucRecortado, const QString &correl)
{
    // With rucRecortado the query compares core::gsRuc trimmed; every value is escaped before it
    // is spliced in.
    const QString ruc = rucRecortado ? core::Trim(core::gsRuc) : core::gsRuc;
    QString f = QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(ruc) + QStringLiteral("'")
                + QStringLiteral(" AND TIP_DOC_D=6") + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo)
                + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario)
                + QStringLiteral("'");
    // Only a sent declaration adds the correlative. The column name is spliced as the caller
    // spells it; only its value goes through sqlEscape.
    if (core::gbHistorico)
        f += QStringLiteral(" AND ") + correl + QStringLiteral("='") + db::sqlEscape(core::gsCorrel) + QStringLiteral("'");
    return f;
}

QString TablaDeclaracion(const QString &tabla)
{
    // For example, "DET" becomes "HDET" for a sent declaration and stays "DET" otherwise.
    return core::gbHistorico ? QStringLiteral("H") + tabla : tabla;
}

} // namespace reportes
