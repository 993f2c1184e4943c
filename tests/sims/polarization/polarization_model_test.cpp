/*
 * Checks the intensity curve sampled for a detector angle, the list of its maxima and zeros, and
 * the reduction of a typed angle to less than a half turn. Curves are first checked at samples
 * worked out by hand, later as a whole against a double-precision evaluation of the formula, while
 * the listed extrema are held against the drawn samples. The last test follows a typed angle
 * through HalfTurnAngle into ComputeCurve, because converting to float before reducing would
 * change the curve.
 */
#include "sims/polarization/polarization_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/sims/diffraction/math_error.h"

namespace polarization {
namespace {

// max_element gives the first of equal samples, so a tie goes to the smaller angle.
int HighestSample(const Curve& curve)
{
    return static_cast<int>(std::max_element(curve.intensities.begin(), curve.intensities.end()) -
                            curve.intensities.begin());
}

// Indices of the interior local maxima, largest first.
std::vector<int> LocalMaxima(const Curve& curve)
{
    std::vector<int> maxima;
    // The first and last samples have a neighbour on one side only, so they are left out.
    for (int i = 1; i + 1 < kSampleCount; ++i) {
        // Strict on the left and loose on the right, so two equal samples at a peak count once, as
        // the left one.
        if (curve.intensities[i] > curve.intensities[i - 1] && curve.intensities[i] >= curve.intensities[i + 1])
            maxima.push_back(i);
    }
    std::sort(maxima.begin(), maxima.end(),
              [&curve](int a, int b) { return curve.intensities[a] > curve.intensities[b]; });
    return maxima;
}

TEST(PolarizationCurveTest, SamplesStartOneDegreeEarlyInStepsOf1_8)
{
    const Curve curve = ComputeCurve(0.0f);
    EXPECT_EQ(curve.angles.front(), -1.0f);
    EXPECT_EQ(curve.angles[51], 90.8f);
    // The last sample is -1 + 1.8 * 99 = 177.2, so the curve stops short of 180 degrees.
    EXPECT_EQ(curve.angles.back(), 177.2f);
    for (int i = 0; i < kSampleCount; ++i)
        ASSERT_FLOAT_EQ(curve.angles[i], static_cast<float>(-1.0 + 1.8 * i)) << i;
}

struct PeakCase {
    const char* name;
    float detectorAngle;
    // Index of the sample, not its angle: index i lies at -1 + 1.8 * i degrees.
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

// For these detector angles, taken between -90 and 90, the high peak lies at half the angle plus
// 90. So 45 gives 112.5, nearest to sample 63, and -45 gives 67.5, nearest to sample 38. For 0 the
// peak at 90 falls between the samples 89.0 and 90.8, and the nearer one is the highest.
INSTANTIATE_TEST_SUITE_P(Cases, PolarizationPeakTest,
                         ::testing::Values(PeakCase{"Parallel", 0.0f, 51},      // 90.8 degrees
                                           PeakCase{"Diagonal", 45.0f, 63},     // 112.4 degrees
                                           PeakCase{"HalfTurn", 180.0f, 51},
                                           PeakCase{"Negative", -45.0f, 38}), // 67.4 degrees
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolarizationCurveTest, ParallelStartsAndEndsNearZero)
{
    const Curve curve = ComputeCurve(0.0f);
    // The samples miss the zeros at 0 and 180 degrees: the fourth power of the sine is about 9e-8
    // one degree away and about 6e-6 at 177.2.
    EXPECT_LT(curve.intensities.front(), 1e-6f);
    EXPECT_LT(curve.intensities.back(), 1e-3f);
}

TEST(PolarizationCurveTest, CrossedGivesTwoEqualPeaksAndAMinimumBetween)
{
    const Curve curve = ComputeCurve(90.0f);
    const std::vector<int> maxima = LocalMaxima(curve);
    ASSERT_GE(maxima.size(), 2u);
    // Both samples lie 0.8 degrees past their peaks, at 45 and 135, so only rounding separates
    // their heights and either may come first in maxima. Sorting by angle makes the check
    // independent of that.
    std::vector<float> peakAngles{curve.angles[maxima[0]], curve.angles[maxima[1]]};
    std::sort(peakAngles.begin(), peakAngles.end());
    EXPECT_EQ(peakAngles[0], 45.8f);
    EXPECT_EQ(peakAngles[1], 135.8f);
    EXPECT_EQ(curve.intensities[maxima[0]], 1.0f);
    EXPECT_NEAR(curve.intensities[maxima[1]], 1.0f, 1e-5f);
    EXPECT_LT(curve.intensities[51], 0.01f); // 90.8 degrees
}

class PolarizationBadInputTest : public ::testing::TestWithParam<float> {};

TEST_P(PolarizationBadInputTest, NonFiniteDetectorAngleRaises)
{
    // The sine of an infinite or NaN angle is not defined, so the call has to raise an error
    // instead of returning a curve of NaNs.
    EXPECT_EQ(MathErrorRaisedBy([this] { ComputeCurve(GetParam()); }), "kit::InvalidOperation");
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarizationBadInputTest,
                         ::testing::Values(std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()));

TEST(PolarizationCurveTest, HugeFiniteDetectorAngleStillNormalises)
{
    // Close to the largest float, about 3.4e38, but still finite, so a curve is expected here and
    // not an error.
    const Curve curve = ComputeCurve(3e38f);
    EXPECT_EQ(*std::max_element(curve.intensities.begin(), curve.intensities.end()), 1.0f);
    for (const float intensity : curve.intensities)
        ASSERT_TRUE(std::isfinite(intensity));
}

// Where the formula puts its extrema, for detector angles on and off the
// sample grid and beyond a half turn.
struct ExtremaCase {
    const char* name;
    double detectorAngle;
    // Listed by rising angle, not by height, with each intensity relative to the highest peak. The
    // minima include both ends, 0 and 180.
    std::vector<Extremum> maxima;
    std::vector<double> minima;
};

// The drawn samples agree: the highest lies within a step of a highest
// maximum, and every zero's nearest sample is faint.
void ExpectTheDrawingAgrees(float detectorAngle, const Extrema& extrema)
{
    const Curve curve = ComputeCurve(detectorAngle);
    const double highest = curve.angles[HighestSample(curve)];
    // Any full-height maximum will do: a detector angle of 90 has two, and rounding decides which
    // one holds the highest sample.
    EXPECT_TRUE(std::any_of(extrema.maxima.begin(), extrema.maxima.end(), [&](const Extremum& m) {
        return m.intensity > 1 - 1e-9 && std::fabs(m.angle - highest) <= 1.8;
    })) << highest;
    for (const double zero : extrema.minima) {
        const auto nearest = std::min_element(curve.angles.begin(), curve.angles.end(), [&](float a, float b) {
            return std::fabs(a - zero) < std::fabs(b - zero);
        });
        // The zero at 180 has no sample close by: the nearest is 177.2, where the crossed curve,
        // the squared sine of twice the angle, is still about 0.0095. The bound leaves little room
        // above that.
        EXPECT_LT(curve.intensities[nearest - curve.angles.begin()], 0.01) << zero;
    }
}

class PolarizationExtremaTest : public ::testing::TestWithParam<ExtremaCase> {};

TEST_P(PolarizationExtremaTest, LieWhereTheFormulaPutsThem)
{
    const ExtremaCase& c = GetParam();
    const Extrema extrema = ExtremaOf(c.detectorAngle);
    // A wrong count ends the test here, before the loop could index past the end.
    ASSERT_EQ(extrema.maxima.size(), c.maxima.size());
    for (std::size_t i = 0; i < c.maxima.size(); ++i) {
        EXPECT_NEAR(extrema.maxima[i].angle, c.maxima[i].angle, 1e-9) << i;
        EXPECT_NEAR(extrema.maxima[i].intensity, c.maxima[i].intensity, 1e-9) << i;
    }
    ASSERT_EQ(extrema.minima.size(), c.minima.size());
    for (std::size_t i = 0; i < c.minima.size(); ++i)
        EXPECT_NEAR(extrema.minima[i], c.minima[i], 1e-9) << i;

    // The curve takes a float, so 33.3 is rounded on the way. This comparison is therefore coarse,
    // while the ones above hold to 1e-9.
    ExpectTheDrawingAgrees(static_cast<float>(c.detectorAngle), extrema);
}

// With the detector angle d reduced to between 0 and 180, the peaks lie at d / 2 and d / 2 + 90.
// Below 90 the first is the lower, with a height of tan(d / 2) to the fourth power; above 90 the
// second is, with the inverse. For 120 that gives 60 and 150, the latter 1/9 high. Tests are named
// by index because gtest names cannot hold the spaces and degree signs of the case names.
INSTANTIATE_TEST_SUITE_P(
    DetectorAngles, PolarizationExtremaTest,
    ::testing::Values(
        ExtremaCase{"parallel: one peak, no peak of height 0 at 0°", 0.0, {{90.0, 1.0}}, {0.0, 180.0}},
        ExtremaCase{"crossed: two equal peaks", 90.0, {{45.0, 1.0}, {135.0, 1.0}}, {0.0, 90.0, 180.0}},
        ExtremaCase{"45°: a faint peak beside the high one", 45.0,
                    {{22.5, std::pow(std::tan(std::numbers::pi / 8), 4)}, {112.5, 1.0}}, {0.0, 45.0, 180.0}},
        ExtremaCase{"120°: the high peak first", 120.0, {{60.0, 1.0}, {150.0, 1.0 / 9}}, {0.0, 120.0, 180.0}},
        ExtremaCase{"a half turn on is the same", 200.0,
                    {{10.0, std::pow(std::tan(std::numbers::pi / 18), 4)}, {100.0, 1.0}}, {0.0, 20.0, 180.0}},
        ExtremaCase{"a negative angle is taken modulo 180°", -30.0,
                    {{75.0, 1.0}, {165.0, std::pow(std::tan(std::numbers::pi / 12), 4)}}, {0.0, 150.0, 180.0}},
        ExtremaCase{"off the grid", 33.3, {{16.65, std::pow(std::tan(33.3 * std::numbers::pi / 360), 4)}, {106.65, 1.0}},
                    {0.0, 33.3, 180.0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Typed angles far beyond a turn: the description follows what is drawn.
TEST(PolarizationExtremaTest, HugeDetectorAnglesAreDescribedWhereTheCurveIsDrawn)
{
    // The loop variable is a float, so both calls see the same rounded angle: 99999999999 becomes
    // 99999997952.
    for (const float detectorAngle : {1e5f, 1e8f, 99999999999.0f, -1e9f}) {
        SCOPED_TRACE(detectorAngle);
        ExpectTheDrawingAgrees(detectorAngle, ExtremaOf(detectorAngle));
    }
}

// sin²Θ·sin²(Θ − θd) in double precision with the true π, normalised as the
// curve is, at the curve's own sample angles.
std::vector<double> Formula(const Curve& curve, double detectorAngle)
{
    constexpr double kDegree = std::numbers::pi / 180.0;
    std::vector<double> values;
    for (const float angle : curve.angles) {
        // The detector angle should come in already reduced, since subtracting a huge one would
        // swallow the sample angle even in double.
        const double a = std::sin(angle * kDegree) * std::sin((angle - detectorAngle) * kDegree);
        values.push_back(a * a);
    }
    // Dividing by the largest sample, not by the formula's true peak, matches the curve, whose
    // highest sample is exactly 1.
    const double largest = *std::max_element(values.begin(), values.end());
    for (double& value : values)
        value /= largest;
    return values;
}

// Compares index by index, so formula needs one value per sample, which is what Formula returns
// for a curve.
double LargestDifference(const Curve& curve, const std::vector<double>& formula)
{
    double largest = 0.0;
    for (int i = 0; i < kSampleCount; ++i)
        largest = std::max(largest, std::fabs(curve.intensities[i] - formula[i]));
    return largest;
}

// Single precision holds 1e9 only to 64: the curve must be of the angle modulo
// 180°, whatever the float π or the rounding of the sum would make of it.
TEST(PolarizationCurveTest, AFloatDetectorAngleOfAnySizeDrawsTheFormulaAtItsExactValue)
{
    for (const float detectorAngle : {30.0f, -150.0f, 210.0f, 1e9f, 1000000128.0f, 1e17f, 3e38f, -3e38f}) {
        SCOPED_TRACE(detectorAngle);
        // fmod is exact, so 1e9 leaves 100, and 1000000128, two float steps further, leaves 48. A
        // negative remainder does no harm, as the squared sine repeats every 180 degrees.
        const double exact = std::fmod(static_cast<double>(detectorAngle), 180.0);
        EXPECT_LT(LargestDifference(ComputeCurve(detectorAngle), Formula(ComputeCurve(detectorAngle), exact)), 1e-5);
    }
}

struct HalfTurnCase {
    const char* name;
    Extended typed;
    // Empty where the typed angle must be refused.
    std::optional<float> halfTurn;
};

class PolarizationHalfTurnTest : public ::testing::TestWithParam<HalfTurnCase> {};

TEST_P(PolarizationHalfTurnTest, ReducesTheWideValueBeforeSinglePrecision)
{
    const HalfTurnCase& c = GetParam();
    EXPECT_EQ(HalfTurnAngle(c.typed), c.halfTurn);
}

constexpr int kDigits = std::numeric_limits<Extended>::digits;
// Two to the power kDigits. Whole numbers below it are held exactly; above it neighbours are 2
// apart, so a typed value one higher may have been rounded to this one.
const Extended kExactLimit = std::ldexp(Extended{1}, kDigits);

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarizationHalfTurnTest,
    ::testing::Values(HalfTurnCase{"Zero", 0, 0.0f}, HalfTurnCase{"Thirty", 30, 30.0f},
                      HalfTurnCase{"HalfTurn", 180, 0.0f}, HalfTurnCase{"Beyond", 210, 30.0f},
                      HalfTurnCase{"NegativeKeepsItsSign", -150, -150.0f},
                      HalfTurnCase{"Fraction", 12.5L, 12.5f},
                      HalfTurnCase{"BillionAndThirty", 1000000030, 130.0f},
                      HalfTurnCase{"NegativeBillionAndThirty", -1000000030, -130.0f},
                      // The last whole number the wide type holds exactly, and the first it may not.
                      HalfTurnCase{"LargestExactWholeDegree", kExactLimit - 1,
                                   static_cast<float>(std::fmod(kExactLimit - 1, Extended{180}))},
                      HalfTurnCase{"FirstInexact", kExactLimit, std::nullopt},
                      HalfTurnCase{"Huge", -1e30L, std::nullopt},
                      HalfTurnCase{"Infinite", std::numeric_limits<Extended>::infinity(), std::nullopt},
                      HalfTurnCase{"NotANumber", std::numeric_limits<Extended>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// What the window draws for a typed angle: the reduced one, as the formula
// puts it at the typed value.
TEST(PolarizationCurveTest, TheHalfTurnOfABillionAndThirtyDrawsWhatThirtyDraws)
{
    // The float nearest to 1000000030 is 1e9, as the next one up is 1000000064. Reducing in the
    // wide type first keeps the 30.
    const std::optional<float> reduced = HalfTurnAngle(1000000030);
    ASSERT_TRUE(reduced);
    const Curve curve = ComputeCurve(*reduced);
    // 1e9 + 30 is 130 modulo 180: 30 more than the 100 of 1e9.
    EXPECT_LT(LargestDifference(curve, Formula(curve, 130.0)), 1e-5);
    // 1e9 leaves 100, whose high peak is at 50 degrees instead of the 65 for 130, so the two must
    // differ clearly. Formula takes only the sample angles from curve.
    EXPECT_GT(LargestDifference(ComputeCurve(1e9f), Formula(curve, 130.0)), 0.1) << "what single precision made of it";
}

} // namespace
} // namespace polarization
