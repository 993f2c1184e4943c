/*
 * Builds the menu form and keeps it from opening a second simulation while one is open. The click
 * handlers go through OpenSimulation, which remembers the button, disables all six and shows the
 * window; EnableMenuButtons leads back to GiveBack. The handlers read the global window pointers
 * at click time, so those windows may be created after the menu.
 */
#include "app/main_menu.h"

#include <functional>

#include "app/windows.h"
#include "sims/common/window_rules.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

MainMenu::MainMenu() : kit::Form(kit::FrameStyle::Fixed)
{
    SetCaption(kit::Tr("MainMenu", "Velorin  -  Αρχική Φόρμα"));
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    // The polarization entry adds a row: 64 px more than the four-button grid needs.
    SetDesignedBounds(276, 184, 591, 425 + 64);

    const kit::Font buttonFont{"Times New Roman", 16, false, kit::kWindowText};
    auto makeButton = [&](int left, int top, const std::string& caption, int tabOrder,
                          void (MainMenu::*handler)()) {
        kit::Button* button = Make<kit::Button>();
        button->SetBounds(left, top, 225, 41);
        button->SetCaption(caption);
        button->SetFont(buttonFont);
        button->SetCursor(kit::Cursor::PointingHand);
        button->SetTabOrder(tabOrder);
        // Binds this menu to the member function, so the button can call it without knowing the
        // form.
        button->OnClick = std::bind_front(handler, this);
        return button;
    };
    singleSlitButton = makeButton(48, 168, kit::Tr("MainMenu", "Περίθλαση από απλή σχισμή"), 0, &MainMenu::OnOpenSingleSlit);
    doubleSlitButton = makeButton(48, 240, kit::Tr("MainMenu", "Περίθλαση από διπλή σχισμή"), 1, &MainMenu::OnOpenDoubleSlit);
    standingWavesButton = makeButton(312, 168, kit::Tr("MainMenu", "Στάσιμα κύματα"), 2, &MainMenu::OnOpenStandingWaves);
    radarButton = makeButton(312, 240, kit::Tr("MainMenu", "Radar Doppler"), 3, &MainMenu::OnOpenRadar);
    // Tab position 5 leaves 4 for the polarization button, made further down. Left 183 centres a
    // 225 px button in the 591 px form: (591 - 225) / 2.
    exitButton = makeButton(183, 376, kit::Tr("MainMenu", "ΕΞΟΔΟΣ"), 5, &MainMenu::OnExit);

    titlePanel = Make<kit::Panel>();
    titlePanel->SetBounds(83, 24, 425, 73);
    const kit::Font titleFont{"Times New Roman", 21, false, kit::kWindowText};
    // The panel is the parent, so the bounds count from its corner and not from the form's.
    titleLabel = Make<kit::Label>(titlePanel->Widget());
    titleLabel->SetBounds(34, 9, 358, 23);
    titleLabel->SetFont(titleFont);
    titleLabel->SetCaption(kit::Tr("MainMenu", "Προγράμματα προσομοίωσης φαινομένων"));
    courseLabel = Make<kit::Label>(titlePanel->Widget());
    courseLabel->SetBounds(93, 41, 238, 23);
    courseLabel->SetFont(titleFont);
    courseLabel->SetCaption(kit::Tr("MainMenu", "του μαθήματος VELORIN"));

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());

    // Has to be made before ApplyTabOrder, so that its place between radar and exit is taken into
    // account.
    polarizationButton = makeButton(183, 312, kit::Tr("MainMenu", "Πόλωση"), 4, &MainMenu::OnOpenPolarization);
    // Down the diffraction column, then the waves column, as designed.
    ApplyTabOrder(TabSequence::Designed);
}

void MainMenu::OpenSimulation(kit::Form* window, kit::Button* openedBy)
{
    // Stored because disabling the buttons takes the keyboard focus away, and the focus could not
    // tell later which one was used.
    openedBy_ = openedBy;
    // The exit button is among them, so it too is out of use while a simulation is open.
    for (kit::Button* button : MenuButtons())
        button->SetEnabled(false);
    window->Show();
}

void MainMenu::OnOpenSingleSlit() { OpenSimulation(singleSlitWindow, singleSlitButton); }
void MainMenu::OnOpenDoubleSlit() { OpenSimulation(doubleSlitWindow, doubleSlitButton); }
void MainMenu::OnOpenPolarization() { OpenSimulation(polarizationWindow, polarizationButton); }
void MainMenu::OnOpenStandingWaves() { OpenSimulation(standingWavesWindow, standingWavesButton); }
void MainMenu::OnOpenRadar() { OpenSimulation(radarWindow, radarButton); }

void MainMenu::GiveBack()
{
    // Enabling comes before the focus, as a disabled widget cannot take it.
    for (kit::Button* button : MenuButtons())
        button->SetEnabled(true);
    // The keyboard goes back to the button that opened the window.
    if (openedBy_)
        openedBy_->Focus();
}
void MainMenu::OnExit() { Close(); }

void EnableMenuButtons()
{
    // Without a menu there is nothing to give back, as in an export, which creates a simulation
    // window alone.
    if (mainMenu)
        mainMenu->GiveBack();
}
