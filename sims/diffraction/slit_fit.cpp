#include "sims/diffraction/slit_fit.h"

#include <cmath>
#include <numbers>

namespace diffraction {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct Sinc {
    double value;      // sin b / b
    double derivative; // its derivative by b
};

Sinc SincAt(double b)
{
    // The series near 0, where the quotients lose their digits.
    if (std::abs(b) < 1e-4)
        return {1 - b * b / 6, -b / 3};
    const double s = std::sin(b), c = std::cos(b);
    return {s / b, (b * c - s) / (b * b)};
}

} // namespace

double SingleSlitShape::Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                              std::span<double> byParameter) const
{
    const double k = std::numbers::pi / wavelength_;
    const double d = parameters[0];
    const Sinc e = SincAt(k * d * at.sine);
    const double byB = 2 * e.value * e.derivative;
    byParameter[0] = byB * k * at.sine;
    byAngle = byB * k * d * at.cosine * kRadiansPerDegree;
    return e.value * e.value;
}

void SingleSlitShape::Normalise(std::span<double> parameters) const
{
    parameters[0] = std::abs(parameters[0]);
}

double DoubleSlitShape::Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                              std::span<double> byParameter) const
{
    const double k = std::numbers::pi / wavelength_;
    const double d = parameters[0], separation = parameters[1];
    const double sine = at.sine, cosine = at.cosine;
    const Sinc e = SincAt(k * d * sine);
    const double g = k * separation * sine;
    const double c = std::cos(g), s = std::sin(g);
    const double envelope = e.value * e.value, fringes = c * c;
    const double envelopeByB = 2 * e.value * e.derivative, fringesByG = -2 * c * s;
    byParameter[0] = envelopeByB * k * sine * fringes;
    byParameter[1] = envelope * fringesByG * k * sine;
    byAngle = (envelopeByB * k * d * fringes + envelope * fringesByG * k * separation) * cosine * kRadiansPerDegree;
    return envelope * fringes;
}

void DoubleSlitShape::Normalise(std::span<double> parameters) const
{
    parameters[0] = std::abs(parameters[0]);
    parameters[1] = std::abs(parameters[1]);
}

} // namespace diffraction
