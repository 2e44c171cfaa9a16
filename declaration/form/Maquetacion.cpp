/*
 * Builds the widgets the declaration pages are laid out with. Captions keep their text's width,
 * and paragraphs reserve the height of their wrapped text. Each amount row places a concept, its
 * zero-padded box number and the box in three consecutive grid columns.
 */
#include "declaration/form/Maquetacion.h"

#include "core/data/ConceptosCasilla.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FormFont.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

namespace maqueta {

QGroupBox *marco(const QString &titulo, QWidget *parent)
{
    auto *g = new QGroupBox(titulo, parent);
    g->setMouseTracking(true);
    return g;
}

QLabel *etiqueta(const QString &texto, QWidget *parent)
{
    auto *l = new QLabel(texto, parent);
    // The minimum width is the text's own, so the layout cannot cut the caption.
    l->setMinimumWidth(l->sizeHint().width());
    return l;
}

QLabel *parrafo(const QString &texto, QWidget *parent, int ancho)
{
    auto *l = new QLabel(texto, parent);
    l->setWordWrap(true);
    // The height of the text wrapped at ancho pixels is reserved.
    l->setMinimumHeight(l->heightForWidth(ancho));
    return l;
}

QGridLayout *rejilla(QWidget *parent)
{
    auto *g = new QGridLayout(parent);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(0);
    return g;
}

int anchoImporte(const QWidget *caja)
{
    // The text, the line edit's own margins (2 a side) and its frame.
    const int marco = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
    // With a 2-pixel frame and a 100-pixel text this gives 100 + 4 + 4 + 2 = 110.
    return ui::anchoTextoFijo(caja, QStringLiteral("(999,999,999,999)")) + 2 * 2 + 2 * marco + 2;
}

QLabel *numero(int casilla, QWidget *parent)
{
    // Padded to three digits, so box 7 reads "007".
    auto *l = new QLabel(QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0')), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(ui::anchoTextoFijo(l, QStringLiteral("999")) + 2);
    return l;
}

QLabel *concepto(int casilla, QWidget *parent)
{
    auto *l = new ui::ElidedLabel(core::ConceptoCasillaCorto(casilla), parent);
    // Named by box, so box 113's concept is lblConcepto_113.
    l->setObjectName(QStringLiteral("lblConcepto_%1").arg(casilla));
    return l;
}

void fila(QGridLayout *g, int fila, int columna, int casilla, CajaTexto *caja, QWidget *parent)
{
    g->addWidget(concepto(casilla, parent), fila, columna);
    g->addWidget(numero(casilla, parent), fila, columna + 1);
    // Each row takes three columns, so a second column of rows starts at columna + 3.
    g->addWidget(caja, fila, columna + 2);
}

} // namespace maqueta
