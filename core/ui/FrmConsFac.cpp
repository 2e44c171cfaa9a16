/*
 * Builds the price-index list on the shared parameter grid. The constructor adds a centred title
 * above the grid and two formatted columns. Form_Load runs on first show: it titles and centres
 * the window, writes the query into gsSQL and lets cargaGrilla fill the grid.
 */
#include "core/ui/FrmConsFac.h"

#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace core {

FrmConsFac::FrmConsFac(QWidget *parent) : ConsultaParametros(parent)
{
    setObjectName(QStringLiteral("FrmConsFac"));
    auto *titulo = new QLabel(QStringLiteral("Número Indice para el Cálculo de los Factores de Actualización"));
    titulo->setWordWrap(true);
    titulo->setAlignment(Qt::AlignCenter);
    m_layout->insertWidget(0, titulo);
    // PERI puts the month before the year: an argumento of "200403" gives "03" & "2004", which is
    // "032004", and the 0#/#### mask shows it as 03/2004.
    m_grid->setColumns({{QStringLiteral("Mes"), QStringLiteral("PERI"), QStringLiteral("0#/####")},
                        {QStringLiteral("Número Indice"), QStringLiteral("FACTOR"), QStringLiteral("##.000")}});
    resize(ui::twipsToPixels(4770), ui::twipsToPixels(4365));
}

void FrmConsFac::Form_Load()
{
    CentraFormulario(this);
    ui::Hourglass reloj;
    // The title is set here, on first show, and replaces the constructor's object-only setup.
    setWindowTitle(QStringLiteral("Número Indice Base 1994"));
    // The year is part of the text: the indices are those of 2004 whatever the period.
    gsSQL = QStringLiteral("SELECT right(argumento,2) & left(argumento, 4) as PERI , funcion as FACTOR FROM PARAM "
                           "WHERE numero='975' and left(argumento, 4)='2004'");
    cargaGrilla();
}

} // namespace core
