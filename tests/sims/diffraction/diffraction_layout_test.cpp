/*
 * Checks the arithmetic that places the chart and the strip below it, and the mapping of a
 * computed curve to chart pixels. The geometry cases feed client size, button position and status
 * bar height to ComputeGeometry and compare the resulting edges with listed values. The mapping
 * tests chain the steps: a geometry and a pattern go into MapCurveToPixels, and the points are
 * compared with the chart's edges. Their formulas return a constant, so the expected heights
 * follow without any slit calculation.
 */
#include "sims/diffraction/diffraction_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diffraction {
namespace {

// --- Geometry ---

struct GeometryCase {
    const char* name;
    int buttonLeft, buttonWidth, clientWidth, clientHeight, statusBarHeight;
    // Expected edges in client pixels. Rows count downwards, so a bottom edge is larger than its
    // top.
    int clearLeft, left, right, bottom, top, stripBottom, stripTop;
};

class GeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, FollowsButtonsAndClientSize)
{
    const GeometryCase& c = GetParam();
    const Geometry g = ComputeGeometry({.clientWidth = c.clientWidth, .clientHeight = c.clientHeight,
                                        .exitButtonLeft = c.buttonLeft, .exitButtonWidth = c.buttonWidth,
                                        .statusBarHeight = c.statusBarHeight});
    EXPECT_EQ(g.clearLeft, c.clearLeft);
    EXPECT_EQ(g.chartLeft, c.left);
    EXPECT_EQ(g.chartRight, c.right);
    EXPECT_EQ(g.chartBottom, c.bottom);
    EXPECT_EQ(g.chartTop, c.top);
    EXPECT_EQ(g.stripBottom, c.stripBottom);
    EXPECT_EQ(g.stripTop, c.stripTop);

    // The panels keep fixed margins around the plots. In SingleSlitDesign the chart panel runs
    // from 242 to 683 across and 10 to 327 down, the strip panel from 337 to 484 down.
    EXPECT_EQ(g.chartPanel.left, c.left - 80);
    EXPECT_EQ(g.chartPanel.top, 10);
    EXPECT_EQ(g.chartPanel.right, c.right + 60);
    EXPECT_EQ(g.chartPanel.bottom, c.bottom + 60);
    EXPECT_EQ(g.stripPanel.left, c.left - 80);
    EXPECT_EQ(g.stripPanel.top, c.stripTop - 10);
    EXPECT_EQ(g.stripPanel.right, c.right + 60);
    EXPECT_EQ(g.stripPanel.bottom, c.stripBottom + 10);
}

// In the first case 40 + 177 + 20 gives clearLeft 237, 85 more gives the left edge 322, and 698 -
// 75 the right edge 623. The strip ends 20 above the status bar: 513 - 19 - 20 = 474. Chart and
// strip keep 40 either side of the 0.6 line, giving 267 and 347.
INSTANTIATE_TEST_SUITE_P(
    Windows, GeometryTest,
    ::testing::Values(
        // 0.6 * 513 = 307.8: both strip and chart edges truncate.
        GeometryCase{"SingleSlitDesign", 40, 177, 698, 513, 19, 237, 322, 623, 267, 70, 474, 347},
        GeometryCase{"DoubleSlitDesign", 48, 177, 698, 512, 19, 245, 330, 623, 267, 70, 473, 347},
        // The smallest client the minimum outer size allows, roughly.
        GeometryCase{"Small", 40, 177, 642, 366, 19, 237, 322, 567, 179, 70, 327, 259},
        GeometryCase{"Enlarged", 40, 177, 1200, 900, 23, 237, 322, 1125, 500, 70, 857, 580}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pixel mapping ---

TEST(MapCurveToPixelsTest, AnglesOntoChartWidthIntensitiesOntoChartHeight)
{
    const Geometry g = ComputeGeometry({.clientWidth = 698, .clientHeight = 513, .exitButtonLeft = 40,
                                        .exitButtonWidth = 177, .statusBarHeight = 19});
    const Pattern pattern = ComputePattern({-60.0f, 60.0f}, [](float) { return 0.25f; });
    const std::vector<PixelPoint> points = MapCurveToPixels(pattern, g);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kSampleCount));
    EXPECT_EQ(points.front(), (PixelPoint{322, 218}));  // 267 - 0.25 * 197 = 217.75
    // The middle of the 301-pixel width falls at 472.5, which rounds up to 473.
    EXPECT_EQ(points[5000], (PixelPoint{473, 70}));     // the forced zero, intensity 1
    EXPECT_EQ(points.back(), (PixelPoint{623, 218}));
}

TEST(MapCurveToPixelsTest, ZeroIntensityLiesOnTheAxis)
{
    const Geometry g = ComputeGeometry({.clientWidth = 698, .clientHeight = 512, .exitButtonLeft = 48,
                                        .exitButtonWidth = 177, .statusBarHeight = 19});
    // The range leaves out zero, so no sample is forced to intensity 1 and the whole curve stays
    // at 0.
    const Pattern pattern = ComputePattern({10.0f, 80.0f}, [](float) { return 0.0f; });
    const std::vector<PixelPoint> points = MapCurveToPixels(pattern, g);
    for (const PixelPoint& p : points)
        ASSERT_EQ(p.y, g.chartBottom);
    EXPECT_EQ(points.front().x, g.chartLeft);
    EXPECT_EQ(points.back().x, g.chartRight);
}

} // namespace
} // namespace diffraction
