#include "sims/standing_waves/standing_waves_window.h"

#include <functional>

#include "app/main_menu.h"

// Placeholder until the window's own layout and drawing land.
TStasima_Kymata::TStasima_Kymata()
{
    SetCaption("Στάσιμα  Κύματα");
    SetColor(clNavy);
    SetDesignedBounds(267, 109, 698, 513);
    Button2 = Make<TButton>();
    Button2->SetBounds(40, 392, 177, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->OnClick = std::bind_front(&TStasima_Kymata::Button2Click, this);
    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);
    OnClose = std::bind_front(&TStasima_Kymata::FormClose, this);
}

void TStasima_Kymata::Button2Click(TObject*) { Close(); }

void TStasima_Kymata::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
