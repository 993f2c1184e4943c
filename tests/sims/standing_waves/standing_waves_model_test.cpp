/*
 * Tests the wave model without a window: the three wave functions, the wavelength check, and the
 * state that steps them through time. Start resets the time and samples the waves at t = 0; Tick
 * moves the current samples into the previous arrays, adds 0.07 to the time and samples again;
 * TickBack undoes ticks but leaves the previous arrays alone. Exact comparisons are used where two
 * paths must yield the same floats, and tolerances where a float result is held against the
 * mathematical value.
 */
#include "sims/standing_waves/standing_waves_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "charts/pixel_map.h"

namespace sw = standing_waves;

namespace {

using WaveFunction = float (*)(float, float, float, float);

// Centre of the plateau of largest values of `wave` on [from, to] at time t:
// the crest, located to well below a thousandth of the wavelength.
double CrestBetween(WaveFunction wave, float k, float t, double from, double to)
{
    // Near a crest many neighbouring x give the same float, so the first and last of them are
    // averaged. Equal values need not be adjacent to stretch the plateau, so [from, to] must hold
    // a single crest, away from its ends. Starting `best` at -2 makes the first sample of a sine
    // count.
    const double step = 1e-5;
    float best = -2.0f;
    double first = from, last = from;
    for (double x = from; x <= to; x += step) {
        const float y = wave(k, k, static_cast<float>(x), t);
        if (y > best) {
            best = y;
            first = last = x;
        } else if (y == best) {
            last = x;
        }
    }
    return (first + last) / 2;
}

std::unique_ptr<sw::AnimationState> Started(float wavelength)
{
    auto s = std::make_unique<sw::AnimationState>();
    s->Start(wavelength);
    return s;
}

void FillPrevious(sw::AnimationState& s, float value)
{
    s.yTravellingPrev.fill(value);
    s.yReflectedPrev.fill(value);
    s.yStandingPrev.fill(value);
}

} // namespace

// ---------------------------------------------------------------------------
// Wave functions

TEST(StandingWavesFunctions, SumEqualsClosedFormOfStandingWave)
{
    struct Case {
        float k, x, t;
    };
    const Case cases[] = {{6.2831853f, 0.3f, 0.0f}, {6.2831853f, 1.13f, 0.07f}, {1.2566371f, 4.2f, 3.5f},
                          {12.566371f, 2.71f, 10.01f}, {3.1415927f, 5.0f, 0.49f}};
    for (const Case& c : cases) {
        // The sum sin(-kx - ωt) + sin(-kx + ωt) equals -2 sin(kx) cos(ωt). The calls pass k as ω
        // too, hence k * t in the cosine. Working in double keeps the reference's own rounding far
        // below the tolerance.
        const double expected = -2.0 * std::sin(double(c.k) * c.x) * std::cos(double(c.k) * c.t);
        EXPECT_NEAR(sw::StandingWave(c.k, c.k, c.x, c.t), expected, 1e-5) << "x=" << c.x << " t=" << c.t;
    }
}

TEST(StandingWavesFunctions, TravellingAndReflectedHaveOppositeTimeSense)
{
    // Equal at t = 0; a quarter period later they sit at opposite extremes at x = 0.
    const float k = 6.2831853f;
    EXPECT_NEAR(sw::TravellingWave(k, k, 0.1f, 0.0f), sw::ReflectedWave(k, k, 0.1f, 0.0f), 1e-7);
    EXPECT_NEAR(sw::TravellingWave(k, k, 0.0f, 0.25f), -1.0f, 1e-6); // sin(-π/2)
    EXPECT_NEAR(sw::ReflectedWave(k, k, 0.0f, 0.25f), 1.0f, 1e-6);   // sin(+π/2)
}

TEST(StandingWavesFunctions, StandingWaveIsExactlyZeroAtOriginAtEveryTick)
{
    for (float lambda : {0.5f, 1.0f, 2.3f, 5.0f}) {
        auto s = Started(lambda);
        for (int tick = 0; tick < 60; ++tick) {
            EXPECT_EQ(s->xSamples[0], 0.0f);
            // At x = 0 the two parts are sin(-ωt) and sin(+ωt), which are exact negatives, so
            // their sum is zero without a tolerance. This holds only while the first sample is
            // exactly 0, which the line above checks.
            EXPECT_EQ(s->yStanding[0], 0.0f) << "lambda " << lambda << " tick " << tick;
            EXPECT_EQ(s->yTravelling[0], -s->yReflected[0]);
            s->Tick();
        }
    }
}

TEST(StandingWavesFunctions, WavelengthOneHasElevenNodesOnZeroToFive)
{
    auto s = Started(1.0f);
    int checkedFrames = 0;
    for (int tick = 0; tick < 40; ++tick) {
        const float k = s->waveNumber;
        const double cosine = std::cos(double(k) * s->simTime);
        for (int n = 0; n <= 10; ++n) {
            const float node = 0.5f * static_cast<float>(n);
            EXPECT_NEAR(sw::StandingWave(k, k, node, s->simTime), 0.0f, 1e-5) << "node " << node << " tick " << tick;
            if (n < 10) { // the antinode between this node and the next swings with cos(ωt)
                EXPECT_NEAR(std::fabs(sw::StandingWave(k, k, node + 0.25f, s->simTime)), 2.0 * std::fabs(cosine),
                            1e-4);
            }
        }
        // The sampled curve crosses zero exactly at the nine inner nodes.
        if (std::fabs(cosine) > 0.1) {
            int crossings = 0;
            // Samples 0 and 199 sit on the end nodes x = 0 and x = 5, where rounding alone decides
            // the sign, so the pairs compared run from sample 1 to 198. Inner node n lies at index
            // 19.9 n, between two samples, so it shows as one sign change. Frames with a small
            // cosine are skipped because the curve is almost flat there.
            for (int i = 2; i < sw::kSampleCount - 1; ++i)
                if ((s->yStanding[i - 1] < 0) != (s->yStanding[i] < 0))
                    ++crossings;
            EXPECT_EQ(crossings, 9) << "tick " << tick;
            ++checkedFrames;
        }
        s->Tick();
    }
    // Guards against a run in which the cosine condition skipped nearly all frames and the
    // crossing count went unchecked.
    EXPECT_GT(checkedFrames, 20);
}

TEST(StandingWavesFunctions, CrestsMoveOneTimeStepPerTick)
{
    for (float lambda : {0.5f, 1.0f, 2.5f, 5.0f}) {
        SCOPED_TRACE(::testing::Message() << "lambda " << lambda);
        auto s = Started(lambda);
        const float k = s->waveNumber;
        const double quarter = lambda / 4.0;
        double travelling = CrestBetween(sw::TravellingWave, k, s->simTime, 2.0, 2.0 + lambda);
        double reflected = CrestBetween(sw::ReflectedWave, k, s->simTime, 2.0, 2.0 + lambda);
        for (int tick = 0; tick < 5; ++tick) {
            s->Tick();
            // Since ω equals k, a crest moves by 0.07 per tick at any wavelength: the travelling
            // one towards smaller x, the reflected one towards larger x. The search is centred on
            // the predicted place and is half a wavelength wide, so a neighbouring crest cannot be
            // picked up instead.
            const double t1 = travelling - 0.07, r1 = reflected + 0.07;
            const double nextTravelling = CrestBetween(sw::TravellingWave, k, s->simTime, t1 - quarter, t1 + quarter);
            const double nextReflected = CrestBetween(sw::ReflectedWave, k, s->simTime, r1 - quarter, r1 + quarter);
            EXPECT_NEAR(nextTravelling - travelling, -0.07, 1e-3);
            EXPECT_NEAR(nextReflected - reflected, 0.07, 1e-3);
            travelling = nextTravelling;
            reflected = nextReflected;
        }
    }
}

// ---------------------------------------------------------------------------
// Wavelength check

TEST(StandingWavesWavelength, AcceptsOnlyTheClosedRange)
{
    struct Case {
        float wavelength;
        bool accepted;
    };
    // NaN compares false with both bounds, so a check that merely looked for values below 0.5 or
    // above 5 would let it through. The nextafter cases are the closest floats outside the range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.5f, true},   {5.0f, true},   {1.0f, true},  {2.75f, true},
        {0.49f, false}, {5.01f, false}, {nan, false},  {-nan, false},
        {0.0f, false},  {-1.0f, false}, {inf, false},  {-inf, false},
        {std::nextafter(0.5f, 0.0f), false},           {std::nextafter(5.0f, 6.0f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sw::WavelengthAccepted(c.wavelength), c.accepted) << c.wavelength;
}

TEST(StandingWavesWavelength, ReadValueIsNarrowedToSingleBeforeTheCheck)
{
    struct Case {
        long double read;
        bool accepted;
    };
    const long double largest = std::numeric_limits<float>::max();
    // Floats near 5 are about 4.8e-7 apart, so 5.00000001 becomes 5.0f; 0.49999999 is likewise
    // nearer to 0.5f than to the float below it. 1e-300 narrows to zero and is refused as too
    // small.
    const Case cases[] = {
        // Rounding to single precision lands exactly on a bound, which is accepted.
        {5.00000001L, true}, {0.49999999L, true}, {5.0L, true}, {0.5L, true},
        {5.01L, false},      {0.49L, false},
        // Beyond the float range: outside, whatever the sign.
        {1e300L, false},     {-1e300L, false},    {largest * 2, false},
        {largest, false},    {1e-300L, false},    {std::numeric_limits<long double>::quiet_NaN(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sw::WavelengthAccepted(sw::WavelengthAsSingle(c.read)), c.accepted) << double(c.read);

    EXPECT_EQ(sw::WavelengthAsSingle(5.00000001L), 5.0f);
    EXPECT_EQ(sw::WavelengthAsSingle(largest), std::numeric_limits<float>::max());
    EXPECT_EQ(sw::WavelengthAsSingle(-largest), -std::numeric_limits<float>::max());
    // A value too large for a float comes back as NaN rather than infinity, whichever its sign.
    // The largest float itself is still representable and is kept; the range check is what refuses
    // it.
    EXPECT_TRUE(std::isnan(sw::WavelengthAsSingle(1e300L)));
    EXPECT_TRUE(std::isnan(sw::WavelengthAsSingle(-1e39L)));
    EXPECT_EQ(sw::WavelengthAsSingle(2.5L), 2.5f);
}

// ---------------------------------------------------------------------------
// Animation state

TEST(StandingWavesState, StartSetsParametersRangesAndSamples)
{
    for (float lambda : {0.5f, 1.0f, 3.7f, 5.0f}) {
        SCOPED_TRACE(::testing::Message() << "lambda " << lambda);
        sw::AnimationState s;
        // A stale time shows that Start resets it, and the samples below must then match the waves
        // at t = 0.
        s.simTime = 12.0f;
        s.Start(lambda);
        EXPECT_EQ(s.wavelength, lambda);
        EXPECT_EQ(s.waveNumber, static_cast<float>(6.2831853 / lambda));
        EXPECT_EQ(s.angularFrequency, s.waveNumber);
        EXPECT_EQ(s.simTime, 0.0f);
        EXPECT_EQ(s.xMin, 0.0f);
        EXPECT_EQ(s.xMax, 5.0f);
        EXPECT_EQ(s.ampMin, -2.0f);
        EXPECT_EQ(s.ampMax, 2.0f);
        EXPECT_EQ(s.xSamples.front(), 0.0f);
        EXPECT_EQ(s.xSamples.back(), 5.0f);
        for (int i = 0; i < sw::kSampleCount; ++i) {
            EXPECT_NEAR(s.xSamples[i], 5.0 * i / 199.0, 1e-6) << i;
            EXPECT_EQ(s.yTravelling[i], sw::TravellingWave(s.waveNumber, s.angularFrequency, s.xSamples[i], 0.0f));
            EXPECT_EQ(s.yReflected[i], sw::ReflectedWave(s.waveNumber, s.angularFrequency, s.xSamples[i], 0.0f));
            EXPECT_EQ(s.yStanding[i], sw::StandingWave(s.waveNumber, s.angularFrequency, s.xSamples[i], 0.0f));
        }
    }
}

TEST(StandingWavesState, StartLeavesPreviousFrameUntouched)
{
    sw::AnimationState s;
    // No wave here can exceed 2 in size, so 7.5 surviving proves that Start did not write to the
    // previous arrays.
    FillPrevious(s, 7.5f);
    s.Start(1.0f);
    for (int i = 0; i < sw::kSampleCount; ++i) {
        EXPECT_EQ(s.yTravellingPrev[i], 7.5f);
        EXPECT_EQ(s.yReflectedPrev[i], 7.5f);
        EXPECT_EQ(s.yStandingPrev[i], 7.5f);
    }
    // A restart in mid-animation rewinds time but still keeps the last frame as previous.
    s.Tick();
    s.Tick();
    // After two ticks the previous array holds the frame of the first tick, not the 7.5 filler, so
    // the restart is checked against real data.
    const sw::Samples travellingPrev = s.yTravellingPrev;
    s.Start(2.0f);
    EXPECT_EQ(s.simTime, 0.0f);
    EXPECT_EQ(s.yTravellingPrev, travellingPrev);
}

TEST(StandingWavesState, TickKeepsCurrentFrameAsPrevious)
{
    auto s = Started(1.3f);
    for (int tick = 0; tick < 4; ++tick) {
        const sw::AnimationState before = *s;
        s->Tick();
        EXPECT_EQ(s->yTravellingPrev, before.yTravelling);
        EXPECT_EQ(s->yReflectedPrev, before.yReflected);
        EXPECT_EQ(s->yStandingPrev, before.yStanding);
        EXPECT_EQ(s->xSamples, before.xSamples);
        // Without this, a Tick that copied the arrays but sampled nothing new would pass the
        // comparisons above.
        EXPECT_NE(s->yTravelling, before.yTravelling);
        for (int i = 0; i < sw::kSampleCount; i += 17)
            EXPECT_EQ(s->yReflected[i], sw::ReflectedWave(s->waveNumber, s->angularFrequency, s->xSamples[i], s->simTime));
    }
}

TEST(StandingWavesState, TickAdvancesTimeByTheStep)
{
    auto s = Started(1.0f);
    s->Tick();
    EXPECT_EQ(s->simTime, 0.07f);
    for (int tick = 1; tick < 100; ++tick)
        s->Tick();
    // The time is a float, so a hundred steps of 0.07 gather rounding error; the first step alone
    // is exactly 0.07f, but the sum is only close to 7.
    EXPECT_NEAR(s->simTime, 7.0f, 2e-5);
}

// ---------------------------------------------------------------------------
// Pixel mapping of a frame

// A tick back gives exactly the frame of one tick fewer from the start.
TEST(StandingWavesState, TickBackGivesTheFrameOfOneTickFewer)
{
    const struct {
        const char* name;
        long long ticks; // Tick() calls before the ticks back
        long long back;
    } cases[] = {
        {"one back from one", 1, 1},
        {"two back", 40, 2},
        {"back across a kept sum", 4097, 3},
        {"back past t = 0 stays at 0", 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Started(1.3f);
        // Skip covers all but the last tick, and a real Tick follows so that the previous arrays
        // hold the frame just before it. The reference state takes its ticks one at a time; exact
        // equality of simTime therefore also demands that skipping and stepping back reproduce the
        // same accumulated rounding.
        s->Skip(c.ticks - 1);
        s->Tick();
        const sw::Samples standingPrev = s->yStandingPrev;
        for (long long i = 0; i < c.back; ++i)
            s->TickBack();
        // Stepping back stops at the start: one tick and three back gives max(0, -2) = 0, while
        // 4097 and three back gives 4094.
        const long long reached = std::max(0LL, c.ticks - c.back);
        auto fresh = Started(1.3f);
        for (long long i = 0; i < reached; ++i)
            fresh->Tick();
        EXPECT_EQ(s->simTime, fresh->simTime);
        EXPECT_EQ(s->clock.Tick(), static_cast<std::uint64_t>(reached));
        EXPECT_EQ(s->yTravelling, fresh->yTravelling);
        EXPECT_EQ(s->yReflected, fresh->yReflected);
        EXPECT_EQ(s->yStanding, fresh->yStanding);
        EXPECT_EQ(s->yStandingPrev, standingPrev) << "the previous frame waits for the next tick";
    }
}

TEST(StandingWavesStart, NodesAndCrestLieWhereTheFormulaPutsThem)
{
    // At t = 0 the standing wave is -2 sin(kx), so its nodes lie at multiples of λ/2 and its first
    // crest, of height 2, at 3λ/4. For λ = 3 that gives nodes 0, 1.5, 3 and 4.5, the next one at 6
    // being past the range, and a crest at 2.25.
    const struct {
        float wavelength;
        std::vector<double> nodes;
        double crest;
    } cases[] = {
        {1.0f, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}, 0.75},
        {3.0f, {0, 1.5, 3, 4.5}, 2.25}, // no sample falls on 1.5 or 2.25
        {5.0f, {0, 2.5, 5}, 3.75},      // the last node on the range's end
        {0.5f, {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3, 3.25, 3.5, 3.75, 4, 4.25, 4.5, 4.75, 5},
         0.375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wavelength);
        const sw::StartShape shape = sw::ShapeAtStart(c.wavelength);
        ASSERT_EQ(shape.nodes.size(), c.nodes.size());
        for (std::size_t i = 0; i < c.nodes.size(); ++i)
            EXPECT_NEAR(shape.nodes[i], c.nodes[i], 1e-9);
        // The crest is optional, and a refused wavelength has none, so its presence must be
        // asserted before it is dereferenced.
        ASSERT_TRUE(shape.crest);
        EXPECT_NEAR(*shape.crest, c.crest, 1e-9);
        // The model's own wave at t = 0 agrees.
        const float k = static_cast<float>(sw::kTwoPi / c.wavelength);
        EXPECT_NEAR(sw::StandingWave(k, k, static_cast<float>(*shape.crest), 0.0f), 2.0f, 1e-5f);
        for (const double node : shape.nodes)
            EXPECT_NEAR(sw::StandingWave(k, k, static_cast<float>(node), 0.0f), 0.0f, 1e-5f) << node;
    }
    EXPECT_TRUE(sw::ShapeAtStart(0.4f).nodes.empty()) << "a refused wavelength has no shape";
    EXPECT_FALSE(sw::ShapeAtStart(0.4f).crest);
}
