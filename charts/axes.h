#pragma once
// Value axes and the grey-level intensity strip of the plotting windows.
// Stateless: each routine draws on the canvas it is given.
#include <span>
#include <string>

#include "platform/pixel_rect.h"

namespace kit {
class Canvas;
}

enum class TickLabelStyle {
    Fixed,   // one digit after the separator: -60.0, 26.7
    General, // up to 15 significant digits: 30, 0.2
};

// The horizontal axis: vmin at the plot's left edge, vmax at its right.
struct XAxis {
    float vmin = 0;
    float vmax = 0;
    std::string title;
    TickLabelStyle style = TickLabelStyle::Fixed;
};

// The vertical axis: vmin at the plot's bottom edge, vmax at its top.
struct YAxis {
    float vmin = 0;
    float vmax = 0;
    std::string title;
    int titleOffset = 0; // the title's left edge stands this many pixels left of the axis
};

// What the strip shows: a position and an intensity per sample, the positions
// from vmin at the strip's left edge to vmax at its right.
struct StripSamples {
    std::span<const float> positions;
    std::span<const float> intensities;
    float vmin = 0;
    float vmax = 0;
};

// Along the plot's bottom edge from its left to its right, 7 ticks; the top edge is not used.
void DrawXAxis(kit::Canvas* canvas, const RectLTRB& plot, const XAxis& axis);

// Along the plot's left edge from its bottom to its top, 6 ticks; the right edge is not used.
void DrawYAxis(kit::Canvas* canvas, const RectLTRB& plot, const YAxis& axis);

// Grey columns between the strip's top and bottom, one per sample after the
// first, brightness on a logarithmic scale. Leaves the pen black and the brush white.
void DrawIntensityStrip(kit::Canvas* canvas, const RectLTRB& strip, const StripSamples& samples);
