#pragma once
// The main menu: opens one simulation window at a time and ends the program.
#include <string_view>
#include <vector>

#include "platform/kit.h"

class Simulation;

class MainMenu : public kit::Form {
public:
    MainMenu();

    kit::Button* exitButton;
    kit::Button* aboutButton;
    kit::Panel* titlePanel;
    kit::Label* titleLabel;
    kit::Label* courseLabel;
    kit::StatusBar* statusBar;

    // The button that opens the simulation of this command-line name.
    kit::Button* ButtonOf(std::string_view simulation) const;
    // Every menu button in the order they are switched: the catalogue's, then ΕΞΟΔΟΣ.
    std::vector<kit::Button*> MenuButtons() const;

    void OnOpen(const Simulation& simulation);
    void OnExit();
    // «Σχετικά», and F1 anywhere in the menu: the About page, never modal.
    void OnAbout();

    // Every button enabled again, the keyboard on the one that opened the window.
    void GiveBack();

private:
    struct Entry {
        const Simulation* simulation;
        kit::Button* button;
    };
    std::vector<Entry> entries_; // in the catalogue's order
    kit::Button* openedBy_ = nullptr;
};

// The program's one menu, made first at start-up (startup.h).
extern MainMenu* mainMenu;

// Gives the menu back when a simulation window closes: every button is enabled again.
void EnableMenuButtons();
