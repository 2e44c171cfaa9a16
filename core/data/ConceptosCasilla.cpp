/*
 * Builds once, on first use, a table pairing each box number with its printed row text in printed
 * sheet order, and a hash from box number to its position in that table. Both are function-local
 * statics, and the hash is built from the table the first time either lookup runs. EtiquetaCasilla
 * returns the stored text as it is; ConceptoCasillaCorto joins the second line of a paired row
 * with the caption of the row before it and collapses runs of blanks. A box not in the table gives
 * an empty string from both.
 */
#include "core/data/ConceptosCasilla.h"

#include <QHash>

namespace core {

namespace {

// The profit and loss statement pairs a caption with two words, each on a row of its own: the
// words start at the 38th character, one under the other.
constexpr int kAnchoPar = 37;

// Caption padded with blanks to 37 characters, then the word: "Resultado Bruto" has 15 characters
// and gets 22 blanks, so "Utilidad" starts at the 38th. leftJustified does not truncate, so a
// caption longer than 37 would push the word further right.
QString primeraDelPar(const char *titulo, const char *palabra)
{
    return QString::fromUtf8(titulo).leftJustified(kAnchoPar, QLatin1Char(' ')) + QString::fromUtf8(palabra);
}

// Thirty-seven blanks then the word, so it lines up under the first line's word;
// ConceptoCasillaCorto recognises a second line by exactly this leading run of blanks.
QString segundaDelPar(const char *palabra)
{
    return QString(kAnchoPar, QLatin1Char(' ')) + QString::fromUtf8(palabra);
}

// Rows are pushed in printed order and their positions feed the hash; ConceptoCasillaCorto relies
// on each second line of a pair coming right after its first.
std::vector<ConceptoCasilla> construye()
{
    std::vector<ConceptoCasilla> t;
    const auto fila = [&t](int casilla, const QString &texto) { t.push_back({casilla, texto}); };
    const auto una = [&fila](int casilla, const char *texto) { fila(casilla, QString::fromUtf8(texto)); };
    // Balance sheet and equity: one row for the historic box and the adjusted box 100 above it.
    const auto doble = [&una](int historica, const char *texto) {
        una(historica, texto);
        una(historica + 100, texto);
    };

    // Sheet 0: assets and liabilities, in the printed order.
    doble(300, "Caja y Bancos");
    doble(301, "Clientes");
    doble(302, "Cuentas por cobrar accionistas y personal");
    doble(304, "Cuentas por cobrar diversas");
    // Rows follow the printed order, not box number: 304 comes before 303 here.
    doble(303, "Provision de Cuentas por Cobranza Dudosa");
    doble(305, "Mercaderías");
    doble(306, "Productos terminados");
    doble(307, "Subproductos, desechos y desperdicios");
    doble(308, "Productos en proceso");
    doble(310, "Materia prima y Auxiliares");
    doble(311, "Envases y embalajes");
    doble(313, "Suministros diversos");
    doble(314, "Existencias por recibir");
    doble(315, "Otras cuentas del activo corriente");
    doble(316, "Valores");
    doble(317, "Inmuebles, Maquinarias y Equipos");
    doble(328, "Depreciación de Inmueble Maquinaria y Equipo");
    doble(325, "Intangibles");
    doble(326, "Amortización de Intangibles");
    doble(327, "Cargas Diferidas");
    doble(329, "Otras cuentas del activo no corriente");
    doble(330, "TOTAL ACTIVO NETO");
    doble(331, "Sobregiros bancarios");
    doble(332, "Tributos por pagar");
    doble(333, "Remuneraciones y participaciones por pagar");
    doble(335, "Proveedores");
    doble(336, "Dividendos por pagar");
    doble(337, "Cuentas por pagar diversas");
    doble(338, "Beneficios sociales de los trabajadores");
    doble(339, "Provisiones diversas");
    doble(340, "Ganancias diferidas");
    doble(341, "Otras cuentas del pasivo");
    doble(342, "TOTAL PASIVO");

    // Sheet 1: equity, then profit and loss.
    doble(344, "Capital");
    doble(345, "Accionariado laboral");
    doble(346, "Capital adicional");
    doble(347, "Excedente de revaluación");
    doble(348, "Utilidades Reinvertidas - Ley 27394");
    doble(349, "Reservas");
    doble(350, "Otras cuentas del patrimonio neto");
    doble(352, "Resultados acumulados positivo");
    doble(353, "Resultados acumulados negativo");
    doble(354, "Utilidad de ejercicio");
    doble(355, "Pérdida del ejercicio");
    doble(356, "TOTAL PATRIMONIO");
    doble(358, "TOTAL PASIVO Y PATRIMONIO");
    // Profit and loss boxes use una: each has only its 4xx number, and the doble pairs above cover
    // 400 to 458.
    una(461, "Ventas Netas o ingresos por servicios");
    una(462, "(-) Descuentos, rebajas y bonificaciones concedidas");
    una(463, "Ventas Netas");
    una(464, "(-) Costo de Ventas");
    fila(466, primeraDelPar("Resultado Bruto", "Utilidad"));
    fila(467, segundaDelPar("Pérdida"));
    una(468, "(-) Gastos de venta");
    una(469, "(-) Gastos de administración");
    fila(470, primeraDelPar("Resultado de operación", "Utilidad"));
    fila(471, segundaDelPar("Pérdida"));
    una(472, "(-) Gastos financieros");
    una(473, "(+) Ingresos financieros gravados");
    una(475, "(+) Otros ingresos gravados");
    una(476, "(+) Otros ingresos no gravados");
    una(477, "(+) Enajenación de valores y bienes del activo fijo");
    una(478, "(-) Costo enajenación de valores y bienes activo fijo");
    una(480, "(-) Gastos diversos");
    // The second line's box is not always the first plus one (481 and 483); pairing comes from
    // table position alone.
    fila(481, primeraDelPar("REI del ejercicio", "Positivo"));
    fila(483, segundaDelPar("Negativo"));
    fila(484, primeraDelPar("Resultado antes de participaciones", "Utilidad"));
    fila(485, segundaDelPar("Pérdida"));
    una(486, "(-) Distribución legal de la renta");
    fila(487, primeraDelPar("Resultado antes del impuesto", "Utilidad"));
    fila(489, segundaDelPar("Pérdida"));
    una(490, "(-) Impuesto a la Renta");
    fila(492, primeraDelPar("Resultado del ejercicio", "Utilidad"));
    fila(493, segundaDelPar("Pérdida"));

    // Sheet 2: the tax, the credits, the debt and the ITF.
    una(100, "Utilidad antes del impuesto");
    una(101, "Pérdida del ejercicio");
    una(103, "(+) Adiciones para determinar la renta imponible");
    una(105, "(-) Deducciones para determinar la renta imponible");
    una(106, "Renta neta del ejercicio");
    una(107, "Pérdida del ejercicio");
    una(108, "(-) Pérdida tributaria compensable de ejercicios anteriores");
    una(150, "Inversión en la Amazonía");
    una(110, "Renta Neta Imponible");
    una(111, "Saldo de pérdidas no compensadas");
    una(113, "Impuesto a la Renta");
    una(123, "(-) Crédito por impuesto a la Renta de fuente extranjera");
    una(136, "(-) Crédito por reinversiones");
    una(134, "(-) Inversión, Reinversión - Ley del Libro");
    una(125, "(-) Otros créditos sin derecho a devolución");
    una(504, "SUBTOTAL (Cas. 113 - (123+136+134+125))");
    una(127, "(-) Saldo a favor del ejercicio anterior");
    una(128, "(-) Pagos a cuenta mensuales del ejercicio");
    una(129, "(-) Otros créditos con derecho a devolución");
    // One text for box 137 holding both printed choices.
    una(137, "1.- Devolución  2.- Aplic. F. P.");
    una(138, "SALDO POR REGULARIZAR A FAVOR DEL CONTRIBUYENTE");
    una(139, "SALDO POR REGULARIZAR A FAVOR DEL FISCO");
    // Some texts repeat for different boxes (139 and 161, 505 and 565); lookups key by box, not by
    // text.
    una(161, "SALDO POR REGULARIZAR A FAVOR DEL FISCO");
    una(505, "Total Deuda Tributaria");
    una(565, "Total Deuda Tributaria");
    una(141, "(-) Saldo a favor del exportador");
    una(144, "(-) Pagos realizados antes de presentar este form.");
    una(163, "(-) Pagos realizados antes de presentar este form.");
    una(145, "(+) Interés moratorio");
    una(164, "(+) Interés moratorio");
    una(146, "SALDO DE LA DEUDA TRIBUTARIA");
    una(165, "SALDO DE LA DEUDA TRIBUTARIA");
    una(180, "IMPORTE A PAGAR");
    una(181, "IMPORTE A PAGAR");
    una(155, "Monto total de pagos realizados en el ejercicio gravable");
    una(156, "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago");
    una(157, "Pago efectuados con otros medios de pago");
    una(158, "15% sobre el total de pagos realizados en el ejercicio gravable");
    una(159, "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos");
    una(160, "ITF - Impuesto a Pagar - Base Imponible x  0.10 % x 2");

    // Sheet 3: identification and complementary information.
    una(200, "Fecha de Presentación del formulario de acogimiento");
    una(210, "Base Legal de la Exoneración");
    una(220, "Número de Orden del Formulario");
    una(224, "Número de Orden del Formulario con el que comunica el convenio");
    una(812, "Ubicación Geográfica de su Domicilio Fiscal");
    una(280, "Oficina Registral");
    una(281, "Tomo o Ficha");
    una(282, "Folio");
    una(283, "Asiento");
    una(223, "Monto de Activos Fijos al 31/12/2004 ubicados en la Amazonía");
    una(209, "Código de zona de la colegiatura o registro");
    una(208, "RUC");
    una(211, "C. P. C.  Nro.");
    una(212, "C. M. A.  Nro.");
    una(225, "Tipo de Documento");
    una(226, "Número de Documento");
    una(230, "TOTAL INVERSION");
    una(231, "RUC principales beneficiarios y Monto invertido");
    una(234, "RUC principales beneficiarios y Monto invertido");
    una(232, "RUC principales beneficiarios y Monto invertido");
    una(235, "RUC principales beneficiarios y Monto invertido");
    una(215, "Total de ingresos anuales");
    return t;
}

const QHash<int, int> &posiciones()
{
    // Initialised once, on the first call, from the table; every later call returns the same hash.
    static const QHash<int, int> p = [] {
        QHash<int, int> h;
        const auto &t = TablaConceptosCasilla();
        for (int i = 0; i < int(t.size()); ++i)
            h.insert(t[size_t(i)].casilla, i);
        return h;
    }();
    return p;
}

} // namespace

const std::vector<ConceptoCasilla> &TablaConceptosCasilla()
{
    // Built on the first call; the returned reference stays valid for the rest of the program.
    static const std::vector<ConceptoCasilla> t = construye();
    return t;
}

QString EtiquetaCasilla(int casilla)
{
    const auto it = posiciones().constFind(casilla);
    // An empty QString when the box is absent from the hash.
    return it == posiciones().constEnd() ? QString() : TablaConceptosCasilla()[size_t(*it)].etiqueta;
}

QString ConceptoCasillaCorto(int casilla)
{
    const auto it = posiciones().constFind(casilla);
    if (it == posiciones().constEnd())
        return {};
    const auto &t = TablaConceptosCasilla();
    QString texto = t[size_t(*it)].etiqueta;
    // The second line of a pair: the caption of the line above it.
    if (texto.startsWith(QString(kAnchoPar, QLatin1Char(' '))) && *it > 0)
        texto = t[size_t(*it - 1)].etiqueta.left(kAnchoPar) + texto.mid(kAnchoPar);
    // simplified also trims and collapses double blanks inside one-line texts, so "C. P. C.  Nro."
    // becomes "C. P. C. Nro.".
    return texto.simplified();
}

} // namespace core
