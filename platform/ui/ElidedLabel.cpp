#include "platform/ui/ElidedLabel.h"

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
    elide();
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 2 * margin() + 1, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, room));
    setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
}

} // namespace ui
