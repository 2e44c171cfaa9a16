// Sheets 4 on: partners, partner types, non-domiciled beneficiaries with their
// totals, the profit distribution and the vehicles.
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"
#include "reports/pages/TablaDetalle.h"

#include <array>

namespace reportes {

namespace {

// What an empty date prints as, from a box as well as from a column.
const QString kBlanco = QStringLiteral(" ");
// Thousands grouping with no decimals and no negative section; used for the beneficiaries' amounts
// and the distribution base.
const QString kMonto = QStringLiteral("###,###,###,###");

const Utilitarios &util()
{
    return *core::goUtil;
}

QString texto(const char *t)
{
    // Labels in this file carry accents, so the literals are decoded as UTF-8.
    return QString::fromUtf8(t);
}

QString campo(const db::Recordset &rs, const char *nombre)
{
    // Every column is read as text; callers format it or compute with it through vb::Format and
    // vb::Val.
    return rs.field(QLatin1String(nombre)).toString();
}

// The partners' names, first to fifth: the form keeps them from boxes 518-519 down to 510-511.
std::array<QString, 5> nombresSocios()
{
    const EstadoReporte &e = Estado();
    return {e.gsCasilla518, e.gsCasilla516, e.gsCasilla514, e.gsCasilla512, e.gsCasilla510};
}

// A box's number as a list's key: "06" is 6, an empty box 0. A text too large
// for a number keys nothing, so it is kept as it is.
QString numeroPlano(const QString &valor)
{
    try {
        return vb::CStr(vb::Val(valor));
    } catch (const vb::RuntimeError &e) {
        // Any runtime error other than 6 propagates.
        if (e.number() != 6)
            throw;
        return valor;
    }
}

// A yyyymmdd box as dd/mm/yyyy, sliced as it stands; one blank when empty.
QString fechaCasilla(const QString &v)
{
    if (v.isEmpty())
        return kBlanco;
    // Mid is 1-based, so characters 7-8, 5-6 and 1-4 give the day, month and year.
    return vb::Right(v, 2) + u'/' + vb::Mid(v, 5, 2) + u'/' + vb::Left(v, 4);
}

// A date column as dd/mm/yyyy; one blank for a Null or unreadable one.
QString fechaCampo(const db::Recordset &rs, const char *nombre)
{
    const db::Variant v = rs.field(QLatin1String(nombre));
    const QString f = v.isNull() ? QString() : vb::Format(v.toDateTime(), QStringLiteral("dd/mm/yyyy"));
    return f.isEmpty() ? kBlanco : f;
}

// One cell of a partner row: its box number, then the text, each in its frame.
void celdaSocio(HojaDeclaracion &h, int casilla, int xCasilla, int x1, int xTexto, int x2, const QString &valor)
{
    // The box-number frame is 400 wide from x1 and the text frame runs from there to x2. With x1
    // 150 and x2 1350 these are 150-550 and 550-1350.
    h.Texto(xCasilla, NumeroCasilla(casilla));
    h.Cuadro(x1, x1 + 400);
    h.Texto(xTexto, valor);
    h.Cuadro(x1 + 400, x2);
}

// A partner row's start, alike in both tables: its type box and the name.
void socio(HojaDeclaracion &h, int r, const QString &nombre)
{
    // Boxes 240 to 244 hold the five partners' types, right-aligned in 3. The name is cut to 34
    // characters to fit its frame from 1350 to 5100.
    celdaSocio(h, 240 + r, 200, 150, 600, 1350, util().AlineaNumero(Estado().gaValCasilla[240 + r], 3));
    h.Texto(1400, vb::Left(nombre, 34));
    h.Cuadro(1350, 5100);
}

void socios(HojaDeclaracion &h)
{
    const auto &v = Estado().gaValCasilla;
    const auto nombres = nombresSocios();
    // The header is drawn at absolute positions; the first table's head spans 570 to 1380.
    h.Texto(300, 350, texto("INFORMACION DE LOS PRINCIPALES SOCIOS, ASOCIADOS, PARTICIPACIONISTAS Y OTROS"), true);
    h.Cuadro(150, 300, 11000, 570);

    h.Texto(200, 620, texto("Tipo de"));
    h.Texto(200, 890, texto("Socio"));
    h.Cuadro(150, 570, 11000, 1380);
    h.Texto(2000, 620, texto("Apellidos y Nombres,"));
    h.Texto(1700, 890, texto("denominación o razón social"));
    h.Texto(6100, 620, texto("Documento de Identidad"));
    h.Texto(9700, 620, texto("Fecha de"));
    h.Texto(9600, 890, texto("Nacimiento"));
    h.Cuadro(1350, 570, 5100, 1380);
    h.Cuadro(5100, 570, 9350, 1110);
    h.Cuadro(9350, 570, 11000, 1380);
    h.Texto(6000, 1160, texto("Tipo"));
    h.Cuadro(5100, 1110, 7400, 1380);
    h.Texto(7900, 1160, texto("Número"));
    h.Cuadro(7400, 1110, 9350, 1380);

    // Reassignment keeps the sheet number and moves both cursors to the first partner row, just
    // under the head's bottom edge at 1380.
    h = HojaDeclaracion(h.hoja(), 1430, 1380);
    for (int r = 0; r < 5; ++r) {
        socio(h, r, nombres[r]);
        // For partner r, box 245+r is the document type shown through list 044, with numeroPlano
        // keying "06" as "6". Box 250+r is the document number and 255+r the yyyymmdd date.
        celdaSocio(h, 245 + r, 5150, 5100, 5550, 7400,
                   core::DescParam(QStringLiteral("044"), numeroPlano(v[245 + r]), 12, 32));
        celdaSocio(h, 250 + r, 7450, 7400, 7900, 9350, util().AlineaNumero(v[250 + r], 12));
        celdaSocio(h, 255 + r, 9400, 9350, 9800, 11000, util().AlineaNumero(fechaCasilla(v[255 + r]), 10));
        // Five rows from 1380 end at 2730, where the second table's head begins.
        h.avanza(270);
    }

    h.Texto(200, 2780, texto("Tipo de"));
    h.Texto(200, 3050, texto("Socio"));
    h.Cuadro(150, 2730, 1350, 3540);
    h.Texto(2000, 2780, texto("Apellidos y Nombres,"));
    h.Texto(1700, 3050, texto("denominación o razón social"));
    h.Texto(5550, 2780, texto("Pais de Residencia"));
    h.Cuadro(5100, 2730, 8150, 3540);
    h.Texto(8350, 2780, texto("% Partic."));
    h.Texto(8350, 3050, texto("sobre"));
    h.Texto(8350, 3320, texto("capital"));
    h.Texto(9550, 2780, texto("Fecha en que"));
    h.Texto(9450, 3050, texto("se constituye"));
    h.Texto(9650, 3320, texto("como socio"));
    h.Cuadro(1350, 2730, 5100, 3540);
    h.Cuadro(8150, 2730, 9350, 3540);
    h.Cuadro(9350, 2730, 11000, 3540);

    // Rows start under the second head's edge at 3540; five of them end at 4890, where
    // tiposDeSocio restarts the cursors.
    h = HojaDeclaracion(h.hoja(), 3590, 3540);
    for (int r = 0; r < 5; ++r) {
        socio(h, r, nombres[r]);
        // Boxes 260-264 are countries shown through list 976, 265-269 the capital percentage and
        // 270-274 the date of joining.
        celdaSocio(h, 260 + r, 5150, 5100, 5550, 8150,
                   util().RellenaTexto(core::DescParam(QStringLiteral("976"), v[260 + r], 20, 1), 20));
        celdaSocio(h, 265 + r, 8200, 8150, 8600, 9350, util().AlineaNumero(v[265 + r], 3));
        celdaSocio(h, 270 + r, 9400, 9350, 9800, 11000, util().AlineaNumero(fechaCasilla(v[270 + r]), 10));
        h.avanza(270);
    }
}

// The partner types of list 978, in the order the database gives them.
void tiposDeSocio(HojaDeclaracion &h)
{
    // Restarts at 4890, the bottom edge of the second partner table.
    h = HojaDeclaracion(h.hoja(), 4940, 4890);
    h.Texto(300, texto("TIPO DE SOCIOS"));
    h.Cuadro(150, 11000);
    h.avanza(270);
    // Only the first 2 characters of ARGUMENTO and the first 36 of FUNCION are read.
    core::gsSQL = QStringLiteral("SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip ")
                  + QStringLiteral("FROM PARAM ") + QStringLiteral("WHERE NUMERO='978'");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // Each type is one unframed line at x 500, so where the next header starts depends on how many
    // rows the list holds.
    for (; !rs->EOF_(); rs->MoveNext()) {
        h.Texto(500, campo(*rs, "codigo") + QStringLiteral("  ") + campo(*rs, "descrip"));
        h.avanza(270);
    }
    rs->Close();
}

void cabeceraNoDomiciliados(HojaDeclaracion &h)
{
    // Frames sit 50 above text, as in the row helpers, so F is this header's frame top.
    const int T = h.xLinea(), F = T - 50;
    h.Texto(300, T, texto("GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE"), true);
    h.Cuadro(150, F, 11000, F + 270);
    h.Texto(700, T + 270, texto("Beneficiario"));
    h.Cuadro(150, F + 270, 3350, F + 810);
    h.Texto(6500, T + 270, texto("Domicilio"));
    h.Cuadro(3350, F + 270, 11000, F + 810);
    h.Cuadro(3350, F + 540, 11000, F + 810);
    h.Cuadro(3350, F + 540, 6500, F + 810);
    h.Texto(4400, T + 540, texto("Pais"));
    h.Texto(8100, T + 540, texto("Dirección"));
    h.Cuadro(1500, F + 810, 9300, F + 1350);
    h.Texto(1900, T + 810, texto("Identificación Tributaria"));
    h.Cuadro(1500, F + 810, 5000, F + 1350);
    h.Texto(5500, T + 810, texto("Gastos y/o costo Anual (solo"));
    h.Texto(6200, T + 1080, texto("mayores a 3 UIT)"));
    h.Texto(9450, T + 1080, texto("Monto Retenido"));
    h.Cuadro(1500, F + 1350, 9300, F + 1890);
    h.Cuadro(1500, F + 1350, 3000, F + 1890);
    h.Texto(2000, T + 1350, texto("Tipo"));
    h.Texto(1750, T + 1620, texto("Documento"));
    h.Texto(3350, T + 1350, texto("Nro. Documento"));
    h.Cuadro(1500, F + 1350, 5000, F + 1890);
    h.Cuadro(1500, F + 1350, 7200, F + 1890);
    h.Texto(5450, T + 1350, texto("No Sujeto a"));
    h.Texto(5450, T + 1620, texto("Retención S/."));
    h.Texto(7700, T + 1350, texto("Sujeto a"));
    h.Texto(7700, T + 1620, texto("Retención"));
    h.Cuadro(9300, F + 810, 11000, F + 1890);
    // 1620 leaves the cursor on the header's last line. Each record's first avanza(270) then puts
    // its row at T + 1890, under the header's bottom frame edge at F + 1890.
    h.avanza(1620);
}

// The rows ordered by beneficiary, 13 on this sheet and 24 on each further
// one, then the totals on the sheet of the last row.
void noDomiciliados(HojaDeclaracion &h)
{
    const auto &u = util();
    // One running sum per amount column, in the order of montos and xMontos.
    double totales[3] = {0, 0, 0};
    const char *montos[3] = {"No_retencion", "retencion", "mto_retenido"};
    const int xMontos[3] = {5300, 7300, 9100};
    core::gsSQL = QStringLiteral("SELECT * FROM ") + TablaDeclaracion(QStringLiteral("F971NODOMIC"))
                  + FiltroDeclaracion() + QStringLiteral(" ORDER BY BENEFICIARIO");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (int k = 1; !rs->EOF_(); rs->MoveNext(), ++k) {
        // Records 1-13 fill this sheet. Record 14 opens a new one, and so do 38, 62 and every 24th
        // after that; for 38, (38 - 14) % 24 == 0.
        if (k == 14 || (k > 14 && (k - 14) % 24 == 0)) {
            // The new sheet starts at the default 350/300, and no header is repeated on it.
            h = HojaDeclaracion(h.hoja() + 1);
            h.NuevaHoja();
        }
        // Each record takes two lines, 540 in all: name, country and address first, then the
        // documents and amounts.
        h.avanza(270);
        const QString pais = core::DescParam(QStringLiteral("976"), campo(*rs, "cod_pais"), 27, 1);
        h.Texto(250, u.RellenaTexto(campo(*rs, "beneficiario"), 25));
        h.Texto(3400, u.RellenaTexto(pais, 25));
        h.Texto(6700, u.RellenaTexto(campo(*rs, "direccion"), 30));
        h.avanza(270);
        h.Texto(1500, u.RellenaTexto(campo(*rs, "Tipo_doc"), 15));
        h.Texto(3200, u.RellenaTexto(campo(*rs, "nro_doc"), 15));
        for (int i = 0; i < 3; ++i) {
            const QString monto = campo(*rs, montos[i]);
            h.Texto(xMontos[i], u.AlineaNumero(vb::Format(monto, kMonto), 15));
            // A text that is no amount adds nothing.
            totales[i] += vb::Val(vb::Format(monto, QStringLiteral("##############0")));
        }
    }
    rs->Close();
    // One blank line, then the totals, on whichever sheet the last record landed. With no records
    // the totals print as 0 under the header.
    h.avanza(540);
    h.Texto(300, texto("TOTALES:"));
    for (int i = 0; i < 3; ++i)
        h.Texto(xMontos[i], u.AlineaNumero(vb::Format(totales[i], QStringLiteral("###,###,###,##0")), 15));
}

// 50 rows a sheet under the table's header, the first at y 890.
void distribucion(HojaDeclaracion &h)
{
    const auto &u = util();
    // Each call opens the next sheet, prints the distribution header at that sheet's default start
    // and moves down one row.
    const auto abre = [&h] {
        h = HojaDeclaracion(h.hoja() + 1);
        h.NuevaHoja();
        ImprimeCabeceraDistUtil(h.xCuadro(), h.xLinea(), 8, h.hoja());
        h.avanza(270);
    };
    abre();
    core::gsSQL = QStringLiteral("SELECT * FROM ") + TablaDeclaracion(QStringLiteral("F971REDUIT")) + FiltroDeclaracion();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (int contador = 1; !rs->EOF_(); rs->MoveNext(), ++contador) {
        // The 51st record on a sheet opens the next one and resets the count to 1, which gives 50
        // records per sheet.
        if (contador > 50) {
            abre();
            contador = 1;
        }
        h.avanza(270);
        // Type 1, after trimming, gets both surnames and the given names joined by blanks; any
        // other type gets the company name.
        const QString nombre =
            core::Trim(campo(*rs, "tipo_des")) == QLatin1String("1")
                ? campo(*rs, "des_apellido_p") + kBlanco + campo(*rs, "des_apellido_m") + kBlanco + campo(*rs, "des_nombres")
                : campo(*rs, "des_razon");
        h.Texto(190, u.RellenaTexto(DescTipoDoc(campo(*rs, "tipo_doc")), 12));
        h.Texto(1400, u.RellenaTexto(campo(*rs, "nro_doc"), 15));
        // Cut and padded to 23 so that the date column at 5300 stays aligned.
        h.Texto(3000, u.RellenaTexto(vb::Left(nombre, 23), 23));
        h.Texto(5300, u.AlineaNumero(fechaCampo(*rs, "fec_dist_div"), 11));
        h.Texto(6600, u.AlineaNumero(vb::Format(campo(*rs, "mto_imp_base"), kMonto), 15));
        // This amount allows two decimals, unlike the base, which is why its width is 18.
        h.Texto(8200, u.AlineaNumero(vb::Format(campo(*rs, "mto_retenc"), QStringLiteral("###,###,###,###.##")), 18));
        h.Texto(10050, u.AlineaNumero(fechaCampo(*rs, "fec_pago"), 11));
    }
    rs->Close();
}

} // namespace

void pHoja5()
{
    EstadoReporte &e = Estado();
    // Sheet 4. Later sheets are numbered from h.hoja(), which noDomiciliados and distribucion move
    // forward as they open sheets.
    HojaDeclaracion h(4);
    h.NuevaHoja();
    socios(h);
    tiposDeSocio(h);
    cabeceraNoDomiciliados(h);
    noDomiciliados(h);
    // Distribution and vehicles each start on a new sheet after the last one used.
    if (e.gbHayDistUtil)
        distribucion(h);
    if (e.gbHayVehiculos) {
        ImprimeTablaDetalle(QStringLiteral("F971VEHIC"), QStringLiteral("DECLARACION DE IDENTIFICACION DE VEHICULOS"),
                            h.hoja() + 1);
        // Returns before the sheet number below is stored.
        return;
    }
    // Stores the last sheet number written in the report state.
    e.giHojaActual = vb::CInt(h.hoja());
}

} // namespace reportes
