// The slit passes and a radar tick on a screen of two device pixels per
// pixel, where the curves, the strip and the panels are drawn at twice the
// resolution. A program of its own: the ratio is fixed when Qt starts.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QWidget>

#include "bench/radar_tick.h"
#include "platform/kit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"

namespace {

template <class Window>
void BM_SlitPassAtScale2(benchmark::State& state)
{
    const kit::MessageSink previous = kit::SetMessageSink([](const kit::MessageRequest&) {});
    {
        Window window;
        for (auto _ : state) {
            window.OnCalculate();
            benchmark::DoNotOptimize(window.Surface().constBits());
        }
    }
    kit::SetMessageSink(previous);
}
BENCHMARK_TEMPLATE(BM_SlitPassAtScale2, SingleSlitWindow)->Name("SingleSlitPass/design/scale2")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SlitPassAtScale2, DoubleSlitWindow)->Name("DoubleSlitPass/design/scale2")
    ->Unit(benchmark::kMicrosecond);

void BM_RadarTickAtScale2(benchmark::State& state) { RadarTick(state, PanelDrawing::Fast); }
BENCHMARK(BM_RadarTickAtScale2)->Name("RadarTickFast/scale2")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_SCALE_FACTOR", "2");
    kit::Application application;
    kit::App()->Initialize();
    const QWidget probe;
    if (probe.devicePixelRatioF() != 2) {
        fprintf(stderr, "windows have %g device pixels per pixel, not 2\n", probe.devicePixelRatioF());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
