// One animation tick of the standing-waves window at its designed size: three
// panels of 199 segment steps each, drawn the fast way and the literal way.
#include <benchmark/benchmark.h>

#include "sims/standing_waves/standing_waves_window.h"

namespace {

void StandingWavesTick(benchmark::State& state, PanelDrawing drawing)
{
    StandingWavesWindow window;
    window.SetPanelDrawing(drawing);
    window.OnStart();
    // Stopped, so the event loop never ticks on its own; the loop below does.
    window.OnPause();
    for (auto _ : state)
        window.OnTick();
    benchmark::DoNotOptimize(window.Animation().simTime);
}

void BM_StandingWavesTickFast(benchmark::State& state) { StandingWavesTick(state, PanelDrawing::Fast); }
void BM_StandingWavesTickLiteral(benchmark::State& state) { StandingWavesTick(state, PanelDrawing::Literal); }

BENCHMARK(BM_StandingWavesTickFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingWavesTickLiteral)->Unit(benchmark::kMillisecond);

} // namespace
