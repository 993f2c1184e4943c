#include "app/startup.h"

#include "app/main_menu.h"
#include "app/windows.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

void CreateVelorinForms(FormCreation when)
{
    kit::App()->CreateForm(mainMenu);
    auto hidden = [] {
        kit::App()->CreateForm(doubleSlitWindow, EnableMenuButtons);
        kit::App()->CreateForm(polarizationWindow, EnableMenuButtons);
        kit::App()->CreateForm(singleSlitWindow, EnableMenuButtons);
        kit::App()->CreateForm(standingWavesWindow, EnableMenuButtons);
        kit::App()->CreateForm(radarWindow, EnableMenuButtons);
    };
    // The hidden windows measure text in fonts the menu does not use; the menu
    // need not wait for that.
    if (when == FormCreation::AfterFirstFrame)
        kit::App()->AfterFirstFrame(hidden);
    else
        hidden();
}
