// Speed of reading a chart by pointer: one pointer move over the plot box at
// the designed size, with the marker and label repainted; no pass runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "bench/catalogue_bench.h"
#include "readout/chart_readout.h"

namespace {

void MovePointer(ChartReadout* readout, int x, int y)
{
    QWidget* overlay = readout->Widget();
    const QPointF local = QPointF(x, y) - QPointF(overlay->pos());
    QMouseEvent move(QEvent::MouseMove, local, local, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
}

// Sweeps the pointer across the plot box, one column per iteration; with a
// non-zero argument also repaints what the move invalidated (the marker, the
// labels and the surface under them), as the next frame on screen would.
void SweepPointer(benchmark::State& state, ChartReadout* readout)
{
    const RectLTRB box = readout->Readings().curves.front().box;
    int x = box.left;
    for (auto _ : state) {
        MovePointer(readout, x, (box.top + box.bottom) / 2);
        if (state.range(0) != 0)
            readout->Widget()->repaint();
        benchmark::DoNotOptimize(readout->Marker());
        x = x < box.right ? x + 1 : box.left;
    }
    if (!readout->Marker())
        state.SkipWithError("the marker did not show");
}

void BM_PointerMove(benchmark::State& state, const Simulation* simulation)
{
    SilentBoxes silent;
    const BenchWindow window(*simulation);
    window->Show(); // painting a hidden window costs nothing
    QCoreApplication::processEvents();
    if (simulation->TimeStep() > 0)
        simulation->Tick(); // the first frame: before it the panels are empty
    SweepPointer(state, simulation->Readout());
}

// Every window's chart: "BM_PointerMoveSingleSlit/1" repaints, "/0" does not.
const bool registered = [] {
    for (const Simulation* simulation : Simulations())
        benchmark::RegisterBenchmark(("BM_PointerMove" + BenchName(*simulation)).c_str(), BM_PointerMove, simulation)
            ->Arg(1)
            ->Arg(0)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
