/*
 * Puts the chart into sentences: the angle range, the highest maxima, a lower one if there is one,
 * then the zeros. The positions come from the formula in ExtremaOf and not from the drawn samples,
 * so the 1.8° sample spacing does not limit them.
 */
#include "sims/polarization/polarization_readout.h"

#include <cmath>
#include <vector>

#include "platform/translation.h"
#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/polarization/polarization_model.h"

namespace polarization {

namespace {

// One decimal as the tick labels, two where half a detector angle needs them.
std::string Degrees(double angle)
{
    // 22.5 keeps one decimal; 11.25 lies 0.05 from 11.3 and gets two.
    const int decimals = std::fabs(std::round(angle * 10) / 10 - angle) > 1e-4 ? 2 : 1;
    return ReadoutNumber(angle, decimals) + "°";
}

} // namespace

std::string DescribeChart(double detectorAngle)
{
    std::string text =
        kit::Fill(kit::Tr("PolarizationReadout", "Θ από %1 έως %2."), {Degrees(kAngleMin), Degrees(kAngleMax)});
    const Extrema extrema = ExtremaOf(detectorAngle);
    std::vector<std::string> highest;
    std::vector<Extremum> lower;
    for (const Extremum& maximum : extrema.maxima) {
        // Two equal peaks are both the highest, whatever rounding says.
        if (maximum.intensity > 1 - 1e-9)
            highest.push_back(Degrees(maximum.angle));
        else
            lower.push_back(maximum);
    }
    // Empty only for an angle that is not finite, when ExtremaOf returns nothing. At 90° both 45°
    // and 135° are listed, in the plural.
    if (!highest.empty())
        text += " " + kit::Fill(highest.size() == 1 ? kit::Tr("PolarizationReadout", "Μέγιστο I/Imax = %1 στις %2.")
                                                    : kit::Tr("PolarizationReadout", "Μέγιστα I/Imax = %1 στις %2."),
                                {ReadoutValue(1.0), GreekList(highest)});
    for (const Extremum& maximum : lower)
        text += " " + kit::Fill(kit::Tr("PolarizationReadout", "Τοπικό μέγιστο I/Imax = %1 στις %2."),
                                {ReadoutValue(maximum.intensity), Degrees(maximum.angle)});
    std::vector<std::string> zeros;
    // The zeros come in order, so comparing with the last text is enough: a θd of 0.00001° rounds
    // to the same text as 0° and is not said twice.
    for (const double zero : extrema.minima)
        if (zeros.empty() || zeros.back() != Degrees(zero))
            zeros.push_back(Degrees(zero));
    return text + PlacesSentence(zeros, {kit::Tr("PolarizationReadout", "Ελάχιστο"),
                                         kit::Tr("PolarizationReadout", "Ελάχιστα"),
                                         kit::Tr("PolarizationReadout", "ελάχιστα"),
                                         kit::Tr("PolarizationReadout", "Κανένα ελάχιστο.")});
}

} // namespace polarization
