#pragma once
// Positions and sizes of the windows are given in twips: 15 to a pixel at 96 dpi.

#include <QWidget>
#include <cmath>

namespace ui {

constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves away from zero.
inline int twipsToPixels(int twips)
{
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Places a control inside its parent by left, top, width and height in twips.
inline void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace ui
