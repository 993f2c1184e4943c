#include "sims/common/tick_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A step whose every sum rounds, so that t(n) is not n·step and a step back
// by subtraction would not find the sum the ticks made.
float NextRounded(float t) { return static_cast<float>(static_cast<double>(t) + 0.07); }

using Clock = TickClock<float, NextRounded>;

float SummedTo(std::uint64_t tick)
{
    float t = 0.0f;
    for (std::uint64_t i = 0; i < tick; ++i)
        t = NextRounded(t);
    return t;
}

} // namespace

// Every path to a tick gives the time the ticks sum to it, bit for bit: on,
// back across the kept sums, to a tick before any was kept, and on again.
TEST(TickClock, EveryWayToATickGivesItsSummedTime)
{
    constexpr std::uint64_t k = Clock::kMarkSpacing;
    const struct {
        const char* name;
        std::vector<std::uint64_t> path; // the ticks gone to in turn
    } cases[] = {
        {"on from 0", {1, 2, k - 1, k, k + 1, 3 * k + 5}},
        {"back by one across a kept sum", {3 * k + 1, 3 * k, 3 * k - 1, 2 * k + 7}},
        {"back before the first kept sum", {2 * k + 3, k - 1, 0, 1}},
        {"back, then on past where it had been", {2 * k, k + 2, 4 * k + 9}},
        {"to where it is", {5, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        for (const std::uint64_t tick : c.path) {
            clock.GoTo(tick);
            EXPECT_EQ(clock.Tick(), tick);
            EXPECT_EQ(clock.Now(), SummedTo(tick)) << "tick " << tick;
        }
    }
    // The sums do round: subtracting the step from t(n) misses t(n − 1) somewhere here.
    bool missed = false;
    for (std::uint64_t n = 1; n < 3 * k && !missed; ++n)
        missed = static_cast<float>(static_cast<double>(SummedTo(n)) - 0.07) != SummedTo(n - 1);
    EXPECT_TRUE(missed);
}

TEST(TickClock, AdvanceSumsOneStepAtATime)
{
    Clock clock;
    clock.Advance(3);
    EXPECT_EQ(clock.Tick(), 3u);
    EXPECT_EQ(clock.Now(), NextRounded(NextRounded(NextRounded(0.0f))));
    clock.Advance(0);
    EXPECT_EQ(clock.Tick(), 3u);
}
