// One animation tick of the radar Doppler window at its widened designed size
// (client 792 x 597): three panels of 1199 segment steps each, drawn the fast
// way and the literal way.
#include <benchmark/benchmark.h>

#include "bench/radar_tick.h"
#include "sims/radar_doppler/radar_doppler_window.h"

namespace {

void BM_RadarTickFast(benchmark::State& state) { RadarTick(state, PanelDrawing::Fast); }
void BM_RadarTickLiteral(benchmark::State& state) { RadarTick(state, PanelDrawing::Literal); }

BENCHMARK(BM_RadarTickFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadarTickLiteral)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
