#pragma once
// Computation shared by the single- and double-slit windows: range checks,
// angle sampling and the intensity pass. Qt-free.
//
// Floating-point faults raise instead of yielding inf or NaN: a division by
// zero raises kit::DivisionByZero, 0/0 or a NaN raises kit::InvalidOperation, and a value beyond
// single precision (or an infinite input) raises kit::FloatOverflow.
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/exceptions.h"

namespace diffraction {

inline constexpr int kSampleCount = 10001;
inline constexpr float kPi = 3.1415927f;

struct AngleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Which message box a range check asks the window to show.
enum class RangeMessage {
    None = 0,
    OutOfOrder = 1,  // box 1: min not below max, range reset to -60..60
    OutOfBounds = 2, // box 2: beyond -90..90, range reset to -90..90
};

struct RangeCheck {
    AngleRange range;  // the range to plot
    RangeMessage message = RangeMessage::None;
};

// The order check, then the bounds check on its outcome; at most one message.
// A NaN bound fails the order check.
RangeCheck CheckAngleRange(AngleRange requested);

// kSampleCount angles from range.min to range.max; when zero lies strictly
// inside the range, the sample nearest to it (lowest index on a tie) is set to
// exactly 0 so that the central maximum is always drawn. Raises for a
// non-finite or unordered range.
std::vector<float> SampleAngles(AngleRange range);

// Fills intensities[i] for each of a run of non-zero angles in degrees, in
// order, raising at the first sample it cannot compute rather than return a
// non-finite value. Called once per run of samples (not per sample), from two
// threads at once on different runs: it must not change anything shared.
using IntensityRun = std::function<void(std::span<const float> angles, std::span<float> intensities)>;

// A NaN intensity raises kit::InvalidOperation, an infinite one kit::FloatOverflow.
inline void RequireFiniteIntensity(float intensity)
{
    if (std::isnan(intensity))
        throw kit::InvalidOperation();
    if (std::isinf(intensity))
        throw kit::FloatOverflow();
}

struct Pattern {
    AngleRange range;
    std::vector<float> angles;      // degrees
    std::vector<float> intensities; // 1 at the exact zero angle
};

// Samples the range and evaluates the formula at every angle except an exact
// 0, where the intensity is 1. Returns only complete arrays; they are finite
// because the runs raise rather than return a non-finite value.
Pattern ComputePatternByRuns(AngleRange range, const IntensityRun& fillRun);

// The same with a formula float(float angle) for one non-zero angle, which
// the loop over each run calls directly (inlined), not through a function object.
template <class Formula>
Pattern ComputePattern(AngleRange range, Formula intensityAt)
{
    return ComputePatternByRuns(range, [intensityAt](std::span<const float> angles, std::span<float> intensities) {
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const float intensity = intensityAt(angles[i]);
            RequireFiniteIntensity(intensity); // stops where a loop over single samples would
            intensities[i] = intensity;
        }
    });
}

// How patterns are computed and mapped: Fast shares the samples with a second
// thread, finds the zero sample by bisection and rounds pixels with an inline
// floor; Literal runs one loop, one scan and the library floor. Both give the
// same bits, which tests prove by comparing them. Returns the previous way.
enum class Computation { Fast, Literal };
Computation SetComputation(Computation how);
Computation CurrentComputation();

// Fast hands the samples out in chunks of this many consecutive indices; a
// chunk stops at its first failing sample.
inline constexpr int kChunkSize = 500;

// Building blocks of the formulas.

// length / wavelength * pi in double precision; raises for a zero wavelength,
// a non-finite input or a result beyond single precision.
double PhaseFactor(float length, float wavelength);

// PhaseFactor of a slit width, which must also be non-zero: a zero width makes
// every sample 0/0.
double SlitPhaseFactor(float slitWidth, float wavelength);

// sin(angle * pi / 180) with the single-precision pi.
double SinOfDegrees(float angle);

// sin(beta) / beta for beta = single(sinAngle * slitPhaseFactor); 1 where beta
// rounds to 0. Raises kit::FloatOverflow if beta exceeds single precision.
double EnvelopeAmplitude(double sinAngle, double slitPhaseFactor);

// Rounds to single precision, raising instead of producing inf or NaN.
float ToSingle(double value);

} // namespace diffraction
