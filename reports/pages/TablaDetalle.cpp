/*
 * Prints a table's vehicle register on landscape sheets and supplies shared helpers for the detail
 * and profit-distribution tables. ImprimeTablaDetalle builds its query in core::gsSQL from the
 * global RUC, period and form (plus correl for a sent declaration) and opens a snapshot. It walks
 * the rows with ImprimeLineaDetalle and starts a new sheet through abreHojaVehiculos and
 * ImprimeCabeceraDetalle when one fills. Each drawing call builds a HojaDeclaracion for the sheet
 * number it is given, and the last sheet used is stored in Estado().giHojaActual. DescTipoDoc also
 * writes core::gsSQL, replacing whatever query text was there.
 */
#include "reports/pages/TablaDetalle.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"

namespace reportes {

namespace {

// The padding character handed to RellenaCaracter for every column.
const QString kBlanco = QStringLiteral(" ");

// A vehicle sheet's start: the new sheet, the printer turned to landscape from
// here, the title in its frame (ending at y hasta).
void abreHojaVehiculos(HojaDeclaracion &h, const QString &titulo, int hasta)
{
    // The orientation tag follows NuevaHoja at once, so the reader turns this sheet to landscape;
    // the frame runs from (290,2160) to (15200,hasta), and the title sits at y 2260.
    h.NuevaHoja();
    ImprimeLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    h.Cuadro(290, 2160, 15200, hasta);
    h.Texto(4800, 2260, titulo, true, 13);
}

QString campo(const db::Recordset &rs, const char *nombre)
{
    return rs.field(QLatin1String(nombre)).toString();
}

} // namespace

void ImprimeTablaDetalle(const QString &tabla, const QString &titulo, int hoja)
{
    const int tamano = 7;
    int contador = 0;
    // Each value from the globals passes through sqlEscape before it is quoted; tip_doc_d is
    // fixed.
    const QString condicion = QStringLiteral(" WHERE tip_doc_d =6 ") + QStringLiteral(" AND doc_id_d='")
                              + db::sqlEscape(core::gsRuc) + QStringLiteral("' ") + QStringLiteral(" AND periodo ='")
                              + db::sqlEscape(core::gsPeriodo) + QStringLiteral("' ")
                              + QStringLiteral(" AND formulario ='") + db::sqlEscape(core::gsFormulario)
                              + QStringLiteral("' ");
    // A sent declaration reads the "H" copy of the table, further narrowed to core::gsCorrel.
    if (core::gbHistorico)
        core::gsSQL = QStringLiteral("Select * from H") + tabla + condicion + QStringLiteral(" AND correl ='")
                      + db::sqlEscape(core::gsCorrel) + QStringLiteral("' ");
    else
        core::gsSQL = QStringLiteral("SELECT * FROM ") + tabla + condicion;

    HojaDeclaracion h(hoja);
    // The first sheet and its title are drawn even when the query returns no rows; only the header
    // depends on rows.
    abreHojaVehiculos(h, titulo, 2530);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (!rs->EOF_()) {
        int y = 2530;
        h.Cuadro(290, 2530, 15200, 2800);
        ImprimeCabeceraDetalle(h.hoja(), y, tabla, tamano);
        // The header sits at 2530, and y is reset to 2600, so the first row prints at 2870 after
        // the += 270.
        y = 2600;
        for (; !rs->EOF_(); rs->MoveNext()) {
            y += 270;
            // contador counts rows on the current sheet, so the 24th row opens sheet hoja+1; there
            // the header goes at 2560, the row at 2830, and contador restarts at 1 for that row.
            if (++contador > 23) {
                h = HojaDeclaracion(h.hoja() + 1);
                abreHojaVehiculos(h, titulo, 2560);
                y = 2560;
                h.Cuadro(290, 2560, 15200, 2830);
                ImprimeCabeceraDetalle(h.hoja(), y, tabla, tamano);
                y += 270;
                contador = 1;
            }
            ImprimeLineaDetalle(h.hoja(), y, *rs, tabla, tamano);
        }
    }
    rs->Close();
    // Without an overflow this is still the starting sheet.
    Estado().giHojaActual = vb::CInt(h.hoja());
}

void ImprimeCabeceraDetalle(int hoja, int y, const QString &, int tamano)
{
    HojaDeclaracion h(hoja);
    h.Texto(300, y, QStringLiteral("Categoría"), true, tamano);
    h.Texto(4400, y, QStringLiteral("Placa"), true, tamano);
    h.Texto(7300, y, QStringLiteral("Marca"), true, tamano);
    h.Texto(10100, y, QStringLiteral("Año Adquisición"), true, tamano);
    h.Texto(13200, y, QStringLiteral("% de Depreciación"), true, tamano);
}

// Each text is padded to a fixed width (17, 20, 40 and 4), so the Courier columns line up; the
// percentage is formatted with two decimals and right-aligned in 15, so "12.5" prints "12.50".
void ImprimeLineaDetalle(int hoja, int y, const db::Recordset &rs, const QString &, int tamano)
{
    const auto &u = *core::goUtil;
    HojaDeclaracion h(hoja);
    h.Texto(300, y, u.RellenaCaracter(DescCategoriaVehic(campo(rs, "cod_categ")), 17, kBlanco), false, tamano);
    h.Texto(4400, y, u.RellenaCaracter(campo(rs, "des_placa"), 20, kBlanco), false, tamano);
    h.Texto(7300, y, u.RellenaCaracter(campo(rs, "des_marca"), 40, kBlanco), false, tamano);
    h.Texto(10100, y, u.RellenaCaracter(campo(rs, "anho_adquisic"), 4, kBlanco), false, tamano);
    h.Texto(13200, y, AlineaDerecha(vb::Format(campo(rs, "por_deprec"), QStringLiteral("###,##0.00")), 15), false,
            tamano);
}

QString DescCategoriaVehic(const QString &codigo)
{
    // For example "A3" gives "A3 : 1501 a 2000 cc"; "a3", " A3" or "A1" give an empty text.
    if (codigo == QLatin1String("A2"))
        return codigo + QStringLiteral(" : ") + QStringLiteral("1051 a 1500 cc");
    if (codigo == QLatin1String("A3"))
        return codigo + QStringLiteral(" : ") + QStringLiteral("1501 a 2000 cc");
    if (codigo == QLatin1String("A4"))
        return codigo + QStringLiteral(" : ") + QStringLiteral("más de 2000 cc");
    return QString();
}

QString DescTipoDoc(const QString &codigo)
{
    QString tipo;
    // The trimmed code is formatted with "00", so "1" becomes "01", matching the Codigo column
    // that the query formats the same way.
    const QString buscado = vb::Format(core::Trim(codigo), QStringLiteral("00"));
    // Reads list 044 rows whose Funcion has '1' at position 82, taking 11 characters from position
    // 32 as the short name.
    core::gsSQL = QStringLiteral(" SELECT format(trim(Par1.Argumento),'00') as Codigo, mid(Par1.Funcion,32,11) as TipoDoc ")
                  + QStringLiteral(" FROM Param as Par1 ")
                  + QStringLiteral(" WHERE Par1.Numero = '044' and mid(Funcion,") + QString::number(82)
                  + QStringLiteral(",1)='1' ");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // A linear scan that stops at the first matching code; without a match the name stays empty.
    for (; !rs->EOF_(); rs->MoveNext()) {
        if (rs->field(QStringLiteral("Codigo")).toString() == buscado) {
            tipo = core::Trim(rs->field(QStringLiteral("TipoDoc")).toString());
            break;
        }
    }
    rs->Close();
    // The untrimmed code is compared here, and these two cases override any name found in the
    // list.
    if (codigo == QLatin1String("99"))
        tipo = QStringLiteral("CONSOLIDADO");
    else if (codigo == QLatin1String("0"))
        tipo = QStringLiteral("OTROS");
    return tipo;
}

void ImprimeCabeceraDistUtil(int xCuadro, int xLinea, int tamano, int hoja)
{
    HojaDeclaracion h(hoja);
    const auto texto = [&](int x, int y, const char *t) { h.Texto(x, y, QString::fromUtf8(t), false, tamano); };
    texto(250, xLinea - 270, "DISTRIBUCION DE UTILIDADES");
    // Seven frames, all from x 200 and 540 tall, with right edges from 1250 to 11200; drawn on top
    // of each other they form the column dividers.
    for (int derecha : {11200, 1250, 3000, 5350, 6500, 8200, 10100})
        h.Cuadro(200, xCuadro, derecha, xCuadro + 540);
    // Headers use two lines, at xLinea and xLinea+270; the title is one line (270) above.
    texto(500, xLinea, "Tipo");
    texto(250, xLinea + 270, "Documento");
    texto(1350, xLinea, "Nro. Documento");
    texto(3100, xLinea, "Nombre o Razon Social");
    texto(5400, xLinea, "  Fecha");
    texto(5450, xLinea + 270, " Acuerdo ");
    texto(6600, xLinea, "Base Imponible");
    texto(8300, xLinea, "  Retención del");
    texto(8300, xLinea + 270, "      4.1 %");
    texto(10150, xLinea, "Fecha Pago");
    texto(10200, xLinea + 270, "Retención");
}

} // namespace reportes
