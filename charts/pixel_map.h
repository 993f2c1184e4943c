#pragma once
// Nearest-pixel map shared by every chart and curve. Qt-free.
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include "platform/extended.h"
#include "platform/pixel_rect.h"

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// What a window's layout depends on: the client size, the exit button and the status bar.
struct WindowMetrics {
    int clientWidth = 0;
    int clientHeight = 0;
    int exitButtonLeft = 0;
    int exitButtonWidth = 0;
    int statusBarHeight = 0;
};

// The animated windows' three panels: from row 45 down, each `height` rows
// from +2 (top) to -2 (bottom), 90 rows apart.
inline std::array<RectLTRB, 3> StackedPanels(int left, int right, int height)
{
    std::array<RectLTRB, 3> panels;
    for (int i = 0; i < 3; ++i)
        panels[i] = {.left = left, .top = i * height + 45 + 90 * i, .right = right,
                     .bottom = (i + 1) * height + 45 + 90 * i};
    return panels;
}

// The pixel an unrounded map value falls on: floor() without a library call
// (truncation toward zero, one lower for a negative fraction), exact for every
// value inside the limits. Values far outside any screen, and NaN, are clamped
// so that the conversion to int stays defined.
template <typename Wide>
int FloorToPixel(Wide unrounded)
{
    constexpr Wide kLimit = 1.0e8;
    if (!(unrounded > -kLimit))
        return static_cast<int>(-kLimit);
    if (unrounded > kLimit)
        return static_cast<int>(kLimit);
    const int truncated = static_cast<int>(unrounded);
    return static_cast<Wide>(truncated) > unrounded ? truncated - 1 : truncated;
}

// Maps valueA to pixelA and valueB to pixelB, halves rounding up:
// floor((value - valueA) * (pixelB - pixelA) / (valueB - valueA) + pixelA + 0.5),
// the multiplication before the division. Evaluated in at least double
// precision (Extended for extended-precision callers); callers refuse
// non-finite values before they get here.
template <typename Real>
int ValueToPixel(Real value, Real valueA, Real valueB, int pixelA, int pixelB)
{
    using Wide = decltype(Real() + 0.0);
    const Wide span = static_cast<Wide>(pixelB) - static_cast<Wide>(pixelA);
    return FloorToPixel((static_cast<Wide>(value) - static_cast<Wide>(valueA)) * span /
                            (static_cast<Wide>(valueB) - static_cast<Wide>(valueA)) +
                        static_cast<Wide>(pixelA) + Wide(0.5));
}

// ValueToPixel over many values: the same pixels, with the range's constants
// worked out once. `pixels` holds at least as many as `values`.
template <typename Real, typename Value>
void ValuesToPixels(std::span<const Value> values, Real valueA, Real valueB, int pixelA, int pixelB,
                    std::span<int> pixels)
{
    using Wide = decltype(Real() + 0.0);
    const Wide span = static_cast<Wide>(pixelB) - static_cast<Wide>(pixelA);
    const Wide a = static_cast<Wide>(valueA);
    const Wide width = static_cast<Wide>(valueB) - a;
    const Wide start = static_cast<Wide>(pixelA);
    const auto map = [&](auto divide) {
        for (std::size_t i = 0; i < values.size(); ++i)
            pixels[i] = FloorToPixel(divide((static_cast<Wide>(static_cast<Real>(values[i])) - a) * span) + start +
                                     Wide(0.5));
    };
    // Dividing by exactly 1 changes nothing, so a unit range skips it.
    if (width == Wide(1))
        map([](Wide product) { return product; });
    else
        map([width](Wide product) { return product / width; });
}

// Grey level of an intensity in the intensity strip: log10(1 + 99 I) * 0.5 * 255,
// truncated; an intensity slightly outside [0, 1] still gives a valid byte.
inline int StripLevel(float intensity)
{
    const double level = std::log10(1.0 + 99.0 * static_cast<double>(intensity)) * 0.5 * 255.0;
    if (!(level > 0.0))
        return 0;
    if (level >= 255.0)
        return 255;
    return static_cast<int>(level);
}
