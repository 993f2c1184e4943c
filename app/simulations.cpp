/*
 * Keeps the single list of simulation entries, which Simulations hands out as a span and
 * SimulationNamed searches by name.
 */
#include "app/simulations.h"

#include <array>

#include "sims/common/simulation.h"
#include "sims/double_slit/double_slit_entry.h"
#include "sims/polarization/polarization_entry.h"
#include "sims/radar_doppler/radar_doppler_entry.h"
#include "sims/single_slit/single_slit_entry.h"
#include "sims/standing_waves/standing_waves_entry.h"

// The array is a static built on the first call, so the span stays valid after returning.
std::span<const Simulation* const> Simulations()
{
    // Its size follows the list.
    static const auto simulations = std::to_array<const Simulation*>({
        &SingleSlitSimulation(), &DoubleSlitSimulation(), &PolarizationSimulation(), &StandingWavesSimulation(),
        &RadarDopplerSimulation(),
    });
    return simulations;
}

// Compares whole names, case included.
const Simulation* SimulationNamed(std::string_view name)
{
    for (const Simulation* simulation : Simulations())
        if (simulation->Name() == name)
            return simulation;
    return nullptr;
}
