#pragma once
// What a screen reader hears of a chart: short Greek sentences on its
// curves, their ranges, peaks, minima and zeros. No widgets.
#include <string>
#include <vector>

#include "readout/readings.h"

// "A", "A και B", "A, B και C".
std::string GreekList(const std::vector<std::string>& items);

// One curve in a sentence or three: the axis range, the highest sample and
// where, and the minima the samples show ("Ελάχιστα στις −41,8° και 41,8°.").
// Positions with one decimal, as the tick labels. A minimum must stand out by
// a thousandth of the curve's height: enough to pass over rounding wiggles,
// little enough to keep the zeros between faint side lobes.
std::string DescribeCurve(const ReadoutAxis& axis, const ReadoutCurve& curve);

// Names of the places where a wave is zero: "Δεσμός", "Δεσμοί", "δεσμοί".
struct ZeroWords {
    std::string one;
    std::string many;
    std::string manyInText;
};

// One wave of a frame: its highest sample and where, and where the samples
// cross zero ("Δεσμοί στις x = 0,00, 0,50 και 1,00."); beyond a dozen, how
// many and from where to where. Positions with the digits that tell the
// samples apart.
std::string DescribeWave(const ReadoutAxis& axis, const ReadoutCurve& curve, const ZeroWords& words);
