// Speed of the plotting windows' compute-and-plot passes, drawn onto the
// form's surface as on every paint and resize.
#include <benchmark/benchmark.h>

#include "platform/kit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/single_slit/single_slit_window.h"

namespace {

// A pass must never wait for a box here.
class SilentBoxes {
public:
    SilentBoxes() : previous_(kit::SetMessageSink([](const kit::MessageRequest&) {})) {}
    ~SilentBoxes() { kit::SetMessageSink(previous_); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;

private:
    kit::MessageSink previous_;
};

// Runs the window's OnCalculate at the client size given by the two
// arguments, or at the designed size when they are 0.
template <class Window>
void BM_PlotPass(benchmark::State& state)
{
    SilentBoxes silent;
    Window window;
    const int clientWidth = static_cast<int>(state.range(0));
    const int clientHeight = static_cast<int>(state.range(1));
    if (clientWidth > 0) {
        window.SetWidth(clientWidth + window.FrameSize().width());
        window.SetHeight(clientHeight + window.FrameSize().height());
        if (window.ClientWidth() != clientWidth || window.ClientHeight() != clientHeight) {
            state.SkipWithError("the client could not be resized");
            return;
        }
    }
    for (auto _ : state) {
        window.OnCalculate();
        benchmark::DoNotOptimize(window.Surface().constBits());
    }
}

// A held spinner arrow on the single slit at 1920x1080: each step is the
// spinner's own path (its edit written, then the whole pass), with as many
// kept curves under the live one as the first argument says. The second
// chooses the arrow: λ's (the kept curves keep their samples) or Θ min's
// (a new range: every kept curve is computed again). A display frame is
// 16.7 ms; every step must fit in one.
void BM_HeldSpinnerSingleSlit(benchmark::State& state)
{
    SilentBoxes silent;
    SingleSlitWindow window;
    window.SetWidth(1920 + window.FrameSize().width());
    window.SetHeight(1080 + window.FrameSize().height());
    if (window.ClientWidth() != 1920 || window.ClientHeight() != 1080) {
        state.SkipWithError("the client could not be resized");
        return;
    }
    const char* kept[] = {"2", "3", "5"};
    for (int i = 0; i < state.range(0); ++i) {
        window.wavelengthEdit->SetText(kept[i]);
        window.OnCalculate();
        window.OnKeepCurve();
    }
    window.wavelengthEdit->SetText("4");
    window.OnCalculate();
    kit::Spinner* spinner = state.range(1) == 0 ? window.wavelengthSpinner : window.minAngleSpinner;
    int direction = +1;
    for (auto _ : state) {
        // Up and down by one, as a student rocks the arrow.
        spinner->Step(direction);
        direction = -direction;
        benchmark::DoNotOptimize(window.Surface().constBits());
    }
}

BENCHMARK(BM_HeldSpinnerSingleSlit)
    ->Name("HeldSpinnerSingleSlit/1920x1080")
    ->ArgNames({"kept", "range"})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_TEMPLATE(BM_PlotPass, SingleSlitWindow)->Name("SingleSlitPass/design")->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlotPass, SingleSlitWindow)->Name("SingleSlitPass/1920x1080")->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlotPass, DoubleSlitWindow)->Name("DoubleSlitPass/design")->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlotPass, DoubleSlitWindow)->Name("DoubleSlitPass/1920x1080")->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlotPass, PolarizationWindow)->Name("PolarizationPass/design")->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
