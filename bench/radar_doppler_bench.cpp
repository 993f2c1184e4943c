// One animation tick of the radar Doppler window at its widened designed size
// (client 792 x 597): three panels of 1199 segment steps each, drawn the fast
// way and the literal way.
#include <benchmark/benchmark.h>

#include "sims/radar_doppler/radar_doppler_window.h"

namespace {

void RadarTick(benchmark::State& state, PanelDrawing drawing)
{
    TRadar_Doppler window;
    window.SetPanelDrawing(drawing);
    // Hidden, the frame is the designed one: outer 800 is the client 792 x 597.
    // The resize prepares the scene; the event loop never runs, so only the
    // loop below ticks.
    window.SetWidth(800);
    if (window.ClientWidth() != 792 || window.ClientHeight() != 597) {
        state.SkipWithError("not at the designed client size");
        return;
    }
    for (auto _ : state)
        window.Timer1Timer(nullptr);
    benchmark::DoNotOptimize(window.State().simTime);
}

void BM_RadarTickFast(benchmark::State& state) { RadarTick(state, PanelDrawing::Fast); }
void BM_RadarTickLiteral(benchmark::State& state) { RadarTick(state, PanelDrawing::Literal); }

BENCHMARK(BM_RadarTickFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadarTickLiteral)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
