#include "sims/polarization/polarization_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/exceptions.h"

namespace polarization {

namespace {

constexpr double kStepFraction = 0.01;
double Radians(double degrees)
{
    return degrees * kPi * (1.0 / 180.0);
}

float RequireFinite(float value)
{
    if (!std::isfinite(value))
        throw kit::InvalidOperation();
    return value;
}

} // namespace

std::optional<float> HalfTurnAngle(Extended detectorAngle)
{
    // From 2^digits on, a typed number may land on a neighbour a degree or more away.
    const Extended exactWholeDegrees = std::ldexp(Extended{1}, std::numeric_limits<Extended>::digits);
    if (!std::isfinite(detectorAngle) || std::fabs(detectorAngle) >= exactWholeDegrees)
        return std::nullopt;
    // fmod is exact: the only rounding is the last one, into single precision.
    return static_cast<float>(std::fmod(detectorAngle, Extended{180}));
}

Curve ComputeCurve(float detectorAngle)
{
    Curve curve;
    if (!std::isfinite(detectorAngle))
        throw kit::InvalidOperation();
    // Reduced before any rounding: far from 0 the sample angles would vanish
    // beside it, and the float π would move the curve by θd·(kPi/π − 1).
    const double detector = std::fmod(static_cast<double>(detectorAngle), 180.0);
    float largest = 0.0f;
    const double span = static_cast<double>(kAngleMax) - static_cast<double>(kAngleMin);
    for (int i = 0; i < kSampleCount; ++i) {
        // Starts one degree early, so the first sample lies left of the axis.
        const float angle = static_cast<float>(kAngleMin + i * span * kStepFraction - 1.0);
        const float amplitude = RequireFinite(static_cast<float>(
            std::sin(Radians(angle)) *
            std::cos(Radians(90.0 + angle - detector))));
        const float intensity = RequireFinite(static_cast<float>(static_cast<double>(amplitude) * amplitude));
        curve.angles[i] = angle;
        curve.intensities[i] = intensity;
        if (intensity > largest)
            largest = intensity;
    }
    // No sample angle is a multiple of 180, so only a broken input leaves this 0.
    if (largest == 0.0f)
        throw kit::InvalidOperation();
    for (float& intensity : curve.intensities)
        intensity /= largest;
    return curve;
}

Extrema ExtremaOf(double detectorAngle)
{
    Extrema extrema;
    if (!std::isfinite(detectorAngle))
        return extrema;
    // The curve repeats every 180°: the detector angle as it lies in [0, 180),
    // as the drawing reduces it.
    double detector = std::fmod(detectorAngle, 180.0);
    if (detector < 0)
        detector += 180.0;
    constexpr double kDegree = std::numbers::pi / 180.0;
    auto intensity = [&](double angle) {
        const double a = std::sin(angle * kDegree) * std::sin((angle - detector) * kDegree);
        return a * a;
    };
    const double peaks[] = {detector / 2, detector / 2 + 90.0};
    const double highest = std::max(intensity(peaks[0]), intensity(peaks[1]));
    for (const double peak : peaks) {
        // Where θd is 0 the first peak is a zero of height 0, so no maximum.
        const double relative = intensity(peak) / highest;
        if (relative > 1e-12)
            extrema.maxima.push_back({peak, std::min(1.0, relative)});
    }
    extrema.minima = {0.0};
    if (detector > 1e-9 && detector < 180.0 - 1e-9)
        extrema.minima.push_back(detector);
    extrema.minima.push_back(180.0);
    return extrema;
}

} // namespace polarization
