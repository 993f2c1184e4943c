/*
 * Computes the relative intensity that one slit sends to an angle by squaring the amplitude from
 * the shared diffraction code; the single-angle call and the full pass go through the same helper,
 * so they agree for equal inputs.
 */
#include "sims/single_slit/single_slit_model.h"

namespace single_slit {

namespace {

float IntensityFromFactor(float angle, double slitPhaseFactor)
{
    const double amplitude = diffraction::EnvelopeAmplitude(diffraction::SinOfDegrees(angle), slitPhaseFactor);
    return diffraction::ToSingle(amplitude * amplitude);
}

} // namespace

float Intensity(float angle, float slitWidth, float wavelength)
{
    return IntensityFromFactor(angle, diffraction::SlitPhaseFactor(slitWidth, wavelength));
}

diffraction::Pattern ComputePattern(diffraction::AngleRange range, float slitWidth, float wavelength)
{
    // Worked out once per pass and captured by value, so each sample costs only the part that
    // depends on the angle.
    const double slitPhaseFactor = diffraction::SlitPhaseFactor(slitWidth, wavelength);
    return diffraction::ComputePattern(
        range, [slitPhaseFactor](float angle) { return IntensityFromFactor(angle, slitPhaseFactor); });
}

} // namespace single_slit
