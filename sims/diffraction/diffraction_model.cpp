#include "sims/diffraction/diffraction_model.h"

#include <cmath>
#include <limits>

#include "charts/pixel_map.h"
#include "platform/exceptions.h"

namespace diffraction {

namespace {

constexpr AngleRange kOrderResetRange{-60.0f, 60.0f};
constexpr AngleRange kBoundsRange{-90.0f, 90.0f};
constexpr double kAngleStepFraction = 0.0001; // 1 / (kSampleCount - 1)

void RequireFinite(float value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
}

} // namespace

Geometry ComputeGeometry(int exitButtonLeft, int exitButtonWidth, int clientWidth, int clientHeight,
                         int statusBarHeight)
{
    Geometry g;
    const int buttonsRight = exitButtonLeft + exitButtonWidth;
    g.clearLeft = buttonsRight + 20;
    g.chartLeft = buttonsRight + 105;
    g.chartRight = clientWidth - 75;
    g.chartBottom = static_cast<int>(0.6 * clientHeight - 40);
    g.chartTop = 70;
    g.stripBottom = clientHeight - statusBarHeight - 20;
    g.stripTop = static_cast<int>(0.6 * clientHeight + 40);
    g.chartPanel = {g.chartLeft - 80, g.chartTop - 60, g.chartRight + 60, g.chartBottom + 60};
    g.stripPanel = {g.chartLeft - 80, g.stripTop - 10, g.chartRight + 60, g.stripBottom + 10};
    return g;
}

RangeCheck CheckAngleRange(AngleRange requested)
{
    RangeCheck check{requested, RangeMessage::None};
    // Written so that a NaN bound counts as out of order.
    if (!(check.range.min < check.range.max)) {
        check.range = kOrderResetRange;
        check.message = RangeMessage::OutOfOrder;
    }
    if (check.range.min < kBoundsRange.min || check.range.max > kBoundsRange.max) {
        check.range = kBoundsRange;
        check.message = RangeMessage::OutOfBounds;
    }
    return check;
}

std::vector<float> SampleAngles(AngleRange range)
{
    RequireFinite(range.min);
    RequireFinite(range.max);
    // Equal bounds would make the pixel map divide by zero.
    if (!(range.min < range.max))
        throw EInvalidOp();

    const double span = static_cast<double>(range.max) - static_cast<double>(range.min);
    std::vector<float> angles(kSampleCount);
    for (int i = 0; i < kSampleCount; ++i)
        angles[i] = ToSingle(range.min + i * span * kAngleStepFraction);

    if (range.min < 0.0f && range.max > 0.0f) {
        int nearest = 0;
        for (int i = 1; i < kSampleCount; ++i) {
            if (std::fabs(angles[i]) < std::fabs(angles[nearest]))
                nearest = i;
        }
        angles[nearest] = 0.0f;
    }
    return angles;
}

Pattern ComputePattern(AngleRange range, const IntensityFormula& intensityAt)
{
    Pattern pattern{range, SampleAngles(range), std::vector<float>(kSampleCount)};
    for (int i = 0; i < kSampleCount; ++i) {
        const float angle = pattern.angles[i];
        const float intensity = angle == 0.0f ? 1.0f : intensityAt(angle);
        // The formulas raise their own specific errors; this guards the arrays.
        RequireFinite(intensity);
        pattern.intensities[i] = intensity;
    }
    return pattern;
}

std::vector<PixelPoint> MapCurveToPixels(const Pattern& pattern, const Geometry& geometry)
{
    std::vector<PixelPoint> points(pattern.angles.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].x = ValueToPixel(pattern.angles[i], pattern.range.min, pattern.range.max,
                                   geometry.chartLeft, geometry.chartRight);
        points[i].y = ValueToPixel(pattern.intensities[i], 0.0f, 1.0f, geometry.chartBottom,
                                   geometry.chartTop);
    }
    return points;
}

double PhaseFactor(float length, float wavelength)
{
    if (std::isnan(length) || std::isnan(wavelength))
        throw EInvalidOp();
    if (wavelength == 0.0f) {
        if (length == 0.0f)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(length)) {
        if (std::isinf(wavelength))
            throw EInvalidOp();
        throw EOverflow();
    }
    if (std::isinf(wavelength))
        throw EOverflow();
    const double factor = static_cast<double>(length) / static_cast<double>(wavelength) * kPi;
    if (std::fabs(factor) > std::numeric_limits<float>::max())
        throw EOverflow();
    return factor;
}

double SlitPhaseFactor(float slitWidth, float wavelength)
{
    const double factor = PhaseFactor(slitWidth, wavelength);
    if (slitWidth == 0.0f)
        throw EInvalidOp();
    return factor;
}

double SinOfDegrees(float angle)
{
    return std::sin(static_cast<double>(angle) * kPi / 180.0);
}

double EnvelopeAmplitude(double sinAngle, double slitPhaseFactor)
{
    const float beta = ToSingle(sinAngle * slitPhaseFactor);
    // Only an underflow gets here with a non-zero slit; the limit of sin b / b is 1.
    if (beta == 0.0f)
        return 1.0;
    return std::sin(static_cast<double>(beta)) / beta;
}

float ToSingle(double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    const float single = static_cast<float>(value);
    if (std::isinf(single))
        throw EOverflow();
    return single;
}

} // namespace diffraction
