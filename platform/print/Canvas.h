#pragma once
// The one drawing routine in twips over a QPainter: the printer draws its
// pages through it, and a window paints a page with it, so screen, PDF and
// paper place every text and line alike. Texts are laid out at their size in
// twips (a point is 20) and the painter scales them to the device, so a
// fixed-pitch character advances the same on every device.

#include "platform/print/Surface.h"

#include <QFont>

class QPainter;

namespace print {

class Canvas : public Surface {
public:
    // devicePerTwip: the device's units in one twip (1/15 for a window at
    // 96 dpi, resolution / 1440 for a printer).
    Canvas(QPainter &painter, double devicePerTwip);

    void Print(const QString &text) override;
    void Line(int x1, int y1, int x2, int y2) override;

    QFont font() const;

private:
    QPainter &m_painter;
    double m_scale;
};

} // namespace print
