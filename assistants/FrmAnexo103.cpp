/*
 * Sets up the box 103 assistant: 26 addition concepts stored as boxes 520 to 545, laid out 13 to a
 * page on two page frames, with a vertical scroll bar that switches between them. The base class
 * builds every field and caption from the concept table and design; this class only adds the
 * scroll bar and the Enter hand-off between pages. VScroll1's value, 1 or 2, is the visible page,
 * and VScroll1_Change keeps frames and focus in step with it.
 */
#include "assistants/FrmAnexo103.h"

#include "assistants/CampoMonto.h"
#include "core/ui/MuestraFallo.h"
#include "platform/ui/Twips.h"

#include <QScrollBar>

namespace {

// Rows appear in this order, field i being box 520 + i; the first member is the caption's lbl117
// index, which follows another order and skips 9 and 10, the headings' indices.
const std::vector<Concepto> kConceptos = {
    {0, "Mayor depreciación como consecuencia de revaluaciones voluntarias.", "Base Legal : Inc. I) del Artículo 44"},
    {2, "Depreciaciones de activo fijo en exceso.",
     "Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del Imp. a la Renta y Artículo 22 del Reglamento"},
    {4, "Mermas y desmedros de existencias no sustentados.",
     "Base Legal : Inc f) del Artículo 37 de la Ley del Imp. a la Renta "},
    {6, "Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"},
    {8,
     "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
     "intangibles similares.",
     "Base Legal :  Inc. g) del Artículo 44 de la Ley del Imp. a la Renta"},
    {5, "Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
     "Base Legal : Artículo 63 de la Ley del Imp. a la Renta "},
    {3, "Gastos Personales y de sustento del contribuyente y sus familiares.",
     "Base Legal : Inc. a) del Artículo 44 de la Ley de Imp. a la Renta"},
    {1, "El Impuesto a la Renta.", "Base Legal :  Inc. b) del Artículo 44 de la Ley del Imp. a la Renta"},
    {7, "Multas, recargos, intereses moratorios y sanciones.",
     "Base Legal :  Inc. c) del Artículo 44 de la Ley del Imp. a la Renta"},
    {11, "Donaciones y cualquier acto de liberalidad.",
     "Base Legal :  Inc. d) del Artículo 44 de la Ley del Imp. a la Renta"},
    {12, "Sumas Invertidas en adquisición de bienes o mejoras de carácter permanente cargado a gastos.",
     "Base Legal :  Inc. e) del Artículo 44 y Artículo 41 de la Ley del Imp. a la Renta"},
    {13,
     "Las asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley "
     "del Imp. a la Renta.",
     "Base Legal :  Inc. f) del Artículo 44 de la Ley del Imp. a la Renta"},
    {21, "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
     "Base Legal : Inc. h) del Artículo 44 de la ley del Imp a la Renta."},
    {22,
     "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. "
     "de Comp. de Pago.",
     "Base Legal : Inc j) del Artículo 44 de la Ley del Imp. a la Renta "},
    {23, "El Impuesto General a las Ventas que grava el retiro de bienes.",
     "Base Legal : Inc k) del Artículo 44 de la Ley del Imp. a la Renta "},
    {24, "Impuesto a la Renta de Terceros asumido por el contribuyente.",
     "Base Legal : Artículo 47 de la Ley del Imp. a la Renta"},
    {25, "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
     "Base Legal :  Inc. a) del Artículo 37 de la Ley del Imp. a la Renta"},
    {18, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
     "Base Legal : Inc. i) del Artículo 37 de la Ley del Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"},
    {19, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
     "Base Legal : Inc. i) del Artículo 37 de la Ley del  Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"},
    {20, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
     "Base Legal : Inc. m) del Artículo 37 de la Ley del Imp. a la Renta e Inc. l) del Artículo 21 del Reglamento"},
    {17, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
     "Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la Renta e Inc. m)  del Artículo 21 del Reglamento"},
    {16, "Exceso de viaticos cargados a gastos.",
     "Base Legal : Inc. r) del Artículo 37 de la Ley de Imp. a la Renta  y  Artículo 21 del Reglamento"},
    {15, "Exceso de Gastos sustentados con boleta de venta.",
     "Base Legal : Artículo 37 de la Ley de Imp. a la Renta e Inc. ñ) del Artículo 21 del Reglamento"},
    {14, "Gastos no devengados cargados a resultados.",
     "Base Legal :  Inc. a) del Artículo 57 de la Ley del Imp. a la Renta"},
    {26, "Gastos de ejercicios anteriores.", "Base Legal :  Inc. a) del Artículo 57 de la Ley del Imp. a la Renta"},
    {27, "Otros", nullptr},
};

// Client 9465 by 6825 twips, frames at 600 and 9085 wide with 13 rows each, so the 26 concepts
// fill exactly two pages.
const DisenoConceptos kDiseno = {"Asistente de Cálculo de Casilla 103", 9465, 6825, 600, 9085, 13,
                                 "Tipo de Adición", "Total Adiciones :"};

} // namespace

FrmAnexo103::FrmAnexo103(QWidget *parent) : AsistenteConceptos(parent, 520, kConceptos, kDiseno)
{
    // m_paginas has two entries here because 26 rows at 13 a page round up to 2.
    fraAdicion01 = m_paginas[0];
    fraAdicion02 = m_paginas[1];
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    // Range 1..2 with page step 1: each click or scroll moves one page.
    VScroll1->setRange(1, 2);
    VScroll1->setPageStep(1);
    VScroll1->setValue(1);
    // The bar never takes the focus away from the amount fields.
    VScroll1->setFocusPolicy(Qt::NoFocus);
    // Just right of the frames: 60 + 9085 + 30 = 9175, 255 wide, as tall as 13 rows of 420.
    ui::placeTwips(VScroll1, 60 + 9085 + 30, 600, 255, 13 * 420);
    // Changing and scrolling alike turn the page.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { core::Atrapa([this] { VScroll1_Change(); }); });

    // Enter on the last field of a page shows the other page.
    TxtMonto.at(12)->alEnter = [this] { VScroll1->setValue(2); };
    // Fields 12 and 25 are the last rows of pages one and two, and their Enter replaces the
    // default Tab; setting the value runs VScroll1_Change through the signal.
    TxtMonto.at(25)->alEnter = [this] { VScroll1->setValue(1); };
}

void FrmAnexo103::VScroll1_Change()
{
    // Any value but 1 shows the second frame.
    const bool primera = VScroll1->value() == 1;
    fraAdicion01->setVisible(primera);
    fraAdicion02->setVisible(!primera);
    // OtherFocusReason counts as a move between fields in CampoMonto, so the focused field
    // switches to its edit pattern; fields 0 and 13 are the first rows of each page.
    TxtMonto.at(primera ? 0 : 13)->setFocus(Qt::OtherFocusReason);
}
