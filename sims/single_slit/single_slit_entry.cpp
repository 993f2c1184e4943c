/*
 * Adapts the single-slit window to the Simulation interface, so callers reach it through one
 * shared object. The entry adds no data members: its constructor ties input names to the window's
 * edit and spinner pairs, and the action overrides forward to the window's handlers through
 * Instance().
 */
#include "sims/single_slit/single_slit_entry.h"

#include "sims/common/simulation.h"
#include "sims/single_slit/single_slit_help.h"
#include "sims/single_slit/single_slit_window.h"

SingleSlitWindow* singleSlitWindow = nullptr;

namespace {

class SingleSlit final : public WindowEntry<SingleSlitWindow> {
public:
    // These are pointers to members, not to widgets, so the table can be built while
    // singleSlitWindow is still null.
    SingleSlit()
        : WindowEntry(singleSlitWindow, {{"d", &SingleSlitWindow::slitWidthEdit, &SingleSlitWindow::slitWidthSpinner},
                                         {"lambda", &SingleSlitWindow::wavelengthEdit, &SingleSlitWindow::wavelengthSpinner},
                                         {"min", &SingleSlitWindow::minAngleEdit, &SingleSlitWindow::minAngleSpinner},
                                         {"max", &SingleSlitWindow::maxAngleEdit, &SingleSlitWindow::maxAngleSpinner}})
    {
    }

    std::string_view Name() const override { return "single-slit"; }
    std::string Title() const override { return kit::Tr("MainMenu", "Περίθλαση από απλή σχισμή"); }
    kit::Page Help() const override { return SingleSlitHelp(); }
    const std::vector<NamedInput>& Inputs() const override
    {
        // Built once, so the returned reference stays valid; the names must match the
        // constructor's, though the order differs.
        static const std::vector<NamedInput> inputs = {
            {.name = "lambda", .kept = true}, {.name = "d", .kept = true}, {.name = "min"}, {.name = "max"}};
        return inputs;
    }
    void Pass() const override { Instance().OnCalculate(); }
    void KeepCurve() const override { Instance().OnKeepCurve(); }
    std::vector<std::string> FitInputs() const override { return {"d"}; }
    void LoadMeasurements() const override { Instance().OnLoadMeasurements(); }
    void FitMeasurements(const std::vector<bool>& free) const override { Instance().OnFitMeasurements(free); }
    const MeasuredPoints* Measured() const override { return &Instance().Measured(); }
    void RunHandlers() const override
    {
        Pass();
        KeepCurve();
        // "lambda" is the constructor's name for the wavelength pair; rename both together.
        Step("lambda", +1);
    }
};

} // namespace

const Simulation& SingleSlitSimulation()
{
    // Constructed on the first call, so it doesn't depend on the initialisation order of globals
    // elsewhere.
    static const SingleSlit entry;
    return entry;
}
