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

// Where a legend goes: columns [left, right), rows [top, bottom).
struct LegendBand {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Draws `entries` in the band from its top-left corner, two to a row, a text
// that is too long for its half cut short with "…"; rows that would reach the
// band's bottom are left out. Text cells are filled with the canvas's brush.
// Leaves the pen as it found it.
void DrawLegend(kit::Canvas* canvas, const LegendBand& band, const std::vector<LegendEntry>& entries);

// One line of text at the band's foot, cut short with "…" to its width: what
// stands under the legend's entries. Nothing for an empty text.
void DrawLegendFoot(kit::Canvas* canvas, const LegendBand& band, const std::string& text);

// The pen of kept curve pen number `index` (0 to 2): each in its own colour
// and dash pattern, two pixels wide, dark enough for 3:1 on white and told
// apart in greyscale and by every kind of colour vision.
kit::Pen KeptCurvePen(std::size_t index);

// A live curve over the curves kept to compare against: each kept curve
// (with its `pen` number and `legend`) drawn by drawKept in its own pen, then
// the live one by drawLive in the pen the canvas has, then, when any is kept,
// the legend with the live curve first.
template <class Kept, class DrawKept, class DrawLive>
void DrawOverKeptCurves(kit::Canvas* canvas, const std::string& liveLegend, const std::vector<Kept>& kept,
                        DrawKept drawKept, DrawLive drawLive, const LegendBand& band)
{
    const kit::Pen livePen = canvas->pen;
    std::vector<LegendEntry> entries{{livePen, liveLegend}};
    for (const Kept& curve : kept) {
        canvas->pen = KeptCurvePen(curve.pen);
        drawKept(curve);
        entries.push_back({canvas->pen, curve.legend});
    }
    canvas->pen = livePen;
    drawLive();
    if (!kept.empty())
        DrawLegend(canvas, band, entries);
}
