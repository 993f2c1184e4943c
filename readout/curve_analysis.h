#pragma once
// The pure rules of reading values off a chart: the sample nearest a
// position, the digits that tell neighbouring samples apart, the labels at a
// sample, and where a curve crosses zero. No widgets.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "readout/readings.h"

// Never fewer decimals than the axes' tick labels; about as many as single
// precision holds at most.
inline constexpr int kReadoutFewestDecimals = 1;
inline constexpr int kReadoutMostDecimals = 7;
// Every value read off a curve shows this many significant figures, so that
// values side by side (two waves and their sum) visibly add up.
inline constexpr int kReadoutSignificantFigures = 3;
// Values smaller than this are written with an exponent rather than a row of zeros.
inline constexpr double kReadoutSmallestFixed = 1e-4;
// Between two labels on one line.
inline constexpr const char* kReadoutSeparator = "   ";

// Index of the position nearest `value` (the lower one on a tie); positions increase.
std::size_t NearestSample(const std::vector<double>& positions, double value);

// Fixed notation with `decimals` digits, the program's decimal separator and a
// true minus sign (U+2212); a value that rounds to zero has no sign.
std::string ReadoutNumber(double value, int decimals);

// A value read off a curve: kReadoutSignificantFigures significant figures with
// the program's decimal separator and true minus signs, "−0,121", "1,00",
// "12,3"; below kReadoutSmallestFixed in exponent form, "3,20E−9". Whole
// digits are never rounded away: 1234,5 reads "1235".
std::string ReadoutValue(double value);

// The fewest decimals, from `fewest` up to `most`, at which sample i reads
// differently from each neighbour of a different value.
int DecimalsToTellApart(const std::vector<double>& values, std::size_t i, int fewest, int most);

// The measured point nearest sample i's position, if any are shown.
std::optional<std::size_t> NearestPoint(const ChartReadings& readings, std::size_t i);

// One label per curve at sample i; the first curve on an axis also names the
// position; then the nearest measured point, where there are any.
std::vector<std::string> ReadoutLines(const ChartReadings& readings, std::size_t i);

// From sample `from` to sample `to`: "Δθ = 2,35°   ΔI = −0,412", each axis's
// position, with the digits its labels show, and the first curve's value
// where the chart reads that.
std::string DifferenceLine(const ChartReadings& readings, std::size_t from, std::size_t to);

// "θ = 41,81°   I = 0,000312": every curve's value at sample i, each axis's
// position before the first curve on it.
std::string ReadoutText(const ChartReadings& readings, std::size_t i);

// Where the curve crosses zero, interpolated between samples; samples within
// `tolerance` of zero count as crossings themselves.
std::vector<double> ZeroCrossings(const std::vector<double>& positions, const std::vector<double>& values,
                                  double tolerance);
