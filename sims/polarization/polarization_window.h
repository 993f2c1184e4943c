#pragma once
// The polarization window: the normalised intensity behind an analyser
// against the angle, for the detector angle entered.
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/polarization/polarization_model.h"
#include "sims/common/input_report.h"

class TPolosi : public kit::Form {
public:
    TPolosi();

    kit::Button* Button1;
    kit::Button* Button2;
    kit::Edit* Edit1; // detector angle θd in degrees
    kit::Label* Label1;
    kit::Spinner* UpDown1;
    kit::StatusBar* StatusBar1;

    void Button2Click();
    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click();
    void FormClose(kit::CloseAction& Action);

    // Picture and data export of the last pass.
    ChartExport* Chart;
    // Values read off the chart by pointer, keys and screen reader.
    ChartReadout* Readout = nullptr;

private:
    ChartDescription Describe() const;
    ChartReadings Readings() const;

    // What the last pass drew.
    polarization::Geometry geometry_;
    polarization::Curve curve_;
    float detectorAngle_ = 0.0f;
    bool drawn_ = false;
    InputReport inputReport_;
};

extern TPolosi* Polosi;
