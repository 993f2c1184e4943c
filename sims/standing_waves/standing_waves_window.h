#pragma once
#include "platform/vcl.h"

class TStasima_Kymata : public TForm {
public:
    TStasima_Kymata();
    TButton* Button2;
    TStatusBar* StatusBar1;
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TStasima_Kymata* Stasima_Kymata;
