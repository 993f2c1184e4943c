#pragma once
// Where the polarization window puts its plot, and where the curve's samples
// fall on it. Qt-free.
#include <vector>

#include "charts/pixel_map.h"
#include "sims/polarization/polarization_model.h"

namespace polarization {

using ::PixelPoint;
using ::WindowMetrics;

struct Geometry {
    int clearLeft = 0;   // the maroon clearing starts here, 20 px right of the buttons
    int plotLeft = 0;    // XL
    int plotRight = 0;   // XR
    int plotBottom = 0;  // YB
    int plotTop = 0;     // YT
    RectLTRB frame;      // white, navy-outlined frame around axes and curve; right and bottom edges left out
};

Geometry ComputeGeometry(const WindowMetrics& metrics);

// Angles from [kAngleMin, kAngleMax] onto [plotLeft, plotRight], intensities
// from [0, 1] onto [plotBottom, plotTop].
std::vector<PixelPoint> MapCurveToPixels(const Curve& curve, const Geometry& geometry);

} // namespace polarization
