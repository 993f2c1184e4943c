#pragma once
// An animation's time as its ticks sum it, one step at a time with the rounding
// of each sum, that can also go back: the time at tick n is always the n-fold
// sum, however tick n was reached. Qt-free, for the models.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class Time, Time (*Next)(Time)>
class TickClock {
public:
    std::uint64_t Tick() const { return tick_; }
    Time Now() const { return now_; }

    // Sums `ticks` more steps.
    void Advance(std::uint64_t ticks)
    {
        for (std::uint64_t i = 0; i < ticks; ++i) {
            now_ = Next(now_);
            ++tick_;
            // The sums once every kMarkSpacing ticks, each kept once.
            if (tick_ % kMarkSpacing == 0 && tick_ / kMarkSpacing > marks_.size())
                marks_.push_back(now_);
        }
    }

    // The time at `tick`: summed on from the nearest kept sum at or before it,
    // so that a step back costs at most kMarkSpacing sums, not `tick` of them.
    void GoTo(std::uint64_t tick)
    {
        const std::size_t mark = static_cast<std::size_t>(
            std::min<std::uint64_t>(tick / kMarkSpacing, static_cast<std::uint64_t>(marks_.size())));
        const std::uint64_t markTick = static_cast<std::uint64_t>(mark) * kMarkSpacing;
        if (tick < tick_ || markTick > tick_) {
            tick_ = markTick;
            now_ = mark == 0 ? Time{} : marks_[mark - 1];
        }
        Advance(tick - tick_);
    }

    static constexpr std::uint64_t kMarkSpacing = 4096;

private:
    std::uint64_t tick_ = 0;
    Time now_{};
    std::vector<Time> marks_; // marks_[m − 1]: the time at tick m·kMarkSpacing
};
