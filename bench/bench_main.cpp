// Speed of the drawing primitives on a form's surface.
#include <benchmark/benchmark.h>

#include <vector>

#include "charts/axes.h"
#include "platform/kit.h"

namespace {

void BM_LineSegments(benchmark::State& state)
{
    kit::Form form;
    form.SetDesignedBounds(0, 0, 698, 513);
    kit::Canvas* canvas = form.Canvas();
    for (auto _ : state) {
        canvas->MoveTo(0, 0);
        // Ends stay within x 322..621 and y 70..269, inside the form; at i = 300 x wraps to 322
        // while y is 170.
        for (int i = 0; i < 10000; ++i)
            canvas->LineTo(322 + (i % 300), 70 + (i * 7) % 200);
    }
    // Counts segments, not passes, so the reported rate is segments per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LineSegments)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, since Qt picks its platform then; an empty value counts
    // as unset.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    kit::Application application;
    kit::App()->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
