#include "sims/polarization/polarization_readout.h"

#include <cmath>
#include <vector>

#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/polarization/polarization_model.h"

namespace polarization {

namespace {

// One decimal as the tick labels, two where half a detector angle needs them.
std::string Degrees(double angle)
{
    const int decimals = std::fabs(std::round(angle * 10) / 10 - angle) > 1e-4 ? 2 : 1;
    return ReadoutNumber(angle, decimals) + "°";
}

} // namespace

std::string DescribeChart(double detectorAngle)
{
    std::string text = "Θ από " + Degrees(kAngleMin) + " έως " + Degrees(kAngleMax) + ".";
    const Extrema extrema = ExtremaOf(detectorAngle);
    std::vector<std::string> highest;
    std::vector<std::string> lower;
    for (const Extremum& maximum : extrema.maxima) {
        // Two equal peaks are both the highest, whatever rounding says.
        if (maximum.intensity > 1 - 1e-9)
            highest.push_back(Degrees(maximum.angle));
        else
            lower.push_back(ReadoutNumber(maximum.intensity, 3) + " στις " + Degrees(maximum.angle));
    }
    if (!highest.empty())
        text += (highest.size() == 1 ? " Μέγιστο" : " Μέγιστα") + std::string(" I/Imax = ") + ReadoutNumber(1.0, 3) +
                " στις " + GreekList(highest) + ".";
    for (const std::string& maximum : lower)
        text += " Τοπικό μέγιστο I/Imax = " + maximum + ".";
    std::vector<std::string> zeros;
    for (const double zero : extrema.minima)
        if (zeros.empty() || zeros.back() != Degrees(zero))
            zeros.push_back(Degrees(zero));
    return text + PlacesSentence(zeros, {"Ελάχιστο", "Ελάχιστα", "ελάχιστα", "Κανένα ελάχιστο."});
}

} // namespace polarization
