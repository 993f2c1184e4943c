#pragma once
// What the benchmarks share: each simulation of the catalogue by a name of
// its own, made and brought to a drawn picture as on screen.
#include <algorithm>
#include <cctype>
#include <string>

#include "app/simulations.h"
#include "platform/kit.h"
#include "sims/common/simulation.h"

// A benchmark's name for a simulation: "single-slit" is "SingleSlit".
inline std::string BenchName(const Simulation& simulation)
{
    std::string name;
    bool upper = true;
    for (const char c : simulation.Name()) {
        if (c == '-') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// A pass must never wait for a box here.
class SilentBoxes {
public:
    SilentBoxes() : previous_(kit::SetMessageSink([](const kit::MessageRequest&) {})) {}
    ~SilentBoxes() { kit::SetMessageSink(previous_); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;

private:
    kit::MessageSink previous_;
};

// The simulation's window for one benchmark, gone with it.
class BenchWindow {
public:
    explicit BenchWindow(const Simulation& simulation) : form_(simulation.Create({})) {}
    ~BenchWindow() { kit::App()->DestroyForms(); }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    kit::Form* operator->() const { return form_; }

private:
    kit::Form* form_;
};

// Its first picture: the pass, and for an animation its first frame at the
// designed size (an animated window widens itself on its first show).
inline void DrawFirstPicture(const Simulation& simulation)
{
    kit::Form* form = simulation.Window();
    if (simulation.TimeStep() > 0)
        form->SetWidth(std::max(form->Width(), simulation.Minimum().width));
    simulation.Pass();
    if (simulation.TimeStep() > 0)
        simulation.Tick();
}
