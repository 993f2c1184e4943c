/*
 * Computes the one- and two-slit intensity curves together with their slopes by angle and by each
 * fitted parameter, using the chain rule through b and g. Value handles one direction with SincAt,
 * while Values passes whole arrays to a loop built on SincOf. Both routes must describe the same
 * curve, so a change to a formula in one belongs in the other too. The wavelength is fixed per
 * shape and enters as k = pi / wavelength.
 */
#include "sims/diffraction/slit_fit.h"

#include <cmath>
#include <numbers>

#include "sims/measurements/point_loops.h"

namespace diffraction {
namespace {

// The chain rule through sine and cosine gives slopes per radian; this factor makes them per
// degree.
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
    // Small b, zero included, has returned by now, so neither quotient divides by zero.
    const double s = std::sin(b), c = std::cos(b);
    return {s / b, (b * c - s) / (b * b)};
}

// The slits' curves at every point: the same arithmetic as Value, as loops
// the compiler can give to the vector units. The outputs first hold the
// sines and cosines they are made of, each read before it is overwritten.
inline Sinc SincOf(double b, double sine, double cosine)
{
    // At b = 0 this is infinite and both quotients become NaN; the selection at the end discards
    // them for the series.
    const double perB = 1 / b;
    const double quotient = sine * perB, quotientByB = (cosine - quotient) * perB;
    const double series = 1 - b * b / 6, seriesByB = -b / 3;
    // Both forms are computed and one is picked, with no early return as in SincAt. The limit must
    // match the one there, so that both routes switch at the same b.
    const bool small = std::abs(b) < 1e-4;
    return {small ? series : quotient, small ? seriesByB : quotientByB};
}

VELORIN_POINT_LOOP void SingleSlitValues(const double* sine, const double* cosine, std::size_t m, double k, double d,
                                         double* value, double* byAngle, double* byWidth)
{
    // Until the loop overwrites them, value holds sin b and byAngle cos b, so neither may share
    // memory with sine or cosine.
    measurements::SinesAndCosines(sine, m, k * d, value, byAngle);
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        // With wavelength 4, d = 6 and sine 2/3, b is pi: the curve touches 0, and byB vanishes
        // with it because e.value is one of its factors.
        const double b = k * d * sine[i];
        const Sinc e = SincOf(b, value[i], byAngle[i]);
        const double byB = 2 * e.value * e.derivative;
        value[i] = e.value * e.value;
        byWidth[i] = byB * k * sine[i];
        byAngle[i] = byB * k * d * cosine[i] * kRadiansPerDegree;
    }
}

VELORIN_POINT_LOOP void DoubleSlitValues(const double* sine, const double* cosine, std::size_t m, double k, double d,
                                         double separation, double* value, double* byAngle, double* byWidth,
                                         double* bySeparation)
{
    measurements::SinesAndCosines(sine, m, k * d, value, byAngle);
    // The parameter outputs hold sin g and cos g meanwhile, with g = k * separation * sine.
    measurements::SinesAndCosines(sine, m, k * separation, byWidth, bySeparation);
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        const Sinc e = SincOf(k * d * sine[i], value[i], byAngle[i]);
        // Copied out first, because the slopes written below replace both.
        const double s = byWidth[i], c = bySeparation[i];
        const double envelope = e.value * e.value, fringes = c * c;
        const double envelopeByB = 2 * e.value * e.derivative, fringesByG = -2 * c * s;
        value[i] = envelope * fringes;
        byWidth[i] = envelopeByB * k * sine[i] * fringes;
        bySeparation[i] = envelope * fringesByG * k * sine[i];
        // The angle moves b and g together, so the product rule adds one term for each.
        byAngle[i] = (envelopeByB * k * d * fringes + envelope * fringesByG * k * separation) * cosine[i] *
                     kRadiansPerDegree;
    }
}

} // namespace

void SingleSlitShape::Values(const measurements::Directions& at, std::span<const double> parameters,
                             const measurements::ShapeValues& out) const
{
    const std::size_t m = at.size();
    SingleSlitValues(at.sine.data(), at.cosine.data(), m, std::numbers::pi / wavelength_, parameters[0],
                     out.value.data(), out.byAngle.data(), out.byParameter.data());
}

void DoubleSlitShape::Values(const measurements::Directions& at, std::span<const double> parameters,
                             const measurements::ShapeValues& out) const
{
    const std::size_t m = at.size();
    // byParameter holds all m slopes by width, then all m by separation, so it needs room for 2m
    // values.
    DoubleSlitValues(at.sine.data(), at.cosine.data(), m, std::numbers::pi / wavelength_, parameters[0],
                     parameters[1], out.value.data(), out.byAngle.data(), out.byParameter.data(),
                     out.byParameter.data() + m);
}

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
    // The curve is even in d: -6 and 6 give the same values, so dropping the sign leaves it
    // unchanged.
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
    // With wavelength 4, separation 12 and sine 1/3, g is pi and fringes is 1, so the envelope
    // alone sets the intensity at this order.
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
    // Envelope and fringes are each even in their own parameter, so the signs can be dropped
    // independently.
    parameters[0] = std::abs(parameters[0]);
    parameters[1] = std::abs(parameters[1]);
}

} // namespace diffraction
