#pragma once
// Where the radar Doppler window puts its three panels, from the client size. Qt-free.
#include "charts/pixel_map.h"
#include "sims/radar_doppler/radar_doppler_model.h"

namespace radar_doppler {

using ::WindowMetrics;

struct PanelLayout {
    int panelHeight = 0; // H, the pixel height of every amplitude range
    int clearLeft = 0;   // first column of the navy background, which runs to the outer size
    // Where the amplitudes map: top is the row of +2, bottom of -2; every edge a drawn line.
    RectLTRB emittedPanel;
    RectLTRB echoPanel;
    RectLTRB resultantPanel;
    // White boxes with a maroon frame, as the canvas draws them: right and bottom edges left out.
    RectLTRB emittedBox;
    RectLTRB echoBox;
    RectLTRB resultantBox;
};

PanelLayout ComputePanelLayout(const WindowMetrics& metrics);

// Pixel coordinates of one panel's samples: the columns and the rows of the
// previous frame (to erase) and of the current one (to draw).
struct PanelPixels {
    std::array<int, kSampleCount> columns{};
    std::array<int, kSampleCount> oldRows{};
    std::array<int, kSampleCount> newRows{};
};

// One panel's pixels kept from tick to tick by TrackPanelPoints.
struct PanelTrack {
    PanelPixels pixels;
    bool mapped = false;
    Panel panel = Panel::emitted;
    RectLTRB bounds;
    Extended span = 0;
    std::uint64_t sampling = 0;
    std::uint64_t steps = 0;
};

// Maps one panel's previous and current values onto `bounds`: columns
// from xMin…(its span) onto left…right, rows from ampMin…ampMax onto
// bottom…top.
PanelPixels PanelPoints(const RadarState& state, Panel panel, const RectLTRB& bounds);

// The same pixels as PanelPoints, kept in `track`. When the track holds
// this panel's frame of the step before, on the same bounds and range,
// its new rows are the previous values' rows and its columns still hold,
// so only the current values are mapped. Assumes the sample arrays change
// only through ResetAndSample and Step.
const PanelPixels& TrackPanelPoints(const RadarState& state, Panel panel, const RectLTRB& bounds, PanelTrack& track);

} // namespace radar_doppler
