// The yardstick for Velorin's start-up: a plain Qt window of the main menu's
// client size, reporting its first paint exactly as Velorin does.
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(591, 489);
    window.show();
    return QApplication::exec();
}
