#pragma once
// The program's pictures, drawn here rather than shipped as files.

#include <QIcon>
#include <QPixmap>

namespace core {

QPixmap Disquete();   // 16 x 16: a declaration in state "1"
QPixmap CruzRoja();   // 23 x 16: a declaration in state "9"

// Toolbar pictures by button (1 to 10); an empty picture for the buttons without one.
QIcon IconoBarra(int boton);
QIcon IconoPrograma();
// The main window's background, stretched to the size asked.
QPixmap Fondo(const QSize &tamano);
// The about box's picture.
QPixmap Emblema();

} // namespace core
