#pragma once
// The catalogue: every simulation the program offers, in the order of the
// menu's keyboard and the help's table. A new simulation is its folder under
// sims/, its entry in simulations.cpp, a place in the menu's layout and the
// few lines CONTRIBUTING.md ("Adding a simulation") lists.
#include <span>
#include <string_view>

class Simulation;

std::span<const Simulation* const> Simulations();

// The simulation with this command-line name, or nullptr.
const Simulation* SimulationNamed(std::string_view name);
