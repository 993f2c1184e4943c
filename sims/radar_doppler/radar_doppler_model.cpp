#include "sims/radar_doppler/radar_doppler_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/convert.h"

namespace radar_doppler {

namespace {

void SampleAll(RadarState& s)
{
    for (int i = 0; i < kSampleCount; ++i) {
        s.yEmitted[i] = EmittedWave(s.kEmitted, s.omegaEmitted, s.xEmitted[i], s.simTime);
        s.yEcho[i] = EchoWave(s.kEcho, s.omegaEcho, s.xEcho[i], s.simTime);
        s.yResultant[i] =
            ResultantWave(s.kEmitted, s.kEcho, s.omegaEmitted, s.omegaEcho, s.xResultant[i], s.simTime);
    }
}


constexpr Extended kPi = std::numbers::pi_v<Extended>; // the sine's own π, not kTwoPi's digits

// The positions offset + n·step, n whole, that lie in [from, to].
struct Lattice {
    Extended offset;
    Extended step;
    Extended first = 0; // n of the first
    Extended last = -1; // n of the last; below first when none lies there

    Lattice(Extended offset_, Extended step_, Extended from, Extended to) : offset(offset_), step(step_)
    {
        if (step > 0) {
            first = std::ceil((from - offset) / step);
            last = std::floor((to - offset) / step);
        }
    }
    std::uint64_t Count() const { return last < first ? 0 : static_cast<std::uint64_t>(last - first) + 1; }
    double At(Extended n) const { return static_cast<double>(offset + n * step); }
};

// The resultant as formed at t = 0, each phase kept in extended precision.
Extended ResultantAtStart(Extended k1, Extended k2, Extended x) { return std::sin(k1 * x) + std::sin(k2 * x); }

// The top of the crest nearest `crest`, where the slope k1·cos(k1x) + k2·cos(k2x) is 0.
Extended TopOfCrest(Extended k1, Extended k2, Extended crest, Extended halfCrest)
{
    Extended x = crest;
    for (int i = 0; i < 4; ++i) {
        const Extended slope = k1 * std::cos(k1 * x) + k2 * std::cos(k2 * x);
        const Extended bend = -k1 * k1 * std::sin(k1 * x) - k2 * k2 * std::sin(k2 * x);
        if (!(bend < 0)) // not a crest: a trough or a flat stretch near a zero of the envelope
            return crest;
        x -= slope / bend;
    }
    return std::fabs(x - crest) <= halfCrest ? x : crest;
}

} // namespace

StartShape ShapeAtStart(Extended kEmitted, Extended kEcho, Extended xMin, Extended xMax, std::size_t listed)
{
    StartShape shape;
    const Extended k = (kEmitted + kEcho) / 2;
    const Extended delta = (kEcho - kEmitted) / 2;
    // Counted apart, for a sine zero never meets a cosine zero at the window's whole
    // speeds s km/h (Δ/K = s/(1.08e9 + s)): 2n·s = (2m + 1)(1.08e9 + s) cannot hold
    // while s < 512, its left side holding a higher power of 2 than its right.
    // The drawn wave hands each phase to the sine as a double; at 1000 km that moves
    // a zero by under 1e-10 m, far below the digits a description shows.
    const Lattice sineZeros(0, kPi / k, xMin, xMax);
    const Lattice cosineZeros(delta > 0 ? kPi / (2 * delta) : 0, delta > 0 ? kPi / delta : 0, xMin, xMax);
    shape.zeroCount = sineZeros.Count() + cosineZeros.Count();
    if (shape.zeroCount <= listed) {
        for (const Lattice* zeros : {&sineZeros, &cosineZeros})
            for (Extended n = zeros->first; n <= zeros->last; ++n)
                shape.zeros.push_back(zeros->At(n));
        std::sort(shape.zeros.begin(), shape.zeros.end());
    } else {
        std::vector<double> ends;
        for (const Lattice* zeros : {&sineZeros, &cosineZeros})
            if (zeros->Count() > 0)
                ends.insert(ends.end(), {zeros->At(zeros->first), zeros->At(zeros->last)});
        shape.zeros = {*std::min_element(ends.begin(), ends.end()), *std::max_element(ends.begin(), ends.end())};
    }

    // The envelope 2|cos(Δx)| is highest in the range at its ends or where it
    // is 2, at x = mπ/Δ; the peak is on one of the crests beside those places.
    std::vector<Extended> places = {xMin, xMax};
    if (delta > 0) {
        const Lattice envelopeTops(0, kPi / delta, xMin, xMax);
        for (Extended m = envelopeTops.first; m <= envelopeTops.last; ++m)
            places.push_back(m * (kPi / delta));
    }
    std::vector<Extended> candidates = {xMin, xMax};
    const Extended crestStep = kPi / k; // crests of |sin(Kx)|, at Kx = π/2 + nπ
    for (const Extended place : places) {
        const Extended nearest = std::round((place * k - kPi / 2) / kPi);
        for (Extended n = nearest - 1; n <= nearest + 1; ++n) {
            const Extended top = TopOfCrest(kEmitted, kEcho, (kPi / 2 + n * kPi) / k, crestStep / 2);
            if (top >= xMin && top <= xMax)
                candidates.push_back(top);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    // Tops equal but for rounding are one peak, at the first of them: all crests at
    // rest, and the same top once per beat when the beat spans a whole number of
    // emitted wavelengths (a whole speed in km/h that divides 5.4e8, such as 300).
    // A phase k·x is off by a few units of its last digit, which moves the sine by
    // that times its slope.
    auto rounding = [&](Extended x) {
        const Extended slopes =
            std::fabs(kEmitted * x * std::cos(kEmitted * x)) + std::fabs(kEcho * x * std::cos(kEcho * x));
        return 8 * std::numeric_limits<Extended>::epsilon() * (1 + slopes);
    };
    Extended best = candidates.front();
    Extended bestValue = ResultantAtStart(kEmitted, kEcho, best);
    for (const Extended x : candidates) {
        const Extended value = ResultantAtStart(kEmitted, kEcho, x);
        if (value > bestValue + rounding(x)) {
            best = x;
            bestValue = value;
        }
    }
    shape.peak = static_cast<double>(std::min<Extended>(bestValue, 2));
    shape.peakAt = static_cast<double>(best);
    return shape;
}

Doppler ComputeDoppler(Extended speedKmPerHour)
{
    Doppler d;
    d.speed = speedKmPerHour * kMetresPerKilometre * kHoursPerSecond;
    d.emittedFrequency = kEmittedFrequency;
    d.echoFrequency = (d.speed * 2 / kSpeedOfLight + 1) * kEmittedFrequency;
    d.wavelength = kSpeedOfLight / d.emittedFrequency;
    d.echoWavelength = kSpeedOfLight / d.echoFrequency;
    d.kEmitted = kTwoPi / d.wavelength;
    d.kEcho = kTwoPi / d.echoWavelength;
    d.omegaEmitted = kTwoPi * d.emittedFrequency;
    d.omegaEcho = kTwoPi * d.echoFrequency;
    return d;
}

std::string GigahertzText(Extended hertz)
{
    return kit::FormatFloat(hertz * kGigaPerUnit);
}

Extended EmittedWave(Extended k, Extended omega, Extended x, Extended t)
{
    const Extended phase = k * x - omega * t;
    return std::sin(static_cast<double>(phase));
}

Extended EchoWave(Extended k, Extended omega, Extended x, Extended t)
{
    const Extended phase = k * x + omega * t;
    return std::sin(static_cast<double>(phase));
}

Extended ResultantWave(Extended k1, Extended k2, Extended omega1, Extended omega2,
                          Extended x, Extended t)
{
    return EmittedWave(k1, omega1, x, t) + EchoWave(k2, omega2, x, t);
}

Extended ResultantSpan(ResultantLength length)
{
    switch (length) {
    case ResultantLength::km100:
        return 1e5L;
    case ResultantLength::km500:
        return 5e5L;
    case ResultantLength::km1000:
        return 1e6L;
    case ResultantLength::halfMetre:
        break;
    }
    return 0.5L;
}

void RadarState::SetWaveParameters(const Doppler& doppler)
{
    kEmitted = doppler.kEmitted;
    kEcho = doppler.kEcho;
    omegaEmitted = doppler.omegaEmitted;
    omegaEcho = doppler.omegaEcho;
}

void RadarState::ResetAndSample()
{
    ++samplingCount;
    clock.GoTo(0);
    stepCount = 0;
    simTime = 0;
    for (int i = 0; i < kSampleCount; ++i) {
        xEmitted[i] = i * (waveSpan - xMin) * kSampleStepFactor + xMin;
        xEcho[i] = xEmitted[i];
        xResultant[i] = i * (resultantSpan - xMin) * kSampleStepFactor + xMin;
    }
    SampleAll(*this);
}

void RadarState::Step()
{
    clock.GoTo(stepCount + 1);
    stepCount = clock.Tick();
    simTime = clock.Now();
    yEmittedPrev = yEmitted;
    yEchoPrev = yEcho;
    yResultantPrev = yResultant;
    SampleAll(*this);
}

void RadarState::Skip(std::uint64_t steps)
{
    if (steps == 0)
        return;
    clock.GoTo(stepCount + steps); // summed as Step() sums it, rounding included
    stepCount = clock.Tick();
    simTime = clock.Now();
    SampleAll(*this);
}

void RadarState::StepBack()
{
    if (stepCount == 0)
        return;
    clock.GoTo(stepCount - 1);
    stepCount = clock.Tick();
    simTime = clock.Now();
    SampleAll(*this);
}
} // namespace radar_doppler
