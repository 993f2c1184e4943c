#pragma once
// The polarization window: the normalised intensity behind an analyser
// against the angle, for the detector angle entered.
#include <optional>
#include <string>
#include <vector>

#include "export/chart_export.h"
#include "platform/extended.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/polarization/polarization_layout.h"
#include "sims/common/input_report.h"
#include "sims/common/measured_points.h"
#include "sims/common/window_rules.h"

class PolarizationWindow : public kit::Form {
public:
    explicit PolarizationWindow(MenuReturn returnToMenu = {});

    kit::Button* calculateButton;
    kit::Button* exitButton;
    kit::Edit* detectorAngleEdit;
    kit::Label* detectorAngleLabel;
    kit::Spinner* detectorAngleSpinner;
    kit::StatusBar* statusBar;

    void OnExit();
    // The compute-and-plot pass; also bound to paint and resize.
    void OnCalculate();
    // A spinner's step: the pass at once, unless the field holds text it cannot use yet.
    void OnSpinnerStep();
    // The context menu's «Κράτηση καμπύλης» and «Καθαρισμός».
    void OnKeepCurve();
    void OnClearKeptCurves();
    // «Φόρτωση μετρήσεων…», «Προσαρμογή» of the detector angle, and «Καθαρισμός μετρήσεων».
    void OnLoadMeasurements();
    void OnFitMeasurements();
    // The same with the detector angle held where `free` says so.
    void OnFitMeasurements(const std::vector<bool>& free);
    const MeasuredPoints& Measured() const { return measured_.points; }
    void OnClearMeasurements();
    void OnClosing(kit::CloseAction& action);

    // Picture and data export of the last pass.
    ChartExport* chartExport;
    // Values read off the chart by pointer, keys and screen reader.
    ChartReadout* readout = nullptr;

private:
    // A curve kept to compare against: the angles are always the same.
    struct KeptCurve {
        std::string legend;
        std::string inputsStem;
        polarization::Curve curve;
        std::size_t pen = 0; // KeptCurvePen's number, for as long as it is kept
        Extended typedAngle = 0;
    };

    MenuReturn returnToMenu_;
    std::string LegendOf(Extended typedAngle) const;
    // The detector angle as the picture's record names it.
    static FigureInput DetectorInput(Extended typedAngle);
    void RedrawWithReadout();
    ChartDescription Describe() const;
    void ClearDrawingArea();
    void DrawCurve(); // the frame, axes and curve of the last computed curve
    void Redraw();    // the last drawn chart once more, as it was
    ChartReadings Readings() const;

    // What the last pass drew.
    polarization::Geometry geometry_;
    polarization::Curve curve_;
    Extended typedAngle_ = 0;   // as typed: the legend and file name show it
    float detectorAngle_ = 0.0f; // modulo 180°: what the curve and description are of
    bool drawn_ = false;
    std::vector<KeptCurve> kept_; // for the window's run; not touched by a pass
    MeasurementState measured_;   // so are the measured points
    // The curve as the fit sees it, from the field; nothing while it is unusable (a box says so).
    // `detectorFree`: the fit may move the detector angle.
    std::optional<FitCurve> FitCurveOfField(bool detectorFree);
    InputReport inputReport_;
};

// The program's one instance, made by its catalogue entry (polarization_entry.cpp).
extern PolarizationWindow* polarizationWindow;
