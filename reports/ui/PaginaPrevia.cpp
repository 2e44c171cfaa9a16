/*
 * Paints one report sheet whenever it shows. muestra and setFondo only store the pointers or the
 * colour and ask for a repaint. paintEvent fills the background, then draws each indexed item
 * through a canvas scaled from twips to pixels. Only pointers are kept, so the document and the
 * index list must outlive their display.
 */
#include "reports/ui/PaginaPrevia.h"

#include "platform/print/Canvas.h"
#include "platform/ui/Twips.h"
#include "reports/ui/DibujoReporte.h"
#include "reports/ui/DocumentoReporte.h"

#include <QPainter>

namespace reportes {

PaginaPrevia::PaginaPrevia(QWidget *parent) : QWidget(parent), m_fondo(0xC0, 0xFF, 0xFF)
{
    // 18000 x 15000 twips, as the page pictures of the original.
    setFixedSize(ui::twipsToPixels(18000), ui::twipsToPixels(15000));
    // paintEvent covers every pixel itself, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaginaPrevia::muestra(const DocumentoReporte *documento, const std::vector<int> *elementos)
{
    m_documento = documento;
    m_elementos = elementos;
    update();
}

void PaginaPrevia::setFondo(const QColor &color)
{
    m_fondo = color;
    update();
}

void PaginaPrevia::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fondo);
    if (!m_documento || !m_elementos)
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    print::Canvas lienzo(p, 1.0 / ui::kTwipsPerPixel);
    for (int i : *m_elementos)
        DibujaElemento(lienzo, m_documento->elementos[size_t(i)]);
}

} // namespace reportes
