#include "sims/polarization/polarization_window.h"

#include <functional>

#include "app/main_menu.h"

// Placeholder until the window's own layout and drawing land.
TPolosi::TPolosi()
{
    SetCaption("Πόλωση");
    SetColor(clNavy);
    SetDesignedBounds(267, 109, 698, 513);
    Button2 = Make<TButton>();
    Button2->SetBounds(40, 392, 177, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->OnClick = std::bind_front(&TPolosi::Button2Click, this);
    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);
    OnClose = std::bind_front(&TPolosi::FormClose, this);
}

void TPolosi::Button2Click(TObject*) { Close(); }

void TPolosi::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
