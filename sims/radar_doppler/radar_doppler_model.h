#pragma once
// Radar Doppler: the echo frequency of a target closing in, the emitted wave,
// the echo and their resultant sampled for the animation. Qt-free and in
// extended precision throughout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/extended.h"
#include "sims/common/tick_clock.h"

namespace radar_doppler {

inline constexpr Extended kSpeedOfLight = 3e8L;          // m/s
inline constexpr Extended kEmittedFrequency = 1e10L;     // Hz
inline constexpr Extended kTwoPi = 6.2831853L;           // these digits, not the full constant
inline constexpr Extended kMetresPerKilometre = 1000.0L;
inline constexpr Extended kHoursPerSecond = 1.0L / 3600; // multiplied after ×1000 for km/h → m/s
inline constexpr Extended kGigaPerUnit = 1e-9L;          // Hz → GHz
inline constexpr Extended kTimeStep = 1e-11L;            // s per tick: a tenth of the emitted period
inline constexpr int kSampleCount = 1200;
// The sample step is the span times this reciprocal, never a division.
inline constexpr Extended kSampleStepFactor = 1.0L / (kSampleCount - 1);

// Everything the Doppler computation yields for one target speed.
struct Doppler {
    Extended speed = 0;             // v, m/s
    Extended emittedFrequency = 0;  // f, Hz
    Extended echoFrequency = 0;     // f' = (2v/c + 1)·f, Hz
    Extended wavelength = 0;        // λ = c/f, m
    Extended echoWavelength = 0;    // λ' = c/f', m
    Extended kEmitted = 0;          // 2π/λ
    Extended kEcho = 0;             // 2π/λ'
    Extended omegaEmitted = 0;      // 2π·f
    Extended omegaEcho = 0;         // 2π·f'
};

Doppler ComputeDoppler(Extended speedKmPerHour);

// A frequency in GHz, in the general number format with the current decimal
// separator: "10" for the emitted wave.
std::string GigahertzText(Extended hertz);

// The phase is formed in extended precision and handed to the sine as a double.
Extended EmittedWave(Extended k, Extended omega, Extended x, Extended t); // sin(k·x - ω·t)
Extended EchoWave(Extended k, Extended omega, Extended x, Extended t);    // sin(k·x + ω·t)
Extended ResultantWave(Extended k1, Extended k2, Extended omega1, Extended omega2,
                          Extended x, Extended t);

// The resultant at t = 0, sin(k·x) + sin(k'·x) = 2·sin(K·x)·cos(Δ·x) with
// K = (k + k')/2 and Δ = (k' − k)/2: zero at x = nπ/K and at x = (m + ½)π/Δ,
// highest where a crest of the sine meets cos(Δ·x) = ±1. Worked out from the
// wave numbers, not from the samples, which lie metres apart on the long spans.
struct StartShape {
    std::uint64_t zeroCount = 0; // in [xMin, xMax]
    // All the zeros in order while there are no more than `listed`, else the first and the last.
    std::vector<double> zeros;
    double peak = 0;   // the highest value in [xMin, xMax], 2 at most
    double peakAt = 0; // the first place it takes it
};
// For a target at rest or closing in (kEcho >= kEmitted > 0) and xMin <= xMax.
StartShape ShapeAtStart(Extended kEmitted, Extended kEcho, Extended xMin, Extended xMax, std::size_t listed);

// Horizontal length of the resultant panel, one per radio button.
enum class ResultantLength { halfMetre, km100, km500, km1000 };
Extended ResultantSpan(ResultantLength length); // metres

using Samples = std::array<Extended, kSampleCount>;

// The time one step after `t`, as every step sums it.
inline Extended NextTime(Extended t) { return t + kTimeStep; }

enum class Panel { emitted, echo, resultant };

// The simulation state of the window. About 170 KB: keep it off the stack.
struct RadarState {
    Extended simTime = 0;
    Extended kEmitted = 0;
    Extended kEcho = 0;
    Extended omegaEmitted = 0;
    Extended omegaEcho = 0;
    Extended ampMin = -2;
    Extended ampMax = 2;
    Extended xMin = 0;
    Extended waveSpan = 0.5L;
    Extended resultantSpan = 0.5L;
    Samples xResultant{};
    Samples xEmitted{};
    Samples xEcho{};
    Samples yResultant{};
    Samples yEmitted{};
    Samples yEcho{};
    Samples yResultantPrev{};
    Samples yEmittedPrev{};
    Samples yEchoPrev{};
    // Let a PanelTrack tell whether it holds the frame just before the current one.
    std::uint64_t samplingCount = 0; // ResetAndSample calls
    std::uint64_t stepCount = 0;     // Steps since the last ResetAndSample, less those stepped back
    // simTime and stepCount as the steps sum them, kept for the steps back.
    TickClock<Extended, NextTime> clock;

    // Takes kEmitted, kEcho, omegaEmitted and omegaEcho from `doppler`.
    void SetWaveParameters(const Doppler& doppler);

    // Rewinds to t = 0, lays out the abscissae and samples the three waves.
    // The previous-frame arrays keep whatever they hold.
    void ResetAndSample();

    // Advances t by one step, keeps the current values as the previous ones
    // and samples again at the same abscissae.
    void Step();
    // The time, step count and current samples `steps` Step() calls give,
    // sampling only the last frame; the previous samples are left as they
    // were, for the next Step() replaces them.
    void Skip(std::uint64_t steps);
    // The time, step count and current samples of one Step() call fewer; at
    // t = 0 it stays there. The previous samples are left as they were.
    void StepBack();

};


} // namespace radar_doppler
