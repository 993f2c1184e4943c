// Speed of the export beyond the pass: each window's picture as PNG and SVG
// and its data as CSV, at the designed size, from a window that has drawn.
// The SVG of a plotting window includes its pass, which draws it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <QTemporaryDir>

#include "bench/catalogue_bench.h"

namespace {

// Encodes (argument 0: PNG, 1: SVG, 2: CSV) and, with argument 1 set, writes the file.
void BM_Export(benchmark::State& state, const Simulation* simulation)
{
    SilentBoxes silent;
    const BenchWindow window(*simulation);
    DrawFirstPicture(*simulation);
    ChartExport* chart = simulation->Export();
    const ExportFormat format = state.range(0) == 0 ? ExportFormat::Png
                                : state.range(0) == 1 ? ExportFormat::Svg
                                                      : ExportFormat::Csv;
    const char* extension = state.range(0) == 0 ? "/out.png" : state.range(0) == 1 ? "/out.svg" : "/out.csv";
    QTemporaryDir folder;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (state.range(1)) {
            const std::string failure = chart->WriteTo(folder.path() + extension);
            if (!failure.empty())
                state.SkipWithError(failure.c_str());
        } else {
            bytes = chart->Encode(format).size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Every window's export: "ExportSingleSlit".
const bool registered = [] {
    for (const Simulation* simulation : Simulations())
        benchmark::RegisterBenchmark(("Export" + BenchName(*simulation)).c_str(), BM_Export, simulation)
            ->ArgsProduct({{0, 1, 2}, {0, 1}})
            ->ArgNames({"png_svg_csv", "write"})
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
