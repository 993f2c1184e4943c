/*
 * Moves a window's zoom along a fixed ascending list: the in and out commands read the form's
 * current zoom when they run and set the neighbouring step, and the third sets 1.0 directly.
 */
#include "sims/common/zoom_commands.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>

#include "export/chart_export.h"
#include "platform/forms.h"
#include "platform/translation.h"

const std::vector<double>& ZoomSteps()
{
    static const std::vector<double> steps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
    return steps;
}

double NextZoom(double zoom, int direction)
{
    const std::vector<double>& steps = ZoomSteps();
    if (direction > 0) {
        // The margin lets a zoom a rounding error under 1.25 count as 1.25, so the next is 1.5; at
        // 3.0 nothing is above and it stays.
        const auto above = std::upper_bound(steps.begin(), steps.end(), zoom + 1e-9);
        return above == steps.end() ? steps.back() : *above;
    }
    // Finds the first step not below the zoom and takes the one before: 1.6 finds 1.75 and gives
    // 1.5.
    const auto below = std::lower_bound(steps.begin(), steps.end(), zoom - 1e-9);
    return below == steps.begin() ? steps.front() : *(below - 1);
}

void AddZoomCommands(kit::Form& form, ChartExport& chart)
{
    chart.StartCommandGroup();
    kit::Form* window = &form;
    QAction* in = chart.AddCommand(kit::QTr("Zoom", "Μεγέθυνση"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                   [window] { window->SetZoom(NextZoom(window->Zoom(), +1)); });
    // Where + needs Shift (a US keyboard), Ctrl+= is the same key.
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    chart.AddCommand(kit::QTr("Zoom", "Σμίκρυνση"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                     [window] { window->SetZoom(NextZoom(window->Zoom(), -1)); });
    chart.AddCommand(kit::QTr("Zoom", "Κανονικό μέγεθος"), QKeySequence(Qt::CTRL | Qt::Key_0),
                     [window] { window->SetZoom(1.0); });
}
