#pragma once
// Where the radar Doppler window puts its three panels, from the client size. Qt-free.
#include "charts/pixel_map.h"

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

} // namespace radar_doppler
