#pragma once
// One radar tick at the designed client size, timed by both benchmark programs.
#include <benchmark/benchmark.h>

#include "sims/radar_doppler/radar_doppler_window.h"

inline void RadarTick(benchmark::State& state, PanelDrawing drawing)
{
    RadarDopplerWindow window;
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
        window.OnTick();
    benchmark::DoNotOptimize(window.State().simTime);
}
