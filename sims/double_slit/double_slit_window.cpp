#include "sims/double_slit/double_slit_window.h"

#include <functional>

#include "app/main_menu.h"

// Placeholder until the window's own layout and drawing land.
TPerithlasi2::TPerithlasi2()
{
    SetCaption("Περίθλαση από διπλή σχισμή");
    SetColor(clNavy);
    SetDesignedBounds(267, 109, 698, 513);
    Button2 = Make<TButton>();
    Button2->SetBounds(40, 392, 177, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->OnClick = std::bind_front(&TPerithlasi2::Button2Click, this);
    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);
    OnClose = std::bind_front(&TPerithlasi2::FormClose, this);
}

void TPerithlasi2::Button2Click(TObject*) { Close(); }

void TPerithlasi2::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
