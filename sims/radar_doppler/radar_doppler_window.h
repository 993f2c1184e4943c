#pragma once
#include "platform/vcl.h"

class TRadar_Doppler : public TForm {
public:
    TRadar_Doppler();
    TButton* Button2;
    TStatusBar* StatusBar1;
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TRadar_Doppler* Radar_Doppler;
