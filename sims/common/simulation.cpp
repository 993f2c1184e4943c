#include "sims/common/simulation.h"

#include <algorithm>

bool Simulation::KeepsCurves() const
{
    const std::vector<NamedInput>& inputs = Inputs();
    return std::any_of(inputs.begin(), inputs.end(), [](const NamedInput& input) { return input.kept; });
}

const NamedInput* Simulation::Input(std::string_view name) const
{
    for (const NamedInput& input : Inputs())
        if (input.name == name)
            return &input;
    return nullptr;
}
