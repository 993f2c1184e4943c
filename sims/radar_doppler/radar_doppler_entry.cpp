/*
 * Lets the program's catalogue drive the radar Doppler window through named inputs.
 * RadarDopplerSimulation hands out one shared entry, whose overrides turn input names and texts
 * into settings of the speed spinner and the length radio buttons, and read the current values
 * back as text. Passes and ticks go straight to the window's own handlers, so the entry class adds
 * no state of its own.
 */
#include "sims/radar_doppler/radar_doppler_entry.h"

#include <charconv>

#include "sims/common/simulation.h"
#include "sims/radar_doppler/radar_doppler_help.h"
#include "sims/radar_doppler/radar_doppler_window.h"

RadarDopplerWindow* radarWindow = nullptr;

namespace {

// The lengths by their names on the command line, in the order of the radio buttons.
constexpr std::string_view kLengths[] = {"0.5m", "100km", "500km", "1000km"};

class RadarDoppler final : public WindowEntry<RadarDopplerWindow> {
public:
    RadarDoppler() : WindowEntry(radarWindow, {}) {}

    std::string_view Name() const override { return "radar"; }
    std::string Title() const override { return kit::Tr("MainMenu", "Radar Doppler"); }
    kit::Page Help() const override { return RadarDopplerHelp(); }
    const std::vector<NamedInput>& Inputs() const override
    {
        // Built on the first call and kept, so the returned reference stays valid. The choices
        // repeat kLengths, which Enter compares with; a name changed in one place only would no
        // longer select its button.
        static const std::vector<NamedInput> inputs = {
            {.name = "speed", .kind = InputKind::WholeNumber, .least = 0, .most = 500, .unit = "km/h"},
            {.name = "length", .kind = InputKind::Choice, .choices = {"0.5m", "100km", "500km", "1000km"}}};
        return inputs;
    }
    MinimumSize Minimum() const override { return kAnimatedWindowMinimum; }
    double TimeStep() const override { return static_cast<double>(radar_doppler::kTimeStep); }

    // The speed comes from its spinner, the length from a radio button: no typing.
    void Enter(std::string_view input, const std::string& text) const override
    {
        RadarDopplerWindow& window = Instance();
        if (input == "speed") {
            int speed = 0;
            // Text that does not start with a number, or a number too large for int, leaves speed
            // at 0; "120abc" gives 120.
            std::from_chars(text.data(), text.data() + text.size(), speed);
            window.speedSpinner->SetPosition(speed);
        } else if (input == "length") {
            kit::RadioButton* radios[] = {window.lengthHalfMetreRadio, window.length100kmRadio,
                                          window.length500kmRadio, window.length1000kmRadio};
            // Button i belongs to name i, so both arrays must keep one order. Text that matches no
            // name leaves the buttons as they were.
            for (std::size_t i = 0; i < std::size(kLengths); ++i)
                if (text == kLengths[i])
                    radios[i]->SetChecked(true);
        }
    }
    std::string Entered(std::string_view input) const override
    {
        RadarDopplerWindow& window = Instance();
        if (input == "speed")
            return window.speedEdit->Text();
        if (input == "length") {
            const kit::RadioButton* radios[] = {window.lengthHalfMetreRadio, window.length100kmRadio,
                                                window.length500kmRadio, window.length1000kmRadio};
            for (std::size_t i = 0; i < std::size(kLengths); ++i)
                if (radios[i]->Checked())
                    return std::string(kLengths[i]);
        }
        // Reached for an unknown input name, or when no length button is checked.
        return {};
    }
    void Step(std::string_view input, int direction) const override
    {
        if (input == "speed")
            Instance().speedSpinner->Step(direction);
    }

    void Pass() const override { Instance().OnRestart(); }
    bool Animating() const override { return Instance().animationTimer->Enabled(); }
    void Tick() const override { Instance().OnTick(); }
    void AdvanceTicks(long long ticks) const override { Instance().AdvanceTicks(ticks); }
    void RunHandlers() const override
    {
        Pass();
        Tick();
        Tick();
    }
};

} // namespace

const Simulation& RadarDopplerSimulation()
{
    // Built on the first call, so it does not depend on the order in which source files initialise
    // their globals.
    static const RadarDoppler entry;
    return entry;
}
