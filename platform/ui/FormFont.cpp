#include "platform/ui/FormFont.h"

namespace ui {

QFont formFont()
{
    // Liberation Sans keeps Arial's widths, close to MS Sans Serif's.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace ui
