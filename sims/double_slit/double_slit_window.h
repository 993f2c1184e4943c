#pragma once
// The double-slit diffraction window: the pattern of two equal slits, the
// single-slit envelope times the two-slit interference term.
#include "platform/chart_export.h"
#include "platform/chart_readout.h"
#include "platform/vcl.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/common/input_report.h"

class TPerithlasi2 : public TForm {
public:
    TPerithlasi2();

    TEdit* Edit1; // slit width d
    TEdit* Edit2; // wavelength λ
    TEdit* Edit3; // θmin
    TEdit* Edit4; // θmax
    TButton* Button1;
    TButton* Button2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TEdit* Edit5; // slit separation D
    TLabel* Label6;
    TUpDown* UpDown1;
    TUpDown* UpDown2;
    TUpDown* UpDown3;
    TUpDown* UpDown4;
    TUpDown* UpDown5;
    TStatusBar* StatusBar1;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;

    void Button2Click(TObject* Sender);
    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click(TObject* Sender);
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

extern TPerithlasi2* Perithlasi2;
