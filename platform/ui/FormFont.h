#pragma once
// The font of the original's windows, 8-point MS Sans Serif, by its metric stand-in on this
// system: the sizes and places the windows keep were made for it.

#include <QFont>

namespace ui {

QFont formFont();

} // namespace ui
