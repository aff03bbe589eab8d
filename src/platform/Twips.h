#pragma once

#include <cmath>

// Screen sizes in twips: the windows, the grid and the report preview give
// their sizes in twips, 15 to a logical pixel.
namespace Twips {

constexpr int PerPixel = 15;

// Twips to whole pixels, halves to even.
inline int toPixels(int twips)
{
    return static_cast<int>(std::nearbyint(twips / double(PerPixel)));
}

constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

} // namespace Twips
