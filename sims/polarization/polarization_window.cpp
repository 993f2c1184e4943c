/*
 * Builds the window's controls, turns the typed detector angle into a curve and draws it with kept
 * curves and measured points. OnCalculate is the full pass: it reads the field, computes, stores
 * the result in curve_, typedAngle_, detectorAngle_ and drawn_, then draws. Redraw paints again
 * from that stored state without reading the field, which is enough when only kept curves or
 * measurements are cleared or added. Describe and Readings hand the same state to the export and
 * the readout, and leave out the curve's data while drawn_ is false.
 */
#include "sims/polarization/polarization_window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "charts/axes.h"
#include "charts/legend.h"
#include "platform/convert.h"
#include "platform/translation.h"
#include "sims/common/kept_curves.h"
#include "sims/common/window_rules.h"
#include "sims/polarization/polarization_fit.h"
#include "sims/polarization/polarization_layout.h"
#include "sims/polarization/polarization_readout.h"

namespace {

const kit::Font kLabelFont{"Times New Roman", 13, false, kit::kAqua};

// The same angle twice: typed goes into legends, file names and column headings, halfTurn into the
// computation. For 400 they are 400 and 40; for −30 both are −30, since the reduction keeps the
// sign.
struct DetectorAngle {
    Extended typed = 0;
    float halfTurn = 0.0f;
};

// Reduced modulo 180° on the wide value the text reads as: single precision
// would round 1e9 + 30 to 1e9 first, and the curve of 1e9 is not that of 30.
DetectorAngle ReadDetectorAngle(const InputField& field)
{
    ReadInput(field); // its messages for text that is no number or beyond single precision
    const Extended typed = kit::ParseFloat(field.edit->Text());
    const std::optional<float> halfTurn = polarization::HalfTurnAngle(typed);
    // HalfTurnAngle gives none once the number is too large to hold its whole degrees exactly, so
    // the user gets a message where the curve would be that of some neighbouring angle.
    if (!halfTurn)
        RaiseInputFault(field, InputFault::TooLarge);
    return {typed, *halfTurn};
}

// As RoundTripText gives it, in the locale's decimal mark.
std::string TypedNumber(Extended value)
{
    std::string number = RoundTripText(value, true);
    // Only text for people gets the local mark. File names and column headings call RoundTripText
    // directly and keep the point.
    std::replace(number.begin(), number.end(), '.', kit::DecimalSeparator());
    return number;
}

} // namespace

PolarizationWindow::PolarizationWindow(MenuReturn returnToMenu) : returnToMenu_(std::move(returnToMenu))
{
    SetCaption(kit::Tr("PolarizationWindow", "Πόλωση"));
    SetColor(kit::kMaroon);
    SetFont(kit::Font{"Times New Roman", 13, true, kit::kWindowText});
    SetDesignedBounds(266, 253, 698, 432);

    const kit::Font buttonFont{"MS Sans Serif", 12, false, kit::kWindowText};
    calculateButton = Make<kit::Button>();
    calculateButton->SetBounds(32, 112, 107, 57);
    calculateButton->SetCaption(kit::Tr("PolarizationWindow", "ΥΠΟΛΟΓΙΣΜΟΣ"));
    calculateButton->SetFont(buttonFont);
    calculateButton->SetCursor(kit::Cursor::PointingHand);
    calculateButton->SetTabOrder(0);
    calculateButton->OnClick = std::bind_front(&PolarizationWindow::OnCalculate, this);

    exitButton = Make<kit::Button>();
    exitButton->SetBounds(32, 200, 107, 57);
    exitButton->SetCaption(kit::Tr("Window", "ΕΞΟΔΟΣ"));
    exitButton->SetFont(buttonFont);
    exitButton->SetCursor(kit::Cursor::PointingHand);
    exitButton->SetTabOrder(1);
    exitButton->OnClick = std::bind_front(&PolarizationWindow::OnExit, this);

    // The only control whose hint is shown.
    detectorAngleEdit = Make<kit::Edit>();
    detectorAngleEdit->SetBounds(32, 56, 113, 24);
    detectorAngleEdit->SetFont(kit::Font{"MS Sans Serif", 15, false, kit::kWindowText});
    // Field and spinner both start at 0, so the first paint has a valid angle and draws sin⁴Θ.
    detectorAngleEdit->SetText("0");
    detectorAngleEdit->SetHint(kit::Tr("PolarizationWindow", "Γωνία Ανιχνευτή"));
    detectorAngleEdit->SetTabOrder(2);

    detectorAngleLabel = Make<kit::Label>();
    detectorAngleLabel->SetBounds(32, 32, 117, 15);
    detectorAngleLabel->SetFont(kLabelFont);
    detectorAngleLabel->SetCaption(kit::Tr("PolarizationWindow", "ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ"));
    detectorAngleEdit->SetLabel(detectorAngleLabel);
    SetDefaultButton(calculateButton);
    SetCancelButton(exitButton);

    detectorAngleSpinner = Make<kit::Spinner>();
    // The spinner touches the field's right edge, 32 + 113 = 145, and shares its top and height;
    // move or resize the two together.
    detectorAngleSpinner->SetBounds(145, 56, 12, 24);
    detectorAngleSpinner->SetRange(0, 180);
    detectorAngleSpinner->SetIncrement(1);
    detectorAngleSpinner->SetWrap(false);
    detectorAngleSpinner->SetPosition(0);
    detectorAngleSpinner->SetAssociate(detectorAngleEdit);
    detectorAngleSpinner->SetCursor(kit::Cursor::PointingHand);
    detectorAngleSpinner->SetTabOrder(3);

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());

    // These callbacks hold the window's own pointer and read its state when called, so an export
    // describes the curve stored at that moment.
    chartExport = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { Redraw(); },
        .surfaceToo = false,
    });

    OnClose = std::bind_front(&PolarizationWindow::OnClosing, this);
    // Painting and resizing run the full pass, so each takes the field as it reads then and lays
    // the plot out for the current size.
    OnPaint = std::bind_front(&PolarizationWindow::OnCalculate, this);
    OnResize = std::bind_front(&PolarizationWindow::OnCalculate, this);
    // Comes after the four controls have been given their places 0 to 3.
    ApplyTabOrder();
    readout = Make<ChartReadout>(ReadoutSource{
        .title = kit::Tr("PolarizationWindow", "Διάγραμμα της έντασης I(Θ) / Imax ως προς τη γωνία Θ"),
        .readings = [this] { return Readings(); },
        .description =
            [this] {
                // A standing input message goes first: a failed reading also leaves drawn_ false,
                // and the plain "no curve" sentence below would hide the reason.
                if (!inputReport_.Standing().empty())
                    return inputReport_.Standing();
                if (!drawn_)
                    return kit::Tr("PolarizationWindow", "Δεν έχει σχεδιαστεί καμπύλη.");
                std::vector<std::string> legends;
                for (const KeptCurve& kept : kept_)
                    legends.push_back(kept.legend);
                // detectorAngle_ may be negative here; ExtremaOf brings it into [0, 180) before
                // placing the extrema.
                return polarization::DescribeChart(detectorAngle_) + KeptCurvesSentences(legends) +
                       MeasurementsSentences(measured_.points);
            },
    });
    AddKeptCurveCommands(chartExport, std::bind_front(&PolarizationWindow::OnKeepCurve, this),
                         std::bind_front(&PolarizationWindow::OnClearKeptCurves, this));
    // The fit command is a lambda because OnFitMeasurements is overloaded and its bare address
    // would be ambiguous to bind_front.
    AddMeasurementCommands(chartExport, std::bind_front(&PolarizationWindow::OnLoadMeasurements, this),
                           [this] { OnFitMeasurements(); },
                           std::bind_front(&PolarizationWindow::OnClearMeasurements, this));
    // Connected last, so nothing done to the spinner while building can start a pass before the
    // readout exists.
    detectorAngleSpinner->OnStep = std::bind_front(&PolarizationWindow::OnSpinnerStep, this);
}

// Builds the curve a fit starts from out of the field's present text, not the drawn angle. The
// result may be empty, and both callers then stop without touching the measurements.
std::optional<FitCurve> PolarizationWindow::FitCurveOfField(bool detectorFree)
{
    return CurveOfFields([this, detectorFree] {
        const DetectorAngle angle = ReadDetectorAngle({detectorAngleEdit, kit::Tr("InputReport", "Η γωνία ανιχνευτή"), true});
        // At 0° the detector's zero falls on the analyser's and the fit could not
        // move them apart: one it may move starts a degree away.
        const bool together = std::abs(std::remainder(static_cast<double>(angle.halfTurn), 180.0)) < 0.5;
        // The remainder measures the distance to the nearest multiple of 180°, so both ends count
        // as together: 0.3 starts at 1.3 and 179.8 at 180.8. A detector held fixed keeps the
        // user's value, even 0.
        const double start = detectorFree && together ? angle.halfTurn + 1.0 : angle.halfTurn;
        // One start and one name, matching the single parameter that AnalyserShape reports.
        return FitCurve{.shape = std::make_shared<polarization::AnalyserShape>(),
                        .start = {start},
                        .names = {kit::Tr("PolarizationWindow", "θd")},
                        .anglesOnly = true,
                        .centreFromData = false};
    });
}

void PolarizationWindow::OnLoadMeasurements()
{
    // Asks for the detector as free, so a field at 0° gets the shifted start here too.
    const std::optional<FitCurve> curve = FitCurveOfField(true);
    if (curve)
        LoadMeasurementsThen(measured_, *curve, [this] { OnCalculate(); });
}

void PolarizationWindow::OnFitMeasurements() { OnFitMeasurements({true}); }

// The first flag is the detector's; an empty vector counts as free. The same test decides the
// starting angle and whether the field is rewritten, so the two must stay alike.
void PolarizationWindow::OnFitMeasurements(const std::vector<bool>& free)
{
    const std::optional<FitCurve> curve = FitCurveOfField(free.empty() || free.front());
    if (!curve)
        return;
    const auto values = FitMeasurements(measured_, *curve, free);
    if (!values)
        return;
    // The uncertainty is read from the stored fit, so this must follow the check that the fit gave
    // values. A detector held fixed leaves the text as typed.
    if (free.empty() || free.front())
        detectorAngleEdit->SetText(FittedValueText(values->front(), measured_.points.fit->uncertainties.front()));
    // Reads the field back, so the curve drawn is that of the fitted angle as written there, with
    // whatever digits the text keeps.
    OnCalculate();
}

void PolarizationWindow::OnClearMeasurements()
{
    if (!measured_.points.Loaded())
        return;
    // Replaces the points together with their fit, so no old uncertainty outlives them.
    measured_.points = {};
    RedrawWithReadout();
}

void PolarizationWindow::OnSpinnerStep()
{
    // Half-typed text waits for Return, quietly.
    try {
        // A trial whose curve is thrown away. OnCalculate clears the drawing and drops drawn_
        // before it reads the field, so calling it at once would replace a good picture with a
        // message.
        polarization::ComputeCurve(ReadDetectorAngle({detectorAngleEdit, {}}).halfTurn);
    } catch (const kit::Error&) {
        return;
    }
    OnCalculate();
}

void PolarizationWindow::OnKeepCurve()
{
    // Without a drawn curve, curve_ and typedAngle_ may belong to an earlier pass.
    if (!drawn_)
        return;
    // Legend and stem use the typed angle, so 40 and 400 stay apart by name although their curves
    // are the same. The stem later heads the curve's export column.
    KeptCurve kept{LegendOf(typedAngle_), "detector" + RoundTripText(typedAngle_, true), curve_};
    kept.typedAngle = typedAngle_;
    KeepNewest(kept_, std::move(kept));
    RedrawWithReadout();
}

void PolarizationWindow::OnClearKeptCurves()
{
    if (kept_.empty())
        return;
    kept_.clear();
    RedrawWithReadout();
}

void PolarizationWindow::RedrawWithReadout()
{
    // Opened before drawing and held until Redraw returns, so the readout's pass spans the whole
    // change.
    const ReadoutPassScope readoutPass(readout);
    Redraw();
}

std::string PolarizationWindow::LegendOf(Extended typedAngle) const
{
    return kit::Fill(kit::Tr("PolarizationWindow", "γωνία ανιχνευτή %1°"), {TypedNumber(typedAngle)});
}

FigureInput PolarizationWindow::DetectorInput(Extended typedAngle)
{
    // The number keeps its decimal point here, unlike in LegendOf.
    return {"detector", RoundTripText(typedAngle, true), kit::Tr("PolarizationWindow", "γωνία ανιχνευτή"), "°"};
}

void PolarizationWindow::OnExit() { Close(); }

void PolarizationWindow::OnCalculate()
{
    const ReadoutPassScope readoutPass(readout);
    // The minimum size is enforced before the client area is measured, since the plot's edges are
    // offsets from its width and height.
    EnforceMinimumSize(this, kPlottingWindowMinimum);
    const polarization::Geometry g =
        polarization::ComputeGeometry({.clientWidth = ClientWidth(), .clientHeight = ClientHeight(),
                                       .exitButtonLeft = exitButton->Left(), .exitButtonWidth = exitButton->Width()});
    // Stored before clearing, because ClearDrawingArea takes its left edge from geometry_.
    geometry_ = g;
    // Dropped before anything can fail: if the reading or the computation stops this pass, Redraw,
    // Describe and OnKeepCurve must not take the previous curve for the current one.
    drawn_ = false;

    ClearDrawingArea();
    kit::Canvas* canvas = Canvas();

    DetectorAngle detectorAngle;
    try {
        detectorAngle = ReadDetectorAngle({detectorAngleEdit, kit::Tr("InputReport", "Η γωνία ανιχνευτή"), true});
    } catch (const InputError& e) {
        // The area is already cleared, so the message stands alone where the frame would be. Only
        // InputError ends here; other errors leave the method.
        inputReport_.Report(canvas, {g.frame.left, g.plotTop, g.frame.right, kLabelFont, kit::kMaroon}, e);
        return;
    }
    // Once the field reads well the old message must go, or the readout's description would go on
    // giving it in place of the chart.
    inputReport_.Clear();
    // Raises before anything is drawn if the samples are unusable.
    const polarization::Curve curve = polarization::ComputeCurve(detectorAngle.halfTurn);

    // The state changes only after ComputeCurve has returned, so the curve and its two angles
    // belong together whenever drawn_ is true.
    curve_ = curve;
    typedAngle_ = detectorAngle.typed;
    detectorAngle_ = detectorAngle.halfTurn;
    drawn_ = true;
    DrawCurve();
}

void PolarizationWindow::ClearDrawingArea()
{
    kit::Canvas* canvas = Canvas();
    canvas->brush.color = kit::kMaroon;
    canvas->pen.color = kit::kMaroon;
    // Pen and brush share the background colour, so the rectangle leaves no outline. The window's
    // full width and height carry it past the client area's far edges.
    canvas->Rectangle(geometry_.clearLeft, 0, Width(), Height());
    // DrawCurve relies on this: it sets only the pen before drawing the frame, whose white filling
    // comes from the brush left here.
    canvas->brush.color = kit::kWhite;
}

void PolarizationWindow::Redraw()
{
    // With no curve the screen keeps what the last pass left, such as an input message.
    if (!drawn_)
        return;
    ClearDrawingArea();
    DrawCurve();
}

// Expects geometry_, curve_ and typedAngle_ from a completed pass and a freshly cleared area. The
// frame goes first because its filling would cover axes and curves.
void PolarizationWindow::DrawCurve()
{
    kit::Canvas* canvas = Canvas();
    const polarization::Geometry& g = geometry_;
    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.frame.left, g.frame.top, g.frame.right, g.frame.bottom);
    const RectLTRB plot{.left = g.plotLeft, .top = g.plotTop, .right = g.plotRight, .bottom = g.plotBottom};
    DrawXAxis(canvas, plot,
              {.vmin = polarization::kAngleMin, .vmax = polarization::kAngleMax,
               .title = kit::Tr("PolarizationWindow", "Θ (σε μοίρες)"), .style = TickLabelStyle::General});
    DrawYAxis(canvas, plot,
              {.vmin = 0.0f, .vmax = 1.0f, .title = kit::Tr("PolarizationWindow", "I(Θ) / Imax"), .titleOffset = 70});

    // The curves run over the plot's device pixels, so they are as smooth as the screen allows.
    polarization::Geometry device = g;
    // Only the four plot edges are converted, as MapCurveToPixels reads nothing else; the frame,
    // axes and legend stay in the window's own units.
    device.plotLeft = canvas->ToDevice(g.plotLeft);
    device.plotRight = canvas->ToDevice(g.plotRight);
    device.plotBottom = canvas->ToDevice(g.plotBottom);
    device.plotTop = canvas->ToDevice(g.plotTop);
    auto drawCurve = [canvas, &device](const polarization::Curve& curve) {
        const std::vector<polarization::PixelPoint> points = polarization::MapCurveToPixels(curve, device);
        // The mapping returns 100 points, so front() is valid. The first lies left of the axis, at
        // −1°.
        canvas->DeviceMoveTo(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i)
            canvas->DeviceLineTo(points[i].x, points[i].y);
    };
    // The legend in the frame's margin above the axes, clear of every curve and of the top tick's label.
    const LegendBand band{g.plotLeft - 40, g.frame.top + 4, g.frame.right - 10, g.plotTop - 8};
    // Kept curves and the current one pass through the same drawCurve, so they share one scale and
    // can be compared by eye.
    DrawOverKeptCurves(
        canvas, LegendOf(typedAngle_), kept_, [&drawCurve](const KeptCurve& kept) { drawCurve(kept.curve); },
        [this, &drawCurve] { drawCurve(curve_); }, band);
    // Drawn before the legend's foot, which needs the returned count of points outside the axis.
    const int outside =
        DrawMeasuredPoints(canvas, measured_.points, plot, polarization::kAngleMin, polarization::kAngleMax);
    DrawLegendFoot(canvas, band, MeasurementsLine(measured_.points, outside));
}

// The drawing's place is filled in always, the file name, inputs and columns only for a drawn
// curve.
ChartDescription PolarizationWindow::Describe() const
{
    ChartDescription description;
    description.drawingLeft = geometry_.clearLeft;
    const RectLTRB& frame = geometry_.frame;
    description.picture = RectangleArea(frame.left, frame.top, frame.right, frame.bottom);
    if (drawn_) {
        description.fileStem = "polarization_detector" + RoundTripText(typedAngle_, true);
        description.inputs = {DetectorInput(typedAngle_)};
        for (const KeptCurve& kept : kept_)
            description.kept.push_back({DetectorInput(kept.typedAngle)});
        if (measured_.points.Loaded()) {
            description.measuredFile = measured_.points.fileName.toStdString();
            description.measuredPoints = measured_.points.table.positions.size();
        }
        // The rows the axis shows: the first sample lies left of it, outside the plot.
        SampleColumn angles{"theta_deg", {}, false};
        SampleColumn intensities{"intensity", {}, false};
        // A kept curve's column is headed with its inputs.
        std::vector<SampleColumn> keptColumns;
        for (const KeptCurve& kept : kept_)
            keptColumns.push_back({"intensity_" + kept.inputsStem, {}, false});
        for (std::size_t i = 0; i < curve_.angles.size(); ++i) {
            // Drops the sample at −1°, leaving 99 rows from 0.8° to 177.2°. Kept curves have the
            // same sample angles, so one index and one test serve every column.
            if (curve_.angles[i] < polarization::kAngleMin || curve_.angles[i] > polarization::kAngleMax)
                continue;
            angles.values.push_back(curve_.angles[i]);
            intensities.values.push_back(curve_.intensities[i]);
            for (std::size_t k = 0; k < kept_.size(); ++k)
                keptColumns[k].values.push_back(kept_[k].curve.intensities[i]);
        }
        // The order of columns is angle, current intensity, kept curves from kept_ in turn, then
        // the measured ones.
        description.columns = {std::move(angles), std::move(intensities)};
        for (SampleColumn& column : keptColumns)
            description.columns.push_back(std::move(column));
        AppendMeasuredColumns(measured_.points, description.columns);
    }
    return description;
}

ChartReadings PolarizationWindow::Readings() const
{
    const polarization::Geometry& g = geometry_;
    ReadoutAxis angle{.name = kit::Tr("PolarizationWindow", "Θ"), .unit = "°", .scale = 1.0, .positions = {},
                      .min = polarization::kAngleMin, .max = polarization::kAngleMax};
    // Axis 0 is the angle axis pushed below, the only one; kept curves use it too because their
    // samples stand at the same angles.
    ReadoutCurve intensity{.name = kit::Tr("PolarizationWindow", "I/Imax"), .values = {}, .axis = 0,
                           .box = {.left = g.plotLeft, .top = g.plotTop, .right = g.plotRight, .bottom = g.plotBottom}, .min = 0.0, .max = 1.0};
    if (drawn_) {
        angle.positions.assign(curve_.angles.begin(), curve_.angles.end());
        intensity.values.assign(curve_.intensities.begin(), curve_.intensities.end());
    }
    ChartReadings readings;
    readings.axes.push_back(std::move(angle));
    // Copied, not moved: the loop below uses intensity as the pattern for each kept curve,
    // changing only name and values.
    readings.curves.push_back(intensity);
    if (drawn_)
        for (const KeptCurve& kept : kept_) {
            ReadoutCurve curve = intensity;
            curve.name = kit::Fill(kit::Tr("PolarizationWindow", "I/Imax (%1)"), {kept.legend});
            curve.values.assign(kept.curve.intensities.begin(), kept.curve.intensities.end());
            readings.curves.push_back(std::move(curve));
        }
    if (drawn_)
        readings.points = MeasuredReadout(measured_.points, polarization::kAngleMin, polarization::kAngleMax);
    return readings;
}

void PolarizationWindow::OnClosing(kit::CloseAction&)
{
    // Kept curves and measurements last for one run of the window: it keeps no data.
    kept_.clear();
    measured_ = {};
    // Called last, once the window has let go of its data, and only if a callback was given.
    if (returnToMenu_)
        returnToMenu_();
}
