/*
 * Checks how a form answers being resized, shown, painted, drawn on and closed, both hidden and
 * visible. FormEventsTest counts the fixture form's OnPaint, OnResize and OnShow calls, and by
 * checking before and after ProcessEvents its tests tell a handler run inside a call from one
 * brought by the event loop. ReportedFrameTest puts its own source of frame sizes in place, and
 * HiddenHistoryCases replays steps on a form not yet shown and compares its first picture. The
 * fixture's form has a client area of 200 × 120, and an allowance of 8 × 34 stands in for the
 * frame where none is reported.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QDeadlineTimer>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "tests/platform/platform_fixture.h"

namespace {

class FormEventsTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        form->OnPaint = [this]() { ++paints; };
        form->OnResize = [this]() {
            ++resizes;
            // Keeps the client width as the handler sees it, which shows that the new size is
            // already in force when OnResize runs.
            sizesSeen.push_back(form->ClientWidth());
        };
        form->OnShow = [this]() { ++shows; };
    }
    int paints = 0, resizes = 0, shows = 0;
    std::vector<int> sizesSeen;
};

TEST_F(FormEventsTest, OuterSizeIsClientSizePlusTheDesignedFrameWhereNoneIsReported)
{
    kit::Form sizeable;
    // The designed size is the client's: 698 + 8 = 706 and 513 + 34 = 547 outside. SetWidth takes
    // the outer width, so 650 leaves 650 - 8 = 642 for the client.
    sizeable.SetDesignedBounds(267, 109, 698, 513);
    EXPECT_EQ(sizeable.Width(), 706);
    EXPECT_EQ(sizeable.Height(), 547);
    sizeable.SetWidth(650);
    EXPECT_EQ(sizeable.ClientWidth(), 642);
}

TEST_F(FormEventsTest, SettingWidthRaisesResizeAtOnceAndOnlyForARealChange)
{
    form->SetWidth(form->Width() + 30);
    EXPECT_EQ(resizes, 1) << "raised before SetWidth returns";
    EXPECT_EQ(sizesSeen.back(), 230);
    // Setting the size a form already has must raise nothing.
    form->SetWidth(form->Width());
    form->SetHeight(form->Height());
    EXPECT_EQ(resizes, 1);
    ProcessEvents();
    EXPECT_EQ(resizes, 1) << "Qt's own resize event for the same size is not a second change";
}

TEST_F(FormEventsTest, NestedResizeFromAResizeHandlerRunsToCompletionFirst)
{
    // The minimum-size rule: a resize handler that enlarges the window.
    std::vector<std::string> order;
    // An outer width of 300 enters with 292 inside; the handler asks for 400, which runs it again,
    // entering and leaving with 392, before the first call goes on and also leaves with 392. The
    // nested call stops there because 400 is not below 400.
    form->OnResize = [&]() {
        order.push_back("enter " + std::to_string(form->ClientWidth()));
        if (form->Width() < 400)
            form->SetWidth(400);
        order.push_back("leave " + std::to_string(form->ClientWidth()));
    };
    form->SetWidth(300);
    EXPECT_EQ(order, (std::vector<std::string>{"enter 292", "enter 392", "leave 392", "leave 392"}));
}

TEST_F(FormEventsTest, ShowRaisesShowThenOnePaintFromTheLoop)
{
    form->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(paints, 0) << "paint comes from the event loop";
    form->Invalidate();
    form->Invalidate();
    ProcessEvents();
    EXPECT_EQ(paints, 1) << "requests are coalesced";
    form->Show(); // already visible: only brought to the front
    ProcessEvents();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(paints, 1);
}

TEST_F(FormEventsTest, PresentingOurOwnDrawingNeverRaisesPaint)
{
    form->Show();
    ProcessEvents();
    ASSERT_EQ(paints, 1);
    kit::Timer timer(form.get());
    timer.SetInterval(1);
    int ticks = 0;
    // Drawing outside OnPaint changes the surface, and bringing that to the window must not raise
    // OnPaint, which would make the form redraw itself over it.
    timer.OnTimer = [&]() {
        ++ticks;
        form->Canvas()->pen.color = kit::kNavy;
        form->Canvas()->MoveTo(0, ticks % 100);
        form->Canvas()->LineTo(100, ticks % 100);
    };
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(150);
    // A timer that never fires must fail the test, not hang it.
    const QDeadlineTimer deadline(10000);
    // Waits for both 150 ms and three ticks, so a stray paint has had time to arrive and something
    // has surely been drawn.
    while ((wait.isActive() || ticks < 3) && !deadline.hasExpired())
        ProcessEvents();
    timer.SetEnabled(false);
    EXPECT_EQ(paints, 1);
    EXPECT_GE(ticks, 3);
}

TEST_F(FormEventsTest, ResizeKeepsTheSurfaceAndPaintsTheNewAreaInTheFormColour)
{
    form->SetColor(kit::kNavy);
    form->Canvas()->pen.color = kit::kYellow;
    form->Canvas()->MoveTo(0, 0);
    form->Canvas()->LineTo(10, 0);
    form->SetWidth(form->Width() + 40);
    EXPECT_EQ(form->Surface().deviceIndependentSize().width(), 240);
    EXPECT_EQ(Pixel(form.get(), 5, 0), kit::kYellow);
    // Column 230 lies in the strip added by the resize, from 200 to 239, and must have the form's
    // colour and not be left unfilled.
    EXPECT_EQ(Pixel(form.get(), 230, 50), kit::kNavy);
    ProcessEvents();
    EXPECT_EQ(paints, 0) << "a hidden form is not painted";
}

TEST_F(FormEventsTest, CloseOfASecondaryFormHidesItAfterOnClose)
{
    bool closed = false;
    // A form that is not the main one is offered Hide; the handler leaves the action as it is, so
    // Close goes on to hide the form.
    form->OnClose = [&](kit::CloseAction& action) {
        closed = true;
        EXPECT_EQ(action, kit::CloseAction::Hide);
    };
    form->Show();
    form->Close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form->Visible());
    // The form was hidden, not destroyed, so it can be shown again, and that counts as a new show.
    form->Show();
    EXPECT_EQ(shows, 2);
}

} // namespace

namespace {

// Run with QT_SCALE_FACTOR=2 too: the surface then holds twice the pixels in
// each direction while every coordinate stays logical.
TEST_F(PlatformTest, SurfaceHoldsDevicePixelsAtTheWindowsScale)
{
    const int scale = qRound(form->ClientWidget()->devicePixelRatioF());
    // The surface counts device pixels and ClientWidth logical ones: at scale 2 the surface is 400
    // × 240 while the client stays 200 wide.
    EXPECT_EQ(form->Surface().size(), QSize(200, 120) * scale);
    EXPECT_EQ(form->ClientWidth(), 200);
    form->Canvas()->pen.color = kit::kNavy;
    form->Canvas()->MoveTo(10, 10);
    form->Canvas()->LineTo(12, 10);
    // A line leaves out its end point, so 10 to 12 covers two logical pixels. At scale 2 that is a
    // block of 4 × 2 device pixels starting at (20, 20), and the pixel at column 24 is still
    // white.
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < 2 * scale; ++dx)
            EXPECT_EQ(form->Surface().pixel(10 * scale + dx, 10 * scale + dy), 0xFF000080u);
    EXPECT_EQ(form->Surface().pixel(12 * scale, 10 * scale), 0xFFFFFFFFu);
}

} // namespace

namespace {

TEST_F(FormEventsTest, LateWindowSystemSizesOfAHiddenFormRunNoHandler)
{
    // A hidden form whose resize handler enforces a minimum and shows it, as the windows do.
    form->OnResize = [this]() {
        ++resizes;
        if (form->Width() < 400) {
            form->SetWidth(400);
            form->Show();
        }
    };
    form->Show();
    form->SetWidth(300); // the handler answers with 400
    // Closed before the loop has run, so the window system's size reports reach a form already
    // hidden. A handler run for the 300 would call Show and bring the form back.
    form->Close();
    const int before = resizes;
    ProcessEvents(); // the window system's own reports of 300 and 400 arrive now
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(resizes, before);
}

TEST_F(PlatformTest, DisabledControlsKeepTheirGreyedText)
{
    kit::Button button(form.get());
    button.SetFont(kit::Font{"Times New Roman", 16, false, kit::kNavy});
    const QPalette palette = button.Widget()->palette();
    // The font's colour goes to the active text, but the disabled group must keep a colour of its
    // own, or a disabled button would look enabled.
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), kit::ToQColor(kit::kNavy));
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText), kit::ToQColor(kit::kNavy));
}

} // namespace

namespace {

TEST_F(FormEventsTest, OuterSizeStaysClientPlusFrameOnceShown)
{
    kit::Form sizeable;
    sizeable.SetDesignedBounds(267, 109, 698, 513);
    sizeable.Show();
    ProcessEvents();
    // Showing the form must not alter these sizes where no frame is reported: still 698 + 8 and
    // 513 + 34.
    EXPECT_EQ(sizeable.Width(), 706);
    EXPECT_EQ(sizeable.Height(), 547);
}

} // namespace

namespace {

// A stand-in window manager: it reports the frame the test chooses around every shown window.
class ReportedFrameTest : public FormEventsTest {
protected:
    void SetUp() override
    {
        FormEventsTest::SetUp();
        // The call hands back the reporter it replaces, which is kept for TearDown. The lambda
        // reads the member when it is called, so a test can choose the frame after SetUp.
        previous_ = kit::SetFrameReporter([this](const QWidget&) { return reported; });
    }
    void TearDown() override
    {
        // The lambda holds a pointer to this fixture, so it must be taken out before the fixture
        // is destroyed.
        kit::SetFrameReporter(previous_);
        FormEventsTest::TearDown();
    }
    QSize reported;

private:
    kit::FrameReporter previous_;
};

struct FrameCase {
    const char* name;
    QSize reported;
    bool shown;
    int width, height;        // outer size of the 200 × 120 client
    int clientAfterWidth800;  // client width once the outer width is set to 800
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface and not TestWithParam.
class ReportedFrameCases : public ReportedFrameTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ReportedFrameCases, OuterSizeAddsTheFrameInForce)
{
    const FrameCase& c = GetParam();
    // Set before the form is shown, so the frame is known from the first moment a shown window is
    // asked about.
    reported = c.reported;
    if (c.shown) {
        form->Show();
        ProcessEvents();
    }
    // A reported frame of 10 × 40 gives 210 × 160, and an outer 800 then leaves 790 inside. A
    // frame of 0 × 22 still counts as reported, so the width stays 200; 0 × 0 counts as none and
    // brings back the allowance, 208 × 154. A hidden form uses the allowance whatever the reporter
    // says.
    EXPECT_EQ(form->Width(), c.width);
    EXPECT_EQ(form->Height(), c.height);
    form->SetWidth(800);
    EXPECT_EQ(form->ClientWidth(), c.clientAfterWidth800);
    EXPECT_EQ(form->Width(), 800);
}

// The designed allowance of a sizeable form is 8 × 34.
INSTANTIATE_TEST_SUITE_P(Frames, ReportedFrameCases,
    ::testing::Values(FrameCase{"ShownWithAWindowManagersFrame", {10, 40}, true, 210, 160, 790},
                      FrameCase{"ShownWithATitleBarOnly", {0, 22}, true, 200, 142, 800},
                      FrameCase{"ShownWhereNoneIsReported", {0, 0}, true, 208, 154, 792},
                      FrameCase{"HiddenWindowsHaveNoFrameYet", {10, 40}, false, 208, 154, 792}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// What a window shows when first shown, whatever was done to it while hidden:
// its surface is made only when needed, and must hold what it would have held all along.
struct HiddenHistory {
    const char* name;
    std::function<void(kit::Form&)> steps;
    QSize client;
    std::vector<std::pair<QPoint, kit::Color>> pixels; // client coordinates
};

// Draws columns 0 to 9 of the top row, which the cases probe at (5, 0), with (5, 1) just below it
// as background.
void Line(kit::Form& form, kit::Color colour)
{
    form.Canvas()->pen.color = colour;
    form.Canvas()->MoveTo(0, 0);
    form.Canvas()->LineTo(10, 0);
}

class HiddenHistoryCases : public GuiTest, public ::testing::WithParamInterface<HiddenHistory> {
protected:
    // The test builds its own form, whose whole history must come from the steps. The flag is set
    // in the constructor so that it is in place when SetUp runs.
    HiddenHistoryCases() { createForms_ = false; }
};

TEST_P(HiddenHistoryCases, FirstShowPresentsWhatTheHiddenFormWasGiven)
{
    kit::Form form;
    GetParam().steps(form);
    form.Show();
    ProcessEvents();
    // What the window presents, through its own paint, before anything reads its surface.
    const QImage shown = form.ClientWidget()->grab().toImage();
    // The grabbed picture is in device pixels, so the logical points are multiplied by this before
    // its pixels are read; Pixel takes them unscaled.
    const qreal scale = shown.devicePixelRatio();
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), GetParam().client);
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), GetParam().client);
    EXPECT_EQ(form.Surface().deviceIndependentSize().toSize(), GetParam().client);
    for (const auto& [point, colour] : GetParam().pixels) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        // The surface and the presented picture are checked against the same colour, so neither
        // can be right while the other is stale.
        EXPECT_EQ(Pixel(&form, point.x(), point.y()), colour);
        EXPECT_EQ(shown.pixelColor(QPoint(point.x() * scale, point.y() * scale)), kit::ToQColor(colour));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HiddenHistoryCases,
    ::testing::Values(
        HiddenHistory{"ColourThenBounds",
                      [](kit::Form& f) {
                          // The colour comes while the form does not yet have its size, and must
                          // still fill the later 200 × 120 up to its last pixel, (199, 119).
                          f.SetColor(kit::kNavy);
                          f.SetDesignedBounds(10, 10, 200, 120);
                      },
                      {200, 120},
                      {{{0, 0}, kit::kNavy}, {{199, 119}, kit::kNavy}}},
        HiddenHistory{"BoundsThenColour",
                      [](kit::Form& f) {
                          f.SetDesignedBounds(10, 10, 200, 120);
                          f.SetColor(kit::kMaroon);
                      },
                      {200, 120},
                      {{{0, 0}, kit::kMaroon}, {{199, 119}, kit::kMaroon}}},
        HiddenHistory{"GrownWhileHidden",
                      [](kit::Form& f) {
                          f.SetColor(kit::kNavy);
                          f.SetDesignedBounds(10, 10, 200, 120);
                          // Two separate growths, to 240 and then to 140; the probe at (239, 139)
                          // lies in the corner that neither alone would have reached.
                          f.SetWidth(f.Width() + 40);
                          f.SetHeight(f.Height() + 20);
                      },
                      {240, 140},
                      {{{0, 0}, kit::kNavy}, {{239, 139}, kit::kNavy}}},
        HiddenHistory{"DrawnOnThenGrown",
                      [](kit::Form& f) {
                          f.SetColor(kit::kNavy);
                          f.SetDesignedBounds(10, 10, 200, 120);
                          // Drawing on a hidden form must be kept through the growth: the line
                          // stays at (5, 0), and the new columns take the form's colour.
                          Line(f, kit::kYellow);
                          f.SetWidth(f.Width() + 40);
                      },
                      {240, 120},
                      {{{5, 0}, kit::kYellow}, {{5, 1}, kit::kNavy}, {{239, 0}, kit::kNavy}}},
        HiddenHistory{"DrawnOnThenRecoloured",
                      [](kit::Form& f) {
                          f.SetDesignedBounds(10, 10, 200, 120);
                          Line(f, kit::kYellow);
                          // A new colour fills the whole surface, so the line drawn before it is
                          // gone and (5, 0) is navy.
                          f.SetColor(kit::kNavy);
                      },
                      {200, 120},
                      {{{5, 0}, kit::kNavy}, {{199, 119}, kit::kNavy}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
