/*
 * Builds the form for the two-slit pattern and supplies the shared diffraction code with what is
 * particular to it. Plot() bundles the fields, the plot state and a reader that turns the edits'
 * text into checked slit values and a pattern function. Measurements() adds the fit's curve and
 * the way fitted values return to the edits. The calculate button, paint, resize and an accepted
 * spinner step lead to OnCalculate(), which runs the pass over Plot(). Drawing, readout, export,
 * kept curves and measurements share drawn_, so a change to it reaches them all.
 */
#include "sims/double_slit/double_slit_window.h"

#include <functional>
#include <memory>
#include <utility>

#include "platform/translation.h"
#include "sims/diffraction/diffraction_readout.h"
#include "sims/common/kept_curves.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/diffraction/slit_fit.h"
#include "sims/double_slit/double_slit_model.h"

using diffraction::PlaceButton;
using diffraction::PlaceEdit;
using diffraction::PlaceLabel;
using diffraction::PlaceSpinner;

// Apart from readout, the control pointers have no initialiser in the header, so each needs its
// Make before a line here uses it.
DoubleSlitWindow::DoubleSlitWindow(MenuReturn returnToMenu) : returnToMenu_(std::move(returnToMenu))
{
    SetCaption(kit::Tr("DoubleSlitWindow", "Περίθλαση από διπλή σχισμή"));
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(267, 131, 698, 512);

    slitWidthEdit = Make<kit::Edit>();
    wavelengthEdit = Make<kit::Edit>();
    minAngleEdit = Make<kit::Edit>();
    maxAngleEdit = Make<kit::Edit>();
    // The starting texts form a valid set: D = 10 is not below d = 5, so the first pass gets past
    // the overlap check in Plot().
    PlaceEdit(slitWidthEdit, 88, 120, "5", kit::Tr("DoubleSlitWindow", "Πλάτος της σχισμής"), 0);
    PlaceEdit(wavelengthEdit, 88, 48, "3", kit::Tr("DoubleSlitWindow", "μήκος κύματος της ακτινοβολίας"), 1);
    PlaceEdit(minAngleEdit, 88, 280, "-80", kit::Tr("DoubleSlitWindow", "Ελάχιστη γωνία περίθλασης"), 2);
    PlaceEdit(maxAngleEdit, 88, 312, "80", kit::Tr("DoubleSlitWindow", "Μέγιστη γωνία περίθλασης"), 3);

    calculateButton = Make<kit::Button>();
    exitButton = Make<kit::Button>();
    PlaceButton(calculateButton, 48, 376, kit::Tr("Window", "Νέος Υπολογισμός"), 4);
    PlaceButton(exitButton, 48, 432, kit::Tr("Window", "ΕΞΟΔΟΣ"), 5);
    calculateButton->OnClick = std::bind_front(&DoubleSlitWindow::OnCalculate, this);
    exitButton->OnClick = std::bind_front(&DoubleSlitWindow::OnExit, this);
    // As the default button it answers Return, the key that a half-typed field waits for in
    // OnSpinnerStep().
    SetDefaultButton(calculateButton);
    SetCancelButton(exitButton);

    slitSeparationLabel = Make<kit::Label>();
    wavelengthLabel = Make<kit::Label>();
    minAngleLabel = Make<kit::Label>();
    maxAngleLabel = Make<kit::Label>();
    angleLabel = Make<kit::Label>();
    PlaceLabel(slitSeparationLabel, 48, 192, 24, kit::Tr("DoubleSlitWindow", "D ="));
    PlaceLabel(wavelengthLabel, 56, 48, 21, kit::Tr("DoubleSlitWindow", "λ ="));
    PlaceLabel(minAngleLabel, 40, 280, 34, kit::Tr("DoubleSlitWindow", "min ="));
    PlaceLabel(maxAngleLabel, 40, 312, 38, kit::Tr("DoubleSlitWindow", "max ="));
    PlaceLabel(angleLabel, 16, 299, 14, kit::Tr("DoubleSlitWindow", "θ°"));

    slitSeparationEdit = Make<kit::Edit>();
    PlaceEdit(slitSeparationEdit, 88, 192, "10", kit::Tr("DoubleSlitWindow", "Απόσταση μεταξύ 2 σχισμών"), 6);

    slitWidthLabel = Make<kit::Label>();
    PlaceLabel(slitWidthLabel, 56, 120, 21, kit::Tr("DoubleSlitWindow", "d ="));
    // Edits and labels are tied here because both ends must exist, and slitSeparationEdit and
    // slitWidthLabel are made late.
    slitWidthEdit->SetLabel(slitWidthLabel);
    wavelengthEdit->SetLabel(wavelengthLabel);
    slitSeparationEdit->SetLabel(slitSeparationLabel);
    // Said as the messages name them; the θ° beside both is one label.
    minAngleEdit->SetLabel(minAngleLabel, kit::Tr("DoubleSlitWindow", "Θ min"));
    maxAngleEdit->SetLabel(maxAngleLabel, kit::Tr("DoubleSlitWindow", "Θ max"));

    slitWidthSpinner = Make<kit::Spinner>();
    wavelengthSpinner = Make<kit::Spinner>();
    slitSeparationSpinner = Make<kit::Spinner>();
    minAngleSpinner = Make<kit::Spinner>();
    maxAngleSpinner = Make<kit::Spinner>();
    // The numbers after the edit are minimum, maximum and start; the start repeats the edit's text
    // above, so change both together. Width and wavelength stop at 1 and cannot be stepped to
    // zero. The angle ranges, -90 to -1 and 1 to 90, do not meet, so stepping cannot carry min
    // past max. D can be stepped below d, which readSlits then refuses.
    PlaceSpinner(slitWidthSpinner, 209, 120, slitWidthEdit, 1, 20, 5, 7);
    PlaceSpinner(wavelengthSpinner, 209, 48, wavelengthEdit, 1, 20, 3, 8);
    PlaceSpinner(slitSeparationSpinner, 209, 192, slitSeparationEdit, 0, 20, 10, 9);
    PlaceSpinner(minAngleSpinner, 209, 280, minAngleEdit, -90, -1, -80, 10);
    PlaceSpinner(maxAngleSpinner, 209, 312, maxAngleEdit, 1, 90, 80, 11);

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());

    slitWidthHeading = Make<kit::Label>();
    wavelengthHeading = Make<kit::Label>();
    slitSeparationHeading = Make<kit::Label>();
    rangeHeading = Make<kit::Label>();
    PlaceLabel(slitWidthHeading, 32, 96, 184, kit::Tr("DoubleSlitWindow", "Πλάτος σχισμής περίθλασης"));
    PlaceLabel(wavelengthHeading, 32, 24, 191, kit::Tr("DoubleSlitWindow", "Μήκος κύματος ακτινοβολίας"));
    PlaceLabel(slitSeparationHeading, 88, 168, 127, kit::Tr("DoubleSlitWindow", "Απόσταση σχισμών"));
    PlaceLabel(rangeHeading, 88, 248, 124, kit::Tr("DoubleSlitWindow", "Περιοχή σχεδίασης"));

    // Both callbacks look at drawn_ when they are called, so an export follows the latest plot
    // state and not the one at construction.
    chartExport = Make<ChartExport>(ChartSource{
        .describe = [this] { return diffraction::DescribePlot(drawn_); },
        .drawAgain = [this] { diffraction::RedrawPlot(this, drawn_); },
        .surfaceToo = false,
    });

    OnClose = std::bind_front(&DoubleSlitWindow::OnClosing, this);
    // Paint and resize run the whole pass, so a redraw works from the fields as they stand and not
    // from a stored picture.
    OnPaint = std::bind_front(&DoubleSlitWindow::OnCalculate, this);
    OnResize = std::bind_front(&DoubleSlitWindow::OnCalculate, this);
    ApplyTabOrder();
    // The readout keeps to the window's own members by address, so it sees each new pass without
    // being told where the data are. Until this line readout is null, not an undefined pointer.
    readout = Make<ChartReadout>(diffraction::PlotReadoutSource(&drawn_, &inputReport_));
    AddKeptCurveCommands(chartExport, std::bind_front(&DoubleSlitWindow::OnKeepCurve, this),
                         std::bind_front(&DoubleSlitWindow::OnClearKeptCurves, this));
    // The fit is wrapped in a lambda because OnFitMeasurements is overloaded, and its bare address
    // would be ambiguous to bind_front.
    AddMeasurementCommands(chartExport, std::bind_front(&DoubleSlitWindow::OnLoadMeasurements, this),
                           [this] { OnFitMeasurements(); },
                           std::bind_front(&DoubleSlitWindow::OnClearMeasurements, this));
    // Bound after the spinners are placed, so setting their start values cannot run a pass through
    // OnStep on a half-built form.
    for (kit::Spinner* spinner :
         {slitWidthSpinner, wavelengthSpinner, slitSeparationSpinner, minAngleSpinner, maxAngleSpinner})
        spinner->OnStep = std::bind_front(&DoubleSlitWindow::OnSpinnerStep, this);
}

// Goes through Close() so that the exit button shares the closing path, where OnClosing() clears
// the data and returns to the menu.
void DoubleSlitWindow::OnExit() { Close(); }

void DoubleSlitWindow::OnCalculate()
{
    // Named so that it lives until the pass has returned; an unnamed temporary would end at its
    // own semicolon.
    const ReadoutPassScope readoutPass(readout);
    diffraction::RunPlotPass(Plot());
}

void DoubleSlitWindow::OnSpinnerStep()
{
    // Another field may hold half-typed text: that waits for Return, quietly.
    if (diffraction::InputsReady(Plot()))
        OnCalculate();
}

// Takes drawn_ and not Plot(): the curve kept is the one last drawn, even if an edit's text has
// changed since.
void DoubleSlitWindow::OnKeepCurve() { diffraction::KeepCurve(this, drawn_, readout); }

void DoubleSlitWindow::OnClearKeptCurves() { diffraction::ClearKeptCurves(this, drawn_, readout); }

void DoubleSlitWindow::OnLoadMeasurements() { diffraction::LoadPoints(Measurements()); }

// One flag for d and one for D, both free to move. A further fitted input would need a further
// flag here.
void DoubleSlitWindow::OnFitMeasurements() { OnFitMeasurements(std::vector<bool>(2, true)); }

void DoubleSlitWindow::OnFitMeasurements(const std::vector<bool>& free) { diffraction::FitPoints(Measurements(), free); }

void DoubleSlitWindow::OnClearMeasurements() { diffraction::ClearPoints(Measurements()); }

// The lambdas capture this, so the returned bundle must not outlive the window.
diffraction::MeasurementCommands DoubleSlitWindow::Measurements()
{
    return {
        .window = Plot(),
        .curveOf =
            [this] {
                // λ is fixed inside the shape, and d and D are where the fit starts. The pattern
                // depends on d/λ and D/λ alone, so a fit of all three could not tell d = 5, D =
                // 10, λ = 3 from d = 10, D = 20, λ = 6.
                const double wavelength = ReadInput({wavelengthEdit, kit::Tr("InputReport", "Το λ"), false, true});
                const double width = ReadInput({slitWidthEdit, kit::Tr("InputReport", "Το d"), false, true});
                const double separation =
                    ReadInput({slitSeparationEdit, kit::Tr("InputReport", "Το D"), false, true});
                return FitCurve{.shape = std::make_shared<diffraction::DoubleSlitShape>(wavelength),
                                .start = {width, separation},
                                .names = {"d", "D"}};
            },
        .writeFields =
            [this](const std::vector<std::string>& texts) {
                // Texts come in the order of the names above, and an empty one leaves its field
                // alone: {"", "11"} changes D and keeps d. With fewer than two texts, at() throws
                // std::out_of_range.
                if (!texts.at(0).empty())
                    slitWidthEdit->SetText(texts[0]);
                if (!texts.at(1).empty())
                    slitSeparationEdit->SetText(texts[1]);
            },
        .pass = [this] { OnCalculate(); },
    };
}

// Made afresh for each call. It holds pointers into the window, and drawn_ and inputReport_ go in
// by address, so a pass updates the window's own state although the bundle itself is a temporary.
diffraction::PlotWindow DoubleSlitWindow::Plot()
{
    return {
        .form = this,
        .exitButton = exitButton,
        .statusBar = statusBar,
        .minAngleEdit = minAngleEdit,
        .maxAngleEdit = maxAngleEdit,
        .angleAxisTitle = kit::Tr("DoubleSlitWindow", "θ (σε μοίρες)"),
        .readSlits =
            [this] {
                // The width and separation fields are named because RequireComputable() needs them
                // again after the values are read.
                const InputField widthField{slitWidthEdit, kit::Tr("InputReport", "Το d"), false, true};
                const InputField separationField{slitSeparationEdit, kit::Tr("InputReport", "Το D"), false, true};
                double_slit::Slits slits;
                slits.width = ReadInput(widthField);
                slits.separation = ReadInput(separationField);
                slits.wavelength = ReadInput({wavelengthEdit, kit::Tr("InputReport", "Το λ"), false, true});
                // Centres closer than a slit's width: the two slits would overlap.
                if (slits.separation < slits.width)
                    throw InputError(kit::Fill(kit::Tr("DoubleSlitWindow",
                                                       "Το D πρέπει να είναι τουλάχιστον ίσο με το d, αλλιώς οι "
                                                       "σχισμές επικαλύπτονται· δόθηκε D = %1, d = %2."),
                                               {ElidedInput(slitSeparationEdit->Text()), ElidedInput(slitWidthEdit->Text())}),
                                     slitSeparationEdit);
                // From here D is at least d: with d = 5, D = 5 has passed and D = 4 has thrown. So
                // has D = 0, which the model by itself would accept.
                diffraction::RequireComputable(widthField, slits.width, slits.wavelength);
                diffraction::RequireComputable(separationField, slits.separation, slits.wavelength);
                // Built from the parsed values, not the typed text. The starting values give
                // lambda3_d5_D10, and the file stem puts double_slit_ before it.
                const std::string inputsStem = "lambda" + RoundTripText(slits.wavelength, false) + "_d" +
                                               RoundTripText(slits.width, false) + "_D" +
                                               RoundTripText(slits.separation, false);
                // patternOf copies slits, a local of this lambda, so it can still be called after
                // readSlits has returned, and later edits do not alter it.
                return diffraction::SlitInputs{
                    .patternOf = [slits](diffraction::AngleRange range) { return double_slit::ComputePattern(range, slits); },
                    .fileStem = "double_slit_" + inputsStem,
                    .inputsStem = inputsStem,
                    .legend = InputsLegend({{"λ", slits.wavelength}, {"d", slits.width}, {"D", slits.separation}}),
                    .setup = {.width = slits.width, .separation = slits.separation, .wavelength = slits.wavelength},
                    .inputs = {{"lambda", RoundTripText(slits.wavelength, false), "λ", ""},
                               {"d", RoundTripText(slits.width, false), "d", ""},
                               {"D", RoundTripText(slits.separation, false), "D", ""}},
                };
            },
        .drawn = &drawn_,
        .report = &inputReport_,
    };
}

void DoubleSlitWindow::OnClosing(kit::CloseAction&)
{
    // Kept curves and measurements last for one run of the window: it keeps no data.
    drawn_.kept.clear();
    drawn_.measured = {};
    // The constructor's argument defaults to an empty callback, so a window opened without a menu
    // skips the call. The data are cleared before the menu regains control.
    if (returnToMenu_)
        returnToMenu_();
}
