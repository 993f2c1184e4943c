#pragma once
// The double-slit diffraction window: the pattern of two equal slits, the
// single-slit envelope times the two-slit interference term.
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/common/input_report.h"

class TPerithlasi2 : public kit::Form {
public:
    TPerithlasi2();

    kit::Edit* Edit1; // slit width d
    kit::Edit* Edit2; // wavelength λ
    kit::Edit* Edit3; // θmin
    kit::Edit* Edit4; // θmax
    kit::Button* Button1;
    kit::Button* Button2;
    kit::Label* Label1;
    kit::Label* Label2;
    kit::Label* Label3;
    kit::Label* Label4;
    kit::Label* Label5;
    kit::Edit* Edit5; // slit separation D
    kit::Label* Label6;
    kit::Spinner* UpDown1;
    kit::Spinner* UpDown2;
    kit::Spinner* UpDown3;
    kit::Spinner* UpDown4;
    kit::Spinner* UpDown5;
    kit::StatusBar* StatusBar1;
    kit::Label* Label7;
    kit::Label* Label8;
    kit::Label* Label9;
    kit::Label* Label10;

    void Button2Click();
    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click();
    void FormClose(kit::CloseAction& Action);

    // Picture and data export of the last pass.
    ChartExport* Chart;
    // Values read off the chart by pointer, keys and screen reader.
    ChartReadout* Readout = nullptr;

private:
    diffraction::DrawnPlot drawn_;
    std::string fileStem_;
    InputReport inputReport_;
};

extern TPerithlasi2* Perithlasi2;
