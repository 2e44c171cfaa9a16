// The asset-movement annexes: boxes 317 and 328 at historic values, 417 and
// 428 at adjusted values, each nine classes always, one row of each class read.
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/HojaDeclaracion.h"

#include <QHash>
#include <array>
#include <cmath>
#include <vector>

namespace reportes {

namespace {

// A heading's write: a text at (a, b), or a frame from (a, b) to (c, d).
struct Escritura {
    // A null texto marks a frame; a text leaves c and d at 0 and they are ignored.
    const char *texto; // nullptr for a frame
    int a, b, c = 0, d = 0;
};

Escritura T(int x, int y, const char *texto)
{
    return {texto, x, y};
}

// Takes both x values before both y values but stores them as the corners (x1, y1) and (x2, y2);
// e.g. C(300, 2050, 1110, 2190) frames from (300, 1110) to (2050, 2190).
Escritura C(int x1, int x2, int y1, int y2)
{
    return {nullptr, x1, y1, x2, y2};
}

void escribe(HojaDeclaracion &h, const std::vector<Escritura> &escrituras)
{
    // Writes in vector order, so a later text or frame is drawn over an earlier one.
    for (const Escritura &e : escrituras) {
        if (e.texto)
            h.Texto(e.a, e.b, QString::fromUtf8(e.texto));
        else
            h.Cuadro(e.a, e.b, e.c, e.d);
    }
}

// Monto and Porcentaje cells are drawn alike; the two-decimal form of "Deprec" is chosen in
// leeClases by column name, not by this type.
enum class Celda { Monto, Porcentaje, Retiro };

struct Columna {
    // Both the column read from the row and the key of the cell text in Clases::textos.
    const char *nombre;
    int x;
    Celda tipo = Celda::Monto;
};

// One class's row in the block: its label lines from arriba, its frames from
// arriba to abajo and its cells on the last line; offsets from the block's
// first label line.
struct FilaClase {
    // Label lines sit 270 apart; two-line rows are 540 high and the three-line machinery row 810.
    std::vector<const char *> etiquetas;
    int arriba, abajo;
};

// Classes in CLASEACT order 1 to 9; offsets run on without gaps from 0 to 5130, the offset
// filaTotal uses for the total row.
const std::array<FilaClase, 9> &filasClase()
{
    static const std::array<FilaClase, 9> f = {{
        {{"Terrenos"}, 0, 540},
        {{"Edificios y", "otras construc."}, 540, 1080},
        {{"Maquinaria,", "Equipo y otras", "unid. de explot."}, 1080, 1890},
        {{"Unidades de", "Transporte"}, 1890, 2430},
        {{"Muebles y", "Enseres"}, 2430, 2970},
        {{"Equipos Diversos"}, 2970, 3510},
        {{"Unidades de", "Reemplazo"}, 3510, 4050},
        {{"Unidades", "por recibir"}, 4050, 4590},
        {{"Trabajos", "en curso"}, 4590, 5130},
    }};
    return f;
}

// The display texts of one box's nine classes and the sum of their final balances.
struct Clases {
    // A class without a row keeps an empty hash, so its cells read as empty text.
    std::array<QHash<QString, QString>, 9> textos;
    double total = 0;
};

Clases leeClases(const QString &casilla, const std::vector<const char *> &columnas)
{
    // 317 and 417 read the movement table; any other box, such as 328 or 428, reads the other one.
    const bool movimiento = casilla == QLatin1String("317") || casilla == QLatin1String("417");
    const QString tabla =
        TablaDeclaracion(movimiento ? QStringLiteral("F971MOV_IME") : QStringLiteral("F971MOVDA_IME"));
    Clases c;
    for (int clase = 1; clase <= 9; ++clase) {
        core::gsSQL = QStringLiteral("SELECT * FROM ") + tabla + FiltroDeclaracion() + QStringLiteral(" AND CASILLA='")
                      + casilla + QStringLiteral("' ") + QStringLiteral(" AND CLASEACT='") + QString::number(clase)
                      + QStringLiteral("'");
        // One query per class; only its first row is read.
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        auto &textos = c.textos[size_t(clase - 1)];
        if (!rs->EOF_()) {
            for (const char *columna : columnas) {
                const QString valor = rs->field(QLatin1String(columna)).toString();
                textos.insert(QLatin1String(columna), QLatin1String(columna) == QLatin1String("Deprec")
                                                          ? vb::Format(valor, QStringLiteral("###,##0.00"))
                                                          : TextoImporteAnexo(valor));
            }
        }
        rs->Close();
        // Added even when the class had no row: the empty text reads back as 0.
        c.total += ValorEntero(textos.value(QStringLiteral("SaldoFin")));
    }
    return c;
}

struct Tabla {
    // The y of the first label line of the first class; frames start 50 above it.
    int primeraEtiqueta; // L
    // x pairs framed on every class row; the last pair usually spans the whole row as its outer
    // frame.
    std::vector<std::pair<int, int>> marcos;
    std::vector<Columna> columnas;
    // Drops the comma of "Maquinaria," in the block's labels.
    bool maquinariaSinComa = false;
};

// The nine label blocks first, then class by class its frames and its cells.
void bloqueClases(HojaDeclaracion &h, const Tabla &t, const Clases &clases)
{
    const auto &u = *core::goUtil;
    // Frames start 50 above the text line, as in tituloAnexo and filaTotal.
    const int L = t.primeraEtiqueta, F = L - 50;
    for (const FilaClase &f : filasClase()) {
        for (size_t i = 0; i < f.etiquetas.size(); ++i) {
            QString etiqueta = QString::fromUtf8(f.etiquetas[i]);
            if (t.maquinariaSinComa && etiqueta == QLatin1String("Maquinaria,"))
                etiqueta.chop(1);
            h.Texto(350, L + f.arriba + 270 * int(i), etiqueta);
        }
    }
    for (size_t k = 0; k < filasClase().size(); ++k) {
        const FilaClase &f = filasClase()[k];
        for (const auto &[x1, x2] : t.marcos)
            h.Cuadro(x1, F + f.arriba, x2, F + f.abajo);
        // Cells go on the row's last label line: for machinery with L = 2240, 2240 + 1890 - 270 =
        // 3860, the same y as its third label line.
        const int y = L + f.abajo - 270;
        for (const Columna &col : t.columnas) {
            const QString texto = clases.textos[k].value(QLatin1String(col.nombre));
            // An empty Retiro cell writes nothing; the other kinds write the aligned text even
            // when empty.
            if (col.tipo != Celda::Retiro) {
                h.Texto(col.x, y, u.AlineaNumero(texto, 14));
            } else if (!texto.isEmpty()) {
                // The absolute whole amount in digits alone, "()" for zero.
                const double n = std::fabs(ValorEntero(texto));
                // E.g. "-1,234" reads back as -1234 and prints "(1234)".
                h.Texto(col.x, y, u.AlineaNumero(u'(' + vb::Format(n, QStringLiteral("#")) + u')', 14));
            }
        }
    }
}

void filaTotal(HojaDeclaracion &h, const Tabla &t, const char *etiqueta, int xEtiqueta, int xTotal, int x2,
               double total)
{
    const auto &u = *core::goUtil;
    // Just below the last class row: L + 5130, e.g. 7100 for a block whose labels start at 1970.
    const int y = t.primeraEtiqueta + 5130, f = y - 50;
    h.Texto(xEtiqueta, y, u.AlineaNumero(QString::fromUtf8(etiqueta), 14), true);
    // A negative total prints as 0.
    h.Texto(xTotal, y, u.AlineaNumero(vb::Format(qMax(total, 0.0), QStringLiteral("#,###,###,##0")), 19), true);
    h.Cuadro(300, f, x2, f + 270);
}

// Title line and subtitle line, each framed 270 high from 50 above its text.
void tituloAnexo(HojaDeclaracion &h, int y, const char *titulo, int xSubtitulo, const char *subtitulo)
{
    h.Texto(350, y, QString::fromUtf8(titulo), true);
    h.Cuadro(300, y - 50, 11000, y + 220);
    h.Texto(xSubtitulo, y + 270, QString::fromUtf8(subtitulo), true);
    h.Cuadro(300, y + 220, 11000, y + 490);
}

const std::vector<std::pair<int, int>> kMarcosHistoricos = {{300, 2050},  {2050, 3550}, {3550, 5050},
                                                            {5050, 6550}, {5050, 8050}, {300, 9550}};

// Only y = 1430 selects the first block's heading; any other y yields the second block's heading
// at 8180.
const std::vector<Escritura> &cabeceraClaseFijo(int y)
{
    static const std::vector<Escritura> e1 = {T(350, 1430, "Clase de Activo"), T(350, 1700, "     Fijo"),
                                              C(300, 2050, 1110, 2190)};
    static const std::vector<Escritura> e2 = {T(350, 8180, "Clase de Activo"), T(350, 8450, "     Fijo"),
                                              C(300, 2050, 7860, 8940)};
    return y == 1430 ? e1 : e2;
}

void anexo317(HojaDeclaracion &h)
{
    // One read of all ten columns serves both blocks of the sheet.
    const Clases c = leeClases(QStringLiteral("317"), {"SaldoIni", "AdiCompMej", "AdiAportes", "AdiCosto",
                                                      "AdiIncMayorVal", "AdiIncRevVol", "AdiOtras", "RetVentas",
                                                      "RetOtros", "SaldoFin"});
    tituloAnexo(h, 620, "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)", 370,
                "Valor Histórico al 31/12/2004");
    escribe(h, cabeceraClaseFijo(1430));
    escribe(h, {T(2150, 1430, " Saldos inic."), T(2150, 1700, "al 01/01/2004"), C(2050, 3550, 1110, 2190),
                T(5800, 1160, "ADICIONES"), C(3550, 9550, 1110, 1380), T(3650, 1700, "  Compras y  "),
                T(3650, 1970, "   Mejoras  "), T(5150, 1970, "   Aportes"), C(5050, 6550, 1380, 2190),
                T(6650, 1430, " Reorganiz. de Sociedades"), C(6550, 9550, 1380, 1650), T(6650, 1970, "    Costo"),
                C(6550, 8050, 1650, 2190), T(8150, 1700, " Incremento"), T(8150, 1970, " Mayor valor"),
                C(8050, 9550, 1650, 2190)});
    // Labels start at 2240, just below the heading frames that end at 2190.
    bloqueClases(h,
                 {2240,
                  kMarcosHistoricos,
                  {{"SaldoIni", 2050}, {"AdiCompMej", 3550}, {"AdiAportes", 5050}, {"AdiCosto", 6500},
                   {"AdiIncMayorVal", 8050}}},
                 c);
    escribe(h, cabeceraClaseFijo(8180));
    escribe(h, {T(2950, 7910, "ADICIONES"), C(2050, 5050, 7860, 8130), C(2050, 9550, 7860, 8130),
                T(2150, 8180, "Incremento "), T(2150, 8450, "por revaluac."), T(2150, 8720, "voluntaria"),
                C(2050, 3550, 8130, 8940), T(3650, 8720, "    Otras"), C(2050, 5050, 8130, 8940),
                T(6100, 7910, "RETIROS"), C(5050, 8050, 7860, 8130), T(5150, 8720, "   Ventas"),
                T(6650, 8720, "    Otros"), C(6550, 8050, 8130, 8940), T(8150, 8180, "  Saldos   "),
                T(8150, 8450, " Finales al "), T(8150, 8720, " 31/12/2004 "), C(8050, 9550, 8130, 8940)});
    // Second block's labels at 8990, below its heading frames ending at 8940; only this block
    // drops the comma of "Maquinaria,".
    const Tabla t2{8990,
                   kMarcosHistoricos,
                   {{"AdiIncRevVol", 2050},
                    {"AdiOtras", 3550},
                    {"RetVentas", 5050, Celda::Retiro},
                    {"RetOtros", 6500, Celda::Retiro},
                    {"SaldoFin", 8050}},
                   true};
    bloqueClases(h, t2, c);
    // The total is the sum of the nine final balances read above.
    filaTotal(h, t2, "TOTAL Casilla 317", 4650, 7550, 9550, c.total);
}

void anexo328(HojaDeclaracion &h)
{
    // Eleven columns feed both blocks; "Deprec" is printed as a percentage with two decimals.
    const Clases c = leeClases(QStringLiteral("328"), {"SaldoIni", "Deprec", "CarDPSaldoIni", "CarDPCompMej",
                                                      "CarDPCosto", "CarDPIncMayorVal", "CarDPIncRevVol",
                                                      "CarDPOtras", "CarDPTotCarPer", "RetVentas", "SaldoFin"});
    tituloAnexo(h, 620,
                "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
                370, "Valor Histórico al 31/12/2004");
    escribe(h, cabeceraClaseFijo(1430));
    escribe(h, {T(2150, 1430, " Saldos inic."), T(2150, 1700, "al 01/01/2004"), C(2050, 3550, 1110, 2190),
                T(8000, 1160, "ADICIONES"), C(6550, 11000, 1110, 1380), T(3650, 1970, "  % Deprec."),
                C(3550, 5050, 1110, 2190), T(5150, 1730, "De Saldos "), T(5150, 1970, "Iniciales "),
                C(5050, 6550, 1110, 2190), T(8150, 1430, " Reorganiz. de Sociedades"),
                T(6650, 1700, "Compras  Mej."), T(6650, 1970, "y Aportes"), C(6550, 8050, 1380, 2190),
                C(8050, 11000, 1380, 1650), T(8150, 1700, "   Costo   "), C(9550, 11000, 1650, 2190),
                T(9650, 1700, " Incremento"), T(9650, 1970, " Mayor valor")});
    // Its wider first block adds the 5050–9550 frame and an outer frame to 11000.
    bloqueClases(h,
                 {2240,
                  {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {5050, 9550}, {300, 11000}},
                  {{"SaldoIni", 2050},
                   {"Deprec", 3550, Celda::Porcentaje},
                   {"CarDPSaldoIni", 5050},
                   {"CarDPCompMej", 6500},
                   {"CarDPCosto", 8050},
                   {"CarDPIncMayorVal", 9500}}},
                 c);
    escribe(h, cabeceraClaseFijo(8180));
    escribe(h, {T(2950, 7910, "ADICIONES"), C(2050, 5050, 7860, 8130), C(2050, 9550, 7860, 8130),
                T(2150, 8180, "Incremento "), T(2150, 8450, "por revaluac."), T(2150, 8720, "voluntaria"),
                C(2050, 3550, 8130, 8940), T(3650, 8720, "    Otras"), C(2050, 5050, 8130, 8940),
                T(5150, 8180, " Total"), T(5150, 8450, "Cargos del"), T(5150, 8720, " periodo"),
                T(6650, 8180, " Retiros"), T(6650, 8450, "por Ventas"), T(6650, 8720, " y otros"),
                C(6550, 8050, 8130, 8940), T(8150, 8180, "  Saldos   "), T(8150, 8450, " Finales al "),
                T(8150, 8720, " 31/12/2004 "), C(8050, 9550, 8130, 8940)});
    // Without the flag, "Maquinaria," keeps its comma here.
    const Tabla t2{8990,
                   kMarcosHistoricos,
                   {{"CarDPIncRevVol", 2050},
                    {"CarDPOtras", 3550},
                    {"CarDPTotCarPer", 5050},
                    {"RetVentas", 6500, Celda::Retiro},
                    {"SaldoFin", 8050}}};
    bloqueClases(h, t2, c);
    filaTotal(h, t2, "TOTAL Casilla 328", 4650, 7550, 9550, c.total);
}

// Tables V and VI: the final balances alone.
void saldosAjustados(HojaDeclaracion &h, const QString &casilla, int y, const char *titulo, const char *total)
{
    const Clases c = leeClases(casilla, {"SaldoFin"});
    tituloAnexo(h, y, titulo, 350, "Valor Ajustado al 31/12/2004");
    // y = 620 draws the table at the top; any other y shifts the headings by 7020, so 7640 lands
    // them 7020 lower (1160 → 8180).
    const int d = y == 620 ? 0 : 7020;
    escribe(h, {T(350, 1160 + d, "Clase de Activo"), T(350, 1430 + d, "     Fijo"), C(300, 2050, 1110 + d, 1920 + d),
                T(2150, 1160 + d, " Saldos"), T(2150, 1430 + d, "Finales al"), T(2150, 1700 + d, "31/12/2004"),
                C(2050, 3550, 1110 + d, 1920 + d)});
    // Labels start at 1970 + d, the total row at 1970 + d + 5130.
    const Tabla t{1970 + d, {{300, 2050}, {2050, 3550}}, {{"SaldoFin", 2050}}};
    bloqueClases(h, t, c);
    filaTotal(h, t, total, 400, 1550, 3550, c.total);
}

} // namespace

QString TextoImporteAnexo(const QString &valor)
{
    return vb::Format(valor, QStringLiteral("#,###,###,##0"));
}

double ValorEntero(const QString &texto)
{
    QString t = texto;
    // Val reads up to the first character that is not part of a number: "1,234,567" → 1234567.
    return vb::Val(t.remove(u','));
}

void ReporteAnexos(const QString &xAnexos)
{
    EstadoReporte &e = Estado();
    // The counter advances and the sheet opens before the code is checked, so an unmatched code
    // still leaves a new blank sheet.
    e.giHojaActual = vb::CInt(double(e.giHojaActual) + 1);
    HojaDeclaracion h(e.giHojaActual);
    h.NuevaHoja();
    if (xAnexos == QLatin1String("317")) {
        anexo317(h);
    } else if (xAnexos == QLatin1String("328")) {
        anexo328(h);
    } else if (xAnexos == QLatin1String("417")) {
        // Box 417 draws both tables, 417 at the top and 428 below it, on this one sheet.
        saldosAjustados(h, QStringLiteral("417"), 620,
                        "V.-  ASISTENTE DE LA CASILLA 417 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)",
                        "TOTAL Cas. 417");
        saldosAjustados(h, QStringLiteral("428"), 7640,
                        "VI.-  ASISTENTE DE LA CASILLA 428 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  "
                        "EQUIPO)",
                        "TOTAL Cas. 428");
    } else if (xAnexos == QLatin1String("128")) {
        // Passes only the number; the called function builds its own HojaDeclaracion on that
        // sheet.
        AnexoPagosMensuales(h.hoja());
    }
}

} // namespace reportes
