// Speed of reading a chart by pointer: one pointer move over the plot box at
// the designed size, with the marker and label repainted; no pass runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"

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

void BM_PointerMoveSingleSlit(benchmark::State& state)
{
    SingleSlitWindow window;
    window.Show(); // painting a hidden window costs nothing
    QCoreApplication::processEvents();
    SweepPointer(state, window.readout);
}
BENCHMARK(BM_PointerMoveSingleSlit)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveRadar(benchmark::State& state)
{
    RadarDopplerWindow window;
    window.Show();
    QCoreApplication::processEvents();
    window.animationTimer->Tick(); // the first frame: before it the panels are empty
    SweepPointer(state, window.readout);
}
BENCHMARK(BM_PointerMoveRadar)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
