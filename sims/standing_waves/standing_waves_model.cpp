/*
 * Computes the travelling, reflected and standing waves and steps them through time. Start sets
 * the constants and samples t = 0; Tick, Skip and TickBack then move the clock, copy its time and
 * sample again. The time always comes from the clock, so stepping back gives the same values as
 * before.
 */
#include "sims/standing_waves/standing_waves_model.h"

#include <cmath>
#include <limits>


namespace standing_waves {

namespace {

// Overwrites the current frame, so whoever needs the old one must copy it first, as Tick does.
void SampleFrame(AnimationState& s)
{
    for (int i = 0; i < kSampleCount; ++i) {
        const float x = s.xSamples[i];
        s.yTravelling[i] = TravellingWave(s.waveNumber, s.angularFrequency, x, s.simTime);
        s.yReflected[i] = ReflectedWave(s.waveNumber, s.angularFrequency, x, s.simTime);
        s.yStanding[i] = StandingWave(s.waveNumber, s.angularFrequency, x, s.simTime);
    }
}

} // namespace

float TravellingWave(float k, float omega, float x, float t)
{
    // The casts come before the products, which would otherwise be rounded to single precision.
    const double phase = -static_cast<double>(k) * x - static_cast<double>(omega) * t;
    return static_cast<float>(std::sin(phase));
}

float ReflectedWave(float k, float omega, float x, float t)
{
    const double phase = -static_cast<double>(k) * x + static_cast<double>(omega) * t;
    return static_cast<float>(std::sin(phase));
}

float StandingWave(float k, float omega, float x, float t)
{
    return TravellingWave(k, omega, x, t) + ReflectedWave(k, omega, x, t);
}

bool WavelengthAccepted(float wavelength)
{
    // Written so that NaN, which compares false, is rejected.
    return wavelength >= kMinWavelength && wavelength <= kMaxWavelength;
}

float WavelengthAsSingle(Extended read)
{
    constexpr Extended kLargest = std::numeric_limits<float>::max();
    // Negated so that NaN also ends up here.
    if (!(read >= -kLargest && read <= kLargest))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(read);
}

StartShape ShapeAtStart(float wavelength)
{
    StartShape shape;
    if (!WavelengthAccepted(wavelength))
        return shape;
    const double lambda = wavelength;
    // The range's ends are typed in single precision: a node this close to one is on it.
    const double tolerance = 1e-6 * lambda;
    const double half = lambda / 2;
    // For λ = 1, half is 0.5 and n runs from 0 to 10, giving 11 nodes from 0 to 5.
    const long long first = static_cast<long long>(std::ceil((kXMin - tolerance) / half));
    const long long last = static_cast<long long>(std::floor((kXMax + tolerance) / half));
    for (long long n = first; n <= last; ++n)
        shape.nodes.push_back(static_cast<double>(n) * half);
    // Moves 3λ/4 by whole wavelengths to the first crest in range: 0.75 for λ = 1, 3.75 for λ = 5.
    const double crest = 0.75 * lambda + std::ceil((kXMin - 0.75 * lambda - tolerance) / lambda) * lambda;
    if (crest <= kXMax + tolerance)
        shape.crest = crest;
    return shape;
}

void AnimationState::Start(float checkedWavelength)
{
    wavelength = checkedWavelength;
    waveNumber = static_cast<float>(kTwoPi / wavelength);
    // With ω equal to k the waves move at speed 1, so 0.07 along x per tick.
    angularFrequency = static_cast<float>(kTwoPi / wavelength);
    xMin = kXMin;
    xMax = kXMax;
    ampMin = kAmpMin;
    ampMax = kAmpMax;
    clock.GoTo(0);
    simTime = 0.0f;
    const Extended span = static_cast<Extended>(xMax) - xMin;
    // Neighbouring samples lie 5/199, about 0.025, apart, and index 199 lands on xMax.
    for (int i = 0; i < kSampleCount; ++i)
        xSamples[i] = static_cast<float>(i * span * kSampleStepFactor + xMin);
    SampleFrame(*this);
}

void AnimationState::Tick()
{
    clock.GoTo(clock.Tick() + 1);
    simTime = clock.Now();
    // These copies must precede SampleFrame, or the frame to erase would be lost.
    yTravellingPrev = yTravelling;
    yReflectedPrev = yReflected;
    yStandingPrev = yStanding;
    SampleFrame(*this);
}

void AnimationState::Skip(long long ticks)
{
    // Zero is an ordinary case: a caller drawing one tick skips none. A negative count must not
    // reach the unsigned cast below.
    if (ticks <= 0)
        return;
    clock.GoTo(clock.Tick() + static_cast<std::uint64_t>(ticks));
    simTime = clock.Now();
    SampleFrame(*this);
}

void AnimationState::TickBack()
{
    if (clock.Tick() == 0)
        return;
    clock.GoTo(clock.Tick() - 1);
    simTime = clock.Now();
    SampleFrame(*this);
}
} // namespace standing_waves
