#pragma once
// The slit windows' chart as read by the pointer, the keys and a screen
// reader: the angle and intensity of every sample, over the curve and the strip.
#include <string>

#include "readout/readings.h"
#include "sims/diffraction/diffraction_window.h"

namespace diffraction {

// The samples of the last pass (none when it failed) in the chart's geometry.
ChartReadings ReadingsOfPlot(const DrawnPlot& plot);

// The source for a slit window's readout.
ReadoutSource PlotReadoutSource(const DrawnPlot* plot);

} // namespace diffraction
