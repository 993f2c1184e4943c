// Measured tables from arbitrary bytes, and the fit of each window's curve to
// whatever they held: never a crash or a hang; a table is read whole or
// refused with a reason; a fit ends in one of its outcomes, and a converged
// one has finite values and uncertainties.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "sims/diffraction/slit_fit.h"
#include "sims/measurements/curve_fit.h"
#include "sims/measurements/measurement_table.h"
#include "sims/polarization/polarization_fit.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool AllFinite(const std::vector<double>& values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const measurements::TableRead read = measurements::ReadTable(text);
    const measurements::Table& t = read.table;
    if (read.error != measurements::TableError::None) {
        Check(read.line >= 0);
        return 0;
    }
    Check(t.positions.size() == t.intensities.size());
    Check(t.uncertainties.empty() || t.uncertainties.size() == t.positions.size());
    Check(AllFinite(t.positions) && AllFinite(t.intensities) && AllFinite(t.uncertainties));
    for (const double s : t.uncertainties)
        Check(s > 0);
    Check(t.ignoredLines >= 0 && t.runCount >= 1);
    // A fit's time grows with the points; a few thousand tell as much.
    if (t.positions.empty() || t.positions.size() > 4000)
        return 0;

    static const diffraction::SingleSlitShape single(632.8e-6);
    static const diffraction::DoubleSlitShape twin(632.8e-6);
    static const polarization::AnalyserShape analyser;
    const measurements::FitShape* shapes[] = {&single, &twin, &analyser};
    const std::vector<double> starts[] = {{0.1}, {0.04, 0.25}, {30}};
    const int which = choice % 3;
    const measurements::FitShape& shape = *shapes[which];
    const measurements::FitPoints points{t.positions, t.intensities, t.uncertainties};
    const auto placement = (choice / 3) % 2 ? measurements::Placement::Position : measurements::Placement::Angle;
    measurements::FitRequest request{.placement = placement,
                                     .screenDistance = 1000,
                                     .start = measurements::StartFromPoints(shape, starts[which], points, which != 2),
                                     .free = std::vector<bool>(shape.ParameterCount() + 3, true)};
    if ((choice / 6) % 2)
        request.free.back() = false; // the centre held
    const measurements::FitResult r = measurements::Fit(shape, points, request);
    Check(r.values.size() == request.start.size() && r.uncertainties.size() == request.start.size());
    if (r.outcome == measurements::FitOutcome::Converged) {
        Check(AllFinite(r.values) && AllFinite(r.uncertainties));
        for (const double u : r.uncertainties)
            Check(u >= 0);
        Check(std::isfinite(r.reducedChiSquare) && r.reducedChiSquare >= 0);
        Check(r.pointsUsed == t.positions.size());
    } else if (r.outcome == measurements::FitOutcome::Undetermined) {
        Check(r.undetermined < request.start.size() && request.free[r.undetermined]);
    }
    return 0;
}
