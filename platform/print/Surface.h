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
    // A size that cannot be set (not above 0, or beyond 1638 points) is passed
    // over: the size stays what it was.
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double size) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setDrawWidth(int width) = 0;   // device pixels, at least 1
    virtual void setCurrentX(int twips) = 0;
    virtual void setCurrentY(int twips) = 0;
    // The text with its top at the current position; then the position moves
    // to the start of the next line.
    virtual void Print(const QString &text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

// Whether Surface::setFontSize takes the size.
inline bool validFontSize(double size)
{
    return size > 0 && size <= 1638;
}

} // namespace print
