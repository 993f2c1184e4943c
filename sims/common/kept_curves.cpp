/*
 * Adds the keep and clear commands to a chart and writes the texts that name kept curves.
 * InputsLegend builds a curve's legend from its inputs, and KeptCurvesSentences later joins such
 * legends into one sentence.
 */
#include "sims/common/kept_curves.h"

#include <algorithm>

#include <QKeySequence>

#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/convert.h"
#include "platform/translation.h"

void AddKeptCurveCommands(ChartExport* chartExport, std::function<void()> keep, std::function<void()> clear)
{
    chartExport->StartCommandGroup();
    chartExport->AddCommand(kit::QTr("KeptCurves", "Κράτηση καμπύλης"), QKeySequence(Qt::CTRL | Qt::Key_K),
                            std::move(keep));
    chartExport->AddCommand(kit::QTr("KeptCurves", "Καθαρισμός"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                            std::move(clear));
}

std::string KeptCurvesSentences(const std::vector<std::string>& legends)
{
    if (legends.empty())
        return {};
    std::string list = legends.front();
    // Each round feeds the list so far back in as %1, so the translation decides the separator: a,
    // b, c becomes "a· b", then "a· b· c".
    for (std::size_t i = 1; i < legends.size(); ++i)
        list = kit::Fill(kit::Tr("KeptCurves", "%1· %2"), {list, legends[i]});
    // The leading space lets the caller append this directly to earlier sentences.
    return " " + kit::Fill(legends.size() == 1 ? kit::Tr("KeptCurves", "Κρατημένη καμπύλη για σύγκριση: %1.")
                                               : kit::Tr("KeptCurves", "Κρατημένες καμπύλες για σύγκριση: %1."),
                           {list});
}

std::string LegendNumber(float value)
{
    std::string number = RoundTripText(value, false);
    // The number is made with a point, so the locale's mark goes in afterwards.
    std::replace(number.begin(), number.end(), '.', kit::DecimalSeparator());
    return number;
}

std::string InputsLegend(const std::vector<std::pair<std::string, float>>& inputs)
{
    std::string text;
    for (const auto& [name, value] : inputs) {
        if (!text.empty())
            text += kit::DecimalSeparator() == ',' ? "; " : ", ";
        text += name + " = " + LegendNumber(value);
    }
    return text;
}
