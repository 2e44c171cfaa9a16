#pragma once
// What the detail windows share in building and reading their controls: a label or a box placed
// in twips, a list's wrapped header, and the refusal of an action on a list without rows or
// without a current row.

#include "platform/ui/CajaTexto.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QString>

namespace ui { class QueryGrid; }

namespace registros {

inline QLabel *EtiquetaEn(const QString &texto, QWidget *padre, int x, int y, int ancho)
{
    auto *l = new QLabel(texto, padre);
    ui::placeTwips(l, x, y, ancho, 285);
    return l;
}

inline CajaTexto *CajaEn(const char *nombre, int limite, QWidget *padre, int x, int y, int ancho)
{
    auto *c = new CajaTexto(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setLimite(limite);
    ui::placeTwips(c, x, y, ancho, 315);
    return c;
}

// A list's header of `lineas` wrapped, centred lines; the current row shows by its highlight.
void CabeceraEnLineas(ui::QueryGrid *grilla, int lineas);

// The state of a list for Modificar or Eliminar.
enum class FilaLista { Actual, Vacia, SinActual };

// Shows through the utility component, under "Error", "No existen datos para modificar." (or
// "… eliminar.") for an empty list and "Tiene que seleccionar el registro a modificar." (or
// "… registro a eliminar.") when the first column of the current row reads empty.
FilaLista RevisaFila(const ui::QueryGrid &grilla, bool eliminar);

} // namespace registros
