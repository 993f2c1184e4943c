/*
 * Turns the stored state of a slit plot into numbers for a readout and into Greek sentences that
 * describe the chart. PlotReadoutSource ties the two together with callbacks that read the
 * DrawnPlot anew at each call, so they follow the latest pass. Both paths test the plot's drawn
 * flag before using its pattern, because a failed pass leaves the previous samples in place. The
 * description is built in order: range, highest peak, interference orders for two slits, minima,
 * kept curves, measurements.
 */
#include "sims/diffraction/diffraction_readout.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "readout/curve_analysis.h"
#include "platform/translation.h"
#include "readout/descriptions.h"
#include "sims/common/kept_curves.h"
#include "sims/diffraction/slit_extrema.h"

namespace diffraction {

namespace {

std::string Degrees(double angle) { return ReadoutNumber(angle, 1) + "°"; }

// Puts U+2212, the typographic minus, before the absolute value, so -2 does not read with a hyphen
// as std::to_string would give it.
std::string Signed(long long m) { return (m < 0 ? "\u2212" : "") + std::to_string(std::llabs(m)); }

// "m = ±1 στις ±17,5°": an order and its mirror image read as one where both show.
std::vector<std::string> OrderPlaces(const std::vector<Order>& orders)
{
    // The map sorts by magnitude, so orders -1, 0, 1, 2 become three places: 0, ±1 and 2. It holds
    // pointers into the caller's vector, which outlives it here.
    std::map<long long, std::vector<const Order*>> byMagnitude;
    for (const Order& order : orders)
        byMagnitude[std::llabs(order.m)].push_back(&order);
    std::vector<std::string> places;
    for (const auto& [magnitude, sides] : byMagnitude) {
        // Two entries are taken as m and -m at mirrored angles, so the angle of one serves for
        // both. Order 0 has no mirror image and takes the other branch.
        if (sides.size() == 2)
            places.push_back(kit::Fill(kit::Tr("DiffractionReadout", "m = ±%1 στις ±%2"),
                                       {std::to_string(magnitude), Degrees(std::abs(sides[1]->angle))}));
        else
            places.push_back(kit::Fill(kit::Tr("DiffractionReadout", "m = %1 στις %2"),
                                       {Signed(sides[0]->m), Degrees(sides[0]->angle)}));
    }
    return places;
}

std::string OrdersSentences(const SlitExtrema& extrema)
{
    std::string text;
    // Length is judged by grouped places, while the long form below counts single orders: -3 to 3
    // makes four places but seven orders. That form also takes the first and last entries as the
    // ends of the span, so the orders must arrive sorted by m.
    const std::vector<std::string> shown = OrderPlaces(extrema.orders);
    if (shown.empty())
        text += " " + kit::Tr("DiffractionReadout", "Κανένα μέγιστο συμβολής στο διάστημα.");
    else if (shown.size() > kDescribedPlacesListed)
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "%1 μέγιστα συμβολής (D·ημθ = mλ), για m από %2 έως %3."),
                                {std::to_string(extrema.orders.size()), Signed(extrema.orders.front().m),
                                 Signed(extrema.orders.back().m)});
    else
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "Μέγιστα συμβολής (D·ημθ = mλ) για %1."),
                                {GreekList(shown)});

    // The sentence is left out when there is no lobe edge to name or no order inside it; testing
    // lobeEdge first also guards the dereferences below. One order needs its own wording because
    // the Greek verb and noun change with the number.
    if (extrema.lobeEdge && extrema.ordersInLobe > 0)
        text += " " + (extrema.ordersInLobe == 1
                           ? kit::Fill(kit::Tr("DiffractionReadout", "Στον κεντρικό λοβό της περίθλασης, ως ±%1, "
                                                                     "πέφτει 1 μέγιστο συμβολής."),
                                       {Degrees(*extrema.lobeEdge)})
                           : kit::Fill(kit::Tr("DiffractionReadout", "Στον κεντρικό λοβό της περίθλασης, ως ±%1, "
                                                                     "πέφτουν %2 μέγιστα συμβολής."),
                                       {Degrees(*extrema.lobeEdge), std::to_string(extrema.ordersInLobe)}));

    const std::vector<std::string> missing = OrderPlaces(extrema.missing);
    if (missing.size() > kDescribedPlacesListed) {
        // The smallest missing magnitude is named as the number the others are multiples of: -6,
        // -3, 3, 6 gives 3. It is searched for, so the sequence of the missing orders does not
        // matter.
        long long first = std::llabs(extrema.missing.front().m);
        for (const Order& order : extrema.missing)
            first = std::min(first, std::llabs(order.m));
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "Λείπουν %1 τάξεις, τα πολλαπλάσια του %2, που "
                                                              "πέφτουν σε ελάχιστα της περίθλασης από κάθε σχισμή "
                                                              "(d·ημθ = kλ)."),
                                {std::to_string(extrema.missing.size()), std::to_string(first)});
    } else if (extrema.missing.size() == 1) {
        // The singular is chosen by the count of orders, not of places: -3 and 3 fold into the
        // single place ±3 but are still two missing orders and take the plural below.
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "Λείπει η τάξη %1, που πέφτει σε ελάχιστο της "
                                                              "περίθλασης από κάθε σχισμή (d·ημθ = kλ)."),
                                {missing.front()});
    } else if (!missing.empty()) {
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "Λείπουν οι τάξεις %1, που πέφτουν σε ελάχιστα της "
                                                              "περίθλασης από κάθε σχισμή (d·ημθ = kλ)."),
                                {GreekList(missing)});
    }
    return text;
}

} // namespace

// Builds one shared angle axis, the drawn curve on it and then the kept curves. When nothing is
// drawn the axis stays 0 to 1 with no positions and the curve has no values, but the box and the
// band still follow the stored geometry.
ChartReadings ReadingsOfPlot(const DrawnPlot& plot)
{
    const Geometry& g = plot.geometry;
    ChartReadings readings;
    ReadoutAxis angle{.name = kit::Tr("DiffractionReadout", "θ"), .unit = "°", .scale = 1.0, .positions = {},
                      .min = 0.0, .max = 1.0};
    ReadoutCurve intensity{.name = kit::Tr("DiffractionReadout", "I"),
                           .values = {},
                           .axis = 0,
                           .box = {.left = g.chartLeft, .top = g.chartTop, .right = g.chartRight, .bottom = g.chartBottom},
                           .min = 0.0,
                           .max = 1.0};
    if (plot.drawn) {
        angle.min = plot.pattern.range.min;
        angle.max = plot.pattern.range.max;
        angle.positions.assign(plot.pattern.angles.begin(), plot.pattern.angles.end());
        intensity.values.assign(plot.pattern.intensities.begin(), plot.pattern.intensities.end());
    }
    readings.axes.push_back(std::move(angle));
    // Copied rather than moved, because the loop below uses it as the template for each kept
    // curve.
    readings.curves.push_back(intensity);
    // Each kept curve on the same angles and in the same box, named by its inputs.
    if (plot.drawn)
        for (const KeptCurve& kept : plot.kept) {
            // The copy brings along the axis index, the box and the 0 to 1 limits. Values pair
            // with the axis positions by index, which holds because RunPlotPass brings kept curves
            // to the drawn range before it marks the plot as drawn.
            ReadoutCurve curve = intensity;
            curve.name = kit::Fill(kit::Tr("DiffractionReadout", "I (%1)"), {kept.legend});
            curve.values.assign(kept.pattern.intensities.begin(), kept.pattern.intensities.end());
            readings.curves.push_back(std::move(curve));
        }
    // A QRect made from two corner points includes both, hence the 1 taken off stripBottom; the
    // chartRight column is included.
    readings.band = QRect(QPoint(g.chartLeft, g.stripTop), QPoint(g.chartRight, g.stripBottom - 1));
    if (plot.drawn)
        readings.points = MeasuredReadout(plot.measured.points, plot.pattern.range.min, plot.pattern.range.max);
    return readings;
}

namespace {

std::string DescribeDrawnCurve(const DrawnPlot& plot)
{
    // The emptiness test also protects the front and back calls further down.
    if (!plot.drawn || plot.pattern.intensities.empty())
        return kit::Tr("DiffractionReadout", "Δεν έχει σχεδιαστεί καμπύλη.");
    const Pattern& pattern = plot.pattern;
    std::string text = kit::Fill(kit::Tr("DiffractionReadout", "θ από %1 έως %2."),
                                 {Degrees(pattern.range.min), Degrees(pattern.range.max)});
    if (const std::optional<Peak> peak = HighestPeak(plot.setup, pattern)) {
        text += " " + kit::Fill(kit::Tr("DiffractionReadout", "Μέγιστο I = %1 στις %2."),
                                {ReadoutNumber(peak->intensity, 3), Degrees(peak->angle)});
    } else {
        // The range cuts every lobe it shows: say where the curve climbs to, not that it peaks there.
        const bool left = pattern.intensities.front() >= pattern.intensities.back();
        text += " " + kit::Fill(kit::Tr("DiffractionReadout",
                                        "Κανένα μέγιστο μέσα στο διάστημα· η ένταση μεγαλώνει προς το άκρο %1."),
                                {Degrees(left ? pattern.range.min : pattern.range.max)});
    }
    const SlitExtrema extrema = FindSlitExtrema(plot.setup, pattern.range);
    const bool twoSlits = plot.setup.separation != 0;
    // Returns before the orders and the minima are listed, so with tooMany set the text ends at
    // the limit and nothing else in extrema is read.
    if (extrema.tooMany) {
        const std::string most = std::to_string(static_cast<long long>(kMostSlitFeatures));
        return text + " " +
               kit::Fill(twoSlits ? kit::Tr("DiffractionReadout",
                                            "Πάνω από %1 κροσσοί στο διάστημα, πάρα πολλοί για να απαριθμηθούν.")
                                  : kit::Tr("DiffractionReadout",
                                            "Πάνω από %1 ελάχιστα στο διάστημα, πάρα πολλά για να απαριθμηθούν."),
                         {most});
    }
    // A separation of 0 stands for a single slit, which has no interference orders to describe.
    if (twoSlits)
        text += OrdersSentences(extrema);
    std::vector<std::string> zeros;
    for (const double zero : extrema.zeros)
        zeros.push_back(Degrees(zero));
    return text + PlacesSentence(zeros, {kit::Tr("DiffractionReadout", "Ελάχιστο"),
                                         kit::Tr("DiffractionReadout", "Ελάχιστα"),
                                         kit::Tr("DiffractionReadout", "ελάχιστα"),
                                         kit::Tr("DiffractionReadout", "Κανένα ελάχιστο.")});
}

} // namespace

std::string DescribePattern(const DrawnPlot& plot)
{
    std::string text = DescribeDrawnCurve(plot);
    // Kept curves are mentioned only beside a drawn curve, while the measurements are described
    // even after a failed pass.
    if (plot.drawn) {
        std::vector<std::string> legends;
        for (const KeptCurve& kept : plot.kept)
            legends.push_back(kept.legend);
        text += KeptCurvesSentences(legends);
    }
    text += MeasurementsSentences(plot.measured.points);
    return text;
}

// The callbacks hold the bare pointers, so plot and report must outlive the source. report may be
// null, plot may not. The title is translated once, here, whereas the description is translated at
// each call.
ReadoutSource PlotReadoutSource(const DrawnPlot* plot, const InputReport* report)
{
    return ReadoutSource{
        .title = kit::Tr("DiffractionReadout", "Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ"),
        .readings = [plot] { return ReadingsOfPlot(*plot); },
        .description =
            [plot, report] {
                // A standing message takes precedence over the chart's own text.
                if (report && !report->Standing().empty())
                    return report->Standing();
                return DescribePattern(*plot);
            },
    };
}

} // namespace diffraction
