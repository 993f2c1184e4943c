#pragma once
// The single-slit diffraction window: the Fraunhofer pattern of one slit as a
// curve on labelled axes and as a grey-level intensity strip.
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/common/input_report.h"

class TPerithlasi1 : public kit::Form {
public:
    TPerithlasi1();

    kit::Edit* Edit1; // slit width d
    kit::Edit* Edit2; // wavelength λ
    kit::Edit* Edit3; // θmin
    kit::Edit* Edit4; // θmax
    kit::Label* Label1;
    kit::Label* Label2;
    kit::Label* Label3;
    kit::Label* Label4;
    kit::Label* Label5;
    kit::Button* Button1;
    kit::Label* Label6;
    kit::Button* Button2;
    kit::Spinner* UpDown1;
    kit::Spinner* UpDown2;
    kit::Spinner* UpDown3;
    kit::Spinner* UpDown4;
    kit::StatusBar* StatusBar1;
    kit::Label* Label7;
    kit::Label* Label8;

    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click();
    void Button2Click();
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

extern TPerithlasi1* Perithlasi1;
