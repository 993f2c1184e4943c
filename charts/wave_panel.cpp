#include "charts/wave_panel.h"

#include <algorithm>

#include "charts/pixel_map.h"
#include "platform/canvas.h"
#include "platform/convert.h"

namespace {

template <typename Real>
void AmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, Real vMin, Real vMax)
{
    const Real step = (vMax - vMin) * Real(0.25);
    for (int i = 0; i <= 4; ++i) {
        const Real u = vMin + static_cast<Real>(i) * step;
        const int r = ValueToPixel<Real>(u, vMin, vMax, bottom, top);
        canvas->MoveTo(axisX, r);
        canvas->LineTo(axisX - 10, r);
        const std::string label = kit::FormatFloat(u, kit::NumberFormat::Fixed, 3, 1);
        canvas->WriteText(axisX - 12 - canvas->TextWidth(label), r - canvas->TextHeight(label) / 2, label);
    }
}

// The segments' points are device pixels, the panel's bounds logical ones.
template <typename Real>
void WavePanel(kit::Canvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur, int left,
               int right, int bottom, int top, const std::string* title, kit::Color axisColor)
{
    if (title) {
        const int w = canvas->TextWidth(*title);
        const int h = canvas->TextHeight(*title);
        canvas->pen.color = kit::kWhite;
        canvas->WriteText((left + right) / 2 - w / 2, top - h - 5, *title);
    }
    canvas->pen.color = kit::kWhite;
    canvas->DeviceMoveTo(xPrev, yOldPrev);
    canvas->DeviceLineTo(xCur, yOldCur);

    canvas->pen.color = axisColor;
    canvas->MoveTo(left, bottom);
    canvas->LineTo(left, top);
    AmplitudeAxis<Real>(canvas, left, bottom, top, Real(-2), Real(2));
    const int mid = bottom + (top - bottom) / 2;
    canvas->MoveTo(left, mid);
    canvas->LineTo(right, mid);

    canvas->DeviceMoveTo(xPrev, yNewPrev);
    canvas->DeviceLineTo(xCur, yNewCur);
}

// Segments stay clear of the scale's labels and the title only while every
// point lies inside the panel; then only the segments' own order matters.
bool PointsInsidePanel(const kit::Canvas* canvas, const PanelFrame& frame)
{
    const RectLTRB device =
        DevicePanelBounds(canvas, {.left = frame.left, .top = frame.top, .right = frame.right, .bottom = frame.bottom});
    const int rowLow = std::min(device.top, device.bottom), rowHigh = std::max(device.top, device.bottom);
    const std::size_t n = std::min({frame.columns.size(), frame.oldRows.size(), frame.newRows.size()});
    for (std::size_t i = 0; i < n; ++i) {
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
    const std::size_t n = std::min({f.columns.size(), f.oldRows.size(), f.newRows.size()});
    if (n < 2)
        return;
    if (drawing == PanelDrawing::Literal || !PointsInsidePanel(canvas, f)) {
        for (std::size_t i = 1; i < n; ++i)
            WavePanel<Real>(canvas, f.columns[i - 1], f.columns[i], f.newRows[i - 1], f.newRows[i], f.oldRows[i - 1],
                            f.oldRows[i], f.left, f.right, f.bottom, f.top, title, axisColor);
        return;
    }
    if (drawing == PanelDrawing::Redraw) {
        canvas->pen.color = axisColor;
        canvas->DeviceMoveTo(f.columns[0], f.newRows[0]);
        for (std::size_t i = 1; i < n; ++i)
            canvas->DeviceLineTo(f.columns[i], f.newRows[i]);
    } else {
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
    const std::size_t last = n - 1;
    WavePanel<Real>(canvas, f.columns[last - 1], f.columns[last], f.newRows[last - 1], f.newRows[last],
                    f.newRows[last - 1], f.newRows[last], f.left, f.right, f.bottom, f.top, title, axisColor);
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

void DrawAmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, float vMin, float vMax)
{
    AmplitudeAxis<float>(canvas, axisX, bottom, top, vMin, vMax);
}

void DrawAmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, Extended vMin, Extended vMax)
{
    AmplitudeAxis<Extended>(canvas, axisX, bottom, top, vMin, vMax);
}

RectLTRB DevicePanelBounds(const kit::Canvas* canvas, const RectLTRB& bounds)
{
    return {.left = canvas->ToDevice(bounds.left), .top = canvas->ToDevice(bounds.top),
            .right = canvas->ToDevice(bounds.right), .bottom = canvas->ToDevice(bounds.bottom)};
}

void DrawWavePanel(kit::Canvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top, const std::string& title)
{
    auto d = [canvas](int logical) { return canvas->ToDevice(logical); };
    WavePanel<float>(canvas, d(xPrev), d(xCur), d(yNewPrev), d(yNewCur), d(yOldPrev), d(yOldCur), left, right,
                     bottom, top, &title, kit::kPurple);
}

void DrawWavePanel(kit::Canvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top)
{
    auto d = [canvas](int logical) { return canvas->ToDevice(logical); };
    WavePanel<Extended>(canvas, d(xPrev), d(xCur), d(yNewPrev), d(yNewCur), d(yOldPrev), d(yOldCur), left, right,
                        bottom, top, nullptr, kit::kMaroon);
}

void DrawPanelsBackground(kit::Canvas* canvas, int clearLeft, int outerWidth, int outerHeight, kit::Color outline,
                          std::initializer_list<RectLTRB> boxes)
{
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kNavy;
    canvas->Rectangle(clearLeft, 0, outerWidth, outerHeight);
    canvas->brush.color = kit::kWhite;
    canvas->pen.color = outline;
    for (const RectLTRB& box : boxes)
        canvas->Rectangle(box.left, box.top, box.right, box.bottom);
}
