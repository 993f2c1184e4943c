#include "charts/wave_panel.h"

#include "charts/pixel_map.h"
#include "platform/canvas.h"
#include "platform/convert.h"

namespace {

template <typename Real>
void AmplitudeAxis(TCanvas* canvas, int axisX, int bottom, int top, Real vMin, Real vMax)
{
    const Real step = (vMax - vMin) * Real(0.25);
    for (int i = 0; i <= 4; ++i) {
        const Real u = vMin + static_cast<Real>(i) * step;
        const int r = ValueToPixel<Real>(u, vMin, vMax, bottom, top);
        canvas->MoveTo(axisX, r);
        canvas->LineTo(axisX - 10, r);
        const std::string label = FloatToStrF(u, ffFixed, 3, 1);
        canvas->TextOut(axisX - 12 - canvas->TextWidth(label), r - canvas->TextHeight(label) / 2, label);
    }
}

template <typename Real>
void WavePanel(TCanvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur, int left,
               int right, int bottom, int top, const std::string* title, TColor axisColor)
{
    if (title) {
        const int w = canvas->TextWidth(*title);
        const int h = canvas->TextHeight(*title);
        canvas->Pen.Color = clWhite;
        canvas->TextOut((left + right) / 2 - w / 2, top - h - 5, *title);
    }
    canvas->Pen.Color = clWhite;
    canvas->MoveTo(xPrev, yOldPrev);
    canvas->LineTo(xCur, yOldCur);

    canvas->Pen.Color = axisColor;
    canvas->MoveTo(left, bottom);
    canvas->LineTo(left, top);
    AmplitudeAxis<Real>(canvas, left, bottom, top, Real(-2), Real(2));
    const int mid = bottom + (top - bottom) / 2;
    canvas->MoveTo(left, mid);
    canvas->LineTo(right, mid);

    canvas->MoveTo(xPrev, yNewPrev);
    canvas->LineTo(xCur, yNewCur);
}

} // namespace

void DrawAmplitudeAxis(TCanvas* canvas, int axisX, int bottom, int top, float vMin, float vMax)
{
    AmplitudeAxis<float>(canvas, axisX, bottom, top, vMin, vMax);
}

void DrawAmplitudeAxis(TCanvas* canvas, int axisX, int bottom, int top, long double vMin, long double vMax)
{
    AmplitudeAxis<long double>(canvas, axisX, bottom, top, vMin, vMax);
}

void DrawWavePanel(TCanvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top, const std::string& title)
{
    WavePanel<float>(canvas, xPrev, xCur, yNewPrev, yNewCur, yOldPrev, yOldCur, left, right, bottom, top, &title,
                     clPurple);
}

void DrawWavePanel(TCanvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top)
{
    WavePanel<long double>(canvas, xPrev, xCur, yNewPrev, yNewCur, yOldPrev, yOldCur, left, right, bottom, top,
                           nullptr, clMaroon);
}
