#pragma once
// The single-slit diffraction window: the Fraunhofer pattern of one slit as a
// curve on labelled axes and as a grey-level intensity strip.
#include "platform/chart_export.h"
#include "platform/chart_readout.h"
#include "platform/vcl.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/common/input_report.h"

class TPerithlasi1 : public TForm {
public:
    TPerithlasi1();

    TEdit* Edit1; // slit width d
    TEdit* Edit2; // wavelength λ
    TEdit* Edit3; // θmin
    TEdit* Edit4; // θmax
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TButton* Button1;
    TLabel* Label6;
    TButton* Button2;
    TUpDown* UpDown1;
    TUpDown* UpDown2;
    TUpDown* UpDown3;
    TUpDown* UpDown4;
    TStatusBar* StatusBar1;
    TLabel* Label7;
    TLabel* Label8;

    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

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
