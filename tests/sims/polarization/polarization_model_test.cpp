#include "sims/polarization/polarization_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/sims/diffraction/math_error.h"

namespace polarization {
namespace {

const Geometry kDesign = ComputeGeometry(32, 107, 698, 432);

int HighestSample(const Curve& curve)
{
    return static_cast<int>(std::max_element(curve.intensities.begin(), curve.intensities.end()) -
                            curve.intensities.begin());
}

// Indices of the interior local maxima, largest first.
std::vector<int> LocalMaxima(const Curve& curve)
{
    std::vector<int> maxima;
    for (int i = 1; i + 1 < kSampleCount; ++i) {
        if (curve.intensities[i] > curve.intensities[i - 1] && curve.intensities[i] >= curve.intensities[i + 1])
            maxima.push_back(i);
    }
    std::sort(maxima.begin(), maxima.end(),
              [&curve](int a, int b) { return curve.intensities[a] > curve.intensities[b]; });
    return maxima;
}

struct GeometryCase {
    const char* name;
    int buttonLeft, buttonWidth, clientWidth, clientHeight;
    int clearLeft, left, right, bottom, top;
    PixelRect frame;
};

class PolarizationGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PolarizationGeometryTest, FollowsButtonsAndClientSize)
{
    const GeometryCase& c = GetParam();
    const Geometry g = ComputeGeometry(c.buttonLeft, c.buttonWidth, c.clientWidth, c.clientHeight);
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

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarizationGeometryTest,
    ::testing::Values(GeometryCase{"Design", 32, 107, 698, 432, 159, 254, 623, 362, 70, {174, 10, 683, 422}},
                      // Enlarging moves only the right and bottom edges.
                      GeometryCase{"Enlarged", 32, 107, 1000, 700, 159, 254, 925, 630, 70, {174, 10, 985, 690}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolarizationCurveTest, SamplesStartOneDegreeEarlyInStepsOf1_8)
{
    const Curve curve = ComputeCurve(0.0f);
    EXPECT_EQ(curve.angles.front(), -1.0f);
    EXPECT_EQ(curve.angles[51], 90.8f);
    EXPECT_EQ(curve.angles.back(), 177.2f);
    for (int i = 0; i < kSampleCount; ++i)
        ASSERT_FLOAT_EQ(curve.angles[i], static_cast<float>(-1.0 + 1.8 * i)) << i;
}

struct PeakCase {
    const char* name;
    float detectorAngle;
    int highest;
};

class PolarizationPeakTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PolarizationPeakTest, HighestSampleIsExactlyOne)
{
    const PeakCase& c = GetParam();
    const Curve curve = ComputeCurve(c.detectorAngle);
    EXPECT_EQ(HighestSample(curve), c.highest);
    EXPECT_EQ(curve.intensities[c.highest], 1.0f);
    EXPECT_GE(*std::min_element(curve.intensities.begin(), curve.intensities.end()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarizationPeakTest,
                         ::testing::Values(PeakCase{"Parallel", 0.0f, 51},      // 90.8 degrees
                                           PeakCase{"Diagonal", 45.0f, 63},     // 112.4 degrees
                                           PeakCase{"HalfTurn", 180.0f, 51},
                                           PeakCase{"Negative", -45.0f, 38}), // 67.4 degrees
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolarizationCurveTest, ParallelStartsAndEndsNearZero)
{
    const Curve curve = ComputeCurve(0.0f);
    EXPECT_LT(curve.intensities.front(), 1e-6f);
    EXPECT_LT(curve.intensities.back(), 1e-3f);
}

TEST(PolarizationCurveTest, CrossedGivesTwoEqualPeaksAndAMinimumBetween)
{
    const Curve curve = ComputeCurve(90.0f);
    const std::vector<int> maxima = LocalMaxima(curve);
    ASSERT_GE(maxima.size(), 2u);
    std::vector<float> peakAngles{curve.angles[maxima[0]], curve.angles[maxima[1]]};
    std::sort(peakAngles.begin(), peakAngles.end());
    EXPECT_EQ(peakAngles[0], 45.8f);
    EXPECT_EQ(peakAngles[1], 135.8f);
    EXPECT_EQ(curve.intensities[maxima[0]], 1.0f);
    EXPECT_NEAR(curve.intensities[maxima[1]], 1.0f, 1e-5f);
    EXPECT_LT(curve.intensities[51], 0.01f); // 90.8 degrees
}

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
    EXPECT_EQ(points[51], (PixelPoint{440, 70}));
    EXPECT_EQ(points.back().x, 617);
    for (const PixelPoint& p : points) {
        ASSERT_GE(p.y, kDesign.plotTop);
        ASSERT_LE(p.y, kDesign.plotBottom);
    }
}

class PolarizationBadInputTest : public ::testing::TestWithParam<float> {};

TEST_P(PolarizationBadInputTest, NonFiniteDetectorAngleRaises)
{
    EXPECT_EQ(MathErrorRaisedBy([this] { ComputeCurve(GetParam()); }), "kit::InvalidOperation");
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarizationBadInputTest,
                         ::testing::Values(std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()));

TEST(PolarizationCurveTest, HugeFiniteDetectorAngleStillNormalises)
{
    const Curve curve = ComputeCurve(3e38f);
    EXPECT_EQ(*std::max_element(curve.intensities.begin(), curve.intensities.end()), 1.0f);
    for (const float intensity : curve.intensities)
        ASSERT_TRUE(std::isfinite(intensity));
}

} // namespace
} // namespace polarization
