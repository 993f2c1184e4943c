#include "app/startup.h"

#include "app/main_menu.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

void CreateVelorinForms(FormCreation when)
{
    Application->CreateForm(Arxiki_Forma);
    auto hidden = [] {
        Application->CreateForm(Perithlasi2);
        Application->CreateForm(Polosi);
        Application->CreateForm(Perithlasi1);
        Application->CreateForm(Stasima_Kymata);
        Application->CreateForm(Radar_Doppler);
    };
    // The hidden windows measure text in fonts the menu does not use; the menu
    // need not wait for that.
    if (when == FormCreation::AfterFirstFrame)
        Application->AfterFirstFrame(hidden);
    else
        hidden();
}
