#include "sims/radar_doppler/radar_doppler_window.h"

#include <functional>

#include "app/main_menu.h"

// Placeholder until the window's own layout and drawing land.
TRadar_Doppler::TRadar_Doppler()
{
    SetCaption("Radar Doppler");
    SetColor(clNavy);
    SetDesignedBounds(267, 109, 698, 513);
    Button2 = Make<TButton>();
    Button2->SetBounds(40, 392, 177, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->OnClick = std::bind_front(&TRadar_Doppler::Button2Click, this);
    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);
    OnClose = std::bind_front(&TRadar_Doppler::FormClose, this);
}

void TRadar_Doppler::Button2Click(TObject*) { Close(); }

void TRadar_Doppler::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
