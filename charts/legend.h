#pragma once
// A chart's legend: a short sample of each curve's line beside its text, in a
// band of the chart's panel above the axes.
#include <string>
#include <vector>

#include "platform/canvas.h"

struct LegendEntry {
    kit::Pen pen;
    std::string text;
};

// Draws `entries` in the band [left, right) from `top` down, two to a row, a
// text that is too long for its half cut short with "…"; rows that would
// reach `bottom` are left out. Text cells are filled with the canvas's brush.
// Leaves the pen as it found it.
void DrawLegend(kit::Canvas* canvas, int left, int top, int right, int bottom, const std::vector<LegendEntry>& entries);

// The pen of kept curve pen number `index` (0 to 2): each in its own colour
// and dash pattern, two pixels wide, dark enough for 3:1 on white and told
// apart in greyscale and by every kind of colour vision.
kit::Pen KeptCurvePen(std::size_t index);
