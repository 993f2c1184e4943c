/*
 * Runs the slit windows' plotting: it reads the input fields, computes the pattern, paints the
 * chart and strip, and records the result in a DrawnPlot. RunPlotPass is the full path from fields
 * to canvas; RedrawPlot repaints from the record alone, which is enough when only the kept curves
 * change. The record's drawn flag is cleared at the start of a pass and set at its end, and
 * keeping, redrawing and describing the plot depend on it. The measurement commands change the
 * record or the fields first and then call the pass, which picks the changes up.
 */
#include "sims/diffraction/diffraction_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "charts/axes.h"
#include "charts/legend.h"
#include "platform/canvas.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/translation.h"
#include "sims/common/kept_curves.h"
#include "sims/common/window_rules.h"

namespace diffraction {

namespace {

constexpr int kLabelHeight = 19;
constexpr int kEditWidth = 121;
constexpr int kEditHeight = 21;
constexpr int kSpinnerWidth = 12;
constexpr int kButtonWidth = 177;
constexpr int kButtonHeight = 49;
const kit::Font kLabelFont{"Times New Roman", 16, false, kit::kYellow};

// None yields an empty string; RunPlotPass shows a box only for the other two values.
std::string MessageText(RangeMessage message)
{
    switch (message) {
    case RangeMessage::OutOfOrder:
        return kit::Tr("DiffractionWindow", "Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!");
    case RangeMessage::OutOfBounds:
        return kit::Tr("DiffractionWindow", "Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!");
    case RangeMessage::None:
        break;
    }
    return {};
}

// Uses whatever brush and pen the canvas holds, so the caller sets the colours first.
void FillRect(kit::Canvas* canvas, const RectLTRB& rect)
{
    canvas->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

// The clearing reaches the outer size; what lies beyond the client is clipped.
void ClearDrawingArea(kit::Form* form, const Geometry& g)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->brush.color = kit::kNavy;
    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.clearLeft, 0, form->Width(), form->Height());
    // The white brush left here is what fills the first panel in DrawPattern, which sets only the
    // pen; both of its callers clear the area beforehand.
    canvas->brush.color = kit::kWhite;
    canvas->pen.color = kit::kBlack;
}

// A pattern's curve over the chart's device pixels, so it is as smooth as the screen allows.
void DrawCurve(kit::Canvas* canvas, const Geometry& g, const Pattern& pattern)
{
    // Only the four chart edges are converted, as MapCurveToPixels reads no others; the remaining
    // fields of this copy stay in canvas units.
    Geometry device = g;
    device.chartLeft = canvas->ToDevice(g.chartLeft);
    device.chartRight = canvas->ToDevice(g.chartRight);
    device.chartBottom = canvas->ToDevice(g.chartBottom);
    device.chartTop = canvas->ToDevice(g.chartTop);
    const std::vector<PixelPoint> curve = MapCurveToPixels(pattern, device);
    // front() needs at least one sample; a pattern from ComputePatternByRuns has kSampleCount of
    // them.
    canvas->DeviceMoveTo(curve.front().x, curve.front().y);
    for (std::size_t i = 1; i < curve.size(); ++i)
        canvas->DeviceLineTo(curve[i].x, curve[i].y);
}

// The strip, the axes and the curve of a computed pattern; the kept curves
// under it, and a legend above the axes when there are any.
void DrawPattern(kit::Canvas* canvas, const Geometry& g, const Pattern& pattern, const std::string& angleAxisTitle,
                 const std::vector<KeptCurve>& kept, const std::string& legend, const MeasuredPoints& measured)
{
    // Each panel is filled before its contents, since the fill would cover anything already
    // painted there.
    canvas->pen.color = kit::kNavy;
    FillRect(canvas, g.stripPanel);
    DrawIntensityStrip(canvas, {.left = g.chartLeft, .top = g.stripTop, .right = g.chartRight, .bottom = g.stripBottom},
                       {.positions = pattern.angles,
                        .intensities = pattern.intensities,
                        .vmin = pattern.range.min,
                        .vmax = pattern.range.max});

    canvas->pen.color = kit::kNavy;
    FillRect(canvas, g.chartPanel);
    const RectLTRB chart{.left = g.chartLeft, .top = g.chartTop, .right = g.chartRight, .bottom = g.chartBottom};
    DrawXAxis(canvas, chart,
              {.vmin = pattern.range.min, .vmax = pattern.range.max, .title = angleAxisTitle,
               .style = TickLabelStyle::Fixed});
    DrawYAxis(canvas, chart,
              {.vmin = 0.0f, .vmax = 1.0f, .title = kit::Tr("DiffractionWindow", "I(θ)"), .titleOffset = 60});

    // The legend in the panel's margin above the axes, clear of every curve and of the top tick's label.
    const LegendBand band{g.chartLeft - 40, g.chartPanel.top + 4, g.chartPanel.right - 10, g.chartTop - 8};
    DrawOverKeptCurves(
        canvas, legend, kept, [canvas, &g](const KeptCurve& curve) { DrawCurve(canvas, g, curve.pattern); },
        [canvas, &g, &pattern] { DrawCurve(canvas, g, pattern); }, band);
    // Measured points go on after the curves, so they lie on top. The returned count feeds the
    // line at the legend's foot, which is why that is drawn last.
    const int outside = DrawMeasuredPoints(canvas, measured, chart, pattern.range.min, pattern.range.max);
    DrawLegendFoot(canvas, band, MeasurementsLine(measured, outside));
}

// A range a little wider than the points' span, at a round step, within ±90°.
AngleRange RangeAround(double low, double high)
{
    // low is limited first so that it can serve as the lower bound for high; std::clamp needs its
    // bounds in order.
    low = std::clamp(low, -90.0, 90.0);
    high = std::clamp(high, low, 90.0);
    // A single point has no span, and log10 of 0 would spoil the step. The floor of 0.001 gives a
    // step of 0.0001, still coarse enough to keep the two bounds apart in single precision near
    // 90.
    const double span = std::max(high - low, 1e-3);
    // The power of ten at or below a quarter of the span. Points from -17.5 to 17.5 span 35, so
    // the step is 1; the 5% margin gives -19.25 and 19.25, rounded outward to -20 and 20.
    const double step = std::pow(10.0, std::floor(std::log10(span / 4)));
    // Stopping one step short of 90 leaves room for max to lie at least a step above min, so the
    // range passes CheckAngleRange.
    const double min = std::clamp(std::floor((low - span * 0.05) / step) * step, -90.0, 90.0 - step);
    const double max = std::clamp(std::ceil((high + span * 0.05) / step) * step, min + step, 90.0);
    return {static_cast<float>(min), static_cast<float>(max)};
}

} // namespace

void PlaceLabel(kit::Label* label, int left, int top, int width, const std::string& caption)
{
    label->SetBounds(left, top, width, kLabelHeight);
    label->SetFont(kLabelFont);
    label->SetCaption(caption);
}

void PlaceEdit(kit::Edit* edit, int left, int top, const std::string& text, const std::string& hint, int tabOrder)
{
    edit->SetBounds(left, top, kEditWidth, kEditHeight);
    edit->SetText(text);
    edit->SetHint(hint);
    edit->SetTabOrder(tabOrder);
}

void PlaceSpinner(kit::Spinner* spinner, int left, int top, kit::Edit* associate, int min, int max, int position,
                  int tabOrder)
{
    // Takes the edit's height so that the two line up when placed at the same top.
    spinner->SetBounds(left, top, kSpinnerWidth, kEditHeight);
    spinner->SetRange(min, max);
    spinner->SetWrap(false);
    spinner->SetPosition(position);
    spinner->SetAssociate(associate);
    spinner->SetCursor(kit::Cursor::PointingHand);
    spinner->SetTabOrder(tabOrder);
}

void PlaceButton(kit::Button* button, int left, int top, const std::string& caption, int tabOrder)
{
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    button->SetCaption(caption);
    button->SetCursor(kit::Cursor::PointingHand);
    button->SetTabOrder(tabOrder);
}

float ReadSingle(const kit::Edit* edit)
{
    return static_cast<float>(kit::ParseFloat(edit->Text()));
}

// Calls PhaseFactor only for its exceptions and drops the result. Any kit::MathError is blamed on
// the length field as too large, so the wavelength has to be checked on its own beforehand. For
// example, a length of 1e38 over a wavelength of 0.5, times pi, is about 6.3e38, beyond single
// precision.
void RequireComputable(const InputField& lengthField, float length, float wavelength)
{
    try {
        PhaseFactor(length, wavelength);
    } catch (const kit::MathError&) {
        RaiseInputFault(lengthField, InputFault::TooLarge);
    }
}

// There are three ways out: an input error paints a message and returns, a range error shows a box
// and goes on with the corrected range, and an exception from patternOf leaves the function. In
// the first and last cases the record stays marked as not drawn.
void RunPlotPass(const PlotWindow& window)
{
    kit::Form* form = window.form;
    // Comes before the geometry, which is computed from the sizes the form has after this call.
    EnforceMinimumSize(form, kPlottingWindowMinimum);

    const Geometry g = ComputeGeometry({.clientWidth = form->ClientWidth(), .clientHeight = form->ClientHeight(),
                                        .exitButtonLeft = window.exitButton->Left(),
                                        .exitButtonWidth = window.exitButton->Width(),
                                        .statusBarHeight = window.statusBar->Height()});
    // The new geometry is stored even if the pass fails later, so readings and descriptions match
    // the current layout. The old pattern stays in the record but counts as not drawn.
    if (window.drawn) {
        window.drawn->geometry = g;
        window.drawn->drawn = false;
    }

    ClearDrawingArea(form, g);
    kit::Canvas* canvas = form->Canvas();

    // Stands in when the window has no report of its own, so an input error is still painted on
    // the canvas.
    InputReport unshared;
    InputReport& report = window.report ? *window.report : unshared;
    SlitInputs slits;
    AngleRange requested;
    try {
        // Fields are read in this order and the first InputError ends the reading, so one fault is
        // reported at a time.
        slits = window.readSlits();
        requested.min = ReadInput({window.minAngleEdit, kit::Tr("InputReport", "Το Θ min")});
        requested.max = ReadInput({window.maxAngleEdit, kit::Tr("InputReport", "Το Θ max")});
    } catch (const InputError& e) {
        report.Report(canvas, {g.chartPanel.left, g.chartTop, g.chartPanel.right, kLabelFont, kit::kNavy}, e);
        return;
    }
    // Reached only once the slit inputs and both angles have been read, so an earlier message is
    // not dropped while an input is still wrong.
    report.Clear();

    const RangeCheck check = CheckAngleRange(requested);
    if (check.message != RangeMessage::None) {
        kit::ShowMessage(MessageText(check.message));
        // The fields are rewritten to the range about to be plotted. With 10 and 5 typed they
        // become -60 and 60; with -100 and 50 they become -90 and 90.
        window.minAngleEdit->SetText(kit::FormatFloat(check.range.min));
        window.maxAngleEdit->SetText(kit::FormatFloat(check.range.max));
        // Both messages begin with Θ min: the keyboard goes back there.
        kit::AfterMessage([edit = window.minAngleEdit] { edit->FocusAndSelectAll(); });
    }

    // Raises for unusable inputs before anything is drawn from them.
    const Pattern pattern = slits.patternOf(check.range);
    // An empty list that outlives the call, so kept can point at something when the window has no
    // record.
    static const std::vector<KeptCurve> none;
    const std::vector<KeptCurve>* kept = &none;
    if (window.drawn) {
        // A kept curve follows a new range, on its own inputs; one that cannot
        // be computed over it is dropped rather than stopping every pass.
        std::erase_if(window.drawn->kept, [&check](KeptCurve& curve) {
            // Returning false keeps the curve. Unchanged bounds need no new samples, and exact
            // comparison is enough since the stored bounds came from the range handed to
            // patternOf.
            if (curve.pattern.range.min == check.range.min && curve.pattern.range.max == check.range.max &&
                !curve.pattern.angles.empty())
                return false;
            try {
                curve.pattern = curve.patternOf(check.range);
                return false;
            } catch (const kit::MathError&) {
                return true;
            }
        });
        kept = &window.drawn->kept;
    }
    static const MeasuredPoints noPoints;
    DrawPattern(canvas, g, pattern, window.angleAxisTitle, *kept, slits.legend,
                window.drawn ? window.drawn->measured.points : noPoints);
    // The record is filled after drawing because slits is emptied by the moves, and DrawPattern
    // still needed its legend. drawn is set last, once the other fields belong to this pass.
    if (window.drawn) {
        window.drawn->pattern = pattern;
        window.drawn->fileStem = std::move(slits.fileStem);
        window.drawn->angleAxisTitle = window.angleAxisTitle;
        window.drawn->setup = slits.setup;
        window.drawn->patternOf = std::move(slits.patternOf);
        window.drawn->inputsStem = std::move(slits.inputsStem);
        window.drawn->legend = std::move(slits.legend);
        window.drawn->inputs = std::move(slits.inputs);
        window.drawn->drawn = true;
    }
}

// Tells whether a pass would accept the inputs, without drawing or showing a message. A range that
// CheckAngleRange would correct counts as not ready, although RunPlotPass would go on to plot the
// corrected one.
bool InputsReady(const PlotWindow& window)
{
    try {
        window.readSlits();
        // The field names are left empty because the error is swallowed below and its text is not
        // shown.
        const AngleRange range{ReadInput({window.minAngleEdit, {}}), ReadInput({window.maxAngleEdit, {}})};
        return CheckAngleRange(range).message == RangeMessage::None;
    } catch (const kit::Error&) {
        return false;
    }
}

void KeepCurve(kit::Form* form, DrawnPlot& plot, ChartReadout* readout)
{
    if (!KeepDrawnCurve(plot))
        return;
    // The scope object lives until the function returns, so the repaint takes place inside it.
    const ReadoutPassScope readoutPass(readout);
    RedrawPlot(form, plot);
}

void ClearKeptCurves(kit::Form* form, DrawnPlot& plot, ChartReadout* readout)
{
    // With nothing kept the chart would come out the same, so the repaint is skipped.
    if (plot.kept.empty())
        return;
    plot.kept.clear();
    const ReadoutPassScope readoutPass(readout);
    RedrawPlot(form, plot);
}

bool KeepDrawnCurve(DrawnPlot& plot)
{
    if (!plot.drawn)
        return false;
    // Copies each part, because the plot remains the current one and goes on using them. patternOf
    // goes along so that a later pass can recompute the curve over another range on its own
    // inputs.
    KeepNewest(plot.kept, KeptCurve{plot.legend, plot.inputsStem, plot.patternOf, plot.inputs, plot.pattern});
    return true;
}

// Uses the geometry and samples of the last completed pass and reads no input field, so text typed
// since then has no effect.
void RedrawPlot(kit::Form* form, const DrawnPlot& plot)
{
    if (!plot.drawn)
        return;
    ClearDrawingArea(form, plot.geometry);
    DrawPattern(form->Canvas(), plot.geometry, plot.pattern, plot.angleAxisTitle, plot.kept, plot.legend,
                plot.measured.points);
}

ChartDescription DescribePlot(const DrawnPlot& plot)
{
    const Geometry& g = plot.geometry;
    ChartDescription description;
    description.drawingLeft = g.clearLeft;
    // One rectangle around both panels, so the strip of navy between them is part of the picture.
    description.picture =
        RectangleArea(g.chartPanel.left, g.chartPanel.top, g.chartPanel.right, g.chartPanel.bottom)
            .united(RectangleArea(g.stripPanel.left, g.stripPanel.top, g.stripPanel.right, g.stripPanel.bottom));
    // Without a drawn pattern the result carries only the drawing area and the picture rectangle.
    if (plot.drawn) {
        description.fileStem = plot.fileStem;
        description.columns = {
            {"theta_deg", {plot.pattern.angles.begin(), plot.pattern.angles.end()}, false},
            {"intensity", {plot.pattern.intensities.begin(), plot.pattern.intensities.end()}, false},
        };
        // A kept curve's column is headed with its inputs; its angles are the drawn ones.
        for (const KeptCurve& kept : plot.kept)
            description.columns.push_back(
                {"intensity_" + kept.inputsStem, {kept.pattern.intensities.begin(), kept.pattern.intensities.end()},
                 false});
        AppendMeasuredColumns(plot.measured.points, description.columns);
        description.inputs = plot.inputs;
        // The range comes from the plotted pattern, not from the fields, which may have been
        // edited since.
        description.inputs.push_back({"min", RoundTripText(plot.pattern.range.min, false), "Θ min", "°"});
        description.inputs.push_back({"max", RoundTripText(plot.pattern.range.max, false), "Θ max", "°"});
        for (const KeptCurve& kept : plot.kept)
            description.kept.push_back(kept.inputs);
        if (plot.measured.points.Loaded()) {
            description.measuredFile = plot.measured.points.fileName.toStdString();
            description.measuredPoints = plot.measured.points.table.positions.size();
        }
    }
    return description;
}

void LoadPoints(const MeasurementCommands& commands)
{
    // The window must have a record here: the pointer is dereferenced untested, and the callback
    // below keeps a reference to it, so the record must also outlive a delayed load.
    DrawnPlot& plot = *commands.window.drawn;
    std::optional<FitCurve> curve = CurveOfFields(commands.curveOf);
    if (!curve)
        return;
    // Edits and pass copied: in a browser page they run after this returns.
    LoadMeasurementsThen(plot.measured, *curve,
                         [&plot, minEdit = commands.window.minAngleEdit, maxEdit = commands.window.maxAngleEdit,
                          pass = commands.pass] {
        // RangeAround needs finite bounds. Without them the range fields stay as they are, and the
        // pass still runs to show the points.
        if (const auto span = AngleSpan(plot.measured.points); span && std::isfinite(span->first) &&
                                                              std::isfinite(span->second)) {
            const AngleRange range = RangeAround(span->first, span->second);
            // Written before the pass, which reads its range back from these fields.
            minEdit->SetText(kit::FormatFloat(range.min));
            maxEdit->SetText(kit::FormatFloat(range.max));
        }
        pass();
    });
}

void FitPoints(const MeasurementCommands& commands, const std::vector<bool>& free)
{
    DrawnPlot& plot = *commands.window.drawn;
    std::optional<FitCurve> curve = CurveOfFields(commands.curveOf);
    if (!curve)
        return;
    // An empty result leaves the fields and the chart untouched. When there is one, the fit is
    // expected to be stored in the record, as it is dereferenced next.
    const auto values = FitMeasurements(plot.measured, *curve, free);
    if (!values)
        return;
    const measurements::FitResult& fit = *plot.measured.points.fit;
    // A held input keeps its text as typed.
    std::vector<std::string> texts;
    // A value without a flag counts as free: flags {true, false} with three values give text, an
    // empty string, text. The empty string keeps the positions aligned with the fields.
    for (std::size_t k = 0; k < values->size(); ++k)
        texts.push_back(k < free.size() && !free[k] ? std::string() : FittedValueText((*values)[k], fit.uncertainties[k]));
    commands.writeFields(texts);
    commands.pass();
}

void ClearPoints(const MeasurementCommands& commands)
{
    DrawnPlot& plot = *commands.window.drawn;
    if (!plot.measured.points.Loaded())
        return;
    // Resets the points together with their fit and file name, then runs a full pass. The angle
    // fields are not restored, so a range set when the points were loaded stays.
    plot.measured.points = {};
    commands.pass();
}

} // namespace diffraction
