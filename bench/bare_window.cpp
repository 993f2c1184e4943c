// The yardstick for Velorin's start-up: a plain Qt window of the main menu's
// client size, reporting its first paint exactly as Velorin does.
#include <QApplication>
#include <QWidget>

#include "bench/reporting_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ReportingWindow window;
    window.resize(591, 489);
    window.show();
    return QApplication::exec();
}
