// Speed of the plotting windows' compute-and-plot passes, drawn onto the
// form's surface as on every paint and resize.
#include <benchmark/benchmark.h>

#include "bench/catalogue_bench.h"

namespace {

// Runs the window's pass at the client size given by the two arguments, or
// at the designed size when they are 0.
void BM_PlotPass(benchmark::State& state, const Simulation* simulation)
{
    SilentBoxes silent;
    BenchWindow window(*simulation);
    const int clientWidth = static_cast<int>(state.range(0));
    const int clientHeight = static_cast<int>(state.range(1));
    if (clientWidth > 0) {
        window->SetWidth(clientWidth + window->FrameSize().width());
        window->SetHeight(clientHeight + window->FrameSize().height());
        if (window->ClientWidth() != clientWidth || window->ClientHeight() != clientHeight) {
            state.SkipWithError("the client could not be resized");
            return;
        }
    }
    for (auto _ : state) {
        simulation->Pass();
        benchmark::DoNotOptimize(window->Surface().constBits());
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
    const Simulation& singleSlit = *SimulationNamed("single-slit");
    BenchWindow window(singleSlit);
    window->SetWidth(1920 + window->FrameSize().width());
    window->SetHeight(1080 + window->FrameSize().height());
    if (window->ClientWidth() != 1920 || window->ClientHeight() != 1080) {
        state.SkipWithError("the client could not be resized");
        return;
    }
    const char* kept[] = {"2", "3", "5"};
    for (int i = 0; i < state.range(0); ++i) {
        singleSlit.Enter("lambda", kept[i]);
        singleSlit.Pass();
        singleSlit.KeepCurve();
    }
    singleSlit.Enter("lambda", "4");
    singleSlit.Pass();
    const char* arrow = state.range(1) == 0 ? "lambda" : "min";
    int direction = +1;
    for (auto _ : state) {
        // Up and down by one, as a student rocks the arrow.
        singleSlit.Step(arrow, direction);
        direction = -direction;
        benchmark::DoNotOptimize(window->Surface().constBits());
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

// Every plotting window at its designed size and at 1920x1080: "SingleSlitPass/design".
const bool registered = [] {
    for (const Simulation* simulation : Simulations()) {
        if (simulation->TimeStep() > 0)
            continue;
        const std::string name = BenchName(*simulation) + "Pass/";
        benchmark::RegisterBenchmark((name + "design").c_str(), BM_PlotPass, simulation)
            ->Args({0, 0})
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "1920x1080").c_str(), BM_PlotPass, simulation)
            ->Args({1920, 1080})
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
