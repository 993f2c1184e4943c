#pragma once
// Fraunhofer intensity of one slit. Qt-free; see diffraction_model.h for the
// sampling, the checks and the errors raised on bad input.
#include "sims/diffraction/diffraction_model.h"

namespace single_slit {

// (sin b / b)^2 with b = pi d sin(angle) / wavelength; 1 at angle 0. Only the
// ratio of slit width and wavelength counts.
float Intensity(float angle, float slitWidth, float wavelength);

// The full pass; raises before sampling if slit width or wavelength is unusable.
diffraction::Pattern ComputePattern(diffraction::AngleRange range, float slitWidth, float wavelength);

} // namespace single_slit
