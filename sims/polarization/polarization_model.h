#pragma once
// Normalised intensity behind a polarization analyser. Qt-free.
#include <array>
#include <optional>
#include <vector>

#include "platform/extended.h"

namespace polarization {

inline constexpr int kSampleCount = 100;
inline constexpr float kPi = 3.1415927f;
inline constexpr float kAngleMin = 0.0f;   // left end of the angle axis, degrees
inline constexpr float kAngleMax = 180.0f; // right end

struct Curve {
    std::array<float, kSampleCount> angles{};      // -1 to 177.2 degrees in steps of 1.8
    std::array<float, kSampleCount> intensities{}; // largest sample exactly 1
};

// The detector angle modulo 180° (the intensity's period), reduced exactly on
// the typed value before single precision rounds away its low digits: 1e9 + 30
// gives 30. None where that value no longer holds its whole degrees exactly
// (|angle| at or beyond 2 to the power of the mantissa's digits) or is not finite.
std::optional<float> HalfTurnAngle(Extended detectorAngle);

// sin^2(angle) sin^2(angle - detectorAngle), normalised by its largest sample;
// the detector angle is taken modulo 180° exactly, whatever its size.
// Raises kit::InvalidOperation if any value is non-finite (e.g. an infinite detector
// angle) or every sample is 0.
Curve ComputeCurve(float detectorAngle);

// Where the formula of ComputeCurve has its extrema over [kAngleMin, kAngleMax]:
// sin²Θ sin²(Θ − θd) = (cos θd − cos(2Θ − θd))² / 4 peaks at Θ = θd/2 and
// θd/2 + 90° and is zero at 0°, 180° and θd (all modulo 180°).
struct Extremum {
    double angle = 0.0;     // degrees
    double intensity = 0.0; // relative to the highest maximum
};
struct Extrema {
    std::vector<Extremum> maxima; // in order of angle; a peak of height zero is none
    std::vector<double> minima;   // the zeros, in order of angle
};
Extrema ExtremaOf(double detectorAngle);

} // namespace polarization
