// The fit of measured points, timed: 10,000 noisy points of a double-slit
// pattern on a screen, five free parameters, from a student's nominal start;
// and a 100,000-line table read and fitted, as a window does on loading it.
//   fit_bench [--write FILE] [--runs N]
// --write leaves the 10,000 points, the true values and the start in FILE, for
// bench/fit_vs_scipy.sh to hand the same problem to SciPy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "sims/diffraction/slit_fit.h"
#include "sims/measurements/curve_fit.h"
#include "sims/measurements/measurement_table.h"

namespace {

using measurements::FitPoints;
using measurements::Placement;

// Millimetres: a 632.8 nm laser, slits 0.04 mm wide and 0.25 mm apart, a screen 1 m away.
constexpr double kWavelength = 632.8e-6;
constexpr double kScreen = 1000;
const std::vector<double> kTruth = {0.04, 0.25, 60, 2, -0.3};
const std::vector<double> kNominal = {0.045, 0.26};

struct Points {
    std::vector<double> x, y;
};

Points Simulate(const measurements::FitShape& shape, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 0.6);
    Points p;
    for (int i = 0; i < count; ++i) {
        const double x = -20 + 40.0 * i / (count - 1);
        p.x.push_back(x);
        p.y.push_back(measurements::ModelIntensity(shape, Placement::Position, kScreen, kTruth, x) + noise(random));
    }
    return p;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Work>
double MedianMilliseconds(int runs, Work work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const char* write = nullptr;
    int runs = 21;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--write") && i + 1 < argc)
            write = argv[++i];
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    }
    const diffraction::DoubleSlitShape shape(kWavelength);
    const Points p = Simulate(shape, 10000, 1);
    const FitPoints points{p.x, p.y, {}};
    const std::vector<double> start = measurements::StartFromPoints(shape, kNominal, points, true);
    const measurements::FitRequest request{
        .placement = Placement::Position, .screenDistance = kScreen, .start = start, .free = std::vector<bool>(5, true)};

    measurements::FitResult result;
    const double fit = MedianMilliseconds(runs, [&] { result = measurements::Fit(shape, points, request); });
    if (result.outcome != measurements::FitOutcome::Converged) {
        std::fprintf(stderr, "fit_bench: the fit did not converge\n");
        return 1;
    }
    std::printf("fit of 10000 points, 5 free parameters: median %.3f ms over %d runs, %d iterations\n", fit, runs,
                result.iterations);
    std::printf("values:");
    for (const double v : result.values)
        std::printf(" %.10g", v);
    std::printf("\n");

    if (write) {
        FILE* f = std::fopen(write, "w");
        if (!f)
            return 1;
        std::fprintf(f, "# wavelength %.17g screen %.17g\n# start", kWavelength, kScreen);
        for (const double v : start)
            std::fprintf(f, " %.17g", v);
        std::fprintf(f, "\n# ours");
        for (const double v : result.values)
            std::fprintf(f, " %.17g", v);
        std::fprintf(f, "\n");
        for (std::size_t i = 0; i < p.x.size(); ++i)
            std::fprintf(f, "%.17g %.17g\n", p.x[i], p.y[i]);
        std::fclose(f);
    }

    // A 100,000-line table as a lab program writes it, read and fitted.
    const Points big = Simulate(shape, 100000, 2);
    std::string text = "Position (mm)\tIntensity\n";
    char line[64];
    for (std::size_t i = 0; i < big.x.size(); ++i) {
        std::snprintf(line, sizeof line, "%.5f\t%.4f\n", big.x[i], big.y[i]);
        text += line;
    }
    measurements::FitResult bigResult;
    const double load = MedianMilliseconds(std::max(3, runs / 4), [&] {
        const measurements::TableRead read = measurements::ReadTable(text);
        const FitPoints bigPoints{read.table.positions, read.table.intensities, {}};
        measurements::FitRequest r = request;
        r.start = measurements::StartFromPoints(shape, kNominal, bigPoints, true);
        bigResult = measurements::Fit(shape, bigPoints, r);
    });
    std::printf("read and fit of a 100000-line table (%zu bytes): median %.1f ms\n", text.size(), load);
    return bigResult.outcome == measurements::FitOutcome::Converged ? 0 : 1;
}
