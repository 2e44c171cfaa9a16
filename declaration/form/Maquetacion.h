#pragma once
// The pieces the declaration form's pages are built from: frames, captions that show whole,
// paragraphs wrapped for their room, and the rows of amount boxes (concept, number, box) in
// columns of one width.

#include <QString>

class CajaTexto;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace maqueta {

QGroupBox *marco(const QString &titulo, QWidget *parent);
// A caption on one line, as wide as its text.
QLabel *etiqueta(const QString &texto, QWidget *parent);
// A caption wrapped for a room of `ancho` pixels, its lines' height reserved.
QLabel *parrafo(const QString &texto, QWidget *parent, int ancho);
// A compact grid: small margins, rows one against the other.
QGridLayout *rejilla(QWidget *parent);

// The width of an amount box: "(999,999,999,999)" whole in the box's font.
int anchoImporte(const QWidget *caja);
// The box's number, right-aligned, as wide as "999".
QLabel *numero(int casilla, QWidget *parent);
// The concept of the box (core/data/ConceptosCasilla.h), cut to its room, whole in its tooltip.
QLabel *concepto(int casilla, QWidget *parent);
// A row of the grid: concept in column `columna`, then the box's number and the box.
void fila(QGridLayout *g, int fila, int columna, int casilla, CajaTexto *caja, QWidget *parent);

} // namespace maqueta
