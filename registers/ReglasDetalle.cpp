/*
 * Lookups and builders shared by the detail dialogs and the imports. The PARAM lookups scan rows
 * ordered by date and keep a value according to gsPeriodo. The declaration helpers give the key
 * every detail row carries: AgregaFilaDeclaracion writes it on a new row and FiltroDeclaracion
 * selects it, returning a WHERE clause that callers extend with " AND …".
 */
#include "registers/ReglasDetalle.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"

namespace registros {

vb::Currency BuscaTasaRetencion()
{
    vb::Currency tasa;
    core::gsSQL = QStringLiteral("SELECT MID(ARGUMENTO,1,8) AS PER, mid(FUNCION,2,6) AS IGV")
                  + QStringLiteral(" FROM PARAM ") + QStringLiteral("WHERE numero='916' AND")
                  + QStringLiteral(" MID(ARGUMENTO,1,4)<= '") + db::sqlEscape(core::gsPeriodo) + QStringLiteral("' ")
                  + QStringLiteral(" order by MID(ARGUMENTO,1,8)");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (rs->EOF_()) {
        rs->Close();
        return tasa;
    }
    // An eight-character date of the period's own year compares above the four-character
    // period: the loop stops at the first such row, keeping the rate before it.
    const QString primera = core::Trim(rs->field(QStringLiteral("PER")).toString());
    double candidata = vb::Val(core::Trim(rs->field(QStringLiteral("IGV")).toString()));
    // Example with gsPeriodo "2005" and rows "20030801" (rate a) then "20050101" (rate b):
    // "20050101" > "2005" and "20030801" <= "2005", so the loop breaks and a is returned.
    for (rs->MoveNext(); !rs->EOF_(); rs->MoveNext()) {
        const QString fecha = core::Trim(rs->field(QStringLiteral("PER")).toString());
        if (core::gsPeriodo < fecha && primera <= core::gsPeriodo)
            break;
        candidata = vb::Val(core::Trim(rs->field(QStringLiteral("IGV")).toString()));
    }
    rs->Close();
    return vb::CCur(candidata);
}

QString CargaUIT()
{
    core::gsSQL = QStringLiteral("SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT")
                  + QStringLiteral(" FROM PARAM ") + QStringLiteral("WHERE numero='404' AND")
                  + QStringLiteral(" MID(ARGUMENTO,1,4)<= '") + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'")
                  + QStringLiteral(" order by MID(ARGUMENTO,1,4)");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    QString uit;
    // Every row overwrites the previous one, so the value of the last row in year order wins. Val
    // then CStr give it as plain number text.
    for (; !rs->EOF_(); rs->MoveNext())
        uit = vb::CStr(vb::Val(rs->field(QStringLiteral("UIT")).toString()));
    rs->Close();
    return uit;
}

void AgregaFilaDeclaracion(db::Recordset &rs, const QString &ruc)
{
    // The caller sets the remaining columns and calls Update. AddNew alone stores nothing.
    rs.AddNew();
    rs.setField(QStringLiteral("TIP_DOC_D"), 6);
    rs.setField(QStringLiteral("DOC_ID_D"), ruc);
    rs.setField(QStringLiteral("PERIODO"), core::gsPeriodo);
    rs.setField(QStringLiteral("FORMULARIO"), core::gsFormulario);
    rs.setField(QStringLiteral("SEMANA"), 0);
}

QString FiltroDeclaracion(const QString &ruc)
{
    return QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D='") + db::sqlEscape(ruc) + QStringLiteral("'")
           + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'")
           + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
}

int TeclaMayuscula(int tecla)
{
    // Keys outside 32..255, such as control keys, pass through unchanged.
    if (tecla < 32 || tecla > 255)
        return tecla;
    return vb::Asc(vb::Chr(tecla).toUpper());
}

QString NombreCompleto(const QString &apellidoPaterno, const QString &apellidoMaterno, const QString &nombres)
{
    // Example: "PEREZ", "DIAZ", "ANA" gives "PEREZ DIAZ, ANA". The 60-character cut applies to the
    // joined text, so the given names are the part that gets cut first.
    return vb::Left(apellidoPaterno + QLatin1Char(' ') + apellidoMaterno + QStringLiteral(", ") + nombres, 60);
}

} // namespace registros
