#include "sims/diffraction/diffraction_readout.h"

#include "readout/descriptions.h"

namespace diffraction {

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

ReadoutSource PlotReadoutSource(const DrawnPlot* plot)
{
    return ReadoutSource{
        .title = "Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ",
        .readings = [plot] { return ReadingsOfPlot(*plot); },
        .description =
            [plot] {
                if (!plot->drawn)
                    return std::string("Δεν έχει σχεδιαστεί καμπύλη.");
                const ChartReadings readings = ReadingsOfPlot(*plot);
                return DescribeCurve(readings.axes.front(), readings.curves.front());
            },
    };
}

} // namespace diffraction
