// Sheet 1: equity and profit and loss.
#include "core/data/ConceptosCasilla.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

namespace reportes {

namespace {

const Renglon kPatrimonio[] = {
    {344, 444}, {345, 445}, {346, 446}, {347, 447}, {348, 448}, {349, 449}, {350, 450}, {352, 452},
    {353, 453}, {354, 454}, {355, 455}, {356, 456}, {358, 458},
};

// A pair's caption is padded to 37 characters (in the table of concepts) so
// that its two words stand one under the other in the fixed-pitch font.
const Renglon kResultados[] = {
    {461}, {462}, {463}, {464}, {466}, {467}, {468}, {469}, {470}, {471}, {472}, {473}, {475}, {476}, {477},
    {478}, {480}, {481}, {483}, {484}, {485}, {486}, {487}, {489}, {490}, {492}, {493},
};

} // namespace

void pHoja2()
{
    HojaDeclaracion h(1);
    h.NuevaHoja();
    h.CabeceraDoble(QStringLiteral("PATRIMONIO"));
    for (const Renglon &f : kPatrimonio)
        h.FilaDoble(core::EtiquetaCasilla(f.casilla), f.casilla, f.segunda);
    h.avanza(270);
    // The profit and loss table ends at 8500: its frames stop there.
    h.Subtitulo(QStringLiteral("II.-Estado de Pérdidas y Ganancias-Valores Históricos"), false, 8, 8500);
    h.Texto(6900, QStringLiteral("Importe"));
    h.Cuadro(150, 6000, 540);
    h.Cuadro(6000, 8500, 540);
    h.avanza(270);
    h.Texto(6250, QStringLiteral("Al 31 Dic. de 2004"));
    h.avanza(270);
    for (const Renglon &f : kResultados)
        h.FilaSimple(core::EtiquetaCasilla(f.casilla), f.casilla);
}

} // namespace reportes
