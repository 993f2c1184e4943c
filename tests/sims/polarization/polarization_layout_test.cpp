/*
 * Checks how the client size and the exit button's place turn into plot and frame edges, and how a
 * curve turns into pixel points inside that plot. The design size is held in kDesign, which the
 * curve tests reuse as their drawing area. The period test compares curves as intensities and as
 * pixels, so it ties the model to the layout.
 */
#include "sims/polarization/polarization_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace polarization {
namespace {

const Geometry kDesign = ComputeGeometry({.clientWidth = 698, .clientHeight = 432, .exitButtonLeft = 32,
                                          .exitButtonWidth = 107});

struct GeometryCase {
    const char* name;
    int buttonLeft, buttonWidth, clientWidth, clientHeight;
    // Rows give bottom before top here, while the frame goes left, top, right, bottom.
    int clearLeft, left, right, bottom, top;
    RectLTRB frame;
};

class PolarizationGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PolarizationGeometryTest, FollowsButtonsAndClientSize)
{
    const GeometryCase& c = GetParam();
    const Geometry g = ComputeGeometry({.clientWidth = c.clientWidth, .clientHeight = c.clientHeight,
                                        .exitButtonLeft = c.buttonLeft, .exitButtonWidth = c.buttonWidth});
    EXPECT_EQ(g.clearLeft, c.clearLeft);
    EXPECT_EQ(g.plotLeft, c.left);
    EXPECT_EQ(g.plotRight, c.right);
    EXPECT_EQ(g.plotBottom, c.bottom);
    EXPECT_EQ(g.plotTop, c.top);
    EXPECT_EQ(g.frame.left, c.frame.left);
    EXPECT_EQ(g.frame.top, c.frame.top);
    EXPECT_EQ(g.frame.right, c.frame.right);
    EXPECT_EQ(g.frame.bottom, c.frame.bottom);
}

// In the design row the clear area begins at 32 + 107 + 20 = 159 and the plot 95 further on, at
// 254. Its right edge is 698 - 75 = 623 and its bottom 432 - 70 = 362; enlarged, the same margins
// give 925 and 630.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolarizationGeometryTest,
    ::testing::Values(GeometryCase{"Design", 32, 107, 698, 432, 159, 254, 623, 362, 70, {174, 10, 683, 422}},
                      // Enlarging moves only the right and bottom edges.
                      GeometryCase{"Enlarged", 32, 107, 1000, 700, 159, 254, 925, 630, 70, {174, 10, 985, 690}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PeriodCase {
    const char* name;
    float detectorAngle;
};

class PolarizationPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PolarizationPeriodTest, HalfTurnOfTheDetectorDrawsTheSameCurve)
{
    const float angle = GetParam().detectorAngle;
    const Curve a = ComputeCurve(angle);
    const Curve b = ComputeCurve(angle + 180.0f);
    for (int i = 0; i < kSampleCount; ++i)
        ASSERT_NEAR(a.intensities[i], b.intensities[i], 2e-6f) << i;
    // The pixels must match exactly: 2e-6 of the 292 pixel plot height is far below one pixel.
    EXPECT_EQ(MapCurveToPixels(a, kDesign), MapCurveToPixels(b, kDesign));
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarizationPeriodTest,
                         ::testing::Values(PeriodCase{"Zero", 0.0f}, PeriodCase{"Crossed", 90.0f},
                                           PeriodCase{"Diagonal", 45.0f}, PeriodCase{"Negative", -90.0f},
                                           PeriodCase{"Fractional", 12.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolarizationPixelsTest, CurveAtDesignSize)
{
    const std::vector<PixelPoint> points = MapCurveToPixels(ComputeCurve(0.0f), kDesign);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kSampleCount));
    // -1 degree lies two pixels left of the axis; 177.2 short of its right end.
    EXPECT_EQ(points.front(), (PixelPoint{252, 362}));
    // Sample 51 is 90.8 degrees, and 254 + 90.8 / 180 * 369 is about 440.1; its intensity of 1
    // puts it at the plot's top.
    EXPECT_EQ(points[51], (PixelPoint{440, 70}));
    EXPECT_EQ(points.back().x, 617);
    for (const PixelPoint& p : points) {
        ASSERT_GE(p.y, kDesign.plotTop);
        ASSERT_LE(p.y, kDesign.plotBottom);
    }
}

} // namespace
} // namespace polarization
