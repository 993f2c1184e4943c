#include "sims/radar_doppler/radar_doppler_model.h"

#include <cmath>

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

// The arrays and the horizontal range end of one panel.
struct PanelSamples {
    const Samples* x;
    const Samples* previous;
    const Samples* current;
    Extended span;
};

PanelSamples SamplesOf(const RadarState& s, Panel panel)
{
    switch (panel) {
    case Panel::echo:
        return {&s.xEcho, &s.yEchoPrev, &s.yEcho, s.waveSpan};
    case Panel::resultant:
        return {&s.xResultant, &s.yResultantPrev, &s.yResultant, s.resultantSpan};
    case Panel::emitted:
        break;
    }
    return {&s.xEmitted, &s.yEmittedPrev, &s.yEmitted, s.waveSpan};
}

void MapColumns(const RadarState& s, const PanelSamples& p, PanelBounds b, std::array<int, kSampleCount>& columns)
{
    for (int i = 0; i < kSampleCount; ++i)
        columns[i] = ValueToPixel<Extended>((*p.x)[i], s.xMin, p.span, b.left, b.right);
}

void MapRows(const RadarState& s, const Samples& values, PanelBounds b, std::array<int, kSampleCount>& rows)
{
    for (int i = 0; i < kSampleCount; ++i)
        rows[i] = ValueToPixel<Extended>(values[i], s.ampMin, s.ampMax, b.bottom, b.top);
}

bool SameBounds(PanelBounds a, PanelBounds b)
{
    return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

// The box's first corner is below the panel, the second above it.
RectCorners BoxAround(PanelBounds p)
{
    return {p.left - 80, p.bottom + 40, p.right + 60, p.top - 40};
}

} // namespace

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
    ++stepCount;
    simTime += kTimeStep;
    yEmittedPrev = yEmitted;
    yEchoPrev = yEcho;
    yResultantPrev = yResultant;
    SampleAll(*this);
}

void RadarState::Skip(std::uint64_t steps)
{
    if (steps == 0)
        return;
    stepCount += steps;
    for (std::uint64_t i = 0; i < steps; ++i)
        simTime += kTimeStep; // summed as Step() sums it, rounding included
    SampleAll(*this);
}

PanelPixels RadarState::PanelPoints(Panel panel, PanelBounds bounds) const
{
    const PanelSamples samples = SamplesOf(*this, panel);
    PanelPixels pixels;
    MapColumns(*this, samples, bounds, pixels.columns);
    MapRows(*this, *samples.previous, bounds, pixels.oldRows);
    MapRows(*this, *samples.current, bounds, pixels.newRows);
    return pixels;
}

const PanelPixels& RadarState::TrackPanelPoints(Panel panel, PanelBounds bounds, PanelTrack& track) const
{
    const PanelSamples samples = SamplesOf(*this, panel);
    const bool nextFrame = track.mapped && track.panel == panel && SameBounds(track.bounds, bounds) &&
                           track.span == samples.span && track.sampling == samplingCount &&
                           track.steps + 1 == stepCount;
    if (nextFrame) {
        track.pixels.oldRows = track.pixels.newRows;
    } else {
        MapColumns(*this, samples, bounds, track.pixels.columns);
        MapRows(*this, *samples.previous, bounds, track.pixels.oldRows);
    }
    MapRows(*this, *samples.current, bounds, track.pixels.newRows);
    track.mapped = true;
    track.panel = panel;
    track.bounds = bounds;
    track.span = samples.span;
    track.sampling = samplingCount;
    track.steps = stepCount;
    return track.pixels;
}

PanelLayout ComputePanelLayout(const WindowMetrics& m)
{
    PanelLayout layout;
    // Truncating division, as the integer layout requires.
    const int h = (m.clientHeight - m.statusBarHeight - 270) / 3;
    const int left = m.button2Left + m.button2Width + 105;
    const int right = m.clientWidth - 75;
    layout.panelHeight = h;
    layout.clearLeft = m.button2Left + m.button2Width + 20;
    const std::array<PanelBounds, 3> panels = StackedPanels(left, right, h);
    layout.emittedPanel = panels[0];
    layout.echoPanel = panels[1];
    layout.resultantPanel = panels[2];
    layout.emittedBox = BoxAround(layout.emittedPanel);
    layout.echoBox = BoxAround(layout.echoPanel);
    layout.resultantBox = BoxAround(layout.resultantPanel);
    return layout;
}

} // namespace radar_doppler
