#include "app/startup.h"

#include "app/simulations.h"
#include "sims/common/simulation.h"

void CreateVelorinForms(FormCreation when)
{
    kit::App()->CreateForm(mainMenu);
    auto hidden = [] {
        for (const Simulation* simulation : Simulations())
            simulation->Create(EnableMenuButtons);
    };
    // The hidden windows measure text in fonts the menu does not use; the menu
    // need not wait for that.
    if (when == FormCreation::AfterFirstFrame)
        kit::App()->AfterFirstFrame(hidden);
    else
        hidden();
}
