#pragma once
// The main menu: opens one simulation window at a time and ends the program.
#include <array>
#include <string>

#include "platform/vcl.h"

// One-line credit shown in the status bar of every window.
inline const std::string kCreditText = "Velorin · Προσομοιώσεις κυματικών φαινομένων";

class TArxiki_Forma : public TForm {
public:
    TArxiki_Forma();

    TButton* Button1;
    TButton* Button2;
    TButton* Button4;
    TButton* Button5;
    TButton* Button6;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TStatusBar* StatusBar1;
    TButton* Button3;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);

    // The six menu buttons in the order they are switched.
    std::array<TButton*, 6> MenuButtons() const { return {Button1, Button2, Button3, Button4, Button5, Button6}; }

private:
    void OpenSimulation(TForm* window);
};

extern TArxiki_Forma* Arxiki_Forma;

// What every simulation window's FormClose does: gives the menu back.
inline void EnableMenuButtons()
{
    if (!Arxiki_Forma)
        return;
    for (TButton* button : Arxiki_Forma->MenuButtons())
        button->SetEnabled(true);
}
