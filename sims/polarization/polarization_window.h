#pragma once
// The polarization window: the normalised intensity behind an analyser
// against the angle, for the detector angle entered.
#include "platform/vcl.h"
#include "sims/common/input_report.h"

class TPolosi : public TForm {
public:
    TPolosi();

    TButton* Button1;
    TButton* Button2;
    TEdit* Edit1; // detector angle θd in degrees
    TLabel* Label1;
    TUpDown* UpDown1;
    TStatusBar* StatusBar1;

    void Button2Click(TObject* Sender);
    // The compute-and-plot pass; also bound to paint and resize.
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    InputReport inputReport_;
};

extern TPolosi* Polosi;
