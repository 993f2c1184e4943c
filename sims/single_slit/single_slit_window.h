#pragma once
#include "platform/vcl.h"

class TPerithlasi1 : public TForm {
public:
    TPerithlasi1();
    TButton* Button2;
    TStatusBar* StatusBar1;
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TPerithlasi1* Perithlasi1;
