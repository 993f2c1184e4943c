#pragma once
// The slit windows' chart as read by the pointer, the keys and a screen
// reader: the angle and intensity of every sample, over the curve and the strip.
#include <string>

#include "readout/readings.h"
#include "sims/common/input_report.h"
#include "sims/diffraction/diffraction_window.h"

namespace diffraction {

// The samples of the last pass (none when it failed) in the chart's geometry.
ChartReadings ReadingsOfPlot(const DrawnPlot& plot);

// The chart in the chosen language: its range, its highest maximum, for two slits the
// orders of interference that show and those that are missing, and its
// zeros, at the angles the formula puts them.
std::string DescribePattern(const DrawnPlot& plot);

// The source for a slit window's readout; while `report` has a message in
// place of the chart, that message is the description.
ReadoutSource PlotReadoutSource(const DrawnPlot* plot, const InputReport* report);

} // namespace diffraction
