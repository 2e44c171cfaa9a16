/*
 * Gives the list a closed face of each item's first largoCodigo characters.
 */
#include "platform/ui/ComboCodigo.h"

namespace ui {

ComboCodigo::ComboCodigo(int largoCodigo, QWidget *parent) : ListaDesplegable(parent)
{
    setCara(primeros(largoCodigo));
}

} // namespace ui
