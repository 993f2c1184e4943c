/*
 * Presents the one polarization window to the catalogue through the Simulation interface. The
 * entry keeps no results itself: passes, kept curves, measurements and fits go on to the window
 * that Instance() gives. The name "detector" ties the field and its spinner to the input list, the
 * fit and the steps, so it must read the same in each.
 */
#include "sims/polarization/polarization_entry.h"

#include "sims/common/simulation.h"
#include "sims/polarization/polarization_help.h"
#include "sims/polarization/polarization_window.h"

PolarizationWindow* polarizationWindow = nullptr;

namespace {

class Polarization final : public WindowEntry<PolarizationWindow> {
public:
    Polarization()
        : WindowEntry(polarizationWindow,
                      {{"detector", &PolarizationWindow::detectorAngleEdit, &PolarizationWindow::detectorAngleSpinner}})
    {
    }

    std::string_view Name() const override { return "polarization"; }
    std::string Title() const override { return kit::Tr("MainMenu", "Πόλωση"); }
    kit::Page Help() const override { return PolarizationHelp(); }
    const std::vector<NamedInput>& Inputs() const override
    {
        static const std::vector<NamedInput> inputs = {{.name = "detector", .kept = true}};
        return inputs;
    }
    void Pass() const override { Instance().OnCalculate(); }
    void KeepCurve() const override { Instance().OnKeepCurve(); }
    // The first flag of the vector given to FitMeasurements belongs to the first name here.
    std::vector<std::string> FitInputs() const override { return {"detector"}; }
    void LoadMeasurements() const override { Instance().OnLoadMeasurements(); }
    void FitMeasurements(const std::vector<bool>& free) const override { Instance().OnFitMeasurements(free); }
    const MeasuredPoints* Measured() const override { return &Instance().Measured(); }
    void RunHandlers() const override
    {
        // Pass comes first because OnKeepCurve does nothing until a curve is drawn.
        Pass();
        KeepCurve();
        Step("detector", -1);
    }
};

} // namespace

const Simulation& PolarizationSimulation()
{
    static const Polarization entry;
    return entry;
}
