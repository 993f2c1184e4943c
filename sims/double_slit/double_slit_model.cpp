/*
 * Computes the two-slit intensity in two stages: the slit data become two phase factors, then each
 * angle needs only its sine and those factors. Single angles and whole patterns share the same
 * arithmetic.
 */
#include "sims/double_slit/double_slit_model.h"

#include <cmath>

namespace double_slit {

namespace {

struct PhaseFactors {
    double envelope = 0.0;
    double interference = 0.0;
};

PhaseFactors ComputePhaseFactors(const Slits& slits)
{
    return {diffraction::SlitPhaseFactor(slits.width, slits.wavelength),
            diffraction::PhaseFactor(slits.separation, slits.wavelength)};
}

float IntensityFromFactors(float angle, const PhaseFactors& factors)
{
    // Both terms are rounded to single precision before squaring, and the product once more;
    // dropping a rounding could change the last digits.
    const double sinAngle = diffraction::SinOfDegrees(angle);
    const double envelope = diffraction::ToSingle(diffraction::EnvelopeAmplitude(sinAngle, factors.envelope));
    const double interference = diffraction::ToSingle(std::cos(sinAngle * factors.interference));
    return diffraction::ToSingle(envelope * envelope * interference * interference);
}

} // namespace

float Intensity(float angle, const Slits& slits)
{
    return IntensityFromFactors(angle, ComputePhaseFactors(slits));
}

diffraction::Pattern ComputePattern(diffraction::AngleRange range, const Slits& slits)
{
    // Computed once, ahead of the sampling, and captured by value.
    const PhaseFactors factors = ComputePhaseFactors(slits);
    return diffraction::ComputePattern(
        range, [factors](float angle) { return IntensityFromFactors(angle, factors); });
}

} // namespace double_slit
