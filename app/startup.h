#pragma once
// Making the program's windows: the menu, then each simulation's window.
#include "app/main_menu.h"

enum class FormCreation {
    AllNow,          // every window before returning (tests, the export command)
    AfterFirstFrame, // the menu now, the hidden windows once it is on the screen
};

// Creates the menu and every window of the catalogue, each once; the menu
// first becomes the main window.
void CreateVelorinForms(FormCreation when = FormCreation::AllNow);
