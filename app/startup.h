#pragma once

// Creates the six windows, each once, in start-up order; the menu first
// becomes the main window.
void CreateVelorinForms();
