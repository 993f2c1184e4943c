#include "sims/diffraction/diffraction_model.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/exceptions.h"

namespace diffraction {

namespace {

constexpr AngleRange kOrderResetRange{-60.0f, 60.0f};
constexpr AngleRange kBoundsRange{-90.0f, 90.0f};
constexpr double kAngleStepFraction = 0.0001; // 1 / (kSampleCount - 1)

std::atomic<Computation> computation{Computation::Fast};

void RequireFinite(float value)
{
    if (std::isnan(value))
        throw kit::InvalidOperation();
    if (std::isinf(value))
        throw kit::FloatOverflow();
}

} // namespace

RangeCheck CheckAngleRange(AngleRange requested)
{
    RangeCheck check{requested, RangeMessage::None};
    // Written so that a NaN bound counts as out of order.
    if (!(check.range.min < check.range.max)) {
        check.range = kOrderResetRange;
        check.message = RangeMessage::OutOfOrder;
    }
    if (check.range.min < kBoundsRange.min || check.range.max > kBoundsRange.max) {
        check.range = kBoundsRange;
        check.message = RangeMessage::OutOfBounds;
    }
    return check;
}

std::vector<float> SampleAngles(AngleRange range)
{
    RequireFinite(range.min);
    RequireFinite(range.max);
    // Equal bounds would make the pixel map divide by zero.
    if (!(range.min < range.max))
        throw kit::InvalidOperation();

    const double span = static_cast<double>(range.max) - static_cast<double>(range.min);
    std::vector<float> angles(kSampleCount);
    for (int i = 0; i < kSampleCount; ++i)
        angles[i] = ToSingle(range.min + i * span * kAngleStepFraction);

    if (range.min < 0.0f && range.max > 0.0f && computation.load() == Computation::Literal) {
        int nearest = 0;
        for (int i = 1; i < kSampleCount; ++i) {
            if (std::fabs(angles[i]) < std::fabs(angles[nearest]))
                nearest = i;
        }
        angles[nearest] = 0.0f;
    } else if (range.min < 0.0f && range.max > 0.0f) {
        // The angles never decrease, so the nearest to zero stands on one side
        // of the first non-negative one; a tie goes to the lower index.
        const auto firstNonNegative = std::lower_bound(angles.begin(), angles.end(), 0.0f);
        auto nearest = firstNonNegative;
        if (nearest == angles.end() ||
            (nearest != angles.begin() && std::fabs(*(nearest - 1)) <= std::fabs(*nearest)))
            --nearest;
        const float closest = *nearest;
        *std::lower_bound(angles.begin(), nearest + 1, closest) = 0.0f;
    }
    return angles;
}

namespace {

void FillIntensities(Pattern& pattern, const IntensityRun& fillRun, int begin, int end)
{
    // Runs of non-zero angles go to the formula whole; an exact 0 is 1.
    for (int i = begin; i < end;) {
        if (pattern.angles[i] == 0.0f) {
            pattern.intensities[i++] = 1.0f;
            continue;
        }
        int runEnd = i + 1;
        while (runEnd < end && pattern.angles[runEnd] != 0.0f)
            ++runEnd;
        const auto count = static_cast<std::size_t>(runEnd - i);
        fillRun(std::span<const float>(pattern.angles.data() + i, count),
                std::span<float>(pattern.intensities.data() + i, count));
        i = runEnd;
    }
}

// A loop over the samples in chunks, taken by whichever thread is free: a
// helper that starts late finds nothing left and costs the caller nothing.
class ChunkedFill {
public:
    static constexpr int kChunkCount = (kSampleCount + kChunkSize - 1) / kChunkSize;

    ChunkedFill(Pattern& pattern, const IntensityRun& fillRun) : pattern_(pattern), fillRun_(fillRun) {}

    // Touches the pattern only for a chunk it has claimed.
    void Work()
    {
        for (int chunk; (chunk = next_.fetch_add(1)) < kChunkCount;) {
            if (chunk < firstFailed_.load()) { // nothing beyond the first error is used
                try {
                    FillIntensities(pattern_, fillRun_, chunk * kChunkSize,
                                    std::min(kSampleCount, (chunk + 1) * kChunkSize));
                } catch (...) {
                    errors_[chunk] = std::current_exception();
                    int failed = firstFailed_.load();
                    while (chunk < failed && !firstFailed_.compare_exchange_weak(failed, chunk)) {
                    }
                }
            }
            if (finished_.fetch_add(1) + 1 == kChunkCount) {
                // Taking the lock between the count and the notice means the
                // waiter is either still to test the count or already waiting.
                { const std::lock_guard lock(mutex_); }
                done_.notify_all();
            }
        }
    }

    // Waits for the chunks other threads have claimed, then raises the error
    // a single loop would have met first.
    void Finish()
    {
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return finished_.load() == kChunkCount; });
        }
        const int failed = firstFailed_.load();
        if (failed < kChunkCount)
            std::rethrow_exception(errors_[failed]);
    }

private:
    Pattern& pattern_;
    const IntensityRun& fillRun_;
    std::atomic<int> next_{0};
    std::atomic<int> finished_{0};
    std::atomic<int> firstFailed_{kChunkCount};
    std::array<std::exception_ptr, kChunkCount> errors_;
    // Not std::atomic::wait: some standard libraries (MinGW's) can miss its wake-up.
    std::mutex mutex_;
    std::condition_variable done_;
};

// One thread, started on first use, that joins the latest loop offered to it.
// It lives as long as the process and is never joined: nothing is left to
// tear down in an order that could matter at exit.
class HelperThread {
public:
    static HelperThread* Get()
    {
        static HelperThread* const helper = Start();
        return helper;
    }

    void Offer(std::shared_ptr<ChunkedFill> fill)
    {
        {
            const std::lock_guard lock(mutex_);
            offered_ = std::move(fill);
        }
        wake_.notify_one();
    }

private:
    static HelperThread* Start()
    {
        if (std::thread::hardware_concurrency() < 2)
            return nullptr;
        auto* helper = new HelperThread;
        try {
            std::thread([helper] { helper->Run(); }).detach();
        } catch (const std::system_error&) {
            delete helper;
            return nullptr;
        }
        return helper;
    }

    void Run()
    {
        for (;;) {
            std::shared_ptr<ChunkedFill> fill;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return offered_ != nullptr; });
                fill = std::move(offered_);
            }
            fill->Work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<ChunkedFill> offered_;
};

} // namespace

Pattern ComputePatternByRuns(AngleRange range, const IntensityRun& fillRun)
{
    Pattern pattern{range, SampleAngles(range), std::vector<float>(kSampleCount)};
    // The formulas are pure, so samples computed on two threads are the very
    // values of one loop.
    if (computation.load() == Computation::Literal) {
        FillIntensities(pattern, fillRun, 0, kSampleCount);
        return pattern;
    }
    const auto fill = std::make_shared<ChunkedFill>(pattern, fillRun);
    if (HelperThread* helper = HelperThread::Get())
        helper->Offer(fill);
    fill->Work();
    fill->Finish();
    return pattern;
}

Computation SetComputation(Computation how) { return computation.exchange(how); }

Computation CurrentComputation() { return computation.load(); }

double PhaseFactor(float length, float wavelength)
{
    if (std::isnan(length) || std::isnan(wavelength))
        throw kit::InvalidOperation();
    if (wavelength == 0.0f) {
        if (length == 0.0f)
            throw kit::InvalidOperation();
        throw kit::DivisionByZero();
    }
    if (std::isinf(length)) {
        if (std::isinf(wavelength))
            throw kit::InvalidOperation();
        throw kit::FloatOverflow();
    }
    if (std::isinf(wavelength))
        throw kit::FloatOverflow();
    const double factor = static_cast<double>(length) / static_cast<double>(wavelength) * kPi;
    if (std::fabs(factor) > std::numeric_limits<float>::max())
        throw kit::FloatOverflow();
    return factor;
}

double SlitPhaseFactor(float slitWidth, float wavelength)
{
    const double factor = PhaseFactor(slitWidth, wavelength);
    if (slitWidth == 0.0f)
        throw kit::InvalidOperation();
    return factor;
}

double SinOfDegrees(float angle)
{
    return std::sin(static_cast<double>(angle) * kPi / 180.0);
}

double EnvelopeAmplitude(double sinAngle, double slitPhaseFactor)
{
    const float beta = ToSingle(sinAngle * slitPhaseFactor);
    // Only an underflow gets here with a non-zero slit; the limit of sin b / b is 1.
    if (beta == 0.0f)
        return 1.0;
    return std::sin(static_cast<double>(beta)) / beta;
}

float ToSingle(double value)
{
    if (std::isnan(value))
        throw kit::InvalidOperation();
    const float single = static_cast<float>(value);
    if (std::isinf(single))
        throw kit::FloatOverflow();
    return single;
}

} // namespace diffraction
