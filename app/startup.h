#pragma once
// Making the program's windows; windows.h names them.
#include "app/windows.h"

enum class FormCreation {
    AllNow,          // every window before returning (tests, the export command)
    AfterFirstFrame, // the menu now, the hidden windows once it is on the screen
};

// Creates the six windows, each once, in start-up order; the menu first
// becomes the main window.
void CreateVelorinForms(FormCreation when = FormCreation::AllNow);
