/*
 * Builds the single-slit window and connects its fields, buttons and spinners to the shared
 * diffraction code. A pass runs through OnCalculate, whether a click, a paint, a resize or a
 * spinner step asked for it; Plot() hands the shared code the controls and a callback that reads
 * the two slit inputs. Measurements() wraps the same bundle with what a fit of d needs. The plot
 * state in drawn_ is shared by the pass, the export, the readout, the kept curves and the
 * measurements, and closing the window empties the kept and measured parts of it.
 */
#include "sims/single_slit/single_slit_window.h"

#include <functional>
#include <memory>
#include <utility>

#include "platform/translation.h"
#include "sims/diffraction/diffraction_readout.h"
#include "sims/common/kept_curves.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/diffraction/slit_fit.h"
#include "sims/single_slit/single_slit_model.h"

using diffraction::PlaceButton;
using diffraction::PlaceEdit;
using diffraction::PlaceLabel;
using diffraction::PlaceSpinner;

SingleSlitWindow::SingleSlitWindow(MenuReturn returnToMenu) : returnToMenu_(std::move(returnToMenu))
{
    SetCaption(kit::Tr("SingleSlitWindow", "Περίθλαση από απλή σχισμή"));
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(267, 109, 698, 513);

    slitWidthEdit = Make<kit::Edit>();
    wavelengthEdit = Make<kit::Edit>();
    minAngleEdit = Make<kit::Edit>();
    maxAngleEdit = Make<kit::Edit>();
    // The last argument is the place in the tab order: edits take 0 to 3, the buttons 4 and 5, the
    // spinners 6 to 9. The starting texts are repeated as the spinners' starting positions below,
    // so change both together.
    PlaceEdit(slitWidthEdit, 88, 120, "6", kit::Tr("SingleSlitWindow", "Πλάτος της σχισμής"), 0);
    PlaceEdit(wavelengthEdit, 88, 48, "4", kit::Tr("SingleSlitWindow", "Μήκος κύματος της ακτινοβολίας"), 1);
    PlaceEdit(minAngleEdit, 88, 208, "-60", kit::Tr("SingleSlitWindow", "Ελάχιστη γωνία περίθλασης"), 2);
    PlaceEdit(maxAngleEdit, 88, 240, "60", kit::Tr("SingleSlitWindow", "Μέγιστη γωνία περίθλασης"), 3);

    slitWidthLabel = Make<kit::Label>();
    wavelengthLabel = Make<kit::Label>();
    minAngleLabel = Make<kit::Label>();
    maxAngleLabel = Make<kit::Label>();
    angleLabel = Make<kit::Label>();
    PlaceLabel(slitWidthLabel, 56, 120, 21, kit::Tr("SingleSlitWindow", "d ="));
    PlaceLabel(wavelengthLabel, 56, 48, 21, kit::Tr("SingleSlitWindow", "λ ="));
    PlaceLabel(minAngleLabel, 48, 208, 34, kit::Tr("SingleSlitWindow", "min ="));
    PlaceLabel(maxAngleLabel, 48, 240, 38, kit::Tr("SingleSlitWindow", "max ="));
    PlaceLabel(angleLabel, 16, 224, 8, kit::Tr("SingleSlitWindow", "θ"));
    slitWidthEdit->SetLabel(slitWidthLabel);
    wavelengthEdit->SetLabel(wavelengthLabel);
    // Said as the messages name them; the θ beside both is one label.
    minAngleEdit->SetLabel(minAngleLabel, kit::Tr("SingleSlitWindow", "Θ min"));
    maxAngleEdit->SetLabel(maxAngleLabel, kit::Tr("SingleSlitWindow", "Θ max"));

    calculateButton = Make<kit::Button>();
    PlaceButton(calculateButton, 40, 328, kit::Tr("Window", "Νέος Υπολογισμός"), 4);
    // OnClick takes no arguments, so bind_front with this alone is enough. The handlers bound in
    // this constructor hold the window's address, so the window must not be moved or copied
    // afterwards.
    calculateButton->OnClick = std::bind_front(&SingleSlitWindow::OnCalculate, this);

    wavelengthHeading = Make<kit::Label>();
    PlaceLabel(wavelengthHeading, 32, 16, 191, kit::Tr("SingleSlitWindow", "Μήκος κύματος ακτινοβολίας"));

    exitButton = Make<kit::Button>();
    PlaceButton(exitButton, 40, 392, kit::Tr("Window", "ΕΞΟΔΟΣ"), 5);
    exitButton->OnClick = std::bind_front(&SingleSlitWindow::OnExit, this);
    SetDefaultButton(calculateButton);
    SetCancelButton(exitButton);

    slitWidthSpinner = Make<kit::Spinner>();
    wavelengthSpinner = Make<kit::Spinner>();
    minAngleSpinner = Make<kit::Spinner>();
    maxAngleSpinner = Make<kit::Spinner>();
    // Each spinner gets its edit, a lowest and a highest value and its start, so the edits must
    // already exist here. These limits belong to the arrows; what is typed into a field is checked
    // when a pass reads it.
    PlaceSpinner(slitWidthSpinner, 209, 120, slitWidthEdit, 1, 20, 6, 6);
    PlaceSpinner(wavelengthSpinner, 209, 48, wavelengthEdit, 1, 20, 4, 7);
    // The two angle ranges, -90 to -1 and 1 to 90, do not meet, so values inside them always keep
    // min below max.
    PlaceSpinner(minAngleSpinner, 209, 208, minAngleEdit, -90, -1, -60, 8);
    PlaceSpinner(maxAngleSpinner, 209, 240, maxAngleEdit, 1, 90, 60, 9);

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());

    slitWidthHeading = Make<kit::Label>();
    rangeHeading = Make<kit::Label>();
    PlaceLabel(slitWidthHeading, 40, 88, 184, kit::Tr("SingleSlitWindow", "Πλάτος σχισμής περίθλασης"));
    PlaceLabel(rangeHeading, 88, 176, 124, kit::Tr("SingleSlitWindow", "Περιοχή σχεδίασης"));

    // The export asks back through these callbacks at the moment it is used, so it works from
    // drawn_ as it stands then, not as it was at construction.
    chartExport = Make<ChartExport>(ChartSource{
        .describe = [this] { return diffraction::DescribePlot(drawn_); },
        .drawAgain = [this] { diffraction::RedrawPlot(this, drawn_); },
        .surfaceToo = false,
    });

    OnClose = std::bind_front(&SingleSlitWindow::OnClosing, this);
    // Paint and resize run the whole pass again, so the picture always follows the fields and the
    // current client size.
    OnPaint = std::bind_front(&SingleSlitWindow::OnCalculate, this);
    OnResize = std::bind_front(&SingleSlitWindow::OnCalculate, this);
    ApplyTabOrder();
    // The readout gets the addresses of two members, so it sees each later change to them without
    // being told.
    readout = Make<ChartReadout>(diffraction::PlotReadoutSource(&drawn_, &inputReport_));
    AddKeptCurveCommands(chartExport, std::bind_front(&SingleSlitWindow::OnKeepCurve, this),
                         std::bind_front(&SingleSlitWindow::OnClearKeptCurves, this));
    // The fit command needs a lambda: OnFitMeasurements is overloaded, and its bare address would
    // be ambiguous to bind_front.
    AddMeasurementCommands(chartExport, std::bind_front(&SingleSlitWindow::OnLoadMeasurements, this),
                           [this] { OnFitMeasurements(); },
                           std::bind_front(&SingleSlitWindow::OnClearMeasurements, this));
    // Attached after PlaceSpinner has set the starting positions, so no step handler can run while
    // the fields are still being set up.
    for (kit::Spinner* spinner : {slitWidthSpinner, wavelengthSpinner, minAngleSpinner, maxAngleSpinner})
        spinner->OnStep = std::bind_front(&SingleSlitWindow::OnSpinnerStep, this);
}

void SingleSlitWindow::OnCalculate()
{
    // Declared before the pass so that it spans all of it, and ends on every way out, an exception
    // included.
    const ReadoutPassScope readoutPass(readout);
    diffraction::RunPlotPass(Plot());
}

// Runs a pass for an arrow press only when the whole set of inputs is ready, not just the field
// that was stepped. Otherwise it returns without a message.
void SingleSlitWindow::OnSpinnerStep()
{
    // Another field may hold half-typed text: that waits for Return, quietly.
    if (diffraction::InputsReady(Plot()))
        OnCalculate();
}

void SingleSlitWindow::OnKeepCurve() { diffraction::KeepCurve(this, drawn_, readout); }

void SingleSlitWindow::OnClearKeptCurves() { diffraction::ClearKeptCurves(this, drawn_, readout); }

void SingleSlitWindow::OnLoadMeasurements() { diffraction::LoadPoints(Measurements()); }

// One flag, because d is the single parameter of the fit, and true leaves it free. The parentheses
// matter: braces around 1, true would build a vector of two flags.
void SingleSlitWindow::OnFitMeasurements() { OnFitMeasurements(std::vector<bool>(1, true)); }

// The flags follow the order of names in Measurements(), so index 0 stands for d.
void SingleSlitWindow::OnFitMeasurements(const std::vector<bool>& free) { diffraction::FitPoints(Measurements(), free); }

void SingleSlitWindow::OnClearMeasurements() { diffraction::ClearPoints(Measurements()); }

// Built afresh on each call and holding callbacks on this window, so the fields are read when the
// fit asks for its curve, not when the bundle is made.
diffraction::MeasurementCommands SingleSlitWindow::Measurements()
{
    return {
        .window = Plot(),
        .curveOf =
            [this] {
                // λ is read here as a fixed value of the curve, while d below is merely where the
                // fit starts. With 4 and 6 in the fields, the shape is made for λ = 4 and the
                // search for d begins at 6.
                const double wavelength = ReadInput({wavelengthEdit, kit::Tr("InputReport", "Το λ"), false, true});
                const double slitWidth = ReadInput({slitWidthEdit, kit::Tr("InputReport", "Το d"), false, true});
                return FitCurve{.shape = std::make_shared<diffraction::SingleSlitShape>(wavelength),
                                .start = {slitWidth},
                                .names = {"d"}};
            },
        .writeFields =
            [this](const std::vector<std::string>& texts) {
                // An empty text leaves the field as the user had it. The fitted d goes back into
                // the edit, so the next pass reads it like a typed value.
                if (!texts.at(0).empty())
                    slitWidthEdit->SetText(texts[0]);
            },
        .pass = [this] { OnCalculate(); },
    };
}

// The bundle points at this window's controls, drawn_ and inputReport_, so it must not outlive the
// window.
diffraction::PlotWindow SingleSlitWindow::Plot()
{
    return {
        .form = this,
        .exitButton = exitButton,
        .statusBar = statusBar,
        .minAngleEdit = minAngleEdit,
        .maxAngleEdit = maxAngleEdit,
        .angleAxisTitle = kit::Tr("SingleSlitWindow", "θ σε μοίρες"),
        .readSlits =
            [this] {
                // The field is named because it is needed twice: to read d, and again to tell
                // RequireComputable which input a refusal concerns. d is read before λ, so if both
                // are unusable the complaint is about d.
                const InputField slitWidthField{slitWidthEdit, kit::Tr("InputReport", "Το d"), false, true};
                const float slitWidth = ReadInput(slitWidthField);
                const float wavelength = ReadInput({wavelengthEdit, kit::Tr("InputReport", "Το λ"), false, true});
                diffraction::RequireComputable(slitWidthField, slitWidth, wavelength);
                // Both file names grow from this one stem, so names made from the same inputs
                // agree. λ stands before d, as in the legend and the inputs list.
                const std::string inputsStem =
                    "lambda" + RoundTripText(wavelength, false) + "_d" + RoundTripText(slitWidth, false);
                return diffraction::SlitInputs{
                    .patternOf =
                        [slitWidth, wavelength](diffraction::AngleRange range) {
                            // The two numbers are captured by value because this callback leaves
                            // readSlits, whose locals are gone by the time it is called.
                            return single_slit::ComputePattern(range, slitWidth, wavelength);
                        },
                    .fileStem = "single_slit_" + inputsStem,
                    .inputsStem = inputsStem,
                    .legend = InputsLegend({{"λ", wavelength}, {"d", slitWidth}}),
                    .setup = {.width = slitWidth, .separation = 0.0, .wavelength = wavelength},
                    .inputs = {{"lambda", RoundTripText(wavelength, false), "λ", ""},
                               {"d", RoundTripText(slitWidth, false), "d", ""}},
                };
            },
        .drawn = &drawn_,
        .report = &inputReport_,
    };
}

void SingleSlitWindow::OnExit() { Close(); }

// Both ways out of the window meet here, since OnExit merely calls Close(). The stored curves are
// dropped before the menu is called back, and a window made without a callback skips that last
// step.
void SingleSlitWindow::OnClosing(kit::CloseAction&)
{
    // Kept curves and measurements last for one run of the window: it keeps no data.
    drawn_.kept.clear();
    drawn_.measured = {};
    if (returnToMenu_)
        returnToMenu_();
}
