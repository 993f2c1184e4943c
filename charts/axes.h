#pragma once
// Value axes and the grey-level intensity strip of the plotting windows.
// Stateless: each routine draws on the canvas it is given.
#include <span>
#include <string>

namespace kit {
class Canvas;
}

enum class TickLabelStyle {
    Fixed,   // one digit after the separator: -60.0, 26.7
    General, // up to 15 significant digits: 30, 0.2
};

// Horizontal axis along y = bottom from left (vmin) to right (vmax), 7 ticks.
void DrawXAxis(kit::Canvas* canvas, int left, int bottom, int right, int top, float vmin, float vmax,
               const std::string& title, TickLabelStyle style);

// Vertical axis along x = left from bottom (vmin) to top (vmax), 6 ticks; the
// title's left edge stands titleOffset pixels left of the axis.
void DrawYAxis(kit::Canvas* canvas, int left, int bottom, int right, int top, float vmin, float vmax,
               const std::string& title, int titleOffset);

// Grey columns between top and bottom, one per sample after the first,
// brightness on a logarithmic scale. Leaves the pen black and the brush white.
void DrawIntensityStrip(kit::Canvas* canvas, int left, int bottom, int right, int top, std::span<const float> positions,
                        std::span<const float> intensities, float vmin, float vmax);
