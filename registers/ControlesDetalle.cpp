/*
 * Two helpers for the detail lists. One makes a grid's header wrap and centre its text at a height
 * fitting the given number of lines. The other checks that a list has rows and a current row
 * before Modificar or Eliminar, warning otherwise.
 */
#include "registers/ControlesDetalle.h"

#include "core/data/Globales.h"
#include "platform/ui/QueryGrid.h"
#include "platform/util/Utilitarios.h"

#include <QHeaderView>

namespace registros {

void CabeceraEnLineas(ui::QueryGrid *grilla, int lineas)
{
    QHeaderView *cabecera = grilla->horizontalHeader();
    cabecera->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The height comes from the font's line spacing: three lines at 16 pixels give 3 × 16 + 8 = 56
    // pixels.
    cabecera->setFixedHeight(grilla->fontMetrics().lineSpacing() * lineas + 8);
}

FilaLista RevisaFila(const ui::QueryGrid &grilla, bool eliminar)
{
    const auto avisa = [](const char *texto) {
        core::goUtil->MuestraMensaje(QString::fromUtf8(texto), QStringLiteral("Error"), 1, 1, 1);
    };
    // The empty list is checked first, so only one of the two messages ever shows.
    if (grilla.rowCount() == 0) {
        avisa(eliminar ? "No existen datos para eliminar." : "No existen datos para modificar.");
        return FilaLista::Vacia;
    }
    if (grilla.text(0).isEmpty()) {
        avisa(eliminar ? "Tiene que seleccionar registro a eliminar." : "Tiene que seleccionar el registro a modificar.");
        return FilaLista::SinActual;
    }
    return FilaLista::Actual;
}

} // namespace registros
