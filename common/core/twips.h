#pragma once

#include <QRect>

// The screen layouts are given in twips, 15 to the pixel.
inline constexpr int kTwipsJePixel = 15;

constexpr int tw(int twips)
{
    return twips / kTwipsJePixel;
}

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
