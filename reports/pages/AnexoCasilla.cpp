// The listings of the counterparts behind boxes 301, 303, 304, 335 and 337,
// 50 rows a sheet.
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/TablaDetalle.h"

namespace reportes {

namespace {

QString consulta(const QString &cabeza, int casilla)
{
    // Filters by the trimmed RUC, and VAL(CASILLA) compares the box column as a number.
    return cabeza + TablaDeclaracion(QStringLiteral("F971CASEF")) + FiltroDeclaracion(true)
           + QStringLiteral(" AND VAL(CASILLA) = ") + QString::number(casilla);
}

QString campo(const db::Recordset &rs, const char *nombre)
{
    return rs.field(QLatin1String(nombre)).toString();
}

} // namespace

int CuentaHojasAnexo(int casilla)
{
    core::gsSQL = consulta(QStringLiteral("SELECT count(*) as NumReg FROM "), casilla);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // A query returning no row counts as 0 records.
    const qint16 n = rs->EOF_() ? 0 : vb::CInt(rs->field(QStringLiteral("NumReg")).toDouble());
    rs->Close();
    // Rounds up at 50 rows a sheet: 120 rows give 2 + 1 = 3 sheets, and 0 rows give 0.
    return n / 50 + (n % 50 ? 1 : 0);
}

void ImprimeCabeceraAnexo(int xCuadro, int xLinea, int tamano, int hoja, int casilla)
{
    HojaDeclaracion h(hoja);
    h.Texto(250, xLinea - 270, QStringLiteral("Anexo Casilla ") + vb::Str(casilla), false, tamano);
    // The outer frame spans 200 to 11200; the others close the columns at 2300, 4700 and 8800. All
    // are 540 tall from xCuadro.
    for (int derecha : {11200, 2300, 4700, 8800})
        h.Cuadro(200, xCuadro, derecha, xCuadro + 540);
    h.Texto(250, xLinea, QStringLiteral("Tipo de documento"), false, tamano);
    h.Texto(2500, xLinea, QStringLiteral("Número de documento"), false, tamano);
    h.Texto(4800, xLinea, QStringLiteral("Nombre o Razón Social"), false, tamano);
    h.Texto(9100, xLinea, QStringLiteral("Saldo al 31/12/2004"), false, tamano);
}

void ImprimeAnexoCasilla(int casilla)
{
    const auto &u = *core::goUtil;
    HojaDeclaracion h(0);
    // Each sheet replaces h, starts a new sheet, draws the header on it, then steps 270 below the
    // header before the first row.
    const auto abre = [&](int hoja) {
        h = HojaDeclaracion(hoja);
        h.NuevaHoja();
        ImprimeCabeceraAnexo(h.xCuadro(), h.xLinea(), 8, h.hoja(), casilla);
        h.avanza(270);
    };
    // The listing starts on the sheet after the last one written.
    abre(Estado().giHojaActual + 1);
    // In the order the rows were entered.
    core::gsSQL = consulta(QStringLiteral("SELECT * FROM "), casilla) + QStringLiteral(" ORDER BY rowid");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // contador counts the rows on the current sheet; the 51st row opens the next sheet and becomes
    // row 1 there.
    for (int contador = 1; !rs->EOF_(); rs->MoveNext(), ++contador) {
        if (contador > 50) {
            abre(h.hoja() + 1);
            contador = 1;
        }
        h.avanza(270);
        // For tipo_des "1" the name is built from both surnames and the given names, cut to 30
        // characters; otherwise the company name is used.
        const QString nombre = core::Trim(campo(*rs, "tipo_des")) == QLatin1String("1")
                                   ? vb::Left(campo(*rs, "des_apellido_p") + u' ' + campo(*rs, "des_apellido_m") + u' '
                                                  + campo(*rs, "des_nombres"),
                                              30)
                                   : campo(*rs, "des_razon");
        h.Texto(250, u.RellenaTexto(DescTipoDoc(campo(*rs, "tipo_doc")), 12));
        h.Texto(2500, u.RellenaTexto(campo(*rs, "nro_doc"), 15));
        h.Texto(4800, u.RellenaTexto(nombre, 30));
        h.Texto(9400, u.AlineaNumero(vb::Format(campo(*rs, "saldo"), QStringLiteral("###,###,###,###")), 15));
    }
    rs->Close();
    // Leaves the last sheet used in giHojaActual so the next listing or sheet follows it.
    Estado().giHojaActual = vb::CInt(h.hoja());
}

} // namespace reportes
