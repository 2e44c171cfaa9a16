/*
 * Loads the printed declaration's box values into the shared EstadoReporte before its sheets are
 * printed. pConsulta clears every value through limpia, then reads a sent declaration's order
 * number from HCAB. It then walks the detail rows in box order, storing each value in the array,
 * in the named field valorNombrado gives, and in a partner's joined name through nombreSocio. The
 * ORDER BY Casilla is what puts box n + 1 after box n in a joined name.
 */
#include "reports/files/ValoresCasilla.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"

namespace reportes {

namespace {

// The box whose value is also kept under a name.
QString *valorNombrado(EstadoReporte &e, int casilla)
{
    switch (casilla) {
    case 28: return &e.gsTelefono;
    case 5: return &e.gsNOrdenR;
    case 802: return &e.gsCasilla802;
    case 803: return &e.gsCasilla803;
    case 804: return &e.gsCasilla804;
    case 807: return &e.gsCasilla807;
    case 809: return &e.gsCasilla809;
    case 810: return &e.gsCasilla810;
    case 811: return &e.gsCasilla811;
    case 814: return &e.gsCasilla814;
    case 815: return &e.gsCasilla815;
    case 821: return &e.gsCasilla821;
    case 860: return &e.gsCasilla860;
    case 878: return &e.gsCasilla878;
    default: return nullptr;
    }
}

// The joined name of the pair that box n opens (510, 512, …, 518).
QString *nombreSocio(EstadoReporte &e, int primera)
{
    // Only the even boxes 510 to 518 open a pair; the odd box after each is found as n - 1.
    switch (primera) {
    case 510: return &e.gsCasilla510;
    case 512: return &e.gsCasilla512;
    case 514: return &e.gsCasilla514;
    case 516: return &e.gsCasilla516;
    case 518: return &e.gsCasilla518;
    default: return nullptr;
    }
}

void limpia(EstadoReporte &e)
{
    for (QString &v : e.gaValCasilla)
        v.clear();
    for (QString *v : {&e.gsTelefono, &e.gsNOrdenR, &e.gsCasilla802, &e.gsCasilla803, &e.gsCasilla804, &e.gsCasilla807,
                       &e.gsCasilla809, &e.gsCasilla810, &e.gsCasilla811, &e.gsCasilla814, &e.gsCasilla815,
                       &e.gsCasilla821, &e.gsCasilla860, &e.gsCasilla878, &e.gsNroOrden, &e.gsCodBanco,
                       &e.gsNroCheque})
        v->clear();
    // Each pair goes back to one blank, the value it keeps when neither of its boxes has a row.
    for (int n = 510; n <= 518; n += 2)
        *nombreSocio(e, n) = QStringLiteral(" ");
}

// The box number of a row; 0 for a text that names no box of the array.
int numeroCasilla(const QString &casilla)
{
    // vb::Val reads the leading number of the text, so a text that starts with no digits gives 0
    // and is left out.
    const double n = vb::Val(casilla);
    if (!(n > 0 && n < 900))
        return 0;
    // CInt rounds, so the range is checked again: 899.7 rounds to 900 and is left out.
    const int i = vb::CInt(n);
    return i >= 1 && i <= 899 ? i : 0;
}

} // namespace

void pConsulta()
{
    EstadoReporte &e = Estado();
    limpia(e);
    const QString ruc = db::sqlEscape(core::gsRuc);
    const QString periodo = db::sqlEscape(core::gsPeriodo);
    const QString formulario = db::sqlEscape(core::gsFormulario);
    const QString correl = db::sqlEscape(core::gsCorrel);
    const bool enviada = core::gbHistorico;

    if (enviada) {
        core::gsSQL = QStringLiteral("Select * from HCAB") + QStringLiteral(" where TIP_DOC_D=6 and DOC_ID_D ='") + ruc
                      + QStringLiteral("'") + QStringLiteral(" and PERIODO ='") + periodo + QStringLiteral("'")
                      + QStringLiteral(" and FORMULARIO = '") + formulario + QStringLiteral("'")
                      + QStringLiteral(" AND CORREL ='") + correl + QStringLiteral("' ");
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        // Without a HCAB row gsNroOrden stays empty, as limpia left it.
        if (!rs->EOF_())
            e.gsNroOrden = rs->field(QStringLiteral("norden")).toString();
        rs->Close();
    }

    // For a sent declaration this reads "SELECT * FROM HDET WHERE ..." with the correlative filter
    // added.
    core::gsSQL = QStringLiteral("SELECT * FROM ") + TablaDeclaracion(QStringLiteral("DET")) + FiltroDeclaracion()
                  + QStringLiteral(" ORDER BY Casilla");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int n = numeroCasilla(rs->field(QStringLiteral("Casilla")).toString());
        if (n == 0)
            continue;
        const QString v = rs->field(QStringLiteral("I_VALOR")).toString();
        // A second row for the same box overwrites the first.
        e.gaValCasilla[n] = v;
        if (QString *nombrado = valorNombrado(e, n))
            *nombrado = v;
        // Example: box 510 "AB" replaces the blank with "AB", then box 511 "CD" appends to give
        // "ABCD" with no separator. When box 511 alone has a row, the result is " CD".
        if (QString *par = nombreSocio(e, n))
            *par = v;
        else if (QString *par = nombreSocio(e, n - 1))
            *par += v;
    }
    rs->Close();
}

} // namespace reportes
