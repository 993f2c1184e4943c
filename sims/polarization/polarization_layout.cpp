/*
 * Works out the plot's edges from the window's size and buttons, then scales samples onto them.
 * The frame begins 15 px right of the cleared area, so clearing covers it.
 */
#include "sims/polarization/polarization_layout.h"

namespace polarization {

Geometry ComputeGeometry(const WindowMetrics& m)
{
    Geometry g;
    const int buttonsRight = m.exitButtonLeft + m.exitButtonWidth;
    g.clearLeft = buttonsRight + 20;
    g.plotLeft = buttonsRight + 115;
    g.plotRight = m.clientWidth - 75;
    g.plotBottom = m.clientHeight - 70;
    g.plotTop = 70;
    g.frame = {g.plotLeft - 80, g.plotTop - 60, g.plotRight + 60, g.plotBottom + 60};
    return g;
}

std::vector<PixelPoint> MapCurveToPixels(const Curve& curve, const Geometry& geometry)
{
    std::vector<PixelPoint> points(kSampleCount);
    for (int i = 0; i < kSampleCount; ++i) {
        points[i].x = ValueToPixel(curve.angles[i], kAngleMin, kAngleMax, geometry.plotLeft, geometry.plotRight);
        // Bottom is passed before top because pixel rows grow downwards: intensity 1 lands on
        // plotTop.
        points[i].y = ValueToPixel(curve.intensities[i], 0.0f, 1.0f, geometry.plotBottom, geometry.plotTop);
    }
    return points;
}

} // namespace polarization
