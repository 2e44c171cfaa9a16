#pragma once
// Positions and sizes of the windows are given in twips: 15 to a pixel at 96 dpi.

#include <QRect>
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

// A place and size given in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace ui
