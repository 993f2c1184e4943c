#include "sims/diffraction/diffraction_readout.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/diffraction/slit_extrema.h"

namespace diffraction {

namespace {

std::string Degrees(double angle) { return ReadoutNumber(angle, 1) + "°"; }

std::string Signed(long long m) { return (m < 0 ? "\u2212" : "") + std::to_string(std::llabs(m)); }

// "m = ±1 στις ±17,5°": an order and its mirror image read as one where both show.
std::vector<std::string> OrderPlaces(const std::vector<Order>& orders)
{
    std::map<long long, std::vector<const Order*>> byMagnitude;
    for (const Order& order : orders)
        byMagnitude[std::llabs(order.m)].push_back(&order);
    std::vector<std::string> places;
    for (const auto& [magnitude, sides] : byMagnitude) {
        if (sides.size() == 2)
            places.push_back("m = ±" + std::to_string(magnitude) + " στις ±" + Degrees(std::abs(sides[1]->angle)));
        else
            places.push_back("m = " + Signed(sides[0]->m) + " στις " + Degrees(sides[0]->angle));
    }
    return places;
}

std::string OrdersSentences(const SlitExtrema& extrema)
{
    std::string text;
    const std::vector<std::string> shown = OrderPlaces(extrema.orders);
    if (shown.empty())
        text += " Κανένα μέγιστο συμβολής στο διάστημα.";
    else if (shown.size() > kDescribedPlacesListed)
        text += " " + std::to_string(extrema.orders.size()) + " μέγιστα συμβολής (D·ημθ = mλ), για m από " +
                Signed(extrema.orders.front().m) + " έως " + Signed(extrema.orders.back().m) + ".";
    else
        text += " Μέγιστα συμβολής (D·ημθ = mλ) για " + GreekList(shown) + ".";

    if (extrema.lobeEdge && extrema.ordersInLobe > 0)
        text += " Στον κεντρικό λοβό της περίθλασης, ως ±" + Degrees(*extrema.lobeEdge) + ", " +
                (extrema.ordersInLobe == 1 ? std::string("πέφτει 1 μέγιστο") :
                                             "πέφτουν " + std::to_string(extrema.ordersInLobe) + " μέγιστα") +
                " συμβολής.";

    const std::vector<std::string> missing = OrderPlaces(extrema.missing);
    const std::string why = ", που πέφτουν σε ελάχιστα της περίθλασης από κάθε σχισμή (d·ημθ = kλ).";
    if (missing.size() > kDescribedPlacesListed) {
        long long first = std::llabs(extrema.missing.front().m);
        for (const Order& order : extrema.missing)
            first = std::min(first, std::llabs(order.m));
        text += " Λείπουν " + std::to_string(extrema.missing.size()) + " τάξεις, τα πολλαπλάσια του " +
                std::to_string(first) + why;
    } else if (extrema.missing.size() == 1) {
        text += " Λείπει η τάξη " + missing.front() + ", που πέφτει σε ελάχιστο της περίθλασης από κάθε σχισμή "
                "(d·ημθ = kλ).";
    } else if (!missing.empty()) {
        text += " Λείπουν οι τάξεις " + GreekList(missing) + why;
    }
    return text;
}

} // namespace

ChartReadings ReadingsOfPlot(const DrawnPlot& plot)
{
    const Geometry& g = plot.geometry;
    ChartReadings readings;
    ReadoutAxis angle{.name = "θ", .unit = "°", .scale = 1.0, .positions = {}, .min = 0.0, .max = 1.0};
    ReadoutCurve intensity{.name = "I",
                           .values = {},
                           .axis = 0,
                           .box = {g.chartLeft, g.chartRight, g.chartBottom, g.chartTop},
                           .min = 0.0,
                           .max = 1.0};
    if (plot.drawn) {
        angle.min = plot.pattern.range.min;
        angle.max = plot.pattern.range.max;
        angle.positions.assign(plot.pattern.angles.begin(), plot.pattern.angles.end());
        intensity.values.assign(plot.pattern.intensities.begin(), plot.pattern.intensities.end());
    }
    readings.axes.push_back(std::move(angle));
    readings.curves.push_back(std::move(intensity));
    readings.band = QRect(QPoint(g.chartLeft, g.stripTop), QPoint(g.chartRight, g.stripBottom - 1));
    return readings;
}

std::string DescribePattern(const DrawnPlot& plot)
{
    if (!plot.drawn || plot.pattern.intensities.empty())
        return "Δεν έχει σχεδιαστεί καμπύλη.";
    const Pattern& pattern = plot.pattern;
    std::string text = "θ από " + Degrees(pattern.range.min) + " έως " + Degrees(pattern.range.max) + ".";
    if (const std::optional<Peak> peak = HighestPeak(plot.setup, pattern)) {
        text += " Μέγιστο I = " + ReadoutNumber(peak->intensity, 3) + " στις " + Degrees(peak->angle) + ".";
    } else {
        // The range cuts every lobe it shows: say where the curve climbs to, not that it peaks there.
        const bool left = pattern.intensities.front() >= pattern.intensities.back();
        text += " Κανένα μέγιστο μέσα στο διάστημα· η ένταση μεγαλώνει προς το άκρο " +
                Degrees(left ? pattern.range.min : pattern.range.max) + ".";
    }
    const SlitExtrema extrema = FindSlitExtrema(plot.setup, pattern.range);
    const bool twoSlits = plot.setup.separation != 0;
    if (extrema.tooMany)
        return text + " Πάνω από " + std::to_string(static_cast<long long>(kMostSlitFeatures)) +
               (twoSlits ? " κροσσοί στο διάστημα, πάρα πολλοί" : " ελάχιστα στο διάστημα, πάρα πολλά") +
               " για να απαριθμηθούν.";
    if (twoSlits)
        text += OrdersSentences(extrema);
    std::vector<std::string> zeros;
    for (const double zero : extrema.zeros)
        zeros.push_back(Degrees(zero));
    return text + PlacesSentence(zeros, {"Ελάχιστο", "Ελάχιστα", "ελάχιστα", "Κανένα ελάχιστο."});
}

ReadoutSource PlotReadoutSource(const DrawnPlot* plot, const InputReport* report)
{
    return ReadoutSource{
        .title = "Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ",
        .readings = [plot] { return ReadingsOfPlot(*plot); },
        .description =
            [plot, report] {
                if (report && !report->Standing().empty())
                    return report->Standing();
                return DescribePattern(*plot);
            },
    };
}

} // namespace diffraction
