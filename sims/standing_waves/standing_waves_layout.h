#pragma once
// Where the standing-waves window puts its three panels, from the client size. Qt-free.
#include <array>
#include <string_view>

#include "charts/pixel_map.h"
#include "platform/translatable.h"
#include "sims/standing_waves/standing_waves_model.h"

namespace standing_waves {

using ::WindowMetrics;

// As written; the window translates them where it draws them.
inline constexpr std::string_view kTravellingTitle = VELORIN_TR_NOOP("StandingWavesWindow", "Οδεύων Κύμα");
inline constexpr std::string_view kReflectedTitle = VELORIN_TR_NOOP("StandingWavesWindow", "Ανακλώμενο Κύμα");
inline constexpr std::string_view kStandingTitle = VELORIN_TR_NOOP("StandingWavesWindow", "Στάσιμο Κύμα");

struct PanelLayout {
    int panelHeight = 0; // h, the pixel height of every panel
    int clearLeft = 0;   // first column of the navy clearing, which runs to the outer size
    // Where the amplitudes map: top is the row of +2, bottom of -2; every edge a drawn line.
    RectLTRB travellingPanel;
    RectLTRB reflectedPanel;
    RectLTRB standingPanel;
    // White boxes, outlined in black, as the canvas draws them: right and bottom edges left out.
    RectLTRB travellingBox;
    RectLTRB reflectedBox;
    RectLTRB standingBox;
};

// Integer geometry from the current client size; recomputed on every start and tick.
PanelLayout ComputePanelLayout(const WindowMetrics& metrics);

// Pixel coordinates of one panel's samples: the columns and the rows of the
// previous frame (to erase) and of the current one (to draw).
struct PanelPixels {
    std::array<int, kSampleCount> columns{};
    std::array<int, kSampleCount> oldRows{};
    std::array<int, kSampleCount> newRows{};
};

// Maps one wave's previous and current frame onto `bounds`: columns from
// xMin…xMax onto left…right, rows from ampMin…ampMax onto bottom…top.
PanelPixels PanelPoints(const AnimationState& state, Wave wave, const RectLTRB& bounds);

// One of the three panels: its wave, where it lies and its title.
struct WavePanel {
    Wave wave;
    RectLTRB bounds; // as in PanelLayout
    std::string_view title;
};

// The travelling, reflected and standing panels, top to bottom.
inline std::array<WavePanel, 3> WavePanels(const PanelLayout& layout)
{
    return {{{Wave::travelling, layout.travellingPanel, kTravellingTitle},
             {Wave::reflected, layout.reflectedPanel, kReflectedTitle},
             {Wave::standing, layout.standingPanel, kStandingTitle}}};
}

} // namespace standing_waves
