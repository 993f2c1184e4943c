#pragma once
// The double-slit diffraction window: the pattern of two equal slits, the
// single-slit envelope times the two-slit interference term.
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/common/input_report.h"
#include "sims/common/window_rules.h"

class DoubleSlitWindow : public kit::Form {
public:
    explicit DoubleSlitWindow(MenuReturn returnToMenu = {});

    kit::Edit* slitWidthEdit;
    kit::Edit* wavelengthEdit;
    kit::Edit* minAngleEdit;
    kit::Edit* maxAngleEdit;
    kit::Button* calculateButton;
    kit::Button* exitButton;
    kit::Label* slitSeparationLabel;
    kit::Label* wavelengthLabel;
    kit::Label* minAngleLabel;
    kit::Label* maxAngleLabel;
    kit::Label* angleLabel;
    kit::Edit* slitSeparationEdit;
    kit::Label* slitWidthLabel;
    kit::Spinner* slitWidthSpinner;
    kit::Spinner* wavelengthSpinner;
    kit::Spinner* slitSeparationSpinner;
    kit::Spinner* minAngleSpinner;
    kit::Spinner* maxAngleSpinner;
    kit::StatusBar* statusBar;
    kit::Label* slitWidthHeading;
    kit::Label* wavelengthHeading;
    kit::Label* slitSeparationHeading;
    kit::Label* rangeHeading;

    void OnExit();
    // The compute-and-plot pass; also bound to paint and resize.
    void OnCalculate();
    // A spinner's step: the pass at once, unless a field holds text it cannot use yet.
    void OnSpinnerStep();
    // The context menu's «Κράτηση καμπύλης» and «Καθαρισμός».
    void OnKeepCurve();
    void OnClearKeptCurves();
    // «Φόρτωση μετρήσεων…», «Προσαρμογή» of d and D, and «Καθαρισμός μετρήσεων».
    void OnLoadMeasurements();
    void OnFitMeasurements();
    // The same with only the inputs `free` marks moving, in the fit's order.
    void OnFitMeasurements(const std::vector<bool>& free);
    const MeasuredPoints& Measured() const { return drawn_.measured.points; }
    void OnClearMeasurements();
    void OnClosing(kit::CloseAction& action);

    // Picture and data export of the last pass.
    ChartExport* chartExport;
    // Values read off the chart by pointer, keys and screen reader.
    ChartReadout* readout = nullptr;

private:
    // The pass's view of this window.
    diffraction::PlotWindow Plot();
    diffraction::MeasurementCommands Measurements();

    MenuReturn returnToMenu_;
    diffraction::DrawnPlot drawn_;
    InputReport inputReport_;
};

// The program's one instance, made by its catalogue entry (double_slit_entry.cpp).
extern DoubleSlitWindow* doubleSlitWindow;
