/*
 * Gives the fit the curve's value with its analytic slopes, and brings fitted angles into one
 * agreed form. Value works in radians inside but returns slopes per degree, the unit of its
 * parameters.
 */
#include "sims/polarization/polarization_fit.h"

#include <cmath>
#include <numbers>

namespace polarization {

double AnalyserShape::Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                            std::span<double> byParameter) const
{
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    const double a = at.degrees * kRadiansPerDegree, detector = parameters[0] * kRadiansPerDegree;
    const double sa = std::sin(a), sb = std::sin(a - detector);
    const double cd = std::cos(detector);
    // Never below 1/4, so the divisions below cannot meet zero. At Θ = 45°, θd = 90° both raw and
    // top are 0.25 and the value is 1.
    const double top = (1 + std::abs(cd)) * (1 + std::abs(cd)) / 4;
    const double raw = sa * sa * sb * sb;
    const double rawByA = std::sin(2 * a) * sb * sb + sa * sa * std::sin(2 * (a - detector));
    const double rawByDetector = -sa * sa * std::sin(2 * (a - detector));
    // The slope of |cos θd| changes sign with the cosine; at exactly 0 the −1 branch is taken.
    const double topByDetector = (1 + std::abs(cd)) / 2 * (cd < 0 ? 1.0 : -1.0) * std::sin(detector);
    byAngle = rawByA / top * kRadiansPerDegree;
    byParameter[0] = (rawByDetector / top - raw * topByDetector / (top * top)) * kRadiansPerDegree;
    return raw / top;
}

namespace {

// An angle of period 180°, in (−90°, 90°].
double AboutZero(double degrees)
{
    double d = std::fmod(degrees, 180.0);
    if (d > 90)
        d -= 180;
    else if (d <= -90)
        d += 180;
    return d;
}

} // namespace

void AnalyserShape::ChooseEquivalent(std::span<double> all, const std::vector<bool>& free) const
{
    const std::size_t centre = all.size() - 1;
    // A swap changes both values, so neither may be held.
    if (free.size() != all.size() || !free[0] || !free[centre])
        return;
    const double detector = all[0], zero = AboutZero(all[centre]);
    const double other = AboutZero(all[centre] + detector);
    all[centre] = zero;
    if (std::abs(other) < std::abs(zero)) {
        // For example (150°, 40°) becomes (30°, 10°): 40 + 150 = 190 reduces to 10, nearer 0 than
        // 40.
        all[centre] = other;
        all[0] = 180 - detector;
    }
}

void AnalyserShape::Normalise(std::span<double> parameters) const
{
    double d = std::fmod(parameters[0], 180.0);
    if (d < 0)
        d += 180.0;
    parameters[0] = d;
}

} // namespace polarization
