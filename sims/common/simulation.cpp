#include "sims/common/simulation.h"

#include <algorithm>

bool Simulation::KeepsCurves() const
{
    return std::ranges::any_of(Inputs(), [](const NamedInput& input) { return input.kept; });
}

const NamedInput* Simulation::Input(std::string_view name) const
{
    for (const NamedInput& input : Inputs())
        if (input.name == name)
            return &input;
    return nullptr;
}
