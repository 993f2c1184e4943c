/*
 * Works out where the three panels stand in the client area and turns wave samples into pixel
 * coordinates inside given bounds. PanelPoints and TrackPanelPoints both pick a panel's arrays
 * through SamplesOf and map them with MapColumns and MapRows. PanelPoints maps everything anew,
 * while TrackPanelPoints reuses rows and columns from the frame before, which pays off only if the
 * caller passes the same track from tick to tick.
 */
#include "sims/radar_doppler/radar_doppler_layout.h"

#include <array>

namespace radar_doppler {

namespace {

// 40 rows above and below the panel; on a panel of negative height the top
// lies below the bottom, which the canvas and RectangleArea put in order.
RectLTRB BoxAround(const RectLTRB& p)
{
    return {.left = p.left - 80, .top = p.top - 40, .right = p.right + 60, .bottom = p.bottom + 40};
}

// The arrays and the horizontal range end of one panel.
struct PanelSamples {
    // These point into the RadarState, so a PanelSamples must not outlive it.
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

void MapColumns(const RadarState& s, const PanelSamples& p, const RectLTRB& b, std::array<int, kSampleCount>& columns)
{
    for (int i = 0; i < kSampleCount; ++i)
        columns[i] = ValueToPixel<Extended>((*p.x)[i], s.xMin, p.span, b.left, b.right);
}

// The bottom edge goes with ampMin and the top with ampMax, so larger values land on smaller row
// numbers.
void MapRows(const RadarState& s, const Samples& values, const RectLTRB& b, std::array<int, kSampleCount>& rows)
{
    for (int i = 0; i < kSampleCount; ++i)
        rows[i] = ValueToPixel<Extended>(values[i], s.ampMin, s.ampMax, b.bottom, b.top);
}

bool SameBounds(const RectLTRB& a, const RectLTRB& b)
{
    return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

} // namespace

PanelLayout ComputePanelLayout(const WindowMetrics& m)
{
    PanelLayout layout;
    // Truncating division, as the integer layout requires.
    const int h = (m.clientHeight - m.statusBarHeight - 270) / 3;
    // The box reaches 80 further left, to 25 past the exit button, which is 5 columns inside the
    // cleared area that starts at 20.
    const int left = m.exitButtonLeft + m.exitButtonWidth + 105;
    const int right = m.clientWidth - 75;
    layout.panelHeight = h;
    layout.clearLeft = m.exitButtonLeft + m.exitButtonWidth + 20;
    const std::array<RectLTRB, 3> panels = StackedPanels(left, right, h);
    layout.emittedPanel = panels[0];
    layout.echoPanel = panels[1];
    layout.resultantPanel = panels[2];
    layout.emittedBox = BoxAround(layout.emittedPanel);
    layout.echoBox = BoxAround(layout.echoPanel);
    layout.resultantBox = BoxAround(layout.resultantPanel);
    return layout;
}

PanelPixels PanelPoints(const RadarState& state, Panel panel, const RectLTRB& bounds)
{
    const PanelSamples samples = SamplesOf(state, panel);
    PanelPixels pixels;
    MapColumns(state, samples, bounds, pixels.columns);
    MapRows(state, *samples.previous, bounds, pixels.oldRows);
    MapRows(state, *samples.current, bounds, pixels.newRows);
    return pixels;
}

const PanelPixels& TrackPanelPoints(const RadarState& state, Panel panel, const RectLTRB& bounds, PanelTrack& track)
{
    const PanelSamples samples = SamplesOf(state, panel);
    // The step count alone cannot identify a frame, as it restarts at 0: a track left at step 4
    // would match step 5 of a new run with other wave numbers, and the sampling count tells them
    // apart. A second call within the same frame fails the steps + 1 test and is mapped in full.
    const bool nextFrame = track.mapped && track.panel == panel && SameBounds(track.bounds, bounds) &&
                           track.span == samples.span && track.sampling == state.samplingCount &&
                           track.steps + 1 == state.stepCount;
    if (nextFrame) {
        // Must come before the current values overwrite newRows below.
        track.pixels.oldRows = track.pixels.newRows;
    } else {
        MapColumns(state, samples, bounds, track.pixels.columns);
        MapRows(state, *samples.previous, bounds, track.pixels.oldRows);
    }
    MapRows(state, *samples.current, bounds, track.pixels.newRows);
    track.mapped = true;
    track.panel = panel;
    track.bounds = bounds;
    track.span = samples.span;
    track.sampling = state.samplingCount;
    track.steps = state.stepCount;
    // Refers into `track`, so the next call with the same track changes what the caller holds.
    return track.pixels;
}

} // namespace radar_doppler
