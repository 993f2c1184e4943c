#pragma once
// What a chart shows, as its window declares it: the plot boxes, the sample
// positions and the curves. Each window only declares what it drew, through
// a ReadoutSource; the readout and the descriptions work from these alone.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QRect>

#include "platform/pixel_rect.h"

// Sample positions shared by one or more curves.
struct ReadoutAxis {
    std::string name;              // "θ"
    std::string unit;              // written right after the number: "°", " m"
    double scale = 1.0;            // the label shows position · scale (metres as km)
    std::vector<double> positions; // increasing
    double min = 0.0;              // axis ends, drawn at the box's left and right
    double max = 1.0;
};

struct ReadoutCurve {
    std::string name;           // "I"
    std::vector<double> values; // one per position of its axis
    std::size_t axis = 0;       // index into ChartReadings::axes
    // Client pixels of the plot box: the columns of the axis ends, the rows of
    // the highest (top) and lowest (bottom) value; every edge inside it.
    RectLTRB box;
    double min = 0.0; // value drawn at box.bottom
    double max = 1.0; // value drawn at box.top
};

// Measured points over the first curve's box: the one nearest the marker is read too.
struct ReadoutPoints {
    std::string name;              // "μέτρηση"
    std::vector<double> positions; // on the first axis, in any order
    std::vector<double> values;    // on the first curve's scale, one per position
};

// What a chart shows at the moment; no curves when nothing is drawn.
struct ChartReadings {
    std::vector<ReadoutAxis> axes;
    std::vector<ReadoutCurve> curves; // all with the same number of samples
    ReadoutPoints points;             // none where no points are shown
    // A band whose columns read like the first curve's (the intensity strip);
    // empty when there is none.
    QRect band;
    // Between two markers, the first curve's value changes as well as the
    // position; false where only the distance is read (a wave's panels).
    bool valueDifference = true;
};

struct ReadoutSource {
    std::string title; // the chart's name for screen readers
    std::function<ChartReadings()> readings;
    // A short summary of the curves, read after every pass.
    std::function<std::string()> description;
};

// An animation's own keys on its chart, asked before the marker's; each
// returns whether it took the key. Space: pause or resume. Left and Right
// (direction −1, +1) without a modifier: a tick back or forward, taken only
// while paused, so that they move the marker while the time runs.
struct AnimationKeys {
    std::function<bool()> pause;
    std::function<bool(int direction)> step;
};
