// Speed of the export beyond the pass: each window's picture as PNG and SVG
// and its data as CSV, at the designed size, from a window that has drawn.
// The SVG of a plotting window includes its pass, which draws it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <QTemporaryDir>

#include "platform/kit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

namespace {

// A window brought to a drawn picture, as on screen.
template <class Window>
std::unique_ptr<Window> Drawn();

template <>
std::unique_ptr<SingleSlitWindow> Drawn()
{
    auto window = std::make_unique<SingleSlitWindow>();
    window->OnCalculate();
    return window;
}
template <>
std::unique_ptr<DoubleSlitWindow> Drawn()
{
    auto window = std::make_unique<DoubleSlitWindow>();
    window->OnCalculate();
    return window;
}
template <>
std::unique_ptr<PolarizationWindow> Drawn()
{
    auto window = std::make_unique<PolarizationWindow>();
    window->OnCalculate();
    return window;
}
template <>
std::unique_ptr<StandingWavesWindow> Drawn()
{
    auto window = std::make_unique<StandingWavesWindow>();
    window->OnStart();
    window->OnTick();
    return window;
}
template <>
std::unique_ptr<RadarDopplerWindow> Drawn()
{
    auto window = std::make_unique<RadarDopplerWindow>();
    window->SetWidth(800); // widened on its first show
    window->OnTick();
    return window;
}

// Encodes (argument 0: PNG, 1: SVG, 2: CSV) and, with argument 1 set, writes the file.
template <class Window>
void BM_Export(benchmark::State& state)
{
    const auto previous = kit::SetMessageSink([](const kit::MessageRequest&) {});
    const auto window = Drawn<Window>();
    const ExportFormat format = state.range(0) == 0 ? ExportFormat::Png
                                : state.range(0) == 1 ? ExportFormat::Svg
                                                      : ExportFormat::Csv;
    const char* extension = state.range(0) == 0 ? "/out.png" : state.range(0) == 1 ? "/out.svg" : "/out.csv";
    QTemporaryDir folder;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (state.range(1)) {
            const std::string failure = window->chartExport->WriteTo(folder.path() + extension);
            if (!failure.empty())
                state.SkipWithError(failure.c_str());
        } else {
            bytes = window->chartExport->Encode(format).size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    kit::SetMessageSink(previous);
}

#define VELORIN_EXPORT_BENCH(Window, name)                                                                   \
    BENCHMARK_TEMPLATE(BM_Export, Window)                                                                    \
        ->Name(name)                                                                                         \
        ->ArgsProduct({{0, 1, 2}, {0, 1}})                                                                   \
        ->ArgNames({"png_svg_csv", "write"})                                                                 \
        ->Unit(benchmark::kMillisecond)

VELORIN_EXPORT_BENCH(SingleSlitWindow, "ExportSingleSlit");
VELORIN_EXPORT_BENCH(DoubleSlitWindow, "ExportDoubleSlit");
VELORIN_EXPORT_BENCH(PolarizationWindow, "ExportPolarization");
VELORIN_EXPORT_BENCH(StandingWavesWindow, "ExportStandingWaves");
VELORIN_EXPORT_BENCH(RadarDopplerWindow, "ExportRadar");

} // namespace
