#include "sims/radar_doppler/radar_doppler_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/convert.h"

#include "tests/sims/radar_doppler/prepared_state.h"

namespace rd = radar_doppler;

namespace {

// The decimal separator is process-wide: every test that sets it puts it back.
class RadarDopplerText : public ::testing::Test {
protected:
    // GoogleTest calls this after a failed assertion as well, so a failing test cannot pass its
    // separator on to the next one.
    void TearDown() override { kit::SetDecimalSeparator(saved_); }

private:
    // Read while the fixture is being built, which is before the test body can change the
    // separator.
    char saved_ = kit::DecimalSeparator();
};

} // namespace

// ---------------------------------------------------------------------------
// Doppler computation

TEST_F(RadarDopplerText, FrequencyTextsForBothSeparators)
{
    // The echo is 10 GHz times 1 + 2v/c. At 10 km/h, v is 2.7778 m/s and 2v/c is 1.85185e-8, which
    // adds 0.000000185185 GHz; rounded to 15 significant digits this is 10,0000001851852. At speed
    // 0 neither a separator nor trailing zeros remain.
    struct Case {
        int speed;
        const char* echo; // with a comma
    };
    const Case cases[] = {{0, "10"},
                          {10, "10,0000001851852"},
                          {100, "10,0000018518519"},
                          {500, "10,0000092592593"}};
    for (char separator : {',', '.'}) {
        kit::SetDecimalSeparator(separator);
        for (const Case& c : cases) {
            const rd::Doppler d = rd::ComputeDoppler(c.speed);
            std::string expected = c.echo;
            // The expected texts are written with a comma, which is exchanged for the separator
            // under test; in the round with the comma this changes nothing.
            for (char& ch : expected)
                if (ch == ',')
                    ch = separator;
            EXPECT_EQ(rd::GigahertzText(d.emittedFrequency), "10") << c.speed << " km/h";
            EXPECT_EQ(rd::GigahertzText(d.echoFrequency), expected) << c.speed << " km/h";
        }
    }
}

TEST(RadarDopplerComputation, StationaryTargetEchoesTheEmittedWave)
{
    const rd::Doppler d = rd::ComputeDoppler(0);
    EXPECT_EQ(d.speed, 0.0L);
    EXPECT_EQ(d.emittedFrequency, 1e10L);
    // At speed 0 the shift vanishes entirely, so the echo values must equal the emitted ones
    // exactly, without a tolerance.
    EXPECT_EQ(d.echoFrequency, d.emittedFrequency);
    EXPECT_EQ(d.kEcho, d.kEmitted);
    EXPECT_EQ(d.omegaEcho, d.omegaEmitted);
    EXPECT_NEAR(static_cast<double>(d.wavelength), 0.03, 1e-15);
    // The model uses 6.2831853 for 2π. The full value is about 7.2e-9 larger, which would move
    // this wave number by 2.4e-7 and fail the tolerance.
    EXPECT_NEAR(static_cast<double>(d.kEmitted), 6.2831853 / 0.03, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.omegaEmitted), 6.2831853e10, 1e-2);
}

TEST(RadarDopplerComputation, ClosingTargetRaisesTheEchoFrequency)
{
    // Speeds go in as km/h and are kept in m/s, a division by 3.6: 180 km/h is 50 m/s, for a
    // relative shift of 2 * 50 / 3e8 = 3.3e-7.
    struct Case {
        long double kmPerHour;
        double metresPerSecond;
    };
    const Case cases[] = {{36, 10.0}, {180, 50.0}, {500, 138.88888888888889}};
    for (const Case& c : cases) {
        const rd::Doppler d = rd::ComputeDoppler(c.kmPerHour);
        EXPECT_NEAR(static_cast<double>(d.speed), c.metresPerSecond, 1e-12);
        // The relative shift is 2v/c, to a few units of the extended precision
        // (80-bit on x86 with GCC and clang, double under MSVC and on Apple Silicon).
        EXPECT_NEAR(static_cast<double>(d.echoFrequency / d.emittedFrequency - 1), 2 * c.metresPerSecond / 3e8,
                    4 * std::numeric_limits<Extended>::epsilon());
        // A higher frequency at the same wave speed means a shorter wave, so the wavelength falls
        // while wave number and angular frequency rise.
        EXPECT_LT(d.echoWavelength, d.wavelength);
        EXPECT_GT(d.kEcho, d.kEmitted);
        EXPECT_GT(d.omegaEcho, d.omegaEmitted);
        // Product and quotient must return the constant itself. This ties the echo's wave number
        // to its own wavelength and its angular frequency to its own frequency; a value left over
        // from the emitted wave would be off by more than the tolerance.
        EXPECT_NEAR(static_cast<double>(d.kEcho * d.echoWavelength), 6.2831853, 1e-15);
        EXPECT_NEAR(static_cast<double>(d.omegaEcho / d.echoFrequency), 6.2831853, 1e-15);
    }
}

TEST(RadarDopplerComputation, ResultantSpanPerLength)
{
    // Spans are in metres, and these values have exact binary forms, so plain equality is right.
    EXPECT_EQ(rd::ResultantSpan(rd::ResultantLength::halfMetre), 0.5L);
    EXPECT_EQ(rd::ResultantSpan(rd::ResultantLength::km100), 1e5L);
    EXPECT_EQ(rd::ResultantSpan(rd::ResultantLength::km500), 5e5L);
    EXPECT_EQ(rd::ResultantSpan(rd::ResultantLength::km1000), 1e6L);
}

// ---------------------------------------------------------------------------
// Wave functions

TEST(RadarDopplerWaves, StationaryTargetGivesAStandingResultant)
{
    for (rd::ResultantLength length : {rd::ResultantLength::halfMetre, rd::ResultantLength::km100}) {
        // With equal wave numbers and frequencies, sin(kx - ωt) + sin(kx + ωt) becomes 2 sin(kx)
        // cos(ωt): nodes stay in place and only the height changes. Twelve ticks of a tenth of a
        // period cover more than one full swing.
        auto s = Prepared(0, length);
        for (int tick = 0; tick < 12; ++tick) {
            for (int i = 0; i < rd::kSampleCount; i += 7) {
                const long double x = s->xResultant[i];
                const double expected = 2 * std::sin(static_cast<double>(s->kEmitted * x)) *
                                        std::cos(static_cast<double>(s->omegaEmitted * s->simTime));
                // At 100 km the phase kx reaches about 2.1e7 rad, where neighbouring doubles lie
                // 3.7e-9 apart. The tolerance leaves room for that rounding in the expected value.
                EXPECT_NEAR(static_cast<double>(s->yResultant[i]), expected, 1e-7) << "x " << static_cast<double>(x);
            }
            s->Step();
        }
    }
}

TEST(RadarDopplerWaves, EmittedAndEchoRunInOppositeDirections)
{
    // These belong to a wavelength of 0.03 m and a period of 1e-10 s. A quarter of either changes
    // the phase by 1.5707963, so the two shifts cancel if the wave runs in the assumed direction.
    const long double k = 209.43951L, omega = 6.2831853e10L;
    // A quarter period later the emitted wave has moved +λ/4 and the echo -λ/4.
    const long double quarterPeriod = 2.5e-11L, quarterWavelength = 0.0075L;
    for (long double x : {0.0L, 0.01L, 0.2345L}) {
        EXPECT_NEAR(static_cast<double>(rd::EmittedWave(k, omega, x + quarterWavelength, quarterPeriod)),
                    static_cast<double>(rd::EmittedWave(k, omega, x, 0)), 1e-6);
        EXPECT_NEAR(static_cast<double>(rd::EchoWave(k, omega, x - quarterWavelength, quarterPeriod)),
                    static_cast<double>(rd::EchoWave(k, omega, x, 0)), 1e-6);
        // Doubling k and tripling ω for the echo makes the four parameters distinct, so a swapped
        // pair shows up in the sum.
        EXPECT_EQ(rd::ResultantWave(k, 2 * k, omega, 3 * omega, x, 1e-12L),
                  rd::EmittedWave(k, omega, x, 1e-12L) + rd::EchoWave(2 * k, 3 * omega, x, 1e-12L));
    }
}

TEST(RadarDopplerWaves, EmittedWaveRepeatsEveryTenTicks)
{
    // Only the emitted wave is followed, because the echo's period is slightly shorter. At 250
    // km/h its frequency is 4.6e-7 higher, which makes a phase error of 2.9e-6 in ten ticks, more
    // than the tolerance below.
    auto s = Prepared(250, rd::ResultantLength::halfMetre);
    std::vector<rd::Samples> frames;
    for (int tick = 0; tick < 25; ++tick) {
        // The samples are copied before the step, since Step replaces yEmitted in place.
        frames.push_back(s->yEmitted);
        s->Step();
    }
    // With 25 frames, n runs from 0 to 14, so frames n + 5 and n + 10 both exist.
    for (int n = 0; n + 10 < static_cast<int>(frames.size()); ++n) {
        for (int i = 0; i < rd::kSampleCount; i += 13) {
            EXPECT_NEAR(static_cast<double>(frames[n + 10][i]), static_cast<double>(frames[n][i]), 1e-6)
                << "tick " << n << " sample " << i;
            // Half a period later the wave is inverted, so the step really is a tenth of a period.
            EXPECT_NEAR(static_cast<double>(frames[n + 5][i]), -static_cast<double>(frames[n][i]), 1e-6);
        }
    }
}

// ---------------------------------------------------------------------------
// Sampling and animation step

TEST(RadarDopplerState, HalfMetreSharesTheAbscissae)
{
    auto s = Prepared(100, rd::ResultantLength::halfMetre);
    EXPECT_EQ(s->simTime, 0.0L);
    // Over half a metre the three waves share one grid, so the arrays must match element by
    // element, not just approximately.
    EXPECT_EQ(s->xResultant, s->xEmitted);
    EXPECT_EQ(s->xEcho, s->xEmitted);
    EXPECT_EQ(s->xEmitted.front(), 0.0L);
    EXPECT_NEAR(static_cast<double>(s->xEmitted.back()), 0.5, 1e-15);
    for (int i = 0; i < rd::kSampleCount; i += 11) {
        // Calling the wave functions with the state's own parameters must reproduce the samples
        // exactly, which also fixes the time of the reset at 0.
        EXPECT_EQ(s->yEmitted[i], rd::EmittedWave(s->kEmitted, s->omegaEmitted, s->xEmitted[i], 0));
        EXPECT_EQ(s->yEcho[i], rd::EchoWave(s->kEcho, s->omegaEcho, s->xEcho[i], 0));
        EXPECT_EQ(s->yResultant[i],
                  rd::ResultantWave(s->kEmitted, s->kEcho, s->omegaEmitted, s->omegaEcho, s->xResultant[i], 0));
    }
}

TEST(RadarDopplerState, LongerLengthsSpreadOnlyTheResultant)
{
    // The samples are 1200 points with 1199 gaps: 1e5 / 1199 is 83.403 m and 1e6 / 1199 is 834.03
    // m, within 0.05 of the rounded spacings listed here.
    struct Case {
        rd::ResultantLength length;
        double span, spacing, tolerance;
    };
    const Case cases[] = {{rd::ResultantLength::km100, 1e5, 83.4, 0.05},
                          {rd::ResultantLength::km500, 5e5, 417.0, 0.05},
                          {rd::ResultantLength::km1000, 1e6, 834.0, 0.05}};
    for (const Case& c : cases) {
        auto s = Prepared(0, c.length);
        EXPECT_EQ(s->xResultant.front(), 0.0L);
        // The tolerance grows with the span, because rounding errors are relative: 1e-10 m at 100
        // km, 1e-9 m at 1000 km.
        EXPECT_NEAR(static_cast<double>(s->xResultant.back()), c.span, c.span * 1e-15);
        for (int i = 1; i < rd::kSampleCount; ++i)
            EXPECT_NEAR(static_cast<double>(s->xResultant[i] - s->xResultant[i - 1]), c.spacing, c.tolerance) << i;
        // The single waves keep their half metre.
        EXPECT_NEAR(static_cast<double>(s->xEmitted.back()), 0.5, 1e-15);
        EXPECT_EQ(s->xEcho, s->xEmitted);
    }
}

TEST(RadarDopplerState, ResetLeavesPreviousValuesUntouched)
{
    auto s = std::make_unique<rd::RadarState>();
    // 9 and 4.5 lie outside what the waves can reach, 1 for a single wave and 2 for the sum, so an
    // overwritten entry cannot pass for an untouched one.
    s->yEmittedPrev.fill(9.0L);
    s->yEchoPrev.fill(-9.0L);
    s->yResultantPrev.fill(4.5L);
    // A time other than 0 is needed to show that the reset really sets it back.
    s->simTime = 1.0L;
    s->SetWaveParameters(rd::ComputeDoppler(300));
    s->ResetAndSample();
    EXPECT_EQ(s->simTime, 0.0L);
    for (int i = 0; i < rd::kSampleCount; ++i) {
        EXPECT_EQ(s->yEmittedPrev[i], 9.0L);
        EXPECT_EQ(s->yEchoPrev[i], -9.0L);
        EXPECT_EQ(s->yResultantPrev[i], 4.5L);
    }
}

TEST(RadarDopplerState, StepKeepsCurrentAsPreviousAndAbscissaeFixed)
{
    auto s = Prepared(500, rd::ResultantLength::km100);
    // A full copy of the state, kept on the heap because of its size, gives Step's result
    // something to be compared with.
    const auto before = std::make_unique<rd::RadarState>(*s);
    // A span changed without a new reset must not move the samples.
    s->resultantSpan = 1e6L;
    s->Step();
    EXPECT_EQ(s->yEmittedPrev, before->yEmitted);
    EXPECT_EQ(s->yEchoPrev, before->yEcho);
    EXPECT_EQ(s->yResultantPrev, before->yResultant);
    EXPECT_EQ(s->xResultant, before->xResultant);
    EXPECT_EQ(s->xEmitted, before->xEmitted);
    // The waves must actually have moved, otherwise the comparisons of previous with old values
    // would hold for a Step that does nothing.
    EXPECT_NE(s->yEmitted, before->yEmitted);
    EXPECT_EQ(s->simTime, static_cast<Extended>(1e-11L));
    for (int i = 0; i < rd::kSampleCount; i += 29)
        EXPECT_EQ(s->yEcho[i], rd::EchoWave(s->kEcho, s->omegaEcho, s->xEcho[i], 1e-11L));
    // Counts from 1 because one step has already been made: 1000 steps of 1e-11 s give 1e-8 s. The
    // tolerance allows for rounding if the time is summed up tick by tick.
    for (int tick = 1; tick < 1000; ++tick)
        s->Step();
    EXPECT_NEAR(static_cast<double>(s->simTime), 1e-8, 1e-20);
}

// A step back gives exactly the state of one step fewer from t = 0: the
// time as the steps summed it, the step count and every current sample.
TEST(RadarDopplerState, StepBackGivesTheStateOfOneStepFewer)
{
    const std::uint64_t k = rd::RadarState{}.clock.kMarkSpacing;
    const struct {
        const char* name;
        std::uint64_t steps; // Step() calls before the steps back
        std::uint64_t back;
    } cases[] = {
        {"one back from one", 1, 1},
        {"three back", 5, 3},
        {"back across a kept sum", k + 2, 4},
        {"back past t = 0 stays at 0", 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Prepared(300, rd::ResultantLength::km100);
        s->Skip(c.steps - 1);
        s->Step();
        const rd::Samples emittedPrev = s->yEmittedPrev;
        for (std::uint64_t i = 0; i < c.back; ++i)
            s->StepBack();
        const std::uint64_t reached = c.back > c.steps ? 0 : c.steps - c.back;
        auto fresh = Prepared(300, rd::ResultantLength::km100);
        for (std::uint64_t i = 0; i < reached; ++i)
            fresh->Step();
        EXPECT_EQ(s->stepCount, reached);
        EXPECT_EQ(s->simTime, fresh->simTime);
        EXPECT_EQ(s->yEmitted, fresh->yEmitted);
        EXPECT_EQ(s->yEcho, fresh->yEcho);
        EXPECT_EQ(s->yResultant, fresh->yResultant);
        EXPECT_EQ(s->yEmittedPrev, emittedPrev) << "the previous values wait for the next step";
        // And on again: the step it went back from, the same time to the last digit.
        s->Step();
        fresh->Step();
        EXPECT_EQ(s->simTime, fresh->simTime);
        EXPECT_EQ(s->yResultant, fresh->yResultant);
    }
}

// ---------------------------------------------------------------------------
// Pixel mapping

// Expected values worked out apart from the model, in 40 digits from the
// decimal constants: with k = 6.2831853/0.03 and k' = k·(1 + s/5.4e8) for s
// km/h, the zeros of sin(kx) + sin(k'x) are nπ/K and (m + ½)π/Δ, K = (k + k')/2,
// Δ = (k' − k)/2; the last one is the larger last of the two families.
TEST(RadarDopplerStart, ZerosAndPeakOverEveryLengthWhereTheFormulaPutsThem)
{
    // At 100 km the samples lie 83.4 m apart, some 2780 wavelengths, so zeros and peak cannot be
    // read from them and must come from the formula. Example for 300 km/h over 100 km: the sine
    // family has n from 0 to 6666668, which is 6666669 zeros, and the beat zeros at 27 and 81 km
    // make 6666671.
    const struct {
        int speed;
        rd::ResultantLength length;
        std::uint64_t zeros; // both families: one sine zero every 1.5 cm, one beat zero every π/Δ
        double last;
    } cases[] = {
        {0, rd::ResultantLength::halfMetre, 34, 0.49500000056562},
        {0, rd::ResultantLength::km100, 6666667, 99999.9901142667},
        {0, rd::ResultantLength::km500, 33333334, 499999.995571333},
        {0, rd::ResultantLength::km1000, 66666667, 999999.991142667},
        {10, rd::ResultantLength::halfMetre, 34, 0.494999995982287},
        {10, rd::ResultantLength::km100, 6666667, 99999.9891883408},
        {10, rd::ResultantLength::km500, 33333334, 499999.990941704},
        {10, rd::ResultantLength::km1000, 66666669, 999999.996883407}, // one beat zero, at 810 km
        {300, rd::ResultantLength::halfMetre, 34, 0.494999863065658},
        {300, rd::ResultantLength::km100, 6666671, 99999.992336491}, // beat zeros at 27 and 81 km
        {300, rd::ResultantLength::km500, 33333352, 499999.991682447},
        {300, rd::ResultantLength::km1000, 66666705, 999999.99836489},
        {500, rd::ResultantLength::halfMetre, 34, 0.494999771399059},
        {500, rd::ResultantLength::km100, 6666673, 99999.9888179756}, // beat zeros at 16.2, 48.6 and 81 km
        {500, rd::ResultantLength::km500, 33333364, 499999.989089857},
        {500, rd::ResultantLength::km1000, 66666729, 999999.993179707},
    };
    for (const auto& c : cases) {
        const auto s = Prepared(c.speed, c.length);
        SCOPED_TRACE(std::to_string(c.speed) + " km/h over " + std::to_string(static_cast<double>(s->resultantSpan)) + " m");
        // The last argument is the largest number of zeros to list. Even half a metre has 34 (0.5
        // / 0.015 = 33.3, plus the one at 0), so here only the two ends come back while zeroCount
        // stays complete.
        const rd::StartShape shape = rd::ShapeAtStart(s->kEmitted, s->kEcho, s->xMin, s->resultantSpan, 12);
        EXPECT_EQ(shape.zeroCount, c.zeros);
        ASSERT_EQ(shape.zeros.size(), 2u) << "too many to list: the first and the last";
        EXPECT_EQ(shape.zeros.front(), 0.0);
        EXPECT_NEAR(shape.zeros.back(), c.last, 1e-6);

        // The top beside the emitted wave's first crest, π/(2k): there the echo's
        // phase is off by w = πs/1.08e9, and the top between the two crests is
        // 2 − w²/4 (to terms in w⁴), moved back by w·k'/(k² + k'²).
        const double w = std::numbers::pi * c.speed / 1.08e9;
        // At 500 km/h, w is 1.45e-6 and w²/4 is 5.3e-13. The peak is that little below 2, yet the
        // tolerance is still fine enough to notice if the term were absent.
        EXPECT_NEAR(shape.peak, 2 - w * w / 4, 1e-15);
        // k' is so close to k that w·k'/(k² + k'²) may be written as w/(2k). At 500 km/h this
        // moves the peak by 3.5e-9 m, well above the tolerance.
        EXPECT_NEAR(shape.peakAt, 0.00750000000857 - w / (2 * 209.43951), 1e-11);

        // The model's own wave agrees: zero there, and no sample higher than the peak.
        for (const double zero : shape.zeros)
            EXPECT_NEAR(static_cast<double>(rd::ResultantWave(s->kEmitted, s->kEcho, s->omegaEmitted, s->omegaEcho,
                                                              zero, 0)),
                        0.0, 1e-6)
                << zero;
        // Only an upper bound can be asked for, since the samples need not hit the peak. The
        // assertion ends the test at the first sample that is too high instead of reporting up to
        // 1200 of them.
        for (int i = 0; i < rd::kSampleCount; ++i)
            ASSERT_LE(static_cast<double>(s->yResultant[i]), shape.peak + 1e-15) << "sample " << i;
    }
}

// Few zeros are listed in order, the beat's among the sine's; one more than
// allowed and only the ends are kept.
TEST(RadarDopplerStart, FewZerosAreListedInOrder)
{
    // From 0 to 0.1 m the sine family has n from 0 to 6, as 0.1 / 0.015 is 6.7, hence 7 zeros. At
    // speed 0 both wave numbers are equal and there is no beat family to add any.
    const struct {
        int speed;
        long double from, to;
        // The limit is inclusive: 7 zeros with a limit of 7 are listed in full, with a limit of 6
        // only the first and last remain. The count is the same either way.
        std::size_t listed;
        std::uint64_t count;
        std::vector<double> zeros;
    } cases[] = {
        {0, 0, 0.1L, 12, 7, {0, 0.01500000001714, 0.03000000003428, 0.04500000005142, 0.06000000006856,
                             0.0750000000857, 0.09000000010284}},
        {0, 0, 0.1L, 7, 7, {0, 0.01500000001714, 0.03000000003428, 0.04500000005142, 0.06000000006856,
                            0.0750000000857, 0.09000000010284}},
        {0, 0, 0.1L, 6, 7, {0, 0.09000000010284}},
        // The first beat zero, π/(2Δ) = 16200.0000185 m, between two sine zeros.
        {500, 16199.97L, 16200.03L, 12, 5,
         {16199.9775185216, 16199.9925185147, 16200.0000185112, 16200.0075185077, 16200.0225185008}},
        {500, 16199.97L, 16200.03L, 4, 5, {16199.9775185216, 16200.0225185008}},
        {500, 16200.001L, 16200.007L, 12, 0, {}},
    };
    // A beat zero rests on k' − k, which cancels all but a millionth of k: where the
    // extended precision is only a double, it is good to a few micrometres.
    const double tolerance = std::numeric_limits<Extended>::digits > std::numeric_limits<double>::digits ? 1e-9 : 1e-5;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " km/h from " + std::to_string(static_cast<double>(c.from)) +
                     ", listing " + std::to_string(c.listed));
        const rd::Doppler d = rd::ComputeDoppler(c.speed);
        // The last case lies between the beat zero at 16200.00002 m and the sine zero at
        // 16200.0075 m. Without a zero in the range the list is empty, so a caller has to look at
        // its size before asking for a first or last entry.
        const rd::StartShape shape = rd::ShapeAtStart(d.kEmitted, d.kEcho, c.from, c.to, c.listed);
        EXPECT_EQ(shape.zeroCount, c.count);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // expected length.
        ASSERT_EQ(shape.zeros.size(), c.zeros.size());
        for (std::size_t i = 0; i < c.zeros.size(); ++i)
            EXPECT_NEAR(shape.zeros[i], c.zeros[i], tolerance) << i;
    }
}
