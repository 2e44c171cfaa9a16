#pragma once
// What a drawing routine in twips draws on, shaped like the original's printer
// object: the printer itself, or a canvas over any painter (a window, a picture).
// A text's position is the top of its line; positions are twips from the
// paper's (or picture's) top-left corner.

#include <QString>

namespace print {

class Surface {
public:
    virtual ~Surface() = default;

    QString FontName() const { return m_fontName; }
    void setFontName(const QString &name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    // A size that cannot be set (not above 0, or beyond 1638 points) is passed
    // over: the size stays what it was.
    void setFontSize(double size)
    {
        if (size > 0 && size <= 1638)
            m_fontSize = size;
    }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = width < 1 ? 1 : width; } // device pixels
    int CurrentX() const { return m_x; }
    void setCurrentX(int twips) { m_x = twips; }
    int CurrentY() const { return m_y; }
    void setCurrentY(int twips) { m_y = twips; }

    // The text with its top at the current position; then the position moves
    // to the start of the next line.
    virtual void Print(const QString &text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

protected:
    QString m_fontName = QStringLiteral("Courier New");
    double m_fontSize = 10;
    bool m_fontBold = false;
    int m_drawWidth = 1;
    int m_x = 0;
    int m_y = 0;
};

} // namespace print
