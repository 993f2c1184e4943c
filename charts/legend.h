#pragma once
// A chart's legend: a short sample of each curve's line beside its text,
// flowing left to right and row by row inside a band of the chart's panel.
#include <string>
#include <vector>

#include "platform/canvas.h"

struct LegendEntry {
    kit::Pen pen;
    std::string text;
};

// Draws `entries` from the band's top-left corner, a row per text height;
// an entry that would cross `right` starts a new row. Text cells are filled
// with the canvas's brush. Leaves the pen as it found it.
void DrawLegend(kit::Canvas* canvas, int left, int top, int right, const std::vector<LegendEntry>& entries);

// The pen of the kept curve `index` (0 the oldest): each in its own colour
// and dash pattern, two pixels wide, told apart in greyscale too.
kit::Pen KeptCurvePen(std::size_t index);
