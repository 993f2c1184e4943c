/*
 * Searches a simulation's inputs in the list its entry supplies, and opens its help page, from the
 * chart menu or directly, under a key built from its name.
 */
#include "sims/common/simulation.h"

#include <algorithm>
#include <string>

#include <QKeySequence>
#include <QString>

bool Simulation::KeepsCurves() const
{
    const std::vector<NamedInput>& inputs = Inputs();
    return std::any_of(inputs.begin(), inputs.end(), [](const NamedInput& input) { return input.kept; });
}

const NamedInput* Simulation::Input(std::string_view name) const
{
    // The result points into the list itself, so it is valid only while that list stands.
    for (const NamedInput& input : Inputs())
        if (input.name == name)
            return &input;
    return nullptr;
}

namespace {

QString HelpKey(const Simulation& simulation)
{
    return QStringLiteral("help-") + QString::fromUtf8(simulation.Name().data(), qsizetype(simulation.Name().size()));
}

} // namespace

QWidget* ShowHelp(const Simulation& simulation)
{
    return kit::ShowPage(simulation.Window()->ClientWidget()->window(), HelpKey(simulation), simulation.Help());
}

void AddHelpCommand(const Simulation& simulation)
{
    ChartExport* chartExport = simulation.Export();
    chartExport->StartCommandGroup();
    // The command keeps a reference, so the simulation must outlive the chart's menu.
    chartExport->AddCommand(kit::QTr("Help", "Βοήθεια"), QKeySequence(Qt::Key_F1),
                            [&simulation] { ShowHelp(simulation); });
}
