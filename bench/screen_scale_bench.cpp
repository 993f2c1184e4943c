// The slit passes and a radar tick on a screen of two device pixels per
// pixel, where the curves, the strip and the panels are drawn at twice the
// resolution. A program of its own: the ratio is fixed when Qt starts.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <QWidget>

#include "bench/radar_tick.h"
#include "bench/catalogue_bench.h"
#include "platform/kit.h"

namespace {

void BM_PassAtScale2(benchmark::State& state, const Simulation* simulation)
{
    SilentBoxes silent;
    const BenchWindow window(*simulation);
    for (auto _ : state) {
        simulation->Pass();
        benchmark::DoNotOptimize(window->Surface().constBits());
    }
}

// Every plotting window's pass: "SingleSlitPass/design/scale2".
const bool registered = [] {
    for (const Simulation* simulation : Simulations())
        if (simulation->TimeStep() == 0)
            benchmark::RegisterBenchmark((BenchName(*simulation) + "Pass/design/scale2").c_str(), BM_PassAtScale2,
                                         simulation)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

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
