// The polarization window's pass: the curve for any detector angle, mapped
// onto the window's plot and onto a geometry of any size.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include <QSize>

#include "charts/axes.h"
#include "charts/pixel_map.h"
#include "fuzz/pass/harness.h"
#include "fuzz/pass/passes.h"
#include "platform/kit.h"
#include "sims/polarization/polarization_layout.h"
#include "sims/polarization/polarization_model.h"

namespace pass_fuzz {
namespace {

// The font the polarization window draws its chart in.
const kit::Font kPolarizationFont{"Times New Roman", 13, true, kit::kWindowText};

} // namespace

// Fields: the detector angle, then the geometry's own client size and exit button.
void PolarizationPass(Input& in)
{
    const Screen screen = ReadScreen(in, kPlottingClient);
    const float detector = in.Float();
    // Held in an optional so that the curve outlives the try block, which covers nothing but the
    // computation.
    std::optional<polarization::Curve> computed;
    try {
        computed = polarization::ComputeCurve(detector);
    } catch (const kit::InvalidOperation&) {
        // The exception is accepted only for an infinite or NaN angle. The pass then ends, leaving
        // the geometry's bytes unread.
        Check(!std::isfinite(detector), "polarization: a finite detector angle gives a curve");
        return;
    } catch (...) {
        Fail("polarization: raises only InvalidOperation");
    }
    // The other half of the rule: getting here means nothing was thrown, so a non-finite angle
    // that yielded a curve fails.
    Check(std::isfinite(detector), "polarization: a non-finite detector angle raises");
    const polarization::Curve& curve = *computed;
    float largest = 0.0f;
    for (int i = 0; i < polarization::kSampleCount; ++i) {
        Check(i == 0 || curve.angles[i] > curve.angles[i - 1], "polarization: angles increase");
        Check(std::isfinite(curve.intensities[i]) && curve.intensities[i] >= 0.0f && curve.intensities[i] <= 1.0f,
              "polarization: intensities in [0, 1]");
        largest = std::max(largest, curve.intensities[i]);
    }
    Check(curve.angles.front() == -1.0f && curve.angles.back() < polarization::kAngleMax,
          "polarization: from one degree early to short of the axis end");
    // Compared exactly, so a peak that rounds to just under 1 fails, as does a curve of zeros,
    // which leaves largest at its starting 0.
    Check(largest == 1.0f, "polarization: the largest sample is exactly 1");

    // Serves both the window's device geometry and the arbitrary one below, and returns the points
    // so that the drawing uses the very ones checked.
    const auto checkPixels = [&curve](const polarization::Geometry& g) {
        const std::vector<PixelPoint> points = polarization::MapCurveToPixels(curve, g);
        Check(points.size() == polarization::kSampleCount, "polarization curve: a point per sample");
        // The first sample, one degree early, lies at most a 180th of the width (and a pixel) outside.
        const int early = std::abs(g.plotRight - g.plotLeft) / 180 + 1;
        // The plot may run right to left, and sign mirrors the checks. From 40 to 400, early is
        // 360 / 180 + 1 = 3 and columns may span 37 to 400; from 400 to 40 they may span 40 to
        // 403.
        const int sign = g.plotRight >= g.plotLeft ? 1 : -1;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Check(Within(points[i].x, g.plotLeft - sign * early, g.plotRight), "polarization curve: columns on the axis");
            // Neighbouring samples may share a column, so a step of zero passes and only a step
            // backwards fails.
            Check(i == 0 || (points[i].x - points[i - 1].x) * sign >= 0, "polarization curve: columns in order");
            Check(Within(points[i].y, g.plotBottom, g.plotTop), "polarization curve: rows inside the plot");
        }
        return points;
    };

    const polarization::Geometry g =
        polarization::ComputeGeometry({.clientWidth = screen.client.width(), .clientHeight = screen.client.height(),
                                       .exitButtonLeft = 32, .exitButtonWidth = 107});
    // Needed even when nothing is drawn: the ruler's canvas has the screen's ratio, which ToDevice
    // below relies on.
    kit::Canvas* canvas = Begin(screen, kPolarizationFont);
    // Only the four plot edges become device pixels. The clearing and frame rectangles and the
    // axes below keep using g, in the form's own coordinates.
    polarization::Geometry device = g;
    device.plotLeft = canvas->ToDevice(g.plotLeft);
    device.plotRight = canvas->ToDevice(g.plotRight);
    device.plotBottom = canvas->ToDevice(g.plotBottom);
    device.plotTop = canvas->ToDevice(g.plotTop);
    const std::vector<PixelPoint> points = checkPixels(device);
    if (screen.draw) {
        // The window's ClearDrawingArea and DrawCurve.
        canvas->brush.color = kit::kMaroon;
        canvas->pen.color = kit::kMaroon;
        // The least client, 642 by 366, gives an outer size of 650 by 400.
        const QSize outer = screen.client + kFrame;
        canvas->Rectangle(g.clearLeft, 0, outer.width(), outer.height());
        // The white frame goes over the maroon background, so this order matters.
        canvas->brush.color = kit::kWhite;
        canvas->pen.color = kit::kNavy;
        canvas->Rectangle(g.frame.left, g.frame.top, g.frame.right, g.frame.bottom);
        const RectLTRB plot{.left = g.plotLeft, .top = g.plotTop, .right = g.plotRight, .bottom = g.plotBottom};
        DrawXAxis(canvas, plot,
                  {.vmin = polarization::kAngleMin, .vmax = polarization::kAngleMax, .title = "Θ (σε μοίρες)",
                   .style = TickLabelStyle::General});
        DrawYAxis(canvas, plot, {.vmin = 0.0f, .vmax = 1.0f, .title = "I(Θ) / Imax", .titleOffset = 70});
        // The points are already in device pixels, hence the Device calls; going through MoveTo
        // and LineTo would apply the ratio twice.
        canvas->DeviceMoveTo(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i)
            canvas->DeviceLineTo(points[i].x, points[i].y);
    }

    // Separate declarators are evaluated in order, so the fields are read as left, width, client
    // width, client height, three bytes each. Reading them inside one function call's arguments
    // would leave that order unspecified. Bytes past the input's end read as zero, which makes a
    // coordinate -8388608.
    const int left = in.Coordinate(), width = in.Coordinate(), clientWidth = in.Coordinate(),
              clientHeight = in.Coordinate();
    // Sizes here may be negative or huge, so this is where reversed plots can arise; nothing is
    // drawn and the points are dropped after the checks.
    checkPixels(polarization::ComputeGeometry({.clientWidth = clientWidth, .clientHeight = clientHeight,
                                               .exitButtonLeft = left, .exitButtonWidth = width}));
}

} // namespace pass_fuzz
