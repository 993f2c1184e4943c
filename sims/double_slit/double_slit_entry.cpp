/*
 * Connects the double-slit window to the interface through which the program lists and drives its
 * simulations. The entry gives its base the global window pointer and a table tying the input
 * names to their edits and spinners. Its overrides forward calculation, curve keeping and
 * measurement work to the window's handlers through Instance(). DoubleSlitSimulation() builds the
 * entry on its first call and returns that same object from then on.
 */
#include "sims/double_slit/double_slit_entry.h"

#include "sims/common/simulation.h"
#include "sims/double_slit/double_slit_help.h"
#include "sims/double_slit/double_slit_window.h"

DoubleSlitWindow* doubleSlitWindow = nullptr;

namespace {

class DoubleSlit final : public WindowEntry<DoubleSlitWindow> {
public:
    // The keys "d" and "D" differ by case alone: d is the slit width, D the separation. Inputs(),
    // FitInputs() and Step() repeat these spellings, so rename them together.
    DoubleSlit()
        : WindowEntry(doubleSlitWindow,
                      {{"d", &DoubleSlitWindow::slitWidthEdit, &DoubleSlitWindow::slitWidthSpinner},
                       {"lambda", &DoubleSlitWindow::wavelengthEdit, &DoubleSlitWindow::wavelengthSpinner},
                       {"D", &DoubleSlitWindow::slitSeparationEdit, &DoubleSlitWindow::slitSeparationSpinner},
                       {"min", &DoubleSlitWindow::minAngleEdit, &DoubleSlitWindow::minAngleSpinner},
                       {"max", &DoubleSlitWindow::maxAngleEdit, &DoubleSlitWindow::maxAngleSpinner}})
    {
    }

    std::string_view Name() const override { return "double-slit"; }
    std::string Title() const override { return kit::Tr("MainMenu", "Περίθλαση από διπλή σχισμή"); }
    kit::Page Help() const override { return DoubleSlitHelp(); }
    const std::vector<NamedInput>& Inputs() const override
    {
        static const std::vector<NamedInput> inputs = {{.name = "lambda", .kept = true},
                                                       {.name = "d", .kept = true},
                                                       {.name = "D", .kept = true},
                                                       {.name = "min"},
                                                       {.name = "max"}};
        return inputs;
    }
    void Pass() const override { Instance().OnCalculate(); }
    void KeepCurve() const override { Instance().OnKeepCurve(); }
    // Same order as the names and start values in DoubleSlitWindow::Measurements(): flag 0 of
    // FitMeasurements() belongs to d, flag 1 to D.
    std::vector<std::string> FitInputs() const override { return {"d", "D"}; }
    void LoadMeasurements() const override { Instance().OnLoadMeasurements(); }
    void FitMeasurements(const std::vector<bool>& free) const override { Instance().OnFitMeasurements(free); }
    const MeasuredPoints* Measured() const override { return &Instance().Measured(); }
    void RunHandlers() const override
    {
        // The pass goes first because KeepCurve() works on the plot state that a pass fills.
        Pass();
        KeepCurve();
        Step("D", +1);
    }
};

} // namespace

const Simulation& DoubleSlitSimulation()
{
    static const DoubleSlit entry;
    return entry;
}
