#include "sims/single_slit/single_slit_window.h"

#include <functional>

#include "app/main_menu.h"

// Placeholder until the window's own layout and drawing land.
TPerithlasi1::TPerithlasi1()
{
    SetCaption("Περίθλαση από απλή σχισμή");
    SetColor(clNavy);
    SetDesignedBounds(267, 109, 698, 513);
    Button2 = Make<TButton>();
    Button2->SetBounds(40, 392, 177, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->OnClick = std::bind_front(&TPerithlasi1::Button2Click, this);
    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);
    OnClose = std::bind_front(&TPerithlasi1::FormClose, this);
}

void TPerithlasi1::Button2Click(TObject*) { Close(); }

void TPerithlasi1::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
