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
    const double top = (1 + std::abs(cd)) * (1 + std::abs(cd)) / 4;
    const double raw = sa * sa * sb * sb;
    const double rawByA = std::sin(2 * a) * sb * sb + sa * sa * std::sin(2 * (a - detector));
    const double rawByDetector = -sa * sa * std::sin(2 * (a - detector));
    const double topByDetector = (1 + std::abs(cd)) / 2 * (cd < 0 ? 1.0 : -1.0) * std::sin(detector);
    byAngle = rawByA / top * kRadiansPerDegree;
    byParameter[0] = (rawByDetector / top - raw * topByDetector / (top * top)) * kRadiansPerDegree;
    return raw / top;
}

void AnalyserShape::Normalise(std::span<double> parameters) const
{
    double d = std::fmod(parameters[0], 180.0);
    if (d < 0)
        d += 180.0;
    parameters[0] = d;
}

} // namespace polarization
