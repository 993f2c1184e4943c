#pragma once
// Runs a command of a chart's menu by its text, as a click on it would.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>

#include "export/chart_export.h"

inline void PickCommand(ChartExport* chart, const QString& text)
{
    for (QAction* action : chart->Menu()->actions())
        if (action->text() == text) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no command " << text.toStdString();
}
