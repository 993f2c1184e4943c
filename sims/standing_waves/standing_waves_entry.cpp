/*
 * Presents the standing-waves window to the rest of the program through the common Simulation
 * interface. Fixed facts such as name, title and limits are answered here, while Pass, Tick and
 * the other running calls are passed on to the window instance.
 */
#include "sims/standing_waves/standing_waves_entry.h"

#include "sims/common/simulation.h"
#include "sims/standing_waves/standing_waves_help.h"
#include "sims/standing_waves/standing_waves_window.h"

StandingWavesWindow* standingWavesWindow = nullptr;

namespace {

class StandingWaves final : public WindowEntry<StandingWavesWindow> {
public:
    // The name "lambda" ties the outside input to the λ edit and must match the one in Inputs().
    StandingWaves() : WindowEntry(standingWavesWindow, {{"lambda", &StandingWavesWindow::wavelengthEdit}}) {}

    std::string_view Name() const override { return "standing-waves"; }
    std::string Title() const override { return kit::Tr("MainMenu", "Στάσιμα κύματα"); }
    kit::Page Help() const override { return StandingWavesHelp(); }
    const std::vector<NamedInput>& Inputs() const override
    {
        static const std::vector<NamedInput> inputs = {{.name = "lambda"}};
        return inputs;
    }
    MinimumSize Minimum() const override { return kAnimatedWindowMinimum; }
    double TimeStep() const override { return standing_waves::kTimeStep; }
    void Pass() const override { Instance().OnStart(); }
    bool Animating() const override { return Instance().animationTimer->Enabled(); }
    void Tick() const override { Instance().OnTick(); }
    void AdvanceTicks(long long ticks) const override { Instance().AdvanceTicks(ticks); }
    // A start leaves t at 0 and paints just the empty panels; the tick after it draws the first
    // waves, at t = 0.07.
    void RunHandlers() const override
    {
        Pass();
        Tick();
    }
};

} // namespace

const Simulation& StandingWavesSimulation()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const StandingWaves entry;
    return entry;
}
