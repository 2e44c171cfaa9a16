/*
 * Reads the stored i_valor of one box for a RUC, period and form, from DET or from HDET for a sent
 * declaration, and answers "0" when no row matches.
 */
#include "core/data/ValorCasilla.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"

namespace core {

QString ValorCasilla(const QString &casilla, const QString &ruc, const QString &periodo,
                     const QString &formulario, bool bHistorico, const QString &correl)
{
    QString sql = bHistorico ? QStringLiteral("SELECT i_valor FROM HDET") : QStringLiteral("SELECT i_valor FROM DET");
    sql += QStringLiteral(" WHERE DOC_ID_D=") + db::sqlQuote(ruc) + QStringLiteral(" AND TIP_DOC_D=6")
        + QStringLiteral(" AND PERIODO=") + db::sqlQuote(periodo) + QStringLiteral(" AND FORMULARIO=")
        + db::sqlQuote(formulario);
    // correl narrows only the HDET query; it is ignored when bHistorico is false.
    if (bHistorico)
        sql += QStringLiteral(" AND CORREL=") + db::sqlQuote(correl);
    sql += QStringLiteral(" AND CASILLA=") + db::sqlQuote(casilla);
    auto rs = gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot);
    if (rs->EOF_())
        return QStringLiteral("0");
    // Only the first matching row is read.
    return rs->field(QStringLiteral("i_valor")).toString();
}

} // namespace core
