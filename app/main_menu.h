#pragma once
// The main menu: opens one simulation window at a time and ends the program.
#include <array>
#include <string>

#include "platform/kit.h"

// One-line credit shown in the status bar of every window.
inline const std::string kCreditText = "Velorin · Προσομοιώσεις κυματικών φαινομένων";

class TArxiki_Forma : public kit::Form {
public:
    TArxiki_Forma();

    kit::Button* Button1;
    kit::Button* Button2;
    kit::Button* Button4;
    kit::Button* Button5;
    kit::Button* Button6;
    kit::Panel* Panel1;
    kit::Label* Label1;
    kit::Label* Label2;
    kit::StatusBar* StatusBar1;
    kit::Button* Button3;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // The six menu buttons in the order they are switched.
    std::array<kit::Button*, 6> MenuButtons() const { return {Button1, Button2, Button3, Button4, Button5, Button6}; }

private:
    void OpenSimulation(kit::Form* window);
};

extern TArxiki_Forma* Arxiki_Forma;

// What every simulation window's FormClose does: gives the menu back.
inline void EnableMenuButtons()
{
    if (!Arxiki_Forma)
        return;
    for (kit::Button* button : Arxiki_Forma->MenuButtons())
        button->SetEnabled(true);
}
