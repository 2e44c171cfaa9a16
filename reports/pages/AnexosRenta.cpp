// The annexes of boxes 103, 105 and 108: the additions and deductions behind
// the taxable income and the carry-forward of tax losses, read from the
// declaration's box rows.
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/HojaDeclaracion.h"

#include <array>
#include <functional>
#include <vector>

namespace reportes {

namespace {

using Concepto = std::vector<const char *>;

const std::vector<Concepto> &conceptos103()
{
    // Twenty-six concepts, one per box 520 to 545 in order; each entry is its label lines.
    static const std::vector<Concepto> c = {
        {"Mayor depreciación como consecuencia de revaluaciones ", "voluntarias.", "Base Legal : Inc. I) del Artículo 44"},
        {"Depreciaciones de activo fijo en exceso.", "Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del ",
         "Imp. a la Renta y Artículo 22 del Reglamento"},
        {"Mermas y desmedros de existencias no sustentados.",
         "Base Legal:Inc f) del Artículo 37 de la Ley del Imp.a la Renta"},
        {"Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"},
        {"La amortización de llaves, marcas,patentes,procedimientos de ",
         "fabricación, juanillos y otros activos intangibles similares.",
         "Base Legal:Inc.g) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Agregados para lo señalado en el Artículo 63 en empresas de ", "construcción o similares.",
         "Base Legal : Artículo 63 de la Ley del Imp. a la Renta"},
        {"Gastos Personales y de sustento del contribuyente y sus famil.",
         "Base Legal:Inc.a) del Artículo 44 de la Ley de Imp.a la Renta"},
        {"El Impuesto a la Renta.", "Base Legal:Inc.b) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Multas, recargos, intereses moratorios y sanciones.",
         "Base Legal:Inc.c) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Donaciones y cualquier acto de liberalidad.", "Base Legal:Inc.d) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Sumas Invertidas en adquisición de bienes o mejoras de ", "carácter permanente cargado a gastos.",
         "Base Legal : Inc. e) del Artículo 44 y Artículo 41 ", "de la Ley del Imp. a la Renta"},
        {"Las asignaciones destinadas a la constitución de reservas o",
         "provisiones cuya deducción no admite la Ley del Imp.a la Renta",
         "Base Legal:Inc.f) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Parte que exceda el porcentaje usual de comisiones ", "mercantiles originadas en el exterior",
         "Base Legal:Inc.h) del Artículo 44 de la ley del Imp.a la Renta"},
        {"Gastos cuya documentación sustentatoria no cumpla con los ",
         "requisitos y caract. establecidas en el Regl. de Comp. de Pago",
         "Base Legal:Inc j) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"El Impuesto General a las Ventas que grava el retiro de bienes",
         "Base Legal:Inc k) del Artículo 44 de la Ley del Imp.a la Renta"},
        {"Impuesto a la Renta de Terceros asumido por el contribuyente.",
         "Base Legal : Artículo 47 de la Ley del Imp. a la Renta"},
        {"La parte de los intereses que no excede el monto de ", "los ingresos por intereses exonerados.",
         "Base Legal:Inc.a) del Artículo 37 de la Ley del Imp.a la Renta"},
        {"Castigos por deudas incobrables que incumplen con", "los requisitos legales.",
         "Base Legal : Inc. i) del Artículo 37 de la Ley del ",
         "Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"},
        {"Provisiones por deudas de cobranza dudosa que incumplen con ", "los requisitos legales.",
         "Base Legal : Inc. i) del Artículo 37 de la Ley del  ",
         "Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"},
        {"Exceso de remuneraciones al Directorio(6% de la ", "utilidad comercial)",
         "Base Legal : Inc. m) del Artículo 37 de la Ley del Imp.", "a la Renta e Inc. l) del Artículo 21 del Reglamento"},
        {"Exceso de gastos de Representación (0.5% ingresos  brutos,", "límite 40 UIT)",
         "Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la ",
         "Renta e Inc. m) del Artículo 21 del Reglamento"},
        {"Exceso de viáticos cargados a gastos.", "Base Legal : Inc. r) del Artículo 37 de la Ley del ",
         "Imp. a la Renta y  Artículo 21 del Reglamento"},
        {"Exceso de Gastos sustentados con boleta de venta.", "Base Legal : Artículo 37 de la Ley de Imp. a la Renta e ",
         "Inc. ñ) del Artículo 21 del Reglamento"},
        {"Gastos no devengados cargados a resultados.", "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"},
        {"Gastos de ejercicios anteriores.", "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"},
        {"Otros"},
    };
    return c;
}

const std::vector<Concepto> &conceptos105()
{
    // Seven concepts, one per box 546 to 552 in order.
    static const std::vector<Concepto> c = {
        {"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40 de la ",
         "Ley del Imp. a la Renta y Artículo 22 del Reglamento"},
        {"Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"},
        {"La amortización de llaves, marcas,patentes,procedimientos de",
         "fabricación,juanillos y otros activos intangibles similares.",
         "Base Legal :  Inc. g) del Artículo 44 de la Ley del", "Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento"},
        {"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.",
         "Base Legal : Artículo 63 de la Ley del Imp. a la ", "Renta  y Artículo 36 del Reglamento"},
        {"Dividendos percibidos.", "Base Legal:Inc.a) del Artículo 25 de la Ley del Imp.a la Renta"},
        {"Ingresos financieros exonerados neto.", "Base Legal : Artículo 37 de la Ley del Imp. a la Renta ",
         "e Inc. p) del Artículo 21 del Reglamento"},
        {"Otros"},
    };
    return c;
}

const QString kCelda = QStringLiteral("###,###,###,##0");

// The annex amount cell: one pattern, a minus sign before a negative amount, always 16 wide.
QString celda(const QString &valor)
{
    // Formatted with kCelda and aligned to 16 characters.
    return core::goUtil->AlineaNumero(vb::Format(valor, kCelda), 16);
}

QString celda(double total)
{
    // The same cell for totals summed as numbers.
    return core::goUtil->AlineaNumero(vb::Format(total, kCelda), 16);
}

// The box rows of the range, each at its number from the first box, with its
// amount added where the caller adds it.
void lee(int primera, int ultima, std::array<QString, 26> &valores, const std::function<void(int, double)> &suma)
{
    // Cleared so a box without a row prints blank rather than the previous range's value.
    valores.fill(QString());
    // CASILLA is compared as a number, so only boxes from primera to ultima come back.
    core::gsSQL = QStringLiteral("SELECT * FROM ") + TablaDeclaracion(QStringLiteral("DET")) + FiltroDeclaracion(true)
                  + QStringLiteral(" AND VAL(CASILLA) >= %1 AND VAL(CASILLA) <= %2").arg(primera).arg(ultima);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The index is the box less the first box: box 530 with primera 520 → 10.
        const int i = vb::CInt(vb::Val(rs->field(QStringLiteral("CASILLA")).toString()) - primera);
        const QString valor = rs->field(QStringLiteral("I_VALOR")).toString();
        // A second row for the same box overwrites its text, but both amounts reach suma.
        valores[size_t(i)] = vb::Format(valor, QStringLiteral("#,###,###,##0"));
        // The amount reaches suma as the whole number formatted without separators and read back.
        suma(i, vb::Val(vb::Format(valor, QStringLiteral("#########0"))));
    }
    rs->Close();
}

// A concept: its label lines, the label's frame, the amount and its frame,
// alto rows high.
void concepto(HojaDeclaracion &h, const Concepto &lineas, const QString &monto, int alto)
{
    // Label lines start at the current line, 270 apart; the amount goes on the first.
    for (size_t i = 0; i < lineas.size(); ++i)
        h.Texto(300, h.xLinea() + 270 * int(i), QString::fromUtf8(lineas[i]));
    h.Cuadro(150, 11000, alto * 270);
    h.Texto(9000, monto);
    h.Cuadro(8900, 11000, alto * 270);
    // Advances past the full height, so the next concept starts below this one.
    h.avanza(alto * 270);
}

void concepto(HojaDeclaracion &h, const Concepto &lineas, const QString &valor)
{
    // The one-line "Otros" stands two rows high.
    concepto(h, lineas, celda(valor), qMax<int>(int(lineas.size()), 2));
}

// The block's title and the amount column's heading under a line.
void cabeceraBloque(HojaDeclaracion &h, const char *titulo)
{
    // Title row, then the heading row of the amount column; each advances 270.
    h.Texto(300, QString::fromUtf8(titulo), true, 9);
    h.Cuadro(150, 11000);
    h.avanza(270);
    h.Cuadro(150, h.xCuadro(), 11000, h.xCuadro());
    h.Texto(9400, QStringLiteral("    Monto"), true, 8);
    h.Cuadro(8900, 11000);
    h.avanza(270);
}

HojaDeclaracion nuevaHoja()
{
    EstadoReporte &e = Estado();
    // Advances the same sheet counter ReporteAnexos uses, so later annexes number on from here.
    e.giHojaActual = vb::CInt(double(e.giHojaActual) + 1);
    HojaDeclaracion h(e.giHojaActual);
    h.NuevaHoja();
    return h;
}

} // namespace

void ReporteAnexos1()
{
    // Reused for all three ranges; lee clears it each time.
    std::array<QString, 26> valores;
    double total = 0;
    // Adds each amount to total; the concept index is ignored.
    const auto suma = [&total](int, double n) { total += n; };

    // Boxes 520 to 545 land at indexes 0 to 25, matching conceptos103().
    lee(520, 545, valores, suma);
    HojaDeclaracion h(Estado().giHojaActual);
    cabeceraBloque(h, "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)");
    const auto &c103 = conceptos103();
    // The first 19 concepts go on the current sheet; the rest go on a new one that repeats only
    // the amount heading.
    for (size_t i = 0; i < 19; ++i)
        concepto(h, c103[i], valores[i]);
    h = nuevaHoja();
    h.Texto(9400, QStringLiteral("    Monto"), true, 8);
    h.Cuadro(8900, 11000);
    h.avanza(270);
    for (size_t i = 19; i < c103.size(); ++i)
        concepto(h, c103[i], valores[i]);
    concepto(h, {"TOTAL ADICIONES"}, celda(total), 2);

    // Reset so the box-105 total counts only boxes 546 to 552.
    total = 0;
    lee(546, 552, valores, suma);
    cabeceraBloque(h, "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)");
    const auto &c105 = conceptos105();
    for (size_t i = 0; i < c105.size(); ++i)
        concepto(h, c105[i], valores[i]);
    concepto(h, {"TOTAL DEDUCCIONES"}, celda(total), 2);

    double saldos = 0, compensaciones = 0;
    // Indexes 0 to 3 (boxes 881–884) are balances and 4 to 7 (885–888) compensations; e.g. box 886
    // → i = 5, a compensation.
    lee(881, 888, valores, [&](int i, double n) { (i < 4 ? saldos : compensaciones) += n; });
    // Box 108 always starts its own sheet.
    h = nuevaHoja();
    h.Texto(300, QStringLiteral("II.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)"),
            true, 9);
    h.Cuadro(150, 10000);
    h.avanza(270);
    h.Cuadro(3400, 10000);
    h.Texto(3600, QStringLiteral("Saldo de pérdidas al 31/12/2004"), true, 8);
    h.Cuadro(150, h.xCuadro(), 10000, h.xCuadro());
    h.Texto(7200, QStringLiteral("Compensación de Pérdidas"), true, 8);
    h.Cuadro(150, 10000);
    h.Cuadro(7000, 10000);
    h.avanza(270);
    const char *anios[4] = {"2000", "2001", "2002", "2003"};
    for (size_t i = 0; i < 4; ++i) {
        h.Texto(300, QString::fromLatin1(anios[i]));
        h.Texto(5150, celda(valores[i]));
        // Balance and compensation share a row per year: index i and i + 4, e.g. 2001 shows boxes
        // 882 and 886.
        h.Texto(8100, celda(valores[i + 4]));
        h.avanza(270);
    }
    h.Texto(300, QStringLiteral("Total"));
    // Totals come from the amounts passed to the lambda, not from the shown texts.
    h.Texto(5150, celda(saldos));
    h.Texto(8100, celda(compensaciones));
}

} // namespace reportes
