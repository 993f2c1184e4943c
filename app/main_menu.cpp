#include "app/main_menu.h"

#include <functional>

#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

TArxiki_Forma::TArxiki_Forma() : kit::Form(kit::FrameStyle::Fixed)
{
    SetCaption("Velorin  -  Αρχική Φόρμα");
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    // The polarization entry adds a row: 64 px more than the four-button grid needs.
    SetDesignedBounds(276, 184, 591, 425 + 64);

    const kit::Font buttonFont{"Times New Roman", 16, false, kit::kWindowText};
    auto makeButton = [&](int left, int top, const std::string& caption, int tabOrder,
                          void (TArxiki_Forma::*handler)()) {
        kit::Button* button = Make<kit::Button>();
        button->SetBounds(left, top, 225, 41);
        button->SetCaption(caption);
        button->SetFont(buttonFont);
        button->SetCursor(kit::Cursor::PointingHand);
        button->SetTabOrder(tabOrder);
        button->OnClick = std::bind_front(handler, this);
        return button;
    };
    Button1 = makeButton(48, 168, "Περίθλαση από απλή σχισμή", 0, &TArxiki_Forma::Button1Click);
    Button2 = makeButton(48, 240, "Περίθλαση από διπλή σχισμή", 1, &TArxiki_Forma::Button2Click);
    Button4 = makeButton(312, 168, "Στάσιμα κύματα", 2, &TArxiki_Forma::Button4Click);
    Button5 = makeButton(312, 240, "Radar Doppler", 3, &TArxiki_Forma::Button5Click);
    Button6 = makeButton(183, 376, "ΕΞΟΔΟΣ", 5, &TArxiki_Forma::Button6Click);

    Panel1 = Make<kit::Panel>();
    Panel1->SetBounds(83, 24, 425, 73);
    const kit::Font titleFont{"Times New Roman", 21, false, kit::kWindowText};
    Label1 = Make<kit::Label>(Panel1->Widget());
    Label1->SetBounds(34, 9, 358, 23);
    Label1->SetFont(titleFont);
    Label1->SetCaption("Προγράμματα προσομοίωσης φαινομένων");
    Label2 = Make<kit::Label>(Panel1->Widget());
    Label2->SetBounds(93, 41, 238, 23);
    Label2->SetFont(titleFont);
    Label2->SetCaption("του μαθήματος VELORIN");

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Button3 = makeButton(183, 312, "Πόλωση", 4, &TArxiki_Forma::Button3Click);
    ApplyTabOrder();
}

void TArxiki_Forma::OpenSimulation(kit::Form* window)
{
    for (kit::Button* button : MenuButtons())
        button->SetEnabled(false);
    window->Show();
}

void TArxiki_Forma::Button1Click() { OpenSimulation(Perithlasi1); }
void TArxiki_Forma::Button2Click() { OpenSimulation(Perithlasi2); }
void TArxiki_Forma::Button3Click() { OpenSimulation(Polosi); }
void TArxiki_Forma::Button4Click() { OpenSimulation(Stasima_Kymata); }
void TArxiki_Forma::Button5Click() { OpenSimulation(Radar_Doppler); }
void TArxiki_Forma::Button6Click() { Close(); }
