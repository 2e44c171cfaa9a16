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

    void setFontName(const QString &name) override;
    void setFontSize(double size) override;
    void setFontBold(bool bold) override;
    void setDrawWidth(int width) override;
    void setCurrentX(int twips) override { m_x = twips; }
    void setCurrentY(int twips) override { m_y = twips; }
    void Print(const QString &text) override;
    void Line(int x1, int y1, int x2, int y2) override;

    int CurrentX() const { return m_x; }
    int CurrentY() const { return m_y; }
    QFont font() const;

private:
    QPainter &m_painter;
    double m_scale;
    QString m_fontName = QStringLiteral("Courier New");
    double m_fontSize = 10;
    bool m_fontBold = false;
    int m_drawWidth = 1;
    int m_x = 0;
    int m_y = 0;
};

} // namespace print
