// Sheet 0: title block and balance sheet.
#include "core/data/ConceptosCasilla.h"
#include "core/data/Globales.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

namespace reportes {

namespace {

// In the form's order, not the boxes': 304 before 303, 328 after 317.
const Renglon kActivo[] = {
    {300, 400}, {301, 401}, {302, 402}, {304, 404}, {303, 403}, {305, 405}, {306, 406}, {307, 407},
    {308, 408}, {310, 410}, {311, 411}, {313, 413}, {314, 414}, {315, 415}, {316, 416}, {317, 417},
    {328, 428}, {325, 425}, {326, 426}, {327, 427}, {329, 429}, {330, 430},
};

const Renglon kPasivo[] = {
    {331, 431}, {332, 432}, {333, 433}, {335, 435}, {336, 436}, {337, 437}, {338, 438}, {339, 439},
    {340, 440}, {341, 441}, {342, 442},
};

// Draws at absolute coordinates between y 300 and 1640 and never moves h's cursors, so the rows
// that follow start wherever h was built.
void titulo(HojaDeclaracion &h)
{
    const EstadoReporte &e = Estado();
    h.Texto(300, 350, QStringLiteral("ZARFO"), true, 16);
    h.Texto(300, 750, QStringLiteral("DECLARACION"));
    h.Texto(550, 1100, QStringLiteral("PAGO"));
    h.Texto(550, 1330, QStringLiteral("971"), true, 12);
    h.Cuadro(150, 300, 1700, 1640);
    h.Texto(3000, 400, QStringLiteral("DECLARACION PAGO ANUAL IMPUESTO A LA RENTA"), true, 9);
    h.Texto(4100, 600, QStringLiteral("TERCERA CATEGORIA"), true, 11);
    h.Texto(4300, 850, QStringLiteral("Ejercicio gravable 2004"), false, 7);
    h.Cuadro(1700, 300, 8500, 1100);
    // The RUC and company-name rows each get a label frame from 1700 to 3400 and a value frame
    // from 3400 to 8500, stacked 1100-1370 and 1370-1640.
    h.Texto(1750, 1170, QStringLiteral("RUC"));
    h.Texto(3500, 1170, core::gsRuc, true);
    h.Cuadro(1700, 1100, 3400, 1370);
    h.Cuadro(3400, 1100, 8500, 1370);
    h.Texto(1750, 1450, QStringLiteral("RAZON SOCIAL"));
    h.Texto(3500, 1450, core::gsRazonSocial, true);
    h.Cuadro(1700, 1370, 3400, 1640);
    h.Cuadro(3400, 1370, 8500, 1640);
    h.Texto(9000, 400, QStringLiteral("Copia para el"));
    h.Texto(9000, 700, QStringLiteral("Contribuyente"), false, 9);
    h.Cuadro(8500, 300, 11000, 1100);
    h.Cuadro(8500, 1100, 11000, 1640);
    h.Texto(8700, 1170, QStringLiteral(" N° DE TELEFONO"));
    h.Texto(9000, 1450, e.gsTelefono);
    h.Cuadro(8500, 1100, 11000, 1370);
}

} // namespace

void pHoja1()
{
    const EstadoReporte &e = Estado();
    // Rows start at 2000 with frames at 1950, below the title block's bottom edge at 1640.
    HojaDeclaracion h(0, 2000, 1950);
    titulo(h);
    // The control and order numbers share one row. The avanza(540) below runs in either case, so
    // the table starts at 2540 whether or not this row is printed.
    if (core::gbHistorico) {
        h.Texto(300, QStringLiteral("Nro. Control:"));
        h.Cuadro(150, 2800);
        h.Texto(1600, CeldaTexto(core::gsNumControl, 10));
        h.Texto(8700, QStringLiteral("Nro. Orden:"));
        h.Texto(9800, CeldaTexto(e.gsNroOrden, 10));
        h.Cuadro(8500, 11000);
    }
    h.avanza(540);
    h.Titulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"));
    h.Subtitulo(QStringLiteral("I.-Balance General Ajustado "));
    h.CabeceraDoble(QStringLiteral("ACTIVO"));
    // Title, subtitle and header take the cursor from 2540 to 3620; 22 rows of 270 bring it to
    // 9560, and the gap row below brings it to 9830.
    for (const Renglon &f : kActivo)
        h.FilaDoble(core::EtiquetaCasilla(f.casilla), f.casilla, f.segunda);
    h.avanza(270);
    // The cursors are handed over so that the liabilities continue sheet 0 below the assets, here
    // at 9830 and 9780.
    pHoja1_1(h.xLinea(), h.xCuadro());
}

void pHoja1_1(int xLinea, int xCuadro)
{
    // No NuevaHoja is issued: a second object on sheet 0 simply resumes at the positions passed
    // in.
    HojaDeclaracion h(0, xLinea, xCuadro);
    h.CabeceraDoble(QStringLiteral("PASIVO"));
    for (const Renglon &f : kPasivo)
        h.FilaDoble(core::EtiquetaCasilla(f.casilla), f.casilla, f.segunda);
}

} // namespace reportes
