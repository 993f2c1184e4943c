// The charts alone, with no model: the pixel map against its own promises,
// the panel frames drawn the fast, literal and redrawn ways compared pixel for
// pixel, and the axes, strip and backgrounds with any values and coordinates.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>

#include "charts/axes.h"
#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "fuzz/pass/harness.h"
#include "fuzz/pass/panels.h"
#include "fuzz/pass/passes.h"
#include "platform/extended.h"
#include "platform/kit.h"

namespace pass_fuzz {
namespace {

// FloorToPixel is floor() inside its limits and the nearest limit outside, NaN the lower one.
template <typename Wide>
void CheckFloor(Wide value)
{
    const int pixel = FloorToPixel(value);
    constexpr Wide kLimit = 1.0e8;
    if (std::isnan(value))
        Check(pixel == -100000000, "floor to pixel: NaN clamps low");
    else if (value <= -kLimit)
        Check(pixel == -100000000, "floor to pixel: clamps low");
    else if (value > kLimit)
        Check(pixel == 100000000, "floor to pixel: clamps high");
    else
        Check(pixel == static_cast<int>(std::floor(value)), "floor to pixel: floor inside the limits");
}

// ValueToPixel against ValuesToPixels over the same values, and in single
// precision (evaluated in double, where nothing overflows) its order and ends.
void CheckPixelMap(Input& in)
{
    constexpr int kCount = 6;
    const float a = in.Float(), b = in.Float();
    const int pa = in.Coordinate(), pb = in.Coordinate();
    std::array<float, kCount> values;
    for (float& v : values)
        v = in.Float();
    std::array<int, kCount> many;
    ValuesToPixels<float, float>(values, a, b, pa, pb, many);
    for (int i = 0; i < kCount; ++i) {
        Check(many[i] == ValueToPixel<float>(values[i], a, b, pa, pb), "pixel map: one by one as many at once");
        CheckFloor<double>(values[i]);
    }
    if (std::isfinite(a) && std::isfinite(b) && a != b) {
        Check(ValueToPixel<float>(a, a, b, pa, pb) == pa && ValueToPixel<float>(b, a, b, pa, pb) == pb,
              "pixel map: the range's ends on their pixels");
        std::vector<float> sorted;
        std::copy_if(values.begin(), values.end(), std::back_inserter(sorted), [](float v) { return std::isfinite(v); });
        std::sort(sorted.begin(), sorted.end());
        const bool rising = (b > a) == (pb >= pa);
        int previous = 0;
        bool first = true;
        for (const float v : sorted) {
            const int p = ValueToPixel<float>(v, a, b, pa, pb);
            Check(first || (rising ? p >= previous : p <= previous), "pixel map: keeps the values' order");
            previous = p;
            first = false;
        }
    }

    const Extended wa = in.Wide(), wb = in.Wide();
    std::array<Extended, 3> wide{in.Wide(), in.Wide(), in.Wide()};
    std::array<int, 3> wideMany;
    ValuesToPixels<Extended, Extended>(wide, wa, wb, pa, pb, wideMany);
    for (int i = 0; i < 3; ++i) {
        Check(wideMany[i] == ValueToPixel<Extended>(wide[i], wa, wb, pa, pb), "pixel map: extended, one by one as many");
        CheckFloor<Extended>(wide[i]);
    }

    // Any intensity gives a valid grey, and a brighter one no darker a grey.
    const float i1 = in.Float(), i2 = in.Float();
    const int l1 = StripLevel(i1), l2 = StripLevel(i2);
    Check(l1 >= 0 && l1 <= 255 && l2 >= 0 && l2 <= 255, "strip level: a byte");
    if (!std::isnan(i1) && !std::isnan(i2))
        Check((i1 <= i2) == (l1 <= l2) || l1 == l2, "strip level: keeps the intensities' order");

    const int left = in.Coordinate(), right = in.Coordinate(), height = in.Coordinate() / 4;
    const std::array<RectLTRB, 3> stacked = StackedPanels(left, right, height);
    CheckStack(stacked[0], stacked[1], stacked[2], height, left, right);
}

const char* const kTitles[] = {"", "θ σε μοίρες", "Οδεύων Κύμα", "x"};

// A panel frame drawn the fast way equals the literal calls while every point
// lies inside the panel, and on a blank panel the redrawn frame equals the fast
// one. Fields: ratio and kind (bit 3: untitled), the panel's corners and the
// points, all inside the panel by construction.
void CheckPanelFrames(Input& in)
{
    const unsigned kind = in.Byte();
    const double ratio = kRatios[kind & 7];
    const bool titled = !(kind & 8);
    const int left = 90 + static_cast<int>(in.Byte() % 64), right = left + 1 + static_cast<int>(in.Byte() % 160);
    const int top = 40 + static_cast<int>(in.Byte() % 32), bottom = top + static_cast<int>(in.Byte() % 96);
    const QSize client(right + 40, bottom + 30);
    // A literal frame writes its scale once per segment: few points keep it cheap.
    const int count = 2 + static_cast<int>(in.Byte() % 3);

    std::array<kit::Canvas*, 2> canvas;
    for (int i = 0; i < 2; ++i)
        canvas[i] = (*compared)[i].Begin(client, ratio, kSansFont, true);
    const RectLTRB panel{.left = left, .top = top, .right = right, .bottom = bottom};
    const RectLTRB device = DevicePanelBounds(canvas[0], panel);
    std::vector<int> columns(count), oldRows(count), newRows(count);
    const unsigned columnsWide = static_cast<unsigned>(device.right - device.left + 1);
    const unsigned rowsHigh = static_cast<unsigned>(device.bottom - device.top + 1);
    for (int i = 0; i < count; ++i) {
        columns[i] = device.left + static_cast<int>(in.Word() % columnsWide);
        oldRows[i] = device.top + static_cast<int>(in.Word() % rowsHigh);
        newRows[i] = device.top + static_cast<int>(in.Word() % rowsHigh);
    }
    const std::string title = kTitles[in.Byte() % 4];
    const auto draw = [&](kit::Canvas* on, const PanelFrame& frame, PanelDrawing drawing) {
        if (titled)
            DrawWavePanelFrame(on, frame, title, drawing);
        else
            DrawWavePanelFrame(on, frame, drawing);
    };

    const PanelFrame frame{columns, oldRows, newRows, panel};
    draw(canvas[0], frame, PanelDrawing::Fast);
    draw(canvas[1], frame, PanelDrawing::Literal);
    Check(*(*compared)[0].image == *(*compared)[1].image, "panel frame: fast draws the literal calls' pixels");
    Check(canvas[0]->PenPos() == canvas[1]->PenPos(), "panel frame: fast leaves the literal calls' pen");

    for (int i = 0; i < 2; ++i)
        canvas[i] = (*compared)[i].Begin(client, ratio, kSansFont, true);
    const PanelFrame alone{columns, newRows, newRows, panel};
    draw(canvas[0], alone, PanelDrawing::Fast);
    draw(canvas[1], alone, PanelDrawing::Redraw);
    Check(*(*compared)[0].image == *(*compared)[1].image, "panel frame: redrawn on a blank panel as drawn fast");
    // The export draws with a vector target beside the surface: the same pixels.
    canvas[0] = (*compared)[0].Begin(client, ratio, kSansFont, true);
    {
        QPicture picture;
        QPainter painter(&picture);
        const kit::VectorTargetScope scope(canvas[0], &painter, true);
        draw(canvas[0], alone, PanelDrawing::Redraw);
    }
    Check(*(*compared)[0].image == *(*compared)[1].image, "panel frame: a vector target beside changes no pixel");
    // And a vector target alone changes none at all.
    {
        QPicture picture;
        QPainter painter(&picture);
        const kit::VectorTargetScope scope(canvas[0], &painter, false);
        draw(canvas[0], frame, PanelDrawing::Fast);
        DrawPanelsBackground(canvas[0], {.left = left, .outerWidth = right, .outerHeight = bottom}, kit::kMaroon,
                             {{left - 80, top - 40, right + 60, bottom + 40}});
    }
    Check(*(*compared)[0].image == *(*compared)[1].image, "panel frame: a vector target alone changes no pixel");
}

// The axes, the strip, the amplitude scales and the panels' background with
// any values and coordinates near the surface: nothing but pixels on it.
void DrawCharts(Input& in)
{
    const int width = 160 + static_cast<int>(in.Byte()), height = 120 + static_cast<int>(in.Byte());
    const Screen screen{QSize(width, height), kRatios[in.Byte() & 7]};
    kit::Canvas* canvas = window->Begin(screen.client, screen.ratio, kSansFont);
    const auto near = [&in] { return static_cast<int>(in.Word()) - 20000; };
    const int left = near(), bottom = near(), right = near(), top = near();
    const RectLTRB plot{.left = left, .top = top, .right = right, .bottom = bottom};
    const float vmin = in.Float(), vmax = in.Float();
    const unsigned which = in.Byte();
    const std::string title = kTitles[which % 4];
    DrawXAxis(canvas, plot,
              {.vmin = vmin, .vmax = vmax, .title = title,
               .style = (which & 4) ? TickLabelStyle::General : TickLabelStyle::Fixed});
    DrawYAxis(canvas, plot, {.vmin = vmin, .vmax = vmax, .title = title, .titleOffset = static_cast<int>(in.Byte())});

    const std::size_t count = in.Byte() % 12;
    std::vector<float> positions(count), intensities(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = in.Float();
        intensities[i] = in.Float();
    }
    DrawIntensityStrip(canvas, plot, {.positions = positions, .intensities = intensities, .vmin = vmin, .vmax = vmax});
    Check(canvas->pen.color == kit::kBlack && canvas->brush.color == kit::kWhite,
          "intensity strip: leaves the pen black and the brush white");

    DrawAmplitudeAxis(canvas, plot, AmplitudeRange<float>{vmin, vmax});
    const Extended wideMin = in.Wide(), wideMax = in.Wide();
    // The extended scale on the right edge, where the float one does not draw.
    DrawAmplitudeAxis(canvas, {.left = right, .top = top, .right = right, .bottom = bottom},
                      AmplitudeRange<Extended>{wideMin, wideMax});

    const RectLTRB box{near(), near(), near(), near()};
    const Clearing clearing{.left = near(), .outerWidth = near(), .outerHeight = near()};
    DrawPanelsBackground(canvas, clearing, kit::kMaroon, {box});
    Check(canvas->brush.color == kit::kWhite && canvas->pen.color == kit::kMaroon,
          "panels' background: leaves the brush white and the pen the outline");
}

} // namespace

// Fields: flags (bit 0 ',' as the decimal separator, bit 1 the panel frames,
// bit 2 the drawings, both pictures), the pixel map's, then the panel frames'
// and the drawings' when drawn.
void ChartsPass(Input& in)
{
    const unsigned flags = in.Byte();
    kit::SetDecimalSeparator((flags & 1) ? ',' : '.');
    CheckPixelMap(in);
    if ((flags & 2) && in.Drawn())
        CheckPanelFrames(in);
    if ((flags & 4) && in.Drawn())
        DrawCharts(in);
}

} // namespace pass_fuzz
