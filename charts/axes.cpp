#include "charts/axes.h"

#include <algorithm>
#include <vector>

#include "charts/pixel_map.h"
#include "platform/canvas.h"
#include "platform/convert.h"

namespace {

// vmin + i * step as one sum, rounded to single precision once: rounding the
// product first would turn the middle tick of -80..80 into an exact 0 and move it.
float TickValue(float vmin, float step, int i)
{
    return static_cast<float>(static_cast<double>(vmin) + i * static_cast<double>(step));
}

// The labels of ticks vmin, vmin + step, ... In the fixed style one digit
// after the separator, or as many more as it takes to tell apart ticks of
// different values (a range of 0 to 0.001 would read "0.0" seven times).
std::vector<std::string> TickLabels(float vmin, float step, int ticks, TickLabelStyle style)
{
    std::vector<std::string> labels(ticks + 1);
    for (int digits = 1; digits <= 9; ++digits) {
        bool apart = true;
        for (int i = 0; i <= ticks; ++i) {
            const float v = TickValue(vmin, step, i);
            // Up to 3 significant digits at one digit, as designed; all a float holds beyond.
            labels[i] = style == TickLabelStyle::General ? kit::FormatFloat(v)
                                                         : kit::FormatFloat(v, kit::NumberFormat::Fixed,
                                                                            digits == 1 ? 3 : 9, digits);
            if (i > 0 && labels[i] == labels[i - 1] && TickValue(vmin, step, i - 1) != v)
                apart = false;
        }
        if (apart || style == TickLabelStyle::General)
            break;
    }
    return labels;
}

} // namespace

void DrawXAxis(kit::Canvas* canvas, const RectLTRB& plot, const XAxis& axis)
{
    const int left = plot.left, right = plot.right, bottom = plot.bottom;
    const float vmin = axis.vmin, vmax = axis.vmax;
    canvas->MoveTo(left, bottom);
    canvas->LineTo(right, bottom);
    const float step = (vmax - vmin) / 6;
    const std::vector<std::string> labels = TickLabels(vmin, step, 6, axis.style);
    for (int i = 0; i <= 6; ++i) {
        const float v = TickValue(vmin, step, i);
        const int x = ValueToPixel<float>(v, vmin, vmax, left, right);
        canvas->MoveTo(x, bottom);
        canvas->LineTo(x, bottom + 10);
        const std::string& label = labels[i];
        canvas->WriteText(x - canvas->TextWidth(label) / 2, bottom + 12, label);
    }
    canvas->WriteText(left + (right - left) / 2 - canvas->TextWidth(axis.title) / 2, bottom + 35, axis.title);
}

void DrawYAxis(kit::Canvas* canvas, const RectLTRB& plot, const YAxis& axis)
{
    const int left = plot.left, bottom = plot.bottom, top = plot.top;
    const float vmin = axis.vmin, vmax = axis.vmax;
    canvas->MoveTo(left, bottom);
    canvas->LineTo(left, top);
    const float step = (vmax - vmin) / 5;
    const std::vector<std::string> labels = TickLabels(vmin, step, 5, TickLabelStyle::Fixed);
    for (int i = 0; i <= 5; ++i) {
        const float v = TickValue(vmin, step, i);
        const int y = ValueToPixel<float>(v, vmin, vmax, bottom, top);
        canvas->MoveTo(left, y);
        canvas->LineTo(left - 10, y);
        const std::string& label = labels[i];
        canvas->WriteText(left - 12 - canvas->TextWidth(label), y - canvas->TextHeight(label) / 2, label);
    }
    canvas->WriteText(left - axis.titleOffset, bottom + (top - bottom) / 2 - canvas->TextHeight(axis.title) / 2,
                      axis.title);
}

void DrawIntensityStrip(kit::Canvas* canvas, const RectLTRB& strip, const StripSamples& samples)
{
    const std::span<const float> positions = samples.positions, intensities = samples.intensities;
    const std::size_t count = std::min(positions.size(), intensities.size());
    if (count > 0) {
        // Columns of device pixels: on a high-density screen the strip is as
        // fine as the screen, not as the logical layout.
        const int deviceLeft = canvas->ToDevice(strip.left), deviceRight = canvas->ToDevice(strip.right);
        const int deviceBottom = canvas->ToDevice(strip.bottom), deviceTop = canvas->ToDevice(strip.top);
        std::vector<int> columns(count);
        ValuesToPixels<float>(positions.first(count), samples.vmin, samples.vmax, deviceLeft, deviceRight, columns);
        // Box i - 1 runs from sample i - 1's column to sample i's in sample
        // i's grey. Most samples share a column with their neighbour: a box
        // of zero width draws nothing, so its grey need not be worked out.
        std::vector<int> edges{columns[0]};
        std::vector<kit::Color> greys;
        for (std::size_t i = 1; i < count; ++i) {
            if (columns[i] == edges.back())
                continue;
            edges.push_back(columns[i]);
            greys.push_back(static_cast<kit::Color>(StripLevel(intensities[i])) * 0x010101u);
        }
        canvas->DeviceBoxRow(edges, greys, deviceBottom, deviceTop);
    }
    canvas->pen.color = kit::kBlack;
    canvas->brush.color = kit::kWhite;
}
