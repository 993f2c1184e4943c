// A second yardstick for bench/startup_time.sh: plain Qt widgets with the main
// menu's texts in its fonts (six buttons, a two-line title, the status line)
// and nothing else. What it costs over bare_window is the price of drawing
// that text with Qt's font stack, which Velorin cannot avoid; what Velorin
// costs over it is its own.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

#include "bench/reporting_window.h"
#include "platform/graphics.h"

namespace {

QFont Font(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kit::RegisterBuiltInFonts();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ReportingWindow window;
    window.resize(591, 489);
    window.setFont(Font("Liberation Sans", 11));
    const struct {
        int left, top;
        const char* text;
    } buttons[] = {{48, 168, "Περίθλαση από απλή σχισμή"}, {48, 240, "Περίθλαση από διπλή σχισμή"},
                   {312, 168, "Στάσιμα κύματα"},          {312, 240, "Radar Doppler"},
                   {183, 312, "Πόλωση"},                  {183, 376, "ΕΞΟΔΟΣ"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), &window);
        button->setGeometry(b.left, b.top, 225, 41);
        button->setFont(Font("Liberation Serif", 16));
    }
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(83, 24, 425, 73);
    for (const auto& [top, text] : {std::pair{9, "Προγράμματα προσομοίωσης φαινομένων"},
                                    std::pair{41, "του μαθήματος VELORIN"}}) {
        auto* title = new QLabel(QString::fromUtf8(text), panel);
        title->setFont(Font("Liberation Serif", 21));
        title->move(34, top);
        title->adjustSize();
    }
    auto* status = new QLabel(QStringLiteral("Velorin · Προσομοιώσεις κυματικών φαινομένων"), &window);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setGeometry(0, 470, 591, 19);
    window.show();
    return QApplication::exec();
}
