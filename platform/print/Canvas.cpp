/*
 * Draws texts and lines for the Surface in twips. Each call saves the painter, scales it by the
 * device-per-twip factor, draws, then restores it, so the painter's own state is unchanged between
 * calls. Print then moves the current position to the start of the next line, and Line moves it to
 * the line's end.
 */
#include "platform/print/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace print {

Canvas::Canvas(QPainter &painter, double devicePerTwip) : m_painter(painter), m_scale(devicePerTwip) {}

QFont Canvas::font() const
{
    QFont f(m_fontName);
    f.setStyleHint(QFont::TypeWriter);
    // The painter is scaled so that one unit is a twip, so the size in points times 20 gives the
    // size in twips. For example, 10 points gives 200, which is about 167 device pixels at 1200
    // dpi.
    f.setPixelSize(std::max(1, int(std::lround(m_fontSize * 20))));
    f.setBold(m_fontBold);
    // Positions must not depend on the device's hinting.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void Canvas::Print(const QString &text)
{
    const QFont f = font();
    const QFontMetricsF metrics(f);
    m_painter.save();
    m_painter.scale(m_scale, m_scale);
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    // Adding the ascent draws the text with its top at m_y, not its baseline.
    m_painter.drawText(QPointF(m_x, m_y + metrics.ascent()), text);
    m_painter.restore();
    m_x = 0;
    m_y += int(std::lround(metrics.height()));
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    QPen pen(Qt::black);
    // A cosmetic pen keeps m_drawWidth in device pixels, whatever the scale.
    pen.setCosmetic(true);
    pen.setWidth(m_drawWidth);
    m_painter.save();
    m_painter.scale(m_scale, m_scale);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    m_painter.restore();
    m_x = x2;
    m_y = y2;
}

} // namespace print
