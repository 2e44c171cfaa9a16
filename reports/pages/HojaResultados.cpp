// Sheet 1: equity and profit and loss.
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

namespace reportes {

namespace {

const Renglon kPatrimonio[] = {
    {"Capital", 344, 444},
    {"Accionariado laboral", 345, 445},
    {"Capital adicional", 346, 446},
    {"Excedente de revaluación", 347, 447},
    {"Utilidades Reinvertidas - Ley 27394", 348, 448},
    {"Reservas", 349, 449},
    {"Otras cuentas del patrimonio neto", 350, 450},
    {"Resultados acumulados positivo", 352, 452},
    {"Resultados acumulados negativo", 353, 453},
    {"Utilidad de ejercicio", 354, 454},
    {"Pérdida del ejercicio", 355, 455},
    {"TOTAL PATRIMONIO", 356, 456},
    {"TOTAL PASIVO Y PATRIMONIO", 358, 458},
};

// A pair's caption is padded to 37 characters so that its two words stand one
// under the other in the fixed-pitch font.
const Renglon kResultados[] = {
    {"Ventas Netas o ingresos por servicios", 461},
    {"(-) Descuentos, rebajas y bonificaciones concedidas", 462},
    {"Ventas Netas", 463},
    {"(-) Costo de Ventas", 464},
    {"Resultado Bruto                      Utilidad", 466},
    {"                                     Pérdida", 467},
    {"(-) Gastos de venta", 468},
    {"(-) Gastos de administración", 469},
    {"Resultado de operación               Utilidad", 470},
    {"                                     Pérdida", 471},
    {"(-) Gastos financieros", 472},
    {"(+) Ingresos financieros gravados", 473},
    {"(+) Otros ingresos gravados", 475},
    {"(+) Otros ingresos no gravados", 476},
    {"(+) Enajenación de valores y bienes del activo fijo", 477},
    {"(-) Costo enajenación de valores y bienes activo fijo", 478},
    {"(-) Gastos diversos", 480},
    {"REI del ejercicio                    Positivo", 481},
    {"                                     Negativo", 483},
    {"Resultado antes de participaciones   Utilidad", 484},
    {"                                     Pérdida", 485},
    {"(-) Distribución legal de la renta", 486},
    {"Resultado antes del impuesto         Utilidad", 487},
    {"                                     Pérdida", 489},
    {"(-) Impuesto a la Renta", 490},
    {"Resultado del ejercicio              Utilidad", 492},
    {"                                     Pérdida", 493},
};

} // namespace

void pHoja2()
{
    HojaDeclaracion h(1);
    h.NuevaHoja();
    h.CabeceraDoble(QStringLiteral("PATRIMONIO"));
    for (const Renglon &f : kPatrimonio)
        h.FilaDoble(QString::fromUtf8(f.etiqueta), f.casilla, f.segunda);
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
        h.FilaSimple(QString::fromUtf8(f.etiqueta), f.casilla);
}

} // namespace reportes
