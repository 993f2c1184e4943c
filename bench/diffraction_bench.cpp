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
