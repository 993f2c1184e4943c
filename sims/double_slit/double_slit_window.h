#pragma once
#include "platform/vcl.h"

class TPerithlasi2 : public TForm {
public:
    TPerithlasi2();
    TButton* Button2;
    TStatusBar* StatusBar1;
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TPerithlasi2* Perithlasi2;
