#include "charts/legend.h"

#include <array>

namespace {

constexpr int kSampleLength = 24; // the line drawn before each text
constexpr int kSampleGap = 5;
constexpr int kEntryGap = 16;

} // namespace

void DrawLegend(kit::Canvas* canvas, int left, int top, int right, const std::vector<LegendEntry>& entries)
{
    const kit::Pen pen = canvas->pen;
    int x = left;
    int y = top;
    for (const LegendEntry& entry : entries) {
        const int width = kSampleLength + kSampleGap + canvas->TextWidth(entry.text);
        const int height = canvas->TextHeight(entry.text);
        if (x > left && x + width > right) {
            x = left;
            y += height + 2;
        }
        canvas->pen = entry.pen;
        const int middle = y + height / 2;
        canvas->MoveTo(x, middle);
        canvas->LineTo(x + kSampleLength, middle);
        canvas->pen = pen;
        canvas->WriteText(x + kSampleLength + kSampleGap, y, entry.text);
        x += width + kEntryGap;
    }
    canvas->pen = pen;
}

kit::Pen KeptCurvePen(std::size_t index)
{
    // Orange, sky blue and bluish green: apart for every kind of colour vision.
    static constexpr std::array<kit::Pen, 3> kPens = {{
        {0x009FE6, 2, kit::Dash::Dashed},  // RGB 230, 159, 0
        {0xE9B456, 2, kit::Dash::Dotted},  // RGB 86, 180, 233
        {0x739E00, 2, kit::Dash::DashDot}, // RGB 0, 158, 115
    }};
    return kPens[index % kPens.size()];
}
