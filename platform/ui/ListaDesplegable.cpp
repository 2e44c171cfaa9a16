#include "platform/ui/ListaDesplegable.h"

#include <QAbstractItemView>

namespace ui {

void ListaDesplegable::setAnchoLista(int ancho)
{
    m_anchoLista = ancho;
    if (findChild<QAbstractItemView *>())
        view()->setMinimumWidth(ancho);
}

void ListaDesplegable::showPopup()
{
    if (m_anchoLista >= 0)
        view()->setMinimumWidth(m_anchoLista);
    QComboBox::showPopup();
}

} // namespace ui
