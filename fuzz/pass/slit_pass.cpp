// The pass the single and double slit windows share: the range check, the
// sampling, the formula, the pattern and its curve mapped onto the window's chart.
#include "fuzz/pass/slit_pass.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include <QSize>

#include "charts/axes.h"
#include "charts/pixel_map.h"
#include "fuzz/pass/harness.h"
#include "platform/kit.h"
#include "sims/diffraction/diffraction_layout.h"
#include "sims/diffraction/diffraction_model.h"

namespace pass_fuzz {
namespace {

bool SameBits(std::span<const float> a, std::span<const float> b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

void CheckRangeCheck(diffraction::AngleRange requested, const diffraction::RangeCheck& check)
{
    using diffraction::RangeMessage;
    const bool ordered = requested.min < requested.max;
    const bool inside = !(requested.min < -90.0f || requested.max > 90.0f);
    const auto is = [&check](float min, float max) { return check.range.min == min && check.range.max == max; };
    switch (check.message) {
    case RangeMessage::None:
        Check(ordered && inside && is(requested.min, requested.max), "range check: a range kept must be ordered and inside");
        break;
    case RangeMessage::OutOfOrder:
        Check(!ordered && is(-60.0f, 60.0f), "range check: only an unordered range is reset to -60..60");
        break;
    case RangeMessage::OutOfBounds:
        Check(ordered && !inside && is(-90.0f, 90.0f), "range check: only an ordered range beyond -90..90 is reset to it");
        break;
    default:
        Fail("range check: an unknown message");
    }
}

// The sampled angles: the range's, in order but for the forced zero.
void CheckAngles(const std::vector<float>& angles, diffraction::AngleRange range)
{
    using diffraction::kSampleCount;
    Check(angles.size() == kSampleCount, "slit: a complete array of angles");
    const bool zeroInside = range.min < 0.0f && range.max > 0.0f;
    Check(angles.front() == range.min || (zeroInside && angles.front() == 0.0f), "slit: angles start at the range's start");
    // The step is span * 0.0001 in double, a hair above a ten-thousandth: the
    // last sample may pass the end by that much, which shows only when the end
    // lies nearer zero than 1e-15 of the span.
    const double overshoot = 1e-15 * (static_cast<double>(range.max) - range.min);
    bool zero = false;
    float previous = -std::numeric_limits<float>::infinity();
    for (const float angle : angles) {
        Check(std::isfinite(angle) && angle >= range.min && angle - static_cast<double>(range.max) <= overshoot,
              "slit: angles inside the range");
        if (angle == 0.0f) {
            zero = true;
            continue;
        }
        // The forced zero is the only sample that may step back.
        Check(angle >= previous, "slit: angles never decrease");
        previous = angle;
    }
    Check(!zeroInside || zero, "slit: zero inside the range gets its sample");
}

void CheckPattern(const diffraction::Pattern& p, diffraction::AngleRange range)
{
    Check(p.range.min == range.min && p.range.max == range.max, "pattern: keeps its range");
    CheckAngles(p.angles, range);
    Check(p.intensities.size() == p.angles.size(), "pattern: an intensity per angle");
    for (std::size_t i = 0; i < p.intensities.size(); ++i) {
        const float intensity = p.intensities[i];
        Check(std::isfinite(intensity) && intensity >= 0.0f && intensity <= 1.0f, "pattern: intensities in [0, 1]");
        Check(p.angles[i] != 0.0f || intensity == 1.0f, "pattern: 1 at the exact zero angle");
    }
}

bool SameError(const std::type_info* a, const std::type_info* b) { return a == b || (a && b && *a == *b); }

// Whether `error` is what sampling `range` raises, as the model's header gives
// it: nothing for an ordered finite range, InvalidOperation for a NaN bound or
// an unordered range, FloatOverflow for an infinite bound (either, with both).
bool FitsRange(const std::type_info* error, diffraction::AngleRange range)
{
    const bool nan = std::isnan(range.min) || std::isnan(range.max);
    const bool infinite = std::isinf(range.min) || std::isinf(range.max);
    if (!nan && !infinite && range.min < range.max)
        return error == nullptr;
    return (SameError(error, &typeid(kit::InvalidOperation)) && !(infinite && !nan)) ||
           (SameError(error, &typeid(kit::FloatOverflow)) && infinite);
}

template <typename Result, typename Compute>
const std::type_info* ComputeWith(diffraction::Computation how, std::optional<Result>& result, Compute&& compute)
{
    const diffraction::Computation before = diffraction::SetComputation(how);
    const std::type_info* error = ErrorOf([&] { result = compute(); });
    diffraction::SetComputation(before);
    Check(result.has_value() != (error != nullptr), "slit: a result or an error");
    return error;
}

std::vector<PixelPoint> MapWith(diffraction::Computation how, const diffraction::Pattern& pattern,
                                const diffraction::Geometry& g)
{
    const diffraction::Computation before = diffraction::SetComputation(how);
    std::vector<PixelPoint> points = diffraction::MapCurveToPixels(pattern, g);
    diffraction::SetComputation(before);
    return points;
}

// The curve's pixels inside the chart, the same both ways when asked.
std::vector<PixelPoint> CurvePixels(const diffraction::Pattern& pattern, const diffraction::Geometry& g, bool literalToo)
{
    std::vector<PixelPoint> points = MapWith(diffraction::Computation::Fast, pattern, g);
    if (literalToo)
        Check(points == MapWith(diffraction::Computation::Literal, pattern, g), "slit curve: fast and literal pixels agree");
    Check(points.size() == pattern.angles.size(), "slit curve: a point per sample");
    for (const PixelPoint& p : points) {
        Check(Within(p.x, g.chartLeft, g.chartRight), "slit curve: columns inside the chart");
        Check(Within(p.y, g.chartBottom, g.chartTop), "slit curve: rows inside the chart");
    }
    return points;
}

// The window's DrawPattern: strip, axes and the curve over the chart's device pixels.
void DrawSlitPattern(kit::Canvas* canvas, const diffraction::Geometry& g, const diffraction::Pattern& pattern,
                     const std::vector<PixelPoint>& curve, QSize outer)
{
    canvas->brush.color = kit::kNavy;
    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.clearLeft, 0, outer.width(), outer.height());
    canvas->brush.color = kit::kWhite;
    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.stripPanel.left, g.stripPanel.top, g.stripPanel.right, g.stripPanel.bottom);
    DrawIntensityStrip(canvas, {.left = g.chartLeft, .top = g.stripTop, .right = g.chartRight, .bottom = g.stripBottom},
                       {.positions = pattern.angles,
                        .intensities = pattern.intensities,
                        .vmin = pattern.range.min,
                        .vmax = pattern.range.max});
    Check(canvas->pen.color == kit::kBlack && canvas->brush.color == kit::kWhite,
          "intensity strip: leaves the pen black and the brush white");
    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.chartPanel.left, g.chartPanel.top, g.chartPanel.right, g.chartPanel.bottom);
    const RectLTRB chart{.left = g.chartLeft, .top = g.chartTop, .right = g.chartRight, .bottom = g.chartBottom};
    DrawXAxis(canvas, chart,
              {.vmin = pattern.range.min, .vmax = pattern.range.max, .title = "θ σε μοίρες",
               .style = TickLabelStyle::Fixed});
    DrawYAxis(canvas, chart, {.vmin = 0.0f, .vmax = 1.0f, .title = "I(θ)", .titleOffset = 60});
    canvas->DeviceMoveTo(curve.front().x, curve.front().y);
    for (std::size_t i = 1; i < curve.size(); ++i)
        canvas->DeviceLineTo(curve[i].x, curve[i].y);
}

} // namespace

// Fields: flags, θmin, θmax, the model's slit data (see its file), a sample
// index, an angle, then an exit button and client size (Coordinates) for the
// geometry at any size. Flags: bit 0 the range through the window's check;
// bit 1 the whole pattern (10,001 samples: like a picture, computed for the
// inputs drawn), else the sampling, the formula at the angle and three samples
// mapped to pixels; bit 2 the literal computation too; bit 3 the curve mapped
// onto the geometry at any size too.
void SlitPass(Input& in, SlitModel& model)
{
    const Screen screen = ReadScreen(in, kPlottingClient);
    const unsigned flags = in.Byte();
    const bool wholePattern = (flags & 2) && in.Drawn(), literalToo = flags & 4;
    const diffraction::AngleRange requested{in.Float(), in.Float()};
    model.Read(in);
    const int probe = static_cast<int>(in.Word() % diffraction::kSampleCount);
    const float angle = in.Float();

    const diffraction::RangeCheck check = diffraction::CheckAngleRange(requested);
    CheckRangeCheck(requested, check);
    const diffraction::AngleRange range = (flags & 1) ? check.range : requested;

    // The pass raises for unusable slit data before it samples, then for an unusable range.
    const std::type_info* unusable = ErrorOf([&] { model.RequireUsable(); });

    std::optional<diffraction::Pattern> pattern;
    if (wholePattern) {
        const std::type_info* error = ComputeWith(diffraction::Computation::Fast, pattern, [&] { return model.Compute(range); });
        Check(unusable ? SameError(error, unusable) : FitsRange(error, range),
              "slit: the pattern raises the slit data's error, then the range's");
        if (literalToo) {
            std::optional<diffraction::Pattern> literal;
            const std::type_info* literalError =
                ComputeWith(diffraction::Computation::Literal, literal, [&] { return model.Compute(range); });
            Check(SameError(error, literalError), "slit: fast and literal raise the same error");
            if (pattern && literal)
                Check(SameBits(pattern->angles, literal->angles) && SameBits(pattern->intensities, literal->intensities),
                      "slit: fast and literal patterns have the same bits");
        }
        if (!pattern)
            return;
        CheckPattern(*pattern, range);
        for (const int i : {0, probe, diffraction::kSampleCount - 1}) {
            const float at = pattern->angles[i];
            if (at != 0.0f)
                Check(pattern->intensities[i] == model.IntensityAt(at), "slit: the formula at every non-zero angle");
        }
    } else {
        // The sampling alone, the formula alone at any angle, and the map of three of the samples.
        std::optional<std::vector<float>> angles;
        const std::type_info* sampling =
            ComputeWith(diffraction::Computation::Fast, angles, [&] { return diffraction::SampleAngles(range); });
        Check(FitsRange(sampling, range), "slit: the sampling raises for a range it cannot sample");
        if (angles) {
            CheckAngles(*angles, range);
            if (literalToo) {
                // The zero search by bisection against the scan.
                std::optional<std::vector<float>> scanned;
                ComputeWith(diffraction::Computation::Literal, scanned, [&] { return diffraction::SampleAngles(range); });
                Check(scanned && SameBits(*angles, *scanned), "slit: fast and literal angles have the same bits");
            }
        }
        std::optional<float> intensity;
        const std::type_info* error = ComputeWith(diffraction::Computation::Fast, intensity, [&] { return model.IntensityAt(angle); });
        if (unusable)
            Check(SameError(error, unusable), "slit: the formula raises what the slit data raise");
        else if (std::isfinite(angle))
            Check(intensity && *intensity >= 0.0f && *intensity <= 1.0f && (angle != 0.0f || *intensity == 1.0f),
                  "slit: the formula gives an intensity in [0, 1], 1 at angle 0");
        if (!angles || unusable)
            return;
        pattern = diffraction::Pattern{range, {}, {}};
        for (const int i : {0, probe, diffraction::kSampleCount - 1}) {
            const float at = (*angles)[i];
            const float value = at == 0.0f ? 1.0f : model.IntensityAt(at);
            Check(value >= 0.0f && value <= 1.0f, "slit: the formula gives an intensity in [0, 1]");
            pattern->angles.push_back(at);
            pattern->intensities.push_back(value);
        }
    }

    // The window's layout: the designed exit button and status bar, the client at least the minimum.
    const diffraction::Geometry g = diffraction::ComputeGeometry({.clientWidth = screen.client.width(),
                                                                  .clientHeight = screen.client.height(),
                                                                  .exitButtonLeft = model.ExitButtonLeft(),
                                                                  .exitButtonWidth = 177,
                                                                  .statusBarHeight = kStatusBarHeight});
    kit::Canvas* canvas = Begin(screen, kSansFont);
    diffraction::Geometry device = g;
    device.chartLeft = canvas->ToDevice(g.chartLeft);
    device.chartRight = canvas->ToDevice(g.chartRight);
    device.chartBottom = canvas->ToDevice(g.chartBottom);
    device.chartTop = canvas->ToDevice(g.chartTop);
    const std::vector<PixelPoint> curve = CurvePixels(*pattern, device, literalToo);
    if (screen.draw && wholePattern)
        DrawSlitPattern(canvas, g, *pattern, curve, screen.client + kFrame);

    const int left = in.Coordinate(), width = in.Coordinate(), clientWidth = in.Coordinate(),
              clientHeight = in.Coordinate();
    const diffraction::Geometry anywhere =
        diffraction::ComputeGeometry({.clientWidth = clientWidth, .clientHeight = clientHeight, .exitButtonLeft = left,
                                      .exitButtonWidth = width, .statusBarHeight = kStatusBarHeight});
    Check(anywhere.clearLeft == left + width + 20 && anywhere.chartLeft == left + width + 105,
          "slit geometry: the drawing starts right of the buttons");
    if (flags & 8)
        CurvePixels(*pattern, anywhere, literalToo);
}

} // namespace pass_fuzz
