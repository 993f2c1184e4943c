/*
 * Checks the numerical model of light passing one slit, without any window. Tests compute a whole
 * Pattern, whose angles and intensities run in parallel by index, or ask Intensity for one angle,
 * and compare the results with (sin beta / beta)^2, where beta = pi * d / λ * sin θ. On a range
 * symmetric about zero, index 5000 is the middle sample, and several tests rely on that. Input
 * that cannot be computed must end in a named math error instead of a pattern.
 */
#include "sims/single_slit/single_slit_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tests/sims/diffraction/math_error.h"

namespace single_slit {
namespace {

using diffraction::kSampleCount;
using diffraction::Pattern;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Index of the smallest intensity among samples whose angle lies between a and b.
int DeepestSampleBetween(const Pattern& pattern, float a, float b)
{
    // The limits may come in either order: for the left-hand minimum the caller passes -38 and
    // -46, and without the swap no sample would qualify.
    const float from = std::min(a, b);
    const float to = std::max(a, b);
    // -1 means that no sample lies in the interval. Callers must test for it before using the
    // result as an index.
    int deepest = -1;
    for (int i = 0; i < kSampleCount; ++i) {
        const float angle = pattern.angles[i];
        if (angle < from || angle > to)
            continue;
        if (deepest < 0 || pattern.intensities[i] < pattern.intensities[deepest])
            deepest = i;
    }
    return deepest;
}

TEST(SingleSlitTest, DefaultsPeakAtZeroAngle)
{
    const Pattern pattern = ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
    // At zero angle sin beta / beta is 0 / 0, so the sample must carry the limit, exactly 1, and
    // the grid must hit 0 without rounding error.
    EXPECT_EQ(pattern.angles[5000], 0.0f);
    EXPECT_EQ(pattern.intensities[5000], 1.0f);
    const auto peak = std::max_element(pattern.intensities.begin(), pattern.intensities.end());
    // max_element returns the first largest element, so this also proves that no earlier sample
    // rounds up to 1.
    EXPECT_EQ(peak - pattern.intensities.begin(), 5000);
    EXPECT_EQ(*peak, 1.0f);
    EXPECT_GE(*std::min_element(pattern.intensities.begin(), pattern.intensities.end()), 0.0f);
}

TEST(SingleSlitTest, DefaultsFirstMinimaWhereSlitWidthSinThetaEqualsWavelength)
{
    const Pattern pattern = ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
    const double expected = Degrees(std::asin(4.0 / 6.0)); // 41.81
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        // A window from 38 to 46 degrees isolates one minimum; the second would need sin θ = 2 * 4
        // / 6, which is above 1.
        const int i = DeepestSampleBetween(pattern, static_cast<float>(side * 38.0), static_cast<float>(side * 46.0));
        ASSERT_GE(i, 0);
        EXPECT_NEAR(pattern.angles[i], side * expected, 0.02);
        EXPECT_LT(pattern.intensities[i], 1e-5f);
    }
}

TEST(SingleSlitTest, DefaultsRiseAgainTowardsTheEnds)
{
    const Pattern pattern = ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
    // beta = 1.5 pi sin 60 deg: (sin beta / beta)^2 = 0.0392
    EXPECT_NEAR(pattern.intensities.front(), 0.0392f, 0.0005f);
    EXPECT_NEAR(pattern.intensities.back(), 0.0392f, 0.0005f);
}

TEST(SingleSlitTest, IntensityIsEvenInTheAngle)
{
    for (const float angle : {0.5f, 10.0f, 41.8f, 60.0f, 89.9f})
        EXPECT_EQ(Intensity(angle, 6.0f, 4.0f), Intensity(-angle, 6.0f, 4.0f)) << angle;
    EXPECT_EQ(Intensity(0.0f, 6.0f, 4.0f), 1.0f);
}

struct RangeStartCase {
    const char* name;
    float min, max;
    bool startsAtPeak;
};

class SingleSlitRangeStartTest : public ::testing::TestWithParam<RangeStartCase> {};

TEST_P(SingleSlitRangeStartTest, CurveStartsAtThePeakOnlyWhenTheRangeStartsAtZero)
{
    const RangeStartCase& c = GetParam();
    const Pattern pattern = ComputePattern({c.min, c.max}, 6.0f, 4.0f);
    EXPECT_EQ(pattern.angles[0], c.min);
    if (c.startsAtPeak) {
        EXPECT_EQ(pattern.angles[0], 0.0f);
        EXPECT_EQ(pattern.intensities[0], 1.0f);
    } else {
        EXPECT_LT(pattern.intensities[0], 1.0f);
        // The pattern and the single-angle function must agree exactly. At 10 degrees beta is
        // about 0.818 and the intensity about 0.80.
        EXPECT_EQ(pattern.intensities[0], Intensity(c.min, 6.0f, 4.0f));
        EXPECT_EQ(std::count(pattern.angles.begin(), pattern.angles.end(), 0.0f), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleSlitRangeStartTest,
                         ::testing::Values(RangeStartCase{"FromZero", 0, 60, true},
                                           RangeStartCase{"FromTen", 10, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleSlitTest, SlitAsWideAsTheWavelengthReachesZeroOnlyAtTheEnds)
{
    const Pattern pattern = ComputePattern({-90.0f, 90.0f}, 5.0f, 5.0f);
    // Floating point cannot hold pi exactly, so sin beta leaves a tiny remainder at 90 degrees and
    // the test allows for it instead of demanding 0.
    EXPECT_LT(pattern.intensities.front(), 1e-12f);
    EXPECT_LT(pattern.intensities.back(), 1e-12f);
    // No minimum inside: the curve only falls away from the centre.
    for (int i = 1; i <= 5000; ++i)
        ASSERT_LE(pattern.intensities[i - 1], pattern.intensities[i]) << i;
    for (int i = 5001; i < kSampleCount; ++i)
        ASSERT_GE(pattern.intensities[i - 1], pattern.intensities[i]) << i;
    EXPECT_GT(pattern.intensities[2500], 0.1f); // -45 degrees: 0.128
}

TEST(SingleSlitTest, OnlyTheRatioOfSlitWidthAndWavelengthCounts)
{
    const Pattern a = ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
    const Pattern b = ComputePattern({-60.0f, 60.0f}, 3.0f, 2.0f);
    // The second pair is the first with both terms halved, which binary floating point does
    // without rounding, so the curves can be compared exactly.
    EXPECT_EQ(a.intensities, b.intensities);
}

struct BadInputCase {
    const char* name;
    float slitWidth, wavelength;
    const char* error;
};

class SingleSlitBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(SingleSlitBadInputTest, RaisesBeforeReturningAnySample)
{
    const BadInputCase& c = GetParam();
    EXPECT_EQ(MathErrorRaisedBy([&] { ComputePattern({-60.0f, 60.0f}, c.slitWidth, c.wavelength); }), c.error);
    // A single angle raises the same way, even the one at the peak.
    EXPECT_EQ(MathErrorRaisedBy([&] { Intensity(0.0f, c.slitWidth, c.wavelength); }), c.error);
    EXPECT_EQ(MathErrorRaisedBy([&] { Intensity(30.0f, c.slitWidth, c.wavelength); }), c.error);
}

// The error follows the operation that fails: 6 / 0 divides by zero, while a zero slit makes beta
// 0 at every angle and gives 0 / 0. 1e38 / 1e-38 is 1e76, beyond the single-precision limit of
// about 3.4e38. An infinite λ is expected to report overflow although 6 / inf would be 0.
INSTANTIATE_TEST_SUITE_P(Cases, SingleSlitBadInputTest,
                         ::testing::Values(BadInputCase{"ZeroWavelength", 6, 0, "kit::DivisionByZero"},
                                           BadInputCase{"ZeroSlit", 0, 4, "kit::InvalidOperation"},
                                           BadInputCase{"BothZero", 0, 0, "kit::InvalidOperation"},
                                           BadInputCase{"RatioBeyondSingle", 1e38f, 1e-38f, "kit::FloatOverflow"},
                                           BadInputCase{"InfiniteSlit", kInf, 4, "kit::FloatOverflow"},
                                           BadInputCase{"InfiniteWavelength", 6, kInf, "kit::FloatOverflow"},
                                           BadInputCase{"NaNSlit", kNaN, 4, "kit::InvalidOperation"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleSlitTest, LargeButFiniteRatioStillComputes)
{
    // pi * 1e37 fits single precision, so every sample is finite.
    const Pattern pattern = ComputePattern({-90.0f, 90.0f}, 1e37f, 1.0f);
    for (const float intensity : pattern.intensities)
        ASSERT_TRUE(std::isfinite(intensity) && intensity >= 0.0f && intensity <= 1.0f);
    EXPECT_EQ(pattern.intensities[5000], 1.0f);
}

} // namespace
} // namespace single_slit
