/*
 * Turns sampled curves into text: the label lines at one sample, the difference between two
 * samples, and the places where a curve crosses zero. Curve values go through ReadoutValue, which
 * fixes the significant figures, while sample positions get their digits from PositionDecimals,
 * which looks for the fewest that separate neighbours. ReadoutText joins what ReadoutLines
 * returns, so both show the same readings. The functions keep no state between calls and depend
 * only on their arguments.
 */
#include "readout/curve_analysis.h"

#include <algorithm>
#include <cmath>

#include "platform/convert.h"

std::size_t NearestSample(const std::vector<double>& positions, double value)
{
    // An empty list also gives 0, so the caller must know that there is a sample before using the
    // result as an index.
    if (positions.empty())
        return 0;
    const auto above = std::lower_bound(positions.begin(), positions.end(), value);
    if (above == positions.begin())
        return 0;
    if (above == positions.end())
        return positions.size() - 1;
    const std::size_t hi = static_cast<std::size_t>(above - positions.begin());
    // Both neighbours exist here, because the two ends have returned above. With positions 2 and
    // 4, the value 3 is a tie and the <= picks 2.
    return value - positions[hi - 1] <= positions[hi] - value ? hi - 1 : hi;
}

std::string ReadoutNumber(double value, int decimals)
{
    std::string text = kit::FormatFloat(value, kit::NumberFormat::Fixed, 18, decimals);
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    return text;
}

std::string ReadoutValue(double value)
{
    // Zero has no logarithm and an infinite one cannot become an int exponent, so these values
    // skip the scaling below.
    if (value == 0 || !std::isfinite(value))
        return ReadoutNumber(value, kReadoutSignificantFigures - 1);
    const double size = std::fabs(value);
    // The exponent of the value as rounded to its figures: 0.9996 reads 1,00, not 1,000.
    int exponent = static_cast<int>(std::floor(std::log10(size)));
    // For 0,9996 the exponent starts at −1, and 0,9996 · 1000 rounds to 1000, one figure too many;
    // the exponent becomes 0, which leaves two decimals.
    if (std::round(size * std::pow(10.0, kReadoutSignificantFigures - 1 - exponent)) >=
        std::pow(10.0, kReadoutSignificantFigures))
        ++exponent;
    // The second test uses the exponent after rounding: 0,00009996 moves up to −4 and so stays in
    // fixed notation.
    if (size < kReadoutSmallestFixed && std::pow(10.0, exponent) < kReadoutSmallestFixed) {
        std::string text = kit::FormatFloat(value, kit::NumberFormat::Exponent, kReadoutSignificantFigures, 0);
        // Both the value and its exponent can carry a minus. The search may resume at the same
        // place because the UTF-8 bytes of U+2212 contain no '-'.
        for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at))
            text.replace(at, 1, "\u2212");
        return text;
    }
    return ReadoutNumber(value, std::max(0, kReadoutSignificantFigures - 1 - exponent));
}

// Compares the finished texts, so rounding is taken into account: 0,52 beside 0,54 reads 0,5 twice
// at one decimal and differs at two. If no smaller count works, `most` is returned untested.
int DecimalsToTellApart(const std::vector<double>& values, std::size_t i, int fewest, int most)
{
    const double v = values[i];
    for (int decimals = fewest; decimals < most; ++decimals) {
        const std::string text = ReadoutNumber(v, decimals);
        bool apart = true;
        for (const std::size_t k : {i - 1, i + 1}) {
            // A neighbour of equal value reads the same at every precision, so counting it would
            // force `most` for nothing.
            if (k >= values.size() || values[k] == v) // i - 1 wraps past the start
                continue;
            apart = apart && ReadoutNumber(values[k], decimals) != text;
        }
        if (apart)
            return decimals;
    }
    return most;
}

namespace {

// The decimals a position label at sample i shows: only the neighbours matter.
int PositionDecimals(const ReadoutAxis& axis, std::size_t i)
{
    const std::size_t from = i == 0 ? 0 : i - 1;
    const std::size_t to = std::min(axis.positions.size(), i + 2);
    std::vector<double> near;
    for (std::size_t k = from; k < to; ++k)
        near.push_back(axis.positions[k] * axis.scale);
    // Sample i sits at index 1 of the window, or at 0 when it is the first sample.
    return DecimalsToTellApart(near, i - from, kReadoutFewestDecimals, kReadoutMostDecimals);
}

} // namespace

// Sample i must exist in every curve and on the axes they use; only the measured points are
// checked, by NearestPoint.
std::vector<std::string> ReadoutLines(const ChartReadings& readings, std::size_t i)
{
    std::vector<std::string> lines;
    std::vector<bool> axisShown(readings.axes.size(), false);
    for (const ReadoutCurve& curve : readings.curves) {
        std::string line;
        if (curve.axis < axisShown.size() && !axisShown[curve.axis]) {
            axisShown[curve.axis] = true;
            const ReadoutAxis& axis = readings.axes[curve.axis];
            line = axis.name + " = " + ReadoutNumber(axis.positions[i] * axis.scale, PositionDecimals(axis, i)) +
                   axis.unit + kReadoutSeparator;
        }
        line += curve.name + " = " + ReadoutValue(curve.values[i]);
        lines.push_back(std::move(line));
    }
    if (const std::optional<std::size_t> j = NearestPoint(readings, i)) {
        const ReadoutAxis& axis = readings.axes.front();
        const ReadoutPoints& points = readings.points;
        const double position = points.positions[*j] * axis.scale;
        // Measured points come in any order, so there are no neighbours to set the digits; the
        // position gets significant figures instead.
        lines.push_back(points.name + ": " + axis.name + " = " + ReadoutValue(position) + axis.unit +
                        kReadoutSeparator + readings.curves.front().name + " = " + ReadoutValue(points.values[*j]));
    }
    return lines;
}

std::string DifferenceLine(const ChartReadings& readings, std::size_t from, std::size_t to)
{
    std::string line;
    std::vector<bool> axisShown(readings.axes.size(), false);
    for (const ReadoutCurve& curve : readings.curves) {
        if (curve.axis >= axisShown.size() || axisShown[curve.axis])
            continue;
        axisShown[curve.axis] = true;
        const ReadoutAxis& axis = readings.axes[curve.axis];
        if (from >= axis.positions.size() || to >= axis.positions.size())
            continue;
        // As many decimals as the finer of the two labels shows.
        const int decimals = std::max(PositionDecimals(axis, from), PositionDecimals(axis, to));
        // Signed from `from` to `to`, so the order of the arguments decides the sign.
        const double delta = (axis.positions[to] - axis.positions[from]) * axis.scale;
        line += (line.empty() ? "" : kReadoutSeparator) + std::string("Δ") + axis.name + " = " +
                ReadoutNumber(delta, decimals) + axis.unit;
    }
    if (readings.valueDifference && !readings.curves.empty()) {
        const ReadoutCurve& curve = readings.curves.front();
        if (from < curve.values.size() && to < curve.values.size())
            line += (line.empty() ? "" : kReadoutSeparator) + std::string("Δ") + curve.name + " = " +
                    ReadoutValue(curve.values[to] - curve.values[from]);
    }
    return line;
}

std::optional<std::size_t> NearestPoint(const ChartReadings& readings, std::size_t i)
{
    const ReadoutPoints& points = readings.points;
    // Lists of unequal length count as no points. Past this test the first axis, the first curve
    // and the point's value all exist, which ReadoutLines relies on.
    if (points.positions.empty() || points.values.size() != points.positions.size() || readings.axes.empty() ||
        readings.curves.empty() || i >= readings.axes.front().positions.size())
        return std::nullopt;
    const double at = readings.axes.front().positions[i];
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < points.positions.size(); ++k)
        if (std::fabs(points.positions[k] - at) < std::fabs(points.positions[nearest] - at))
            nearest = k;
    return nearest;
}

std::string ReadoutText(const ChartReadings& readings, std::size_t i)
{
    std::string text;
    for (const std::string& line : ReadoutLines(readings, i))
        text += (text.empty() ? "" : kReadoutSeparator) + line;
    return text;
}

std::vector<double> ZeroCrossings(const std::vector<double>& positions, const std::vector<double>& values,
                                  double tolerance)
{
    std::vector<double> crossings;
    const std::size_t n = std::min(positions.size(), values.size());
    auto zero = [&](std::size_t k) { return std::fabs(values[k]) <= tolerance; };
    for (std::size_t i = 0; i < n; ++i) {
        // A run counts once even if the curve only touches zero there. Values 1, 0, 0, −1 at
        // positions 0, 1, 2, 3 give the single crossing 1,5.
        if (zero(i)) {
            // One crossing per run of samples at zero: the middle of the run.
            std::size_t end = i;
            while (end + 1 < n && zero(end + 1))
                ++end;
            crossings.push_back((positions[i] + positions[end]) / 2);
            i = end;
            continue;
        }
        // If the next sample is itself at zero, its own run reports the crossing; without that
        // test it would be counted twice.
        if (i + 1 < n && !zero(i + 1) && (values[i] < 0) != (values[i + 1] < 0)) {
            // The signs differ, so the divisor is not zero. Values 3 and −1 at positions 2 and 4
            // give t = 0,75 and a crossing at 3,5.
            const double t = values[i] / (values[i] - values[i + 1]);
            crossings.push_back(positions[i] + t * (positions[i + 1] - positions[i]));
        }
    }
    return crossings;
}
