/*
 * Tests the numeric path behind a diffraction plot: a typed angle range is checked and corrected,
 * sampled into evenly spaced angles, and passed through a formula to give intensities. Two special
 * rules run through it: the sample nearest an inner zero becomes exactly 0, and its intensity is 1
 * without a formula call. Bad numbers must surface as kit exceptions, which MathErrorRaisedBy
 * turns into names that the tables can list. The computation mode is shared state, so the test
 * that switches it puts the previous mode back.
 */
#include "sims/diffraction/diffraction_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/sims/diffraction/math_error.h"

namespace diffraction {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// --- Range checks ---

struct RangeCase {
    const char* name;
    float min, max;
    RangeMessage message;
    // The range that comes back, which equals the input when there is no message.
    float checkedMin, checkedMax;
};

// A failed check replaces both bounds, not just the bad one: -95 to 80 comes back as -90 to 90,
// not -90 to 80.
class RangeCheckTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheckTest, ShowsAtMostOneMessageAndCorrectsTheRange)
{
    const RangeCase& c = GetParam();
    const RangeCheck check = CheckAngleRange({c.min, c.max});
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.range.min, c.checkedMin);
    EXPECT_EQ(check.range.max, c.checkedMax);
}

// The order check comes first and must also catch NaN, for which every ordered comparison is
// false. The infinite span is in order, so it gets past that check and is stopped by the bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeCheckTest,
    ::testing::Values(
        RangeCase{"Defaults", -60, 60, RangeMessage::None, -60, 60},
        RangeCase{"BoundsAccepted", -90, 90, RangeMessage::None, -90, 90},
        RangeCase{"EqualBounds", 30, 30, RangeMessage::OutOfOrder, -60, 60},
        RangeCase{"Reversed", 20, 10, RangeMessage::OutOfOrder, -60, 60},
        // The order reset passes the bounds check, so only box 1 shows.
        RangeCase{"ReversedAndOutside", 100, 95, RangeMessage::OutOfOrder, -60, 60},
        RangeCase{"MinBelowBound", -100, 50, RangeMessage::OutOfBounds, -90, 90},
        RangeCase{"MinBelowBoundOnly", -95, 80, RangeMessage::OutOfBounds, -90, 90},
        RangeCase{"MaxAboveBound", -10, 90.0001f, RangeMessage::OutOfBounds, -90, 90},
        RangeCase{"NaNMin", kNaN, 60, RangeMessage::OutOfOrder, -60, 60},
        RangeCase{"NaNMax", -60, kNaN, RangeMessage::OutOfOrder, -60, 60},
        RangeCase{"InfiniteSpan", -kInf, kInf, RangeMessage::OutOfBounds, -90, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Angle sampling ---

TEST(SampleAnglesTest, SpansTheRangeInIncreasingOrder)
{
    // The step is 50 / 10000 = 0.005, so sample 2500 lies at 10 + 12.5 = 22.5. Both ends must be
    // exact, while inner samples may differ by rounding.
    const std::vector<float> angles = SampleAngles({10.0f, 60.0f});
    ASSERT_EQ(angles.size(), static_cast<std::size_t>(kSampleCount));
    EXPECT_EQ(angles.front(), 10.0f);
    EXPECT_EQ(angles.back(), 60.0f);
    EXPECT_FLOAT_EQ(angles[2500], 22.5f);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    // Zero is outside the range, so nothing is forced to it.
    EXPECT_EQ(std::count(angles.begin(), angles.end(), 0.0f), 0);
}

struct ZeroSampleCase {
    const char* name;
    float min, max;
    int zeroIndex; // -1: no sample is exactly 0
};

// Counts exact zeros as well as looking at the index, so a second zero elsewhere in the array
// would also fail.
class ZeroSampleTest : public ::testing::TestWithParam<ZeroSampleCase> {};

TEST_P(ZeroSampleTest, ForcesExactlyOneZeroWhenZeroIsInside)
{
    const ZeroSampleCase& c = GetParam();
    const std::vector<float> angles = SampleAngles({c.min, c.max});
    const auto zeros = std::count(angles.begin(), angles.end(), 0.0f);
    if (c.zeroIndex < 0) {
        EXPECT_EQ(zeros, 0);
    } else {
        EXPECT_EQ(zeros, 1);
        EXPECT_EQ(angles[c.zeroIndex], 0.0f);
    }
}

// With 10001 samples the last index is 10000. In NearestIsFirst the step is about 0.008, so sample
// 0 at -0.001 is nearer to zero than sample 1 at about 0.007, and the range's own first angle is
// overwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroSampleTest,
    ::testing::Values(ZeroSampleCase{"Symmetric", -60, 60, 5000},
                      // -10 + 1111 * 0.009 = -0.001 is nearer than +0.008.
                      ZeroSampleCase{"Asymmetric", -10, 80, 1111},
                      // Zero is the first sample itself, not forced.
                      ZeroSampleCase{"StartsAtZero", 0, 60, 0},
                      ZeroSampleCase{"EndsAtZero", -60, 0, 10000},
                      // The nearest sample at either end of the array.
                      ZeroSampleCase{"NearestIsFirst", -0.001f, 80, 0},
                      ZeroSampleCase{"NearestIsLast", -80, 0.001f, 10000},
                      ZeroSampleCase{"AllPositive", 10, 60, -1},
                      ZeroSampleCase{"AllNegative", -60, -10, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SampleAnglesTest, TieGoesToTheLowerIndex)
{
    // Step 2^-7 and zero exactly halfway between samples 100 and 101.
    const float step = 0.0078125f;
    // A power of two as step keeps these products exact, so the tie is real: samples 100 and 101
    // start at -step/2 and +step/2. Sample 100 becomes 0 and sample 101 keeps its value.
    const std::vector<float> angles = SampleAngles({-100.5f * step, 9899.5f * step});
    EXPECT_EQ(angles[100], 0.0f);
    EXPECT_EQ(angles[101], step / 2);
}

struct BadRangeCase {
    const char* name;
    float min, max;
    const char* error;
};

// These ranges go straight to SampleAngles, without the correction CheckAngleRange would make, so
// sampling has to reject them itself. If nothing is raised, the helper returns "none" and the case
// fails.
class BadRangeTest : public ::testing::TestWithParam<BadRangeCase> {};

TEST_P(BadRangeTest, RaisesInsteadOfSampling)
{
    const BadRangeCase& c = GetParam();
    EXPECT_EQ(MathErrorRaisedBy([&] { SampleAngles({c.min, c.max}); }), c.error);
}

// An infinite bound counts as overflow, while NaN and a range that is empty or reversed count as
// invalid operations.
INSTANTIATE_TEST_SUITE_P(Cases, BadRangeTest,
                         ::testing::Values(BadRangeCase{"NaN", kNaN, 60, "kit::InvalidOperation"},
                                           BadRangeCase{"InfiniteMin", -kInf, 60, "kit::FloatOverflow"},
                                           BadRangeCase{"InfiniteMax", -60, kInf, "kit::FloatOverflow"},
                                           BadRangeCase{"Equal", 30, 30, "kit::InvalidOperation"},
                                           BadRangeCase{"Reversed", 20, 10, "kit::InvalidOperation"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Intensity pass ---

TEST(ComputePatternTest, UsesTheFormulaEverywhereExceptAtExactZero)
{
    // A plain int would be a data race here and could lose counts.
    std::atomic<int> calls = 0; // the formula runs on two threads
    const Pattern pattern = ComputePattern({-60.0f, 60.0f}, [&calls](float angle) {
        ++calls;
        EXPECT_NE(angle, 0.0f);
        return std::fabs(angle) / 60.0f;
    });
    // One call fewer than there are samples, because the forced zero at index 5000 skips the
    // formula.
    EXPECT_EQ(calls, kSampleCount - 1);
    EXPECT_EQ(pattern.range.min, -60.0f);
    EXPECT_EQ(pattern.range.max, 60.0f);
    ASSERT_EQ(pattern.intensities.size(), static_cast<std::size_t>(kSampleCount));
    // This formula would give 0 at angle 0, so a 1 here can only come from the special rule.
    // Sample 2500 is at -30 degrees, hence 30 / 60 = 0.5 below.
    EXPECT_EQ(pattern.intensities[5000], 1.0f);
    EXPECT_EQ(pattern.intensities[0], 1.0f);
    EXPECT_FLOAT_EQ(pattern.intensities[2500], 0.5f);
}

struct BadFormulaCase {
    const char* name;
    float value;
    const char* error;
};

// The failing angle is the upper bound, which sampling reproduces exactly, so the equality test in
// the formula hits the last sample.
class BadFormulaTest : public ::testing::TestWithParam<BadFormulaCase> {};

TEST_P(BadFormulaTest, NonFiniteIntensityNeverReachesThePattern)
{
    const BadFormulaCase& c = GetParam();
    // Only one sample goes wrong; the whole pass must still fail.
    const auto formula = [&c](float angle) { return angle == 60.0f ? c.value : 0.5f; };
    EXPECT_EQ(MathErrorRaisedBy([&] { ComputePattern({-60.0f, 60.0f}, formula); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFormulaTest,
                         ::testing::Values(BadFormulaCase{"NaN", kNaN, "kit::InvalidOperation"},
                                           BadFormulaCase{"Infinite", kInf, "kit::FloatOverflow"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The formula may be running on either of the two threads, yet the caller must receive its
// exception with the type unchanged.
TEST(ComputePatternTest, FormulaErrorsPassThrough)
{
    EXPECT_THROW(ComputePattern({-60.0f, 60.0f}, [](float) -> float { throw kit::DivisionByZero(); }), kit::DivisionByZero);
}

// The samples are shared between two threads in chunks; whichever finishes
// first, the error raised is the one a single loop meets first.
TEST(ComputePatternTest, RaisesTheErrorOfTheLowestFailingSample)
{
    // The step over this range is 180 / 10000 = 0.018 degrees, with the exact zero at index 5000.
    constexpr AngleRange kRange{-90.0f, 90.0f};
    // Index of the chunk that holds the last sample.
    constexpr int kLastChunk = (kSampleCount - 1) / kChunkSize;
    struct Case {
        const char* name;
        float first;     // the formula raises kit::FloatOverflow at the sample nearest this angle
        float second;    // and kit::DivisionByZero at the one nearest this
        // Negative when the second failing sample lies in an earlier chunk than the first.
        int chunksApart; // from the chunk of the first failing sample to the chunk of the second
        const char* error;
    };
    // The expected error belongs to the lower angle, whichever column it stands in. For the
    // neighbouring chunks, -0.05 is nearest to sample 4997 at -0.054 and 0.05 to sample 5003 at
    // 0.054, so a chunk border has to fall between them.
    const Case cases[] = {
        {"FirstChunkBeforeLast", -90.0f, 90.0f, kLastChunk, "kit::FloatOverflow"},
        {"LastChunkBeforeFirst", 90.0f, -90.0f, -kLastChunk, "kit::DivisionByZero"},
        // A chunk stops at its first failure, whichever of the two errors that is.
        {"SameChunk", 10.0f, 12.0f, 0, "kit::FloatOverflow"},
        {"SameChunkSecondLower", 12.0f, 10.0f, 0, "kit::DivisionByZero"},
        {"NeighbouringChunks", -0.05f, 0.05f, 1, "kit::FloatOverflow"},
    };
    // Half a sample step: an angle's window holds the one sample nearest it.
    const float window = (kRange.max - kRange.min) / (kSampleCount - 1) / 2;
    const std::vector<float> angles = SampleAngles(kRange);
    // The samples whose formula call falls in the window of `near` (the exact zero never calls it).
    const auto samplesNear = [&](float near) {
        std::vector<int> found;
        for (int i = 0; i < kSampleCount; ++i)
            if (angles[i] != 0.0f && std::fabs(angles[i] - near) < window)
                found.push_back(i);
        return found;
    };
    // Checks the table against the current chunk size before using it. If kChunkSize changes, a
    // case that no longer covers its chunks fails here instead of passing without testing its
    // point. The assertions that leave the test also come before the mode is switched.
    for (const Case& c : cases) {
        // Each error has its own failing sample, in the chunks the case is about.
        const std::vector<int> first = samplesNear(c.first);
        const std::vector<int> second = samplesNear(c.second);
        ASSERT_EQ(first.size(), 1u) << c.name;
        ASSERT_EQ(second.size(), 1u) << c.name;
        EXPECT_NE(first[0], second[0]) << c.name << ": one sample cannot fail twice";
        EXPECT_EQ(second[0] / kChunkSize - first[0] / kChunkSize, c.chunksApart) << c.name;
    }
    // Both modes must report the same error, since the literal one sets the behaviour the fast one
    // has to match.
    for (const Computation how : {Computation::Fast, Computation::Literal}) {
        const Computation previous = SetComputation(how);
        for (const Case& c : cases) {
            const auto formula = [&c, window](float angle) -> float {
                if (std::fabs(angle - c.first) < window)
                    throw kit::FloatOverflow();
                if (std::fabs(angle - c.second) < window)
                    throw kit::DivisionByZero();
                return 0.5f;
            };
            // Which thread finishes first varies from run to run, so one pass could give the right
            // error by luck.
            for (int repeat = 0; repeat < 20; ++repeat)
                EXPECT_EQ(MathErrorRaisedBy([&] { ComputePattern(kRange, formula); }), c.error) << c.name;
        }
        SetComputation(previous);
    }
}

// --- Formula building blocks ---

struct PhaseFactorCase {
    const char* name;
    float length, wavelength;
    const char* error;
};

// The helper returns "none" for a call that raises nothing, so accepted inputs share the table
// with failing ones.
class PhaseFactorTest : public ::testing::TestWithParam<PhaseFactorCase> {};

TEST_P(PhaseFactorTest, RaisesTheMatchingError)
{
    const PhaseFactorCase& c = GetParam();
    EXPECT_EQ(MathErrorRaisedBy([&] { PhaseFactor(c.length, c.wavelength); }), c.error);
}

// The result must fit single precision: 1e38 / 1e-38 = 1e76 overflows, while 1e38 times pi is
// about 3.14e38, just under the limit of about 3.4e38. An infinite wavelength raises an error
// although plain division would give 0, and two infinities are invalid because their quotient is
// NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseFactorTest,
    ::testing::Values(PhaseFactorCase{"Ordinary", 6, 4, "none"},
                      PhaseFactorCase{"ZeroLength", 0, 4, "none"},
                      PhaseFactorCase{"ZeroWavelength", 6, 0, "kit::DivisionByZero"},
                      PhaseFactorCase{"BothZero", 0, 0, "kit::InvalidOperation"},
                      PhaseFactorCase{"BeyondSingle", 1e38f, 1e-38f, "kit::FloatOverflow"},
                      PhaseFactorCase{"JustInsideSingle", 1e38f, 1.0f, "none"},
                      PhaseFactorCase{"InfiniteLength", kInf, 4, "kit::FloatOverflow"},
                      PhaseFactorCase{"InfiniteWavelength", 6, kInf, "kit::FloatOverflow"},
                      PhaseFactorCase{"BothInfinite", kInf, kInf, "kit::InvalidOperation"},
                      PhaseFactorCase{"NaNLength", kNaN, 4, "kit::InvalidOperation"},
                      PhaseFactorCase{"NaNWavelength", 6, kNaN, "kit::InvalidOperation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhaseFactorTest, IsLengthOverWavelengthTimesPi)
{
    EXPECT_DOUBLE_EQ(PhaseFactor(6, 4), 1.5 * static_cast<double>(kPi));
    // A slit of zero width is refused here, although PhaseFactor accepts a zero length.
    EXPECT_EQ(MathErrorRaisedBy([] { SlitPhaseFactor(0, 4); }), "kit::InvalidOperation");
    EXPECT_EQ(MathErrorRaisedBy([] { SlitPhaseFactor(0, 0); }), "kit::InvalidOperation");
    EXPECT_EQ(MathErrorRaisedBy([] { SlitPhaseFactor(6, 0); }), "kit::DivisionByZero");
}

TEST(EnvelopeAmplitudeTest, SincOfTheSinglePrecisionPhase)
{
    // With a phase of pi/2 the sine is 1, leaving 1 / (pi/2), about 0.637. The amplitude is not
    // squared.
    EXPECT_NEAR(EnvelopeAmplitude(1.0, kPi / 2.0), 2.0 / kPi, 1e-12);
    // A phase that underflows single precision takes the limit, not 0/0.
    EXPECT_EQ(EnvelopeAmplitude(1e-30, 1e-30), 1.0);
    // 1e39 is an ordinary double but lies beyond the single-precision limit of about 3.4e38.
    EXPECT_EQ(MathErrorRaisedBy([] { EnvelopeAmplitude(1.0, 1e39); }), "kit::FloatOverflow");
}

// A finite double that is too large and an infinity give the same error, while NaN has its own.
// Values that fit are rounded to the nearest float.
TEST(ToSingleTest, RefusesNonFiniteResults)
{
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToSingle(-3e38), -3e38f);
    EXPECT_EQ(MathErrorRaisedBy([] { ToSingle(1e39); }), "kit::FloatOverflow");
    EXPECT_EQ(MathErrorRaisedBy([] { ToSingle(-std::numeric_limits<double>::infinity()); }), "kit::FloatOverflow");
    EXPECT_EQ(MathErrorRaisedBy([] { ToSingle(std::numeric_limits<double>::quiet_NaN()); }), "kit::InvalidOperation");
}

} // namespace
} // namespace diffraction
