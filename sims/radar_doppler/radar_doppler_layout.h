#pragma once
// Where the radar Doppler window puts its three panels, from the client size. Qt-free.
#include "charts/pixel_map.h"

namespace radar_doppler {

using ::WindowMetrics;
using ::RectCorners;

struct PanelLayout {
    int panelHeight = 0; // H, the pixel height of every amplitude range
    int clearLeft = 0;   // first column of the navy background, which runs to the outer size
    PanelBounds emittedPanel;
    PanelBounds echoPanel;
    PanelBounds resultantPanel;
    RectCorners emittedBox; // white boxes with a maroon frame
    RectCorners echoBox;
    RectCorners resultantBox;
};

PanelLayout ComputePanelLayout(const WindowMetrics& metrics);

} // namespace radar_doppler
