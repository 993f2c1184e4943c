/*
 * Turns a window's measured sizes into pixel rectangles for the chart and the strip, and a
 * computed pattern into integer points on that chart. ComputeGeometry comes first, since
 * MapCurveToPixels takes its pixel edges from a Geometry. The mapping branches on the process-wide
 * CurrentComputation setting, and both branches give one point per sample, in sample order.
 */
#include "sims/diffraction/diffraction_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace diffraction {

Geometry ComputeGeometry(const WindowMetrics& m)
{
    Geometry g;
    const int clientWidth = m.clientWidth, clientHeight = m.clientHeight;
    const int buttonsRight = m.exitButtonLeft + m.exitButtonWidth;
    g.clearLeft = buttonsRight + 20;
    g.chartLeft = buttonsRight + 105;
    g.chartRight = clientWidth - 75;
    g.chartBottom = static_cast<int>(0.6 * clientHeight - 40);
    g.chartTop = 70;
    g.stripBottom = clientHeight - m.statusBarHeight - 20;
    g.stripTop = static_cast<int>(0.6 * clientHeight + 40);
    // At a client height of 800, chartBottom is 440 and stripTop is 520, so this panel ends at 500
    // and the strip's begins at 510.
    g.chartPanel = {g.chartLeft - 80, g.chartTop - 60, g.chartRight + 60, g.chartBottom + 60};
    g.stripPanel = {g.chartLeft - 80, g.stripTop - 10, g.chartRight + 60, g.stripBottom + 10};
    return g;
}

std::vector<PixelPoint> MapCurveToPixels(const Pattern& pattern, const Geometry& geometry)
{
    // The library floor, as the map is written; ValueToPixel rounds the same way faster.
    auto literal = [](double value, double valueA, double valueB, int pixelA, int pixelB) {
        // For intensities pixelB - pixelA is negative, so larger values land higher: 0.5 between
        // 440 and 70 gives 255.5, floored to 255.
        return static_cast<int>(std::floor((value - valueA) * (pixelB - pixelA) / (valueB - valueA) + pixelA + 0.5));
    };
    // The shorter array sets the count, so neither is read past its end.
    const std::size_t count = std::min(pattern.angles.size(), pattern.intensities.size());
    std::vector<PixelPoint> points(count);
    if (CurrentComputation() == Computation::Literal) {
        for (std::size_t i = 0; i < count; ++i) {
            points[i].x = literal(pattern.angles[i], pattern.range.min, pattern.range.max, geometry.chartLeft,
                                  geometry.chartRight);
            points[i].y = literal(pattern.intensities[i], 0.0, 1.0, geometry.chartBottom, geometry.chartTop);
        }
        return points;
    }
    std::vector<int> columns(count);
    std::vector<int> rows(count);
    ValuesToPixels<float>(std::span(pattern.angles).first(count), pattern.range.min, pattern.range.max,
                          geometry.chartLeft, geometry.chartRight, columns);
    ValuesToPixels<float>(std::span(pattern.intensities).first(count), 0.0f, 1.0f, geometry.chartBottom,
                          geometry.chartTop, rows);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = {columns[i], rows[i]};
    return points;
}

} // namespace diffraction
