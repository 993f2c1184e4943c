#pragma once
// A student's measured points in a plotting window: loaded from a lab table,
// drawn over the curve as markers, and the window's curve fitted to them.
// They stay for the window's run, until cleared or replaced by the next load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "export/export_formats.h"
#include "platform/pixel_rect.h"
#include "readout/readings.h"
#include "sims/measurements/curve_fit.h"
#include "sims/measurements/measurement_table.h"

class ChartExport;
namespace kit {
class Canvas;
}

// The slit-screen distance L of a table of positions, as the user gave it.
struct ScreenDistance {
    double value = 0;
    measurements::LengthUnit unit = measurements::LengthUnit::Millimetre;
    double Metres() const { return value * measurements::MetresPer(unit); }
};

// The file a table is read from; an empty QString when cancelled. Tests
// replace the real dialog with a sink of their own.
using OpenNameSink = std::function<QString(const QString& title)>;
OpenNameSink SetOpenNameSink(OpenNameSink sink); // an empty one restores the dialog; returns the previous
// L for a table of positions; none when cancelled.
using ScreenDistanceSink = std::function<std::optional<ScreenDistance>()>;
ScreenDistanceSink SetScreenDistanceSink(ScreenDistanceSink sink);

// What a window's curve is to the fit, from its fields as they stand.
struct FitCurve {
    std::shared_ptr<const measurements::FitShape> shape;
    std::vector<double> start;      // the shape's parameters, from the fields
    std::vector<std::string> names; // the same parameters as the fields name them: "d", "D"
    bool anglesOnly = false;        // the first column is an angle whatever its heading
    bool centreFromData = true;     // the centre starts at the points' middle, else at 0
};

// A point where the chart puts it: its angle and its intensity on the I/Imax scale.
struct PlacedPoint {
    double angle = 0;
    double relative = 0;
};

struct MeasuredPoints {
    measurements::Table table; // no points when none are loaded
    QString fileName;          // without its folder
    measurements::Placement placement = measurements::Placement::Angle;
    double screenDistance = 1; // in the positions' unit
    // The shape's parameters, then peak, background and centre: how the points
    // are scaled and placed on the chart, from the data until a fit.
    std::vector<double> parameters;
    std::optional<measurements::FitResult> fit; // the last fit, until the next load or clearing
    std::vector<std::string> names;             // the fit's parameter names, for its text
    std::shared_ptr<const measurements::FitShape> shape; // the curve they were placed or fitted for
    measurements::LengthUnit positionUnit = measurements::LengthUnit::None; // the positions', for Position
    std::vector<PlacedPoint> placed; // from the parameters, made again whenever they change

    bool Loaded() const { return !table.positions.empty(); }
};

// Where a plotting window keeps its measured points and its L.
struct MeasurementState {
    MeasuredPoints points;
    std::optional<ScreenDistance> distance; // asked once per run of the window
};

// The window's curve for the fit as `read` makes it from the fields, or,
// where a field is unusable, a box saying the fields come first.
std::optional<FitCurve> CurveOfFields(const std::function<FitCurve()>& read);

// «Φόρτωση μετρήσεων…»: asks for a file (and L for positions the first time),
// reads it and places the points for `curve`. Says in a box why a file
// cannot be used and then changes nothing; true when points were loaded.
bool LoadMeasurements(MeasurementState& state, const FitCurve& curve);
// The same, then `loaded` once points were loaded. In a browser page the file
// (and L) come after this returns, read from the file the user picks.
void LoadMeasurementsThen(MeasurementState& state, const FitCurve& curve, std::function<void()> loaded);
// The same from a named file, saying why instead of showing a box. A file of
// positions asks for L only while the state has none.
struct MeasurementsLoad {
    bool loaded = false;
    std::string message; // why not, when not cancelled
};
MeasurementsLoad LoadMeasurementsFrom(MeasurementState& state, const FitCurve& curve, const QString& path);

// «Προσαρμογή»: fits `curve` to the points, `free` saying which of the shape's
// parameters may move (peak, background and centre always do). On success the
// fit is kept and its values returned; otherwise a box says why and nothing changes.
std::optional<std::vector<double>> FitMeasurements(MeasurementState& state, const FitCurve& curve,
                                                   const std::vector<bool>& free);

// The angle span of the points as placed, or none.
std::optional<std::pair<double, double>> AngleSpan(const MeasuredPoints& points);

// Whether the chart shows a placed point over [angleMin, angleMax]: inside the
// range, and at an intensity a little beyond the axis at most.
bool Shows(const PlacedPoint& point, double angleMin, double angleMax);

// A value as a field takes it after a fit: to the digits its uncertainty shows.
std::string FittedValueText(double value, double uncertainty);
// "0.0400 ± 0.0012": the uncertainty to two figures, the value to the same
// place; a held value says so instead ("D = 0.26 (held)" reads `held`).
std::string ValueWithUncertainty(double value, double uncertainty, bool held);

// Markers of the points over a chart: angles from [angleMin, angleMax] onto
// the plot's left and right, intensities scaled by the peak and background
// onto [bottom, top]. Returns how many fall outside and are not drawn.
int DrawMeasuredPoints(kit::Canvas* canvas, const MeasuredPoints& points, const RectLTRB& plot, double angleMin,
                       double angleMax);

// The points' columns for the data export: each point's angle and intensity
// as measured, and after a fit the fitted curve's intensity there and the residual.
void AppendMeasuredColumns(const MeasuredPoints& points, std::vector<SampleColumn>& columns);

// The points inside [angleMin, angleMax] as the readout reads them: angles and
// intensities on the chart's I/Imax scale.
ReadoutPoints MeasuredReadout(const MeasuredPoints& points, double angleMin, double angleMax);

// The line the chart shows under its legend: the points, what was left out,
// and the fit's result; empty with no points.
std::string MeasurementsLine(const MeasuredPoints& points, int outside);
// What a screen reader hears of them after the chart's own sentences.
std::string MeasurementsSentences(const MeasuredPoints& points);

// «Φόρτωση μετρήσεων…» (Ctrl+O), «Προσαρμογή» (Ctrl+F) and «Καθαρισμός
// μετρήσεων» (Ctrl+Shift+O) in the chart's context menu.
void AddMeasurementCommands(ChartExport* chartExport, std::function<void()> load, std::function<void()> fit,
                            std::function<void()> clear);
