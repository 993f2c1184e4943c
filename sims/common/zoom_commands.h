#pragma once
// A projector's zoom: the whole window (controls, fonts, charts) from 100 % to
// 300 % in steps, from the chart's menu and Ctrl++ / Ctrl+− / Ctrl+0. It holds
// for the run of the window; exports keep the picture's own size.
#include <vector>

class ChartExport;
namespace kit {
class Form;
}

// The zoom steps, in order.
const std::vector<double>& ZoomSteps();
// The step after (+1) or before (−1) `zoom`, staying within the steps.
double NextZoom(double zoom, int direction);

void AddZoomCommands(kit::Form& form, ChartExport& chart);
