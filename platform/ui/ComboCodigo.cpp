#include "platform/ui/ComboCodigo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ui {

ComboCodigo::ComboCodigo(int largoCodigo, QWidget *parent) : QComboBox(parent), m_largo(largoCodigo) {}

void ComboCodigo::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    opcion.currentText = opcion.currentText.left(m_largo).trimmed();
    p.drawComplexControl(QStyle::CC_ComboBox, opcion);
    p.drawControl(QStyle::CE_ComboBoxLabel, opcion);
}

} // namespace ui
