#pragma once
// Where the single- and double-slit windows put their chart and intensity
// strip, and where a pattern's samples fall on the chart. Qt-free.
#include <vector>

#include "charts/pixel_map.h"
#include "sims/diffraction/diffraction_model.h"

namespace diffraction {

using ::PixelPoint;
using ::WindowMetrics;

struct Geometry {
    int clearLeft = 0;    // the navy clearing starts here, 20 px right of the buttons
    int chartLeft = 0;    // XL
    int chartRight = 0;   // XR
    int chartBottom = 0;  // YB
    int chartTop = 0;     // YT
    int stripBottom = 0;  // YSB
    int stripTop = 0;     // YST
    // White panels as the canvas draws them, right and bottom edges left out.
    RectLTRB chartPanel; // behind the axes and the curve
    RectLTRB stripPanel; // behind the intensity strip
};

Geometry ComputeGeometry(const WindowMetrics& metrics);

// Curve points: angles from the range onto [chartLeft, chartRight], intensities
// from [0, 1] onto [chartBottom, chartTop]. Rounds as SetComputation chose.
std::vector<PixelPoint> MapCurveToPixels(const Pattern& pattern, const Geometry& geometry);

} // namespace diffraction
