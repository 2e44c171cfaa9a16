#pragma once
// The font of the original's windows, 8-point MS Sans Serif, by its metric stand-in on this
// system: the sizes and places the windows keep were made for it.

#include <QFont>

class QString;
class QWidget;

namespace ui {

QFont formFont();

// The advance of a fixed text (a placeholder such as "999") in the widget's font, as
// QFontMetrics gives it; measured once per font and screen resolution, then remembered.
int anchoTextoFijo(const QWidget *widget, const QString &texto);
// The same in a given font on the widget's screen (without a widget, the default screen's).
int anchoTextoFijo(const QFont &fuente, const QWidget *widget, const QString &texto);

} // namespace ui
