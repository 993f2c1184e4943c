#pragma once
// Standing waves: a travelling wave, its reflection and their sum, sampled for
// the animation. Qt-free, so that the window only reads its edit, calls this
// and draws.
#include <array>
#include <optional>
#include <vector>

#include "platform/extended.h"
#include "sims/common/tick_clock.h"

namespace standing_waves {

// 2π with exactly these digits, as a double: the animation is tuned to it.
inline constexpr double kTwoPi = 6.2831853;
// Animation time added per timer tick.
inline constexpr double kTimeStep = 0.07;
inline constexpr int kSampleCount = 200;
// The sample step is (xMax - xMin) times this reciprocal, never a division.
inline constexpr Extended kSampleStepFactor = 1.0L / (kSampleCount - 1);
inline constexpr float kXMin = 0.0f;
inline constexpr float kXMax = 5.0f;
inline constexpr float kAmpMin = -2.0f;
inline constexpr float kAmpMax = 2.0f;

// Accepted wavelengths; outside them the window warns and runs with the fallback.
inline constexpr float kMinWavelength = 0.5f;
inline constexpr float kMaxWavelength = 5.0f;
inline constexpr float kFallbackWavelength = 1.0f;

// The sine's argument is formed in double precision, the result is single.
float TravellingWave(float k, float omega, float x, float t); // sin(-k·x - ω·t), runs toward smaller x
float ReflectedWave(float k, float omega, float x, float t);  // sin(-k·x + ω·t), runs toward larger x
float StandingWave(float k, float omega, float x, float t);   // their sum

// True iff kMinWavelength <= wavelength <= kMaxWavelength; NaN is outside.
bool WavelengthAccepted(float wavelength);

// The wavelength as read (extended precision) in the single precision it is
// kept in. A value beyond the float range would not convert soundly, so it
// becomes NaN, which WavelengthAccepted rejects.
float WavelengthAsSingle(Extended read);

// At t = 0 both waves are sin(−kx), so the standing wave is −2·sin(kx): zero
// at x = nλ/2 and at its highest, 2, at x = 3λ/4 + nλ.
struct StartShape {
    std::vector<double> nodes;  // in [kXMin, kXMax], in order
    std::optional<double> crest; // the first highest point in [kXMin, kXMax]
};
// Empty for a wavelength WavelengthAccepted refuses.
StartShape ShapeAtStart(float wavelength);

using Samples = std::array<float, kSampleCount>;

// The time one tick after `t`: the step added in double precision, kept in single.
inline float NextTime(float t) { return static_cast<float>(static_cast<double>(t) + kTimeStep); }

enum class Wave { travelling, reflected, standing };

// The whole animation state of the window, all single precision, zero until
// the first start.
struct AnimationState {
    float simTime = 0.0f;
    Samples xSamples{};
    Samples yTravelling{};
    Samples yReflected{};
    Samples yStanding{};
    Samples yTravellingPrev{};
    Samples yReflectedPrev{};
    Samples yStandingPrev{};
    float waveNumber = 0.0f;
    float angularFrequency = 0.0f;
    float wavelength = 0.0f;
    float ampMin = 0.0f;
    float ampMax = 0.0f;
    float xMin = 0.0f;
    float xMax = 0.0f;
    // simTime as the ticks sum it, kept for the ticks back.
    TickClock<float, NextTime> clock;

    // Takes an already checked wavelength: sets k = ω = 2π/λ and the ranges,
    // rewinds to t = 0 and samples the three waves there. The previous-frame
    // arrays keep whatever they hold; the first tick overwrites them.
    void Start(float checkedWavelength);

    // Advances t by one step, keeps the current frame as the previous one and
    // samples the new frame.
    void Tick();
    // The time and current frame `ticks` Tick() calls give (the time summed
    // step by step as they sum it), sampling only that frame; the previous
    // frame is left as it was, for the next Tick() replaces it.
    void Skip(long long ticks);
    // The time and current frame of one Tick() call fewer since the start; at
    // t = 0 it stays there. The previous frame is left as it was.
    void TickBack();
};


} // namespace standing_waves
