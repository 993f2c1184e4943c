/*
 * Checks the two-slit intensity formula at points where its value can be worked out by hand, and
 * the sampled pattern built from it. Patterns are searched by angle for the nearest sample, then
 * that sample or its neighbours are compared with the predicted peak, zero or missing order. With
 * zero separation the pattern must match the single slit model, and unusable slits must raise a
 * named math error from both the pattern and the single-angle function.
 */
#include "sims/double_slit/double_slit_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "sims/single_slit/single_slit_model.h"
#include "tests/sims/diffraction/math_error.h"

namespace double_slit {
namespace {

using diffraction::kSampleCount;
using diffraction::Pattern;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Width, separation, wavelength. The separation is twice the width, which puts the second
// interference order on the envelope's first zero.
constexpr Slits kDefaults{5.0f, 10.0f, 3.0f};

// In degrees, like the patterns' angles. The sine must lie within -1 and 1, otherwise the result
// is NaN.
double AngleWithSine(double sine)
{
    return std::asin(sine) * 180.0 / std::numbers::pi;
}

// Index of the sample whose angle is nearest to `angle`.
int SampleNearest(const Pattern& pattern, double angle)
{
    // On a tie min_element keeps the first, so the sample with the lower index wins.
    const auto nearest = std::min_element(pattern.angles.begin(), pattern.angles.end(), [angle](float a, float b) {
        return std::fabs(a - angle) < std::fabs(b - angle);
    });
    return static_cast<int>(nearest - pattern.angles.begin());
}

// Reads both neighbours, so i must not be the first or last sample. Equal neighbours still count
// as a minimum.
bool IsLocalMinimum(const Pattern& pattern, int i)
{
    return pattern.intensities[i] <= pattern.intensities[i - 1] && pattern.intensities[i] <= pattern.intensities[i + 1];
}

TEST(DoubleSlitTest, DefaultsPeakAtZeroAngle)
{
    const Pattern pattern = ComputePattern({-80.0f, 80.0f}, kDefaults);
    // Sample 5000 is the middle of the range, so 5000 steps span 80 degrees and neighbouring
    // samples are 0.016 degrees apart. The tolerances in the tests below build on that step.
    EXPECT_EQ(pattern.angles[5000], 0.0f);
    EXPECT_EQ(pattern.intensities[5000], 1.0f);
    EXPECT_EQ(*std::max_element(pattern.intensities.begin(), pattern.intensities.end()), 1.0f);
}

class DoubleSlitZeroTest : public ::testing::TestWithParam<int> {};

TEST_P(DoubleSlitZeroTest, DefaultsInterferenceZerosAtHalfOrders)
{
    const Pattern pattern = ComputePattern({-80.0f, 80.0f}, kDefaults);
    // D sin(theta) = (k + 1/2) lambda: about 8.6, 26.7 and 48.6 degrees.
    const double angle = AngleWithSine((GetParam() + 0.5) * 3.0 / 10.0);
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side * angle);
        int i = SampleNearest(pattern, side * angle);
        // The exact zero lies between two samples; take the lower neighbour.
        if (!IsLocalMinimum(pattern, i))
            i += pattern.intensities[i - 1] < pattern.intensities[i + 1] ? -1 : 1;
        EXPECT_TRUE(IsLocalMinimum(pattern, i));
        // Just over one step of 0.016 degrees, which leaves room for the move to a neighbour but
        // not for a second one.
        EXPECT_NEAR(pattern.angles[i], side * angle, 0.02);
        // One step off the zero shifts the interference phase by at most about 0.0029, and its
        // squared cosine is then about 8.5e-6.
        EXPECT_LT(pattern.intensities[i], 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DoubleSlitZeroTest, ::testing::Values(0, 1, 2));

TEST(DoubleSlitTest, DefaultsMissSecondOrderMaximum)
{
    const Pattern pattern = ComputePattern({-80.0f, 80.0f}, kDefaults);
    const double firstOrder = AngleWithSine(3.0 / 10.0);  // 17.5: a bright fringe
    const double secondOrder = AngleWithSine(2 * 3.0 / 10.0); // 36.9: the envelope's zero
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        // At sine 0.3 the envelope's phase is pi / 2, so the fringe reaches (2 / pi) squared,
        // about 0.405.
        EXPECT_GT(pattern.intensities[SampleNearest(pattern, side * firstOrder)], 0.39f);
        const int i = SampleNearest(pattern, side * secondOrder);
        // Interference is at full strength here, but the envelope's phase is pi and its sine
        // vanishes.
        EXPECT_LT(pattern.intensities[i], 1e-5f);
        // No bright fringe anywhere within a degree of it.
        for (int j = i - 60; j <= i + 60; ++j)
            ASSERT_LT(pattern.intensities[j], 0.01f) << pattern.angles[j];
    }
}

struct SingleSlitCase {
    const char* name;
    float width, wavelength, min, max;
};

class DoubleSlitWithoutSeparationTest : public ::testing::TestWithParam<SingleSlitCase> {};

TEST_P(DoubleSlitWithoutSeparationTest, EqualsTheSingleSlitAtEverySample)
{
    const SingleSlitCase& c = GetParam();
    // With no separation the interference phase is zero and its cosine one, which leaves the
    // envelope alone.
    const Pattern two = ComputePattern({c.min, c.max}, Slits{c.width, 0.0f, c.wavelength});
    const Pattern one = single_slit::ComputePattern({c.min, c.max}, c.width, c.wavelength);
    // Exact equality of the angles also ensures equal lengths, so one index serves both patterns
    // below.
    ASSERT_EQ(two.angles, one.angles);
    // The envelope is rounded to single precision before squaring here, so allow
    // a rounding step or two.
    for (int i = 0; i < kSampleCount; ++i) {
        // Relative to the intensity, about 3e-7 at the peak. The smallest subnormal keeps the
        // tolerance above zero where the intensity itself is zero.
        const float tolerance = 2.5f * std::numeric_limits<float>::epsilon() * one.intensities[i] +
                                std::numeric_limits<float>::denorm_min();
        ASSERT_NEAR(two.intensities[i], one.intensities[i], tolerance) << two.angles[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleSlitWithoutSeparationTest,
                         ::testing::Values(SingleSlitCase{"DoubleSlitDefaults", 5, 3, -80, 80},
                                           SingleSlitCase{"SingleSlitDefaults", 6, 4, -60, 60},
                                           SingleSlitCase{"WideSlit", 20, 1, -90, 90},
                                           SingleSlitCase{"PositiveRange", 7, 2, 10, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleSlitTest, IntensityIsEnvelopeTimesInterference)
{
    // At sin(theta) = 1/4 and the defaults: beta = 5 pi / 12, gamma = 10 pi / 12.
    const float angle = static_cast<float>(AngleWithSine(0.25));
    const double beta = 5.0 * std::numbers::pi / 12.0;
    const double gamma = 10.0 * std::numbers::pi / 12.0;
    // About 0.408: the envelope contributes 0.738 and the interference -0.866 before squaring.
    const double expected = std::pow(std::sin(beta) / beta * std::cos(gamma), 2);
    EXPECT_NEAR(Intensity(angle, kDefaults), expected, 1e-6);
    // Exact, since the pattern is symmetric and squaring removes any sign.
    EXPECT_EQ(Intensity(angle, kDefaults), Intensity(-angle, kDefaults));
}

struct BadInputCase {
    const char* name;
    Slits slits;
    const char* error;
};

class DoubleSlitBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(DoubleSlitBadInputTest, RaisesBeforeReturningAnySample)
{
    const BadInputCase& c = GetParam();
    // The whole pattern and a single angle must raise the same error, so a caller can expect one
    // behaviour from either.
    EXPECT_EQ(MathErrorRaisedBy([&] { ComputePattern({-80.0f, 80.0f}, c.slits); }), c.error);
    EXPECT_EQ(MathErrorRaisedBy([&] { Intensity(20.0f, c.slits); }), c.error);
}

// The overflow cases divide to 1e76, far beyond the float limit of about 3.4e38. In the separation
// case the width ratio is only 1e8, so the separation alone causes the error. With wavelength and
// separation both zero, the expected error is that of 5 / 0, not of 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleSlitBadInputTest,
    ::testing::Values(BadInputCase{"ZeroWavelength", {5, 10, 0}, "kit::DivisionByZero"},
                      BadInputCase{"ZeroWavelengthAndSeparation", {5, 0, 0}, "kit::DivisionByZero"},
                      BadInputCase{"ZeroSlit", {0, 10, 3}, "kit::InvalidOperation"},
                      BadInputCase{"WidthRatioBeyondSingle", {1e38f, 10, 1e-38f}, "kit::FloatOverflow"},
                      BadInputCase{"SeparationRatioBeyondSingle", {1e-30f, 1e38f, 1e-38f}, "kit::FloatOverflow"},
                      BadInputCase{"InfiniteSeparation", {5, kInf, 3}, "kit::FloatOverflow"},
                      BadInputCase{"NaNSeparation", {5, kNaN, 3}, "kit::InvalidOperation"},
                      BadInputCase{"ZeroSeparationIsValid", {5, 0, 3}, "none"},
                      BadInputCase{"NegativeSeparationIsValid", {5, -10, 3}, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace double_slit
