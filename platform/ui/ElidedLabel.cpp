/*
 * Keeps a one-line label's shown text fitted to its width: elide cuts the full text to the
 * contents room with an ellipsis and puts the whole text in the tooltip, and it runs on
 * construction, on a new text, on resize and on font change. The text's advance is cached in
 * m_ancho with the dpi it was measured at; -1 or a new dpi forces a new measurement.
 */
#include "platform/ui/ElidedLabel.h"

#include "platform/ui/FormFont.h"

#include <QEvent>

namespace ui {

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(parent), m_text(text)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    elide();
}

void ElidedLabel::setFullText(const QString &text)
{
    m_text = text;
    // Forces anchoTexto to measure the new text.
    m_ancho = -1;
    elide();
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {anchoTextoFijo(this, QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
}

int ElidedLabel::anchoTexto() const
{
    const int dpi = logicalDpiY();
    if (m_ancho < 0 || m_dpi != dpi) {
        m_ancho = fontMetrics().horizontalAdvance(m_text);
        m_dpi = dpi;
    }
    return m_ancho;
}

QSize ElidedLabel::sizeHint() const
{
    // The extra pixel keeps anchoTexto below room when the label gets exactly this width with no
    // frame, so elide shows the text whole.
    return {anchoTexto() + 2 * margin() + 1, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_ancho = -1;
        elide();
    }
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin();
    // A text narrower than its room by a whole pixel shows whole (the advance is rounded), as
    // Qt would give it, without laying it out again.
    const QString shown = anchoTexto() < room ? m_text : fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, room));
    setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
}

} // namespace ui
