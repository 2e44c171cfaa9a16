/*
 * Feeds the box-105 assistant to AsistenteConceptos purely as data: a table of seven deductions,
 * each with its description and legal basis, and a layout record with caption, column heading and
 * total label. The constructor passes both with 546, the first box of the range, and keeps the
 * base class's first page.
 */
#include "assistants/FrmAnexo105.h"

namespace {

// Seven entries, as many as boxes 546 to 552; the last, "Otros", carries a null legal basis.
const std::vector<Concepto> kConceptos = {
    {0, "Depreciaciones de activo fijo.",
     "Base Legal : Inc. f) del Artículo 37, 39 y 40 de la Ley del Imp. a la Renta y Artículo 22 del Reglamento"},
    {2, "Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"},
    {4,
     "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
     "intangibles similares.",
     "Base Legal :  Inc. g) del Artículo 44 de la Ley del Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento"},
    {6, "Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
     "Base Legal : Artículo 63 de la Ley del Imp. a la Renta  y Artículo 36 del Reglamento"},
    {8, "Dividendos percibidos.", "Base Legal :  Inc. a) del Artículo 25 de la Ley del Imp. a la Renta"},
    {5, "Ingresos financieros exonerados.", "Base Legal : Inc. a) del Artículo 37 de la Ley del Imp. a la Renta"},
    {3, "Otros", nullptr},
};

const DisenoConceptos kDiseno = {"Asistente de Cálculo de Casilla 105", 9330, 4710, 660, 9135, 7,
                                 "Tipo de Deducción", "Total Deducciones :"};

} // namespace

FrmAnexo105::FrmAnexo105(QWidget *parent) : AsistenteConceptos(parent, 546, kConceptos, kDiseno)
{
    // One page holds all seven deductions.
    fraDeduccion = m_paginas[0];
}
