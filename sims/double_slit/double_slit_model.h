#pragma once
// Fraunhofer intensity of two equal slits: the single-slit envelope times the
// two-slit interference term. Qt-free; see diffraction_model.h for the
// sampling, the checks and the errors raised on bad input.
#include "sims/diffraction/diffraction_model.h"

namespace double_slit {

struct Slits {
    float width = 0.0f;      // d, must be non-zero
    float separation = 0.0f; // D, zero allowed: then the pattern is a single slit's
    float wavelength = 0.0f; // lambda, in the unit of d and D
};

// e^2 c^2 with e = sin b / b, b = pi d sin(angle) / wavelength and
// c = cos(pi D sin(angle) / wavelength); 1 at angle 0.
float Intensity(float angle, const Slits& slits);

// The full pass; raises before sampling if the slit data are unusable.
diffraction::Pattern ComputePattern(diffraction::AngleRange range, const Slits& slits);

} // namespace double_slit
