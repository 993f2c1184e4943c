#pragma once
#include "platform/vcl.h"

class TPolosi : public TForm {
public:
    TPolosi();
    TButton* Button2;
    TStatusBar* StatusBar1;
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TPolosi* Polosi;
