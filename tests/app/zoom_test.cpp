// A projector's zoom: the whole window from 100 % to 300 %, its controls,
// fonts and charts, crisp at every step as at a screen of that density; the
// readout and the menu where the eye sees them; exports at the picture's own size.
#include <cmath>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include "app/simulations.h"
#include "app/startup.h"
#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/canvas.h"
#include "readout/chart_readout.h"
#include "sims/common/simulation.h"
#include "sims/common/zoom_commands.h"
#include "tests/support/chart_menu.h"
#include "tests/support/gui_fixture.h"

namespace {

class ZoomTest : public GuiTest {};

TEST_F(ZoomTest, StepsRunFromOneHundredToThreeHundredPercentAndStopThere)
{
    const struct {
        double from;
        int direction;
        double to;
    } cases[] = {{1.0, +1, 1.25}, {1.75, +1, 2.0}, {2.0, +1, 2.5}, {3.0, +1, 3.0},  {1.0, -1, 1.0},
                 {1.25, -1, 1.0}, {2.5, -1, 2.0},  {1.1, +1, 1.25}, {1.1, -1, 1.0}, {2.9, -1, 2.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NextZoom(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

// The whole window follows the menu's commands: every control's bounds and
// font, the client's designed size, the surface's density and the least size.
TEST_F(ZoomTest, TheMenuZoomsTheWholeWindowInEitherLanguage)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        MakeFormsIn(language);
        const bool greek = language == kit::Language::Greek;
        for (const Simulation* simulation : Simulations()) {
            SCOPED_TRACE(std::string(simulation->Name()) + (greek ? ", el" : ", en"));
            kit::Form* form = simulation->Window();
            form->Show();
            simulation->Pass();
            const double screen = form->ClientWidget()->devicePixelRatioF();
            for (int k = 0; k < 4; ++k)
                PickCommand(simulation->Export(), greek ? "Μεγέθυνση" : "Zoom In");
            ASSERT_DOUBLE_EQ(form->Zoom(), 2.0);
            simulation->Pass();
            EXPECT_DOUBLE_EQ(form->Surface().devicePixelRatio(), 2.0 * screen);
            EXPECT_EQ(form->ClientWidget()->width(), 2 * form->ClientWidth());
            EXPECT_EQ(form->ClientWidget()->font().pixelSize(), 2 * form->Font().height);
            // The least size holds in designed pixels, so twice as many of the window's.
            EXPECT_GE(form->ClientWidth(), simulation->Minimum().width - form->FrameSize().width());
            for (const kit::Control* control : form->Controls()) {
                if (control->Widget()->isHidden())
                    continue;
                EXPECT_NEAR(control->Widget()->width(), 2 * control->Width(), 1) << control->Widget()->metaObject()->className();
                EXPECT_EQ(control->Widget()->font().pixelSize(), 2 * control->Font().height);
            }
            PickCommand(simulation->Export(), greek ? "Σμίκρυνση" : "Zoom Out");
            EXPECT_DOUBLE_EQ(form->Zoom(), 1.75);
            PickCommand(simulation->Export(), greek ? "Κανονικό μέγεθος" : "Actual Size");
            EXPECT_DOUBLE_EQ(form->Zoom(), 1.0);
            for (const kit::Control* control : form->Controls()) {
                if (!control->Widget()->isHidden()) {
                    EXPECT_EQ(control->Widget()->width(), control->Width());
                }
            }
            EXPECT_EQ(form->ClientWidget()->width(), form->ClientWidth());
            form->Close();
        }
    }
    MakeFormsIn(kit::Language::Greek);
}

// A line of one designed pixel is LineWeightAt of the density, in whole
// device pixels, with nothing blurred beside it, at every step.
TEST_F(ZoomTest, ChartLinesStayWholeDevicePixelsAtEveryStep)
{
    const Simulation* simulation = Simulations().front(); // single slit: its x axis under the central peak
    kit::Form* form = simulation->Window();
    form->Show();
    for (const double zoom : ZoomSteps()) {
        SCOPED_TRACE(zoom);
        form->SetZoom(zoom);
        simulation->Pass();
        const QImage& surface = form->Surface();
        const double ratio = surface.devicePixelRatio();
        const RectLTRB box = simulation->Readout()->Readings().curves.front().box;
        const int x = static_cast<int>(std::floor((box.left + box.right) / 2 * ratio + 0.5));
        const int axis = static_cast<int>(std::floor(box.bottom * ratio + 0.5));
        int coloured = 0;
        for (int y = axis - 6; y <= axis + 6; ++y) {
            const QRgb pixel = surface.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                continue;
            EXPECT_EQ(pixel, qRgb(0, 0, 128)) << "row " << y << ": the axis's navy or the panel's white, no blend";
            ++coloured;
        }
        EXPECT_EQ(coloured, kit::LineWeightAt(ratio));
    }
}

// Exports are of the picture, not of the window's zoom: the same designed
// client gives the same bytes at 100 % and at 250 %.
TEST_F(ZoomTest, ExportsKeepThePicturesOwnSize)
{
    for (const char* name : {"double-slit", "polarization"}) {
        const Simulation* simulation = SimulationNamed(name);
        ASSERT_NE(simulation, nullptr);
        SCOPED_TRACE(std::string(simulation->Name()));
        kit::Form* form = simulation->Window();
        form->Show();
        simulation->Pass();
        const int width = form->Width(), height = form->Height();
        const QByteArray png = simulation->Export()->Encode(ExportFormat::Png);
        const QByteArray svg = simulation->Export()->Encode(ExportFormat::Svg);
        ASSERT_FALSE(png.isEmpty());
        form->SetZoom(2.5);
        form->SetWidth(width);
        form->SetHeight(height);
        simulation->Pass();
        ASSERT_EQ(form->Width(), width);
        EXPECT_EQ(simulation->Export()->Encode(ExportFormat::Png), png);
        EXPECT_EQ(simulation->Export()->Encode(ExportFormat::Svg), svg);
        // And the window's own surface is drawn again, at its zoomed density.
        EXPECT_DOUBLE_EQ(form->Surface().devicePixelRatio(), 2.5 * form->ClientWidget()->devicePixelRatioF());
        form->SetZoom(1.0);
    }
}

// The pointer and the menu land where the eye sees the chart.
TEST_F(ZoomTest, ThePointerReadsTheSampleUnderItWhenZoomed)
{
    const Simulation* simulation = Simulations().front();
    kit::Form* form = simulation->Window();
    form->Show();
    form->SetZoom(2.0);
    simulation->Pass();
    ChartReadout* readout = simulation->Readout();
    const RectLTRB box = readout->Readings().curves.front().box;
    const QPoint designed(box.left + (box.right - box.left) / 4, (box.top + box.bottom) / 2);
    QWidget* overlay = readout->Widget();
    const QPointF local = QPointF(form->ToWindow(designed)) - QPointF(overlay->pos());
    QMouseEvent move(QEvent::MouseMove, local, overlay->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
    ASSERT_TRUE(readout->Marker());
    const std::size_t samples = readout->Readings().axes.front().positions.size();
    EXPECT_NEAR(double(*readout->Marker()), 0.25 * double(samples - 1), double(samples) / (box.right - box.left) + 1);
    // The labels lie in the chart's designed pixels, whatever the zoom.
    for (const QRect& label : readout->LabelAreas())
        EXPECT_TRUE(QRect(0, 0, form->ClientWidth(), form->ClientHeight()).contains(label));
    EXPECT_TRUE(overlay->geometry().contains(form->ToWindow(QRect(box.left, box.top, 1, 1))));
    form->SetZoom(1.0);
}

} // namespace
