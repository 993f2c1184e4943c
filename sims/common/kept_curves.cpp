#include "sims/common/kept_curves.h"

#include <QKeySequence>

#include "export/chart_export.h"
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
    std::string text;
    for (const std::string& legend : legends)
        text += " " + kit::Fill(kit::Tr("KeptCurves", "Κρατημένη καμπύλη για σύγκριση: %1."), {legend});
    return text;
}
