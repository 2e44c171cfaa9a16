/*
 * Looks up the UIT in the PARAM rows numbered 404 and leaves it as text in a Uit member, querying
 * the database on every call.
 */
#include "declaration/calc/Uit.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

QString BuscaUIT(const QString &anio)
{
    // Ordered by the whole date, so of two rows of one year the later one counts.
    core::gsSQL = QStringLiteral("SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT")
                  + QStringLiteral(" FROM PARAM ") + QStringLiteral("WHERE numero='404' AND")
                  + QStringLiteral(" MID(ARGUMENTO,1,4)<= '") + db::sqlEscape(anio) + QStringLiteral("'")
                  + QStringLiteral(" order by ARGUMENTO");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    QString valor;
    // Only the last row read counts; Trim, Val and CStr turn e.g. " 3200.00 " into "3200", and
    // with no row valor stays empty.
    for (; !rs->EOF_(); rs->MoveNext())
        valor = vb::CStr(vb::Val(core::Trim(rs->field(QStringLiteral("UIT")).toString())));
    rs->Close();
    return valor;
}

void Uit::CargaUIT()
{
    // sUIT reads "0" while BuscaUIT runs, and stays "0" if it raises.
    sUIT = QStringLiteral("0");
    sUIT = BuscaUIT(core::gsPeriodo);
}

void Uit::CargaUITEjercicio(const QString &anio)
{
    sUITEjercicio = QStringLiteral("0");
    sUITEjercicio = BuscaUIT(anio);
}

} // namespace declaracion
