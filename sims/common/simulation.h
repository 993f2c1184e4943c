#pragma once
// What a simulation window offers the rest of the program. Each window's
// folder holds one entry (`<name>_entry`); app/simulations.cpp lists them, and
// the menu, start-up, the command line, window_fuzz and the benchmarks of
// every window's pass reach a window only through its entry, never through
// its controls.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/chart_export.h"
#include "platform/kit.h"
#include "platform/page_window.h"
#include "readout/chart_readout.h"
#include "sims/common/designed_values.h"
#include "sims/common/measured_points.h"
#include "sims/common/window_rules.h"
#include "sims/common/zoom_commands.h"

// How an input is entered: typed as a number into its field, stepped as a
// whole number, or chosen among a few values.
enum class InputKind { Number, WholeNumber, Choice };

// An input by the name `velorin export --set` gives it.
struct NamedInput {
    std::string name;                  // "lambda"
    InputKind kind = InputKind::Number;
    int least = 0, most = 0;           // a whole number's range
    std::string unit{};                // a whole number's unit, as the help names it
    std::vector<std::string> choices{}; // a choice's values, as the command line writes them
    bool kept = false;                 // a kept curve has its own value of it
};

class Simulation {
public:
    virtual ~Simulation() = default;

    // --- What it is ---
    // Its name on the command line: "single-slit".
    virtual std::string_view Name() const = 0;
    // Its title in the menu, in the chosen language.
    virtual std::string Title() const = 0;
    // Its inputs, in the order the help lists them.
    virtual const std::vector<NamedInput>& Inputs() const = 0;
    virtual MinimumSize Minimum() const { return kPlottingWindowMinimum; }
    // Simulation seconds per animation tick; 0 for a window that does not move.
    virtual double TimeStep() const { return 0; }
    bool KeepsCurves() const;
    const NamedInput* Input(std::string_view name) const;
    // Its help page, in the chosen language: what is drawn and its formula,
    // the inputs and their units, things to try (`<name>_help.cpp`).
    virtual kit::Page Help() const = 0;

    // --- Its window, made once with every other (start-up, a test's set-up) ---
    // Makes the window, which calls `returnToMenu` when it closes.
    virtual kit::Form* Create(MenuReturn returnToMenu) const = 0;
    virtual kit::Form* Window() const = 0;
    virtual ChartExport* Export() const = 0;
    virtual ChartReadout* Readout() const = 0;

    // --- What a user does with it ---
    // Types a number into its field, or picks a choice; a whole number moves
    // its spinner to `text`, which the caller has checked.
    virtual void Enter(std::string_view input, const std::string& text) const = 0;
    // What the field of a typed input holds.
    virtual std::string Entered(std::string_view input) const = 0;
    // One step of an input's spinner, up (+1) or down (-1).
    virtual void Step(std::string_view input, int direction) const = 0;
    // The main button's pass: calculate, or start the animation again.
    virtual void Pass() const = 0;
    // «Κράτηση καμπύλης»; nothing where curves are not kept.
    virtual void KeepCurve() const {}
    // Whether its animation runs; ticks it, or jumps `ticks` on drawing only the last frame.
    virtual bool Animating() const { return false; }
    virtual void Tick() const {}
    virtual void AdvanceTicks(long long) const {}
    // --- Measured points, in the windows that take them ---
    // The inputs a fit can move, in the fit's order ("d", "D"); none where points are not taken.
    virtual std::vector<std::string> FitInputs() const { return {}; }
    // «Φόρτωση μετρήσεων…», and «Προσαρμογή» with only the inputs `free` marks moving.
    virtual void LoadMeasurements() const {}
    virtual void FitMeasurements(const std::vector<bool>& free) const { (void)free; }
    // The points and the last fit; null where points are not taken.
    virtual const MeasuredPoints* Measured() const { return nullptr; }
    // Every handler once, in a user's order after entering the inputs: the
    // pass and what follows on it (a curve kept and a spinner's step, or ticks).
    virtual void RunHandlers() const = 0;
};

// «Βοήθεια» (F1) at the end of the window's chart menu: opens its help page,
// one window per simulation, beside it and never modal.
void AddHelpCommand(const Simulation& simulation);
// Opens the help page of `simulation` as the command does; returns its window.
QWidget* ShowHelp(const Simulation& simulation);

// The parts an entry fills from its window's public members: the instance,
// its chart, and its typed inputs as a field and a spinner each.
template <class W>
class WindowEntry : public Simulation {
public:
    struct Field {
        std::string_view input;
        kit::Edit* W::*edit;
        kit::Spinner* W::*spinner = nullptr; // none where the field has no arrows
    };

    WindowEntry(W*& instance, std::vector<Field> fields) : instance_(instance), fields_(std::move(fields)) {}

    kit::Form* Create(MenuReturn returnToMenu) const override
    {
        kit::App()->CreateForm(instance_, std::move(returnToMenu));
        instance_->chartExport->SetWindowName(std::string(Name()));
        AddDesignedValuesCommand(*instance_, *instance_->chartExport, [this] { Pass(); });
        AddZoomCommands(*instance_, *instance_->chartExport);
        AddHelpCommand(*this);
        return instance_;
    }
    kit::Form* Window() const override { return instance_; }
    ChartExport* Export() const override { return instance_->chartExport; }
    ChartReadout* Readout() const override { return instance_->readout; }

    void Enter(std::string_view input, const std::string& text) const override
    {
        if (const Field* field = FieldOf(input))
            (instance_->*(field->edit))->SetText(text);
    }
    std::string Entered(std::string_view input) const override
    {
        const Field* field = FieldOf(input);
        return field ? (instance_->*(field->edit))->Text() : std::string();
    }
    void Step(std::string_view input, int direction) const override
    {
        if (const Field* field = FieldOf(input); field && field->spinner)
            (instance_->*(field->spinner))->Step(direction);
    }

protected:
    W& Instance() const { return *instance_; }

private:
    const Field* FieldOf(std::string_view input) const
    {
        for (const Field& field : fields_)
            if (field.input == input)
                return &field;
        return nullptr;
    }

    W*& instance_;
    std::vector<Field> fields_;
};
