#pragma once
// The main menu: opens one simulation window at a time and ends the program.
#include <array>

#include "platform/kit.h"

class MainMenu : public kit::Form {
public:
    MainMenu();

    kit::Button* singleSlitButton;
    kit::Button* doubleSlitButton;
    kit::Button* standingWavesButton;
    kit::Button* radarButton;
    kit::Button* exitButton;
    kit::Panel* titlePanel;
    kit::Label* titleLabel;
    kit::Label* courseLabel;
    kit::StatusBar* statusBar;
    kit::Button* polarizationButton;

    void OnOpenSingleSlit();
    void OnOpenDoubleSlit();
    void OnOpenPolarization();
    void OnOpenStandingWaves();
    void OnOpenRadar();
    void OnExit();

    // The six menu buttons in the order they are switched.
    std::array<kit::Button*, 6> MenuButtons() const { return {singleSlitButton, doubleSlitButton, polarizationButton, standingWavesButton, radarButton, exitButton}; }

    // Every button enabled again, the keyboard on the one that opened the window.
    void GiveBack();

private:
    void OpenSimulation(kit::Form* window, kit::Button* openedBy);
    kit::Button* openedBy_ = nullptr;
};

// Gives the menu back when a simulation window closes: every button is enabled again.
void EnableMenuButtons();
