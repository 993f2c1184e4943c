/*
 * Draws amplitude axes, curve segments and the background of the animated wave panels. The public
 * functions choose a number type, a colour and an optional title, then hand over to shared
 * templates: WavePanel does one erase-axis-draw step, and PanelFrameImpl covers a whole frame by
 * repeating that step or by drawing the segments directly and running it once at the end. Curve
 * points reach the canvas in device pixels, while axes, labels and titles use logical ones. The
 * canvas's pen is shared state: each step leaves it in the axis colour at the end of the new
 * segment.
 */
#include "charts/wave_panel.h"

#include <algorithm>

#include "charts/pixel_map.h"
#include "platform/canvas.h"
#include "platform/convert.h"

namespace {

// Passing `bottom` as the pixel of vMin and `top` as that of vMax makes larger values climb the
// screen. vMin and vMax must differ, because ValueToPixel divides by their difference.
template <typename Real>
void AmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, Real vMin, Real vMax)
{
    // A quarter of the range gives five ticks with both ends included: -2 to 2 has a step of 1 and
    // ticks at -2, -1, 0, 1 and 2.
    const Real step = (vMax - vMin) * Real(0.25);
    for (int i = 0; i <= 4; ++i) {
        const Real u = vMin + static_cast<Real>(i) * step;
        const int r = ValueToPixel<Real>(u, vMin, vMax, bottom, top);
        canvas->MoveTo(axisX, r);
        canvas->LineTo(axisX - 10, r);
        const std::string label = kit::FormatFloat(u, kit::NumberFormat::Fixed, 3, 1);
        // Right-aligned two columns beyond the tick's end and centred on its row, so labels of
        // different widths line up at the axis.
        canvas->WriteText(axisX - 12 - canvas->TextWidth(label), r - canvas->TextHeight(label) / 2, label);
    }
}

// The segment's points are device pixels, the panel's bounds logical ones.
template <typename Real>
void WavePanel(kit::Canvas* canvas, const PanelSegment& device, const RectLTRB& panel, const std::string* title,
               kit::Color axisColor)
{
    const int left = panel.left, right = panel.right, bottom = panel.bottom, top = panel.top;
    // The untitled variant passes null and skips this block; otherwise the title is centred over
    // the panel, five rows clear of its top.
    if (title) {
        const int w = canvas->TextWidth(*title);
        const int h = canvas->TextHeight(*title);
        canvas->pen.color = kit::kWhite;
        canvas->WriteText((left + right) / 2 - w / 2, top - h - 5, *title);
    }
    // The erasure comes first because the white line may cut through the axis or the zero line,
    // which are then drawn again over the gap.
    canvas->pen.color = kit::kWhite;
    canvas->DeviceMoveTo(device.columns.previous, device.oldRows.previous);
    canvas->DeviceLineTo(device.columns.current, device.oldRows.current);

    canvas->pen.color = axisColor;
    canvas->MoveTo(left, bottom);
    canvas->LineTo(left, top);
    AmplitudeAxis<Real>(canvas, left, bottom, top, Real(-2), Real(2));
    // Truncation toward zero puts this line on the row of the 0 tick. With bottom 136 and top 45
    // it is 136 - 45 = 91, and the tick's 90.5 + 0.5 is also 91.
    const int mid = bottom + (top - bottom) / 2;
    canvas->MoveTo(left, mid);
    canvas->LineTo(right, mid);

    canvas->DeviceMoveTo(device.columns.previous, device.newRows.previous);
    canvas->DeviceLineTo(device.columns.current, device.newRows.current);
}

// The step from point i - 1 to point i of a frame, its old rows read from `oldRows`.
PanelSegment FrameSegment(const PanelFrame& f, std::span<const int> oldRows, std::size_t i)
{
    // Needs 1 <= i and i below the length of all three spans; nothing is checked here.
    return {.columns = {f.columns[i - 1], f.columns[i]},
            .newRows = {f.newRows[i - 1], f.newRows[i]},
            .oldRows = {oldRows[i - 1], oldRows[i]}};
}

// Segments stay clear of the scale's labels and the title only while every
// point lies inside the panel; then only the segments' own order matters.
bool PointsInsidePanel(const kit::Canvas* canvas, const PanelFrame& frame)
{
    const RectLTRB device = DevicePanelBounds(canvas, frame.panel);
    // The rows are put in order first, so a panel whose top and bottom are swapped still passes
    // the test.
    const int rowLow = std::min(device.top, device.bottom), rowHigh = std::max(device.top, device.bottom);
    const std::size_t n = std::min({frame.columns.size(), frame.oldRows.size(), frame.newRows.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // Points exactly on an edge count as inside. Old rows are tested as well as new ones,
        // since an erasure outside the panel could wipe a label too.
        if (frame.columns[i] < device.left || frame.columns[i] > device.right)
            return false;
        for (const int row : {frame.oldRows[i], frame.newRows[i]})
            if (row < rowLow || row > rowHigh)
                return false;
    }
    return true;
}

template <typename Real>
void PanelFrameImpl(kit::Canvas* canvas, const PanelFrame& f, const std::string* title, kit::Color axisColor,
                    PanelDrawing drawing)
{
    // The shortest span sets the number of points. The old rows count in Redraw as well, although
    // that mode does not erase them, so they must be filled there too.
    const std::size_t n = std::min({f.columns.size(), f.oldRows.size(), f.newRows.size()});
    // One point makes no segment, and then not even the axis is drawn.
    if (n < 2)
        return;
    if (drawing == PanelDrawing::Literal || !PointsInsidePanel(canvas, f)) {
        for (std::size_t i = 1; i < n; ++i)
            WavePanel<Real>(canvas, FrameSegment(f, f.oldRows, i), f.panel, title, axisColor);
        return;
    }
    if (drawing == PanelDrawing::Redraw) {
        canvas->pen.color = axisColor;
        canvas->DeviceMoveTo(f.columns[0], f.newRows[0]);
        for (std::size_t i = 1; i < n; ++i)
            canvas->DeviceLineTo(f.columns[i], f.newRows[i]);
    } else {
        // Erasing and drawing alternate segment by segment, as in the literal calls. A white
        // segment may cross a new one drawn before it, so two separate loops would give different
        // pixels.
        for (std::size_t i = 1; i < n; ++i) {
            canvas->pen.color = kit::kWhite;
            canvas->DeviceMoveTo(f.columns[i - 1], f.oldRows[i - 1]);
            canvas->DeviceLineTo(f.columns[i], f.oldRows[i]);
            canvas->pen.color = axisColor;
            canvas->DeviceMoveTo(f.columns[i - 1], f.newRows[i - 1]);
            canvas->DeviceLineTo(f.columns[i], f.newRows[i]);
        }
    }
    // The last literal call's axis, scale and zero line, drawn after every
    // erasure; its new segment is redrawn so the pen position matches too.
    WavePanel<Real>(canvas, FrameSegment(f, f.newRows, n - 1), f.panel, title, axisColor);
}

// A segment given in logical pixels, in device pixels.
PanelSegment DeviceSegment(const kit::Canvas* canvas, const PanelSegment& logical)
{
    // Columns and rows go through the same ToDevice mapping, each end by itself, so neighbouring
    // segments still share their common point.
    const auto d = [canvas](SegmentEnds ends) {
        return SegmentEnds{canvas->ToDevice(ends.previous), canvas->ToDevice(ends.current)};
    };
    return {.columns = d(logical.columns), .newRows = d(logical.newRows), .oldRows = d(logical.oldRows)};
}

} // namespace

void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, const std::string& title, PanelDrawing drawing)
{
    PanelFrameImpl<float>(canvas, frame, &title, kit::kPurple, drawing);
}

void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, PanelDrawing drawing)
{
    PanelFrameImpl<Extended>(canvas, frame, nullptr, kit::kMaroon, drawing);
}

void DrawAmplitudeAxis(kit::Canvas* canvas, const RectLTRB& panel, AmplitudeRange<float> range)
{
    AmplitudeAxis<float>(canvas, panel.left, panel.bottom, panel.top, range.vmin, range.vmax);
}

void DrawAmplitudeAxis(kit::Canvas* canvas, const RectLTRB& panel, AmplitudeRange<Extended> range)
{
    AmplitudeAxis<Extended>(canvas, panel.left, panel.bottom, panel.top, range.vmin, range.vmax);
}

RectLTRB DevicePanelBounds(const kit::Canvas* canvas, const RectLTRB& bounds)
{
    return {.left = canvas->ToDevice(bounds.left), .top = canvas->ToDevice(bounds.top),
            .right = canvas->ToDevice(bounds.right), .bottom = canvas->ToDevice(bounds.bottom)};
}

void DrawWavePanel(kit::Canvas* canvas, const PanelSegment& segment, const RectLTRB& panel, const std::string& title)
{
    WavePanel<float>(canvas, DeviceSegment(canvas, segment), panel, &title, kit::kPurple);
}

void DrawWavePanel(kit::Canvas* canvas, const PanelSegment& segment, const RectLTRB& panel)
{
    WavePanel<Extended>(canvas, DeviceSegment(canvas, segment), panel, nullptr, kit::kMaroon);
}

void DrawPanelsBackground(kit::Canvas* canvas, const Clearing& clearing, kit::Color outline,
                          std::initializer_list<RectLTRB> boxes)
{
    // The clearing is painted before the boxes because it covers the area they stand on.
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kNavy;
    canvas->Rectangle(clearing.left, 0, clearing.outerWidth, clearing.outerHeight);
    canvas->brush.color = kit::kWhite;
    canvas->pen.color = outline;
    for (const RectLTRB& box : boxes)
        canvas->Rectangle(box.left, box.top, box.right, box.bottom);
}
