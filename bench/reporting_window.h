#pragma once
// The start-up yardsticks' window: after its first paint it says "painted" and
// its processor time, exactly as Velorin does with VELORIN_REPORT_FIRST_PAINT.
#include <cstdio>
#include <ctime>

#include <QTimer>
#include <QWidget>

class ReportingWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (reported_ || !qEnvironmentVariableIsSet("VELORIN_REPORT_FIRST_PAINT"))
            return;
        reported_ = true;
        QTimer::singleShot(0, [] {
            std::printf("painted %.0f\n", 1e6 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
            std::fflush(stdout);
        });
    }

private:
    bool reported_ = false;
};
