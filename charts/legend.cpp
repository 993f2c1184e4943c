#include "charts/legend.h"

#include <array>

namespace {

constexpr int kSampleLength = 24; // the line drawn before each text
constexpr int kSampleGap = 5;
constexpr int kEntryGap = 12;
constexpr int kEntriesPerRow = 2;

// `text` cut at a character boundary, with "…", to fit `width` pixels.
std::string Fitted(kit::Canvas* canvas, std::string text, int width)
{
    if (canvas->TextWidth(text) <= width)
        return text;
    const std::string ellipsis = "…";
    while (!text.empty() && canvas->TextWidth(text + ellipsis) > width) {
        // The last UTF-8 character whole: its continuation bytes, then its first byte.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
    return text.empty() ? std::string() : text + ellipsis;
}

} // namespace

void DrawLegendFoot(kit::Canvas* canvas, const LegendBand& band, const std::string& text)
{
    if (text.empty())
        return;
    const std::string shown = Fitted(canvas, text, band.right - band.left);
    canvas->WriteText(band.left, band.bottom - canvas->TextHeight("Ay"), shown);
}

void DrawLegend(kit::Canvas* canvas, const LegendBand& band, const std::vector<LegendEntry>& entries)
{
    const kit::Pen pen = canvas->pen;
    const int cell = (band.right - band.left) / kEntriesPerRow;
    const int textWidth = cell - kSampleLength - kSampleGap - kEntryGap;
    const int rowHeight = canvas->TextHeight("Ay") + 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int x = band.left + static_cast<int>(i % kEntriesPerRow) * cell;
        const int y = band.top + static_cast<int>(i / kEntriesPerRow) * rowHeight;
        if (y + rowHeight > band.bottom || textWidth <= 0)
            break;
        canvas->pen = entries[i].pen;
        const int middle = y + rowHeight / 2;
        canvas->MoveTo(x, middle);
        canvas->LineTo(x + kSampleLength, middle);
        canvas->pen = pen;
        canvas->WriteText(x + kSampleLength + kSampleGap, y, Fitted(canvas, entries[i].text, textWidth));
    }
    canvas->pen = pen;
}

kit::Pen KeptCurvePen(std::size_t index)
{
    // Okabe and Ito's vermillion, bluish green and reddish purple, the last two darkened to 4.5:1.
    static constexpr std::array<kit::Pen, 3> kPens = {{
        {0x005ED5, 2, kit::Dash::Dashed},  // RGB 213, 94, 0
        {0x6A8600, 2, kit::Dash::Dotted},  // RGB 0, 134, 106
        {0x8A50B0, 2, kit::Dash::DashDot}, // RGB 176, 80, 138
    }};
    return kPens[index % kPens.size()];
}
