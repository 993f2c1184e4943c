#pragma once
// What the single- and double-slit windows share: the styling of their
// controls and the whole compute-and-plot pass. The windows differ only in
// their inputs, their intensity formula and the angle axis title.
#include <functional>
#include <string>
#include <vector>

#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/forms.h"
#include "readout/chart_readout.h"
#include "sims/common/input_report.h"
#include "sims/common/measured_points.h"
#include "sims/diffraction/diffraction_layout.h"
#include "sims/diffraction/slit_extrema.h"

namespace diffraction {

// --- Layout: every slit window's controls look alike ---

// Times New Roman 16 px yellow, 19 px high.
void PlaceLabel(kit::Label* label, int left, int top, int width, const std::string& caption);
// 121 x 21, its hint shown as a tooltip.
void PlaceEdit(kit::Edit* edit, int left, int top, const std::string& text, const std::string& hint, int tabOrder);
// 12 x 21 beside its edit, hand cursor, no wrap-around; writes `position` into the edit.
void PlaceSpinner(kit::Spinner* spinner, int left, int top, kit::Edit* associate, int min, int max, int position,
                  int tabOrder);
// 177 x 49, hand cursor.
void PlaceButton(kit::Button* button, int left, int top, const std::string& caption, int tabOrder);

// --- The plot pass ---

// The value of an edit box in single precision; raises kit::ConversionError for
// text that is not a number.
float ReadSingle(const kit::Edit* edit);

// Raises InputError naming `lengthField` when length / wavelength is too
// large for the calculation.
void RequireComputable(const InputField& lengthField, float length, float wavelength);

// Computes the pattern over a checked angle range.
using PatternOfRange = std::function<Pattern(AngleRange range)>;

// The slit inputs as read: what computes the pattern, and the names that say
// what it shows.
struct SlitInputs {
    PatternOfRange patternOf;
    std::string fileStem;   // "single_slit_lambda4_d6"
    std::string inputsStem; // the inputs alone, for a kept curve's column: "lambda4_d6"
    std::string legend;     // the inputs as the legend shows them: "λ = 4, d = 6"
    SlitSetup setup;        // for the description's extrema
    std::vector<FigureInput> inputs; // the slit inputs by their command-line names, for the picture's record
};

// A curve kept to compare against: it stays on its own inputs and is computed
// again over each new range.
struct KeptCurve {
    std::string legend;
    std::string inputsStem;
    PatternOfRange patternOf;
    std::vector<FigureInput> inputs;
    Pattern pattern;     // over the range last drawn
    std::size_t pen = 0; // KeptCurvePen's number, for as long as it is kept
};

// What the last pass drew: its geometry and, when it got that far, its samples
// and the name of the picture. Exports redraw from this, never from the edits.
struct DrawnPlot {
    Geometry geometry;
    Pattern pattern;
    std::string fileStem;
    std::string angleAxisTitle;
    SlitSetup setup;
    // The drawn curve's inputs, for keeping it.
    PatternOfRange patternOf;
    std::string inputsStem;
    std::string legend;
    std::vector<FigureInput> inputs;
    bool drawn = false;
    // The kept curves outlive the passes; each pass computes them over its range.
    std::vector<KeptCurve> kept;
    // So do the measured points, drawn over every pass's curve.
    MeasurementState measured;
};

// Keeps the drawn curve (nothing when none is drawn); true when kept.
bool KeepDrawnCurve(DrawnPlot& plot);

struct PlotWindow {
    kit::Form* form = nullptr;
    const kit::Button* exitButton = nullptr; // the controls end 20 px left of the clearing
    const kit::StatusBar* statusBar = nullptr;
    kit::Edit* minAngleEdit = nullptr;
    kit::Edit* maxAngleEdit = nullptr;
    std::string angleAxisTitle;
    // Reads the slit inputs from their edits, in the window's order, raising
    // InputError for the first unusable one; the pattern is computed only
    // after the angle range has been checked.
    std::function<SlitInputs()> readSlits;
    DrawnPlot* drawn = nullptr; // receives what the pass drew
    InputReport* report = nullptr;
};

// The chart of the last pass for export: both white panels, angle and intensity columns.
ChartDescription DescribePlot(const DrawnPlot& plot);

// Draws the last pass's chart once more, exactly as it was drawn; nothing if
// the last pass drew none.
void RedrawPlot(kit::Form* form, const DrawnPlot& plot);

// Whether a pass would draw from the inputs as they stand, with no message:
// every field a usable number and the range in order.
bool InputsReady(const PlotWindow& window);

// «Κράτηση καμπύλης» and «Καθαρισμός» of a slit window: keep the drawn curve,
// or drop the kept ones, and draw the chart again at once from what the last
// pass drew.
void KeepCurve(kit::Form* form, DrawnPlot& plot, ChartReadout* readout);
void ClearKeptCurves(kit::Form* form, DrawnPlot& plot, ChartReadout* readout);

// «Φόρτωση μετρήσεων…»: loads points for `curve` (none while the fields are
// unusable); the range follows their span, and the chart is drawn again.
// «Προσαρμογή»: fits `curve` to them and hands the fitted values to
// `writeFields` in the shape's order, then draws again. «Καθαρισμός
// μετρήσεων» drops them. `curveOf` reads the fields, raising for unusable ones.
struct MeasurementCommands {
    PlotWindow window;
    std::function<FitCurve()> curveOf;
    std::function<void(const std::vector<std::string>& texts)> writeFields;
    std::function<void()> pass;
};
void LoadPoints(const MeasurementCommands& commands);
void FitPoints(const MeasurementCommands& commands, const std::vector<bool>& free);
void ClearPoints(const MeasurementCommands& commands);

// Enforces the minimum size, clears the area right of the controls, reads and
// checks the inputs (a message box and reset range edits for a bad range),
// computes the pattern and draws the strip, the axes and the curve. Unusable
// input is reported instead of the chart, before the range is checked.
void RunPlotPass(const PlotWindow& window);

} // namespace diffraction
