/*
 * Drives the standing waves window as a user would and checks its controls, its message boxes and
 * the pixels it draws. OnStart reads the wavelength, clears the chart area, draws empty boxes and
 * rewinds the animation; OnTick advances one step and draws the curves; OnPause stops the timer.
 * Most tests call these handlers directly, so the number of ticks is exact, then read the surface
 * or the animation state. Several compare the surface with that of a fresh window brought to the
 * same time, which catches leftovers that single pixels would miss. Resizing and the first paint
 * also run the start.
 */
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/layout_checks.h"
#include "tests/support/text_probe.h"

namespace {

namespace sw = standing_waves;

const char* const kRangeMessage = "Το λ πρέπει να είναι στο διάστημα 0.5 - 5.0 για να φαίνονται σωστά τα κύματα";

// Which controls are live: the window's state as the student sees it.
struct Controls {
    bool timer, start, pause, wavelength;
    bool operator==(const Controls&) const = default;
};

// Lets a failed comparison print which control differs instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Controls& c)
{
    return out << "{timer " << c.timer << ", startButton " << c.start << ", pauseButton " << c.pause << ", wavelengthEdit "
               << c.wavelength << "}";
}

// The fields are timer, start, pause and wavelength. A new window has all its controls enabled
// although nothing runs; once started, running and paused are exact opposites. The edit is locked
// while running, so a new wavelength takes a pause first.
constexpr Controls kCreated{false, true, true, true};
constexpr Controls kRunning{true, false, true, false};
constexpr Controls kPaused{false, true, false, true};

class StandingWavesWindowTest : public GuiTest {
protected:
    static StandingWavesWindow* Window() { return standingWavesWindow; }

    static Controls Live()
    {
        return {Window()->animationTimer->Enabled(), Window()->startButton->Enabled(), Window()->pauseButton->Enabled(),
                Window()->wavelengthEdit->Enabled()};
    }

    static void Start() { Window()->OnStart(); }

    // Calls the handler directly, so a test gets exactly `count` steps whatever the real timer
    // does.
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Window()->OnTick();
    }

    // Paints the whole client area in `colour`, so that what a handler leaves alone shows.
    static void Cover(kit::Color colour)
    {
        kit::Canvas* canvas = Window()->Canvas();
        // Pen and brush get the same colour because Rectangle draws its outline with one and its
        // inside with the other.
        canvas->pen.color = colour;
        canvas->brush.color = colour;
        canvas->Rectangle(0, 0, Window()->ClientWidth(), Window()->ClientHeight());
    }

    static kit::Color At(int x, int y) { return Pixel(Window(), x, y); }

    // The widget the Tab key moves to from `control`: labels and the status bar are passed over.
    static QWidget* NextTabStop(const kit::Control* control)
    {
        // Qt links the focus chain in a ring that also holds widgets Tab cannot reach, so those
        // without the TabFocus bit are skipped. Coming back to the starting widget ends the walk
        // and returns that widget itself.
        QWidget* next = control->Widget()->nextInFocusChain();
        while (next && next != control->Widget() && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    }
};

// ---------------------------------------------------------------------------
// Layout

TEST_F(StandingWavesWindowTest, LayoutAtDesignedSize)
{
    StandingWavesWindow* w = Window();
    EXPECT_EQ(w->Caption(), "Στάσιμα  Κύματα");
    EXPECT_EQ(w->ClientWidth(), 804);
    EXPECT_EQ(w->ClientHeight(), 553);
    // The outer size exceeds the client by 8 columns and 34 rows of frame; later tests that set
    // outer sizes count on the client following.
    EXPECT_EQ(w->Width(), 812);
    EXPECT_EQ(w->Height(), 587);
    EXPECT_EQ(w->Color(), kit::kNavy);
    EXPECT_EQ(w->Font(), (kit::Font{"MS Sans Serif", 11, false, kit::kWindowText}));

    const struct {
        kit::Control* control;
        QRect bounds;
        std::string text;
        kit::Font font;
    } controls[] = {
        {w->wavelengthHeading, {24, 24, 191, 19}, "Μήκος κύματος ακτινοβολίας", {"Times New Roman", 16, false, kit::kYellow}},
        {w->wavelengthLabel, {56, 64, 22, 20}, "λ =", {"MS Sans Serif", 16, false, kit::kYellow}},
        {w->wavelengthEdit, {80, 64, 98, 24}, "1", {"MS Sans Serif", 13, false, kit::kWindowText}},
        {w->startButton, {32, 152, 161, 65}, "Έναρξη", {"Times New Roman", 21, false, kit::kWindowText}},
        {w->pauseButton, {32, 240, 161, 65}, "Παύση", {"Times New Roman", 21, false, kit::kWindowText}},
        {w->exitButton, {32, 328, 161, 65}, "ΕΞΟΔΟΣ", {"Times New Roman", 13, false, kit::kWindowText}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.text);
        ExpectDesignedBounds(c.control, c.bounds);
        EXPECT_EQ(c.control->Font(), c.font) << c.text;
        EXPECT_TRUE(c.control->Enabled()) << c.text;
    }
    EXPECT_EQ(w->wavelengthHeading->Caption(), "Μήκος κύματος ακτινοβολίας");
    EXPECT_EQ(w->wavelengthLabel->Caption(), "λ =");
    EXPECT_EQ(w->wavelengthEdit->Text(), "1");
    EXPECT_EQ(w->wavelengthEdit->Hint(), "Μήκος Κύματος");
    EXPECT_EQ(w->wavelengthEdit->Widget()->toolTip().toStdString(), "Μήκος Κύματος");
    EXPECT_EQ(w->startButton->Caption(), "Έναρξη");
    EXPECT_EQ(w->pauseButton->Caption(), "Παύση");
    EXPECT_EQ(w->exitButton->Caption(), "ΕΞΟΔΟΣ");
    for (kit::Button* button : {w->startButton, w->pauseButton, w->exitButton})
        EXPECT_EQ(button->Widget()->cursor().shape(), Qt::PointingHandCursor) << button->Caption();

    // Keyboard order follows the eye: the edit, then Έναρξη, Παύση, ΕΞΟΔΟΣ, then the chart.
    EXPECT_EQ(NextTabStop(w->wavelengthEdit), w->startButton->Widget());
    EXPECT_EQ(NextTabStop(w->startButton), w->pauseButton->Widget());
    EXPECT_EQ(NextTabStop(w->pauseButton), w->exitButton->Widget());
    EXPECT_EQ(NextTabStop(w->exitButton), w->readout->Widget());

    EXPECT_EQ(w->statusBar->Widget()->geometry(), QRect(0, 534, 804, 19));
    EXPECT_EQ(w->statusBar->PanelText(), kCreditText);
    EXPECT_EQ(w->animationTimer->Interval(), 1);
    EXPECT_EQ(Live(), kCreated);
}

TEST_F(StandingWavesWindowTest, TimerInForceTicksEverySixteenMilliseconds)
{
    // The control still reports its designed interval of 1, so the interval really used has to be
    // read from the Qt timer beneath it. The size assertion protects front() from an empty list.
    const auto timers = Window()->ClientWidget()->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    const QTimer* timer = timers.front();
    EXPECT_FALSE(timer->isActive());
    Start();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 16) << "the designed 1 ms is raised to one display frame";
    Window()->OnPause();
    EXPECT_FALSE(timer->isActive());
}

// ---------------------------------------------------------------------------
// Drawing at the designed size

TEST_F(StandingWavesWindowTest, StartClearsRightOfTheButtonsAndDrawsThreeOutlinedWhiteBoxes)
{
    // Maroon appears nowhere in the window's own drawing checked here, so a pixel still maroon was
    // not touched by the start, and a navy one was cleared by it.
    Cover(kit::kMaroon);
    Start();

    // Column 213 lies 20 to the right of the exit button's edge, 32 + 161 = 193. The boxes begin
    // at 218, so columns 213 and 803 show plain background on all these rows.
    for (int y : {0, 100, 300, 552}) {
        EXPECT_EQ(At(212, y), kit::kMaroon) << "control area left alone, row " << y;
        EXPECT_EQ(At(213, y), kit::kNavy) << "clearing starts at column 213, row " << y;
        EXPECT_EQ(At(803, y), kit::kNavy) << "clearing reaches the right edge, row " << y;
    }
    const RectLTRB boxes[] = {{218, 5, 789, 179}, {218, 189, 789, 363}, {218, 373, 789, 528}};
    for (const auto& b : boxes) {
        SCOPED_TRACE("box from row " + std::to_string(b.top));
        // Outline on the first and last row and column; right and bottom edges left out.
        for (auto [x, y] : {std::pair{b.left, b.top}, {b.right - 1, b.top}, {b.left, b.bottom - 1},
                            {b.right - 1, b.bottom - 1}, {(b.left + b.right) / 2, b.top}, {b.left, (b.top + b.bottom) / 2}})
            EXPECT_EQ(At(x, y), kit::kBlack) << x << "," << y;
        for (auto [x, y] : {std::pair{b.left - 1, b.top}, {b.right, b.top}, {b.left, b.top - 1}, {b.left, b.bottom},
                            {b.right, b.bottom - 1}, {b.right - 1, b.bottom}})
            EXPECT_EQ(At(x, y), kit::kNavy) << "just outside " << x << "," << y;
        for (auto [x, y] :
             {std::pair{b.left + 1, b.top + 1}, {b.right - 2, b.bottom - 2}, {(b.left + b.right) / 2, b.top + 40}})
            EXPECT_EQ(At(x, y), kit::kWhite) << "inside " << x << "," << y;
    }
}

TEST_F(StandingWavesWindowTest, FirstTickDrawsAxesZeroLinesAndTitles)
{
    Start();
    // The frame sampled at t = 0 is never drawn: the boxes are still blank inside.
    EXPECT_EQ(At(298, 92), kit::kWhite);
    Ticks(1);

    const struct {
        int top, bottom, zero;
        std::string_view title;
    } panels[] = {{45, 139, 92, sw::kTravellingTitle}, {229, 323, 276, sw::kReflectedTitle},
                  {413, 507, 460, sw::kStandingTitle}};
    // Text can only be measured through a canvas, so a small scratch image carries one with the
    // window's font; nothing is drawn on it.
    QImage scratch(10, 10, QImage::Format_RGB32);
    kit::Canvas measure(&scratch, &Window()->Font());
    for (const auto& p : panels) {
        SCOPED_TRACE(std::string(p.title));
        for (int y = p.top; y <= p.bottom; ++y)
            EXPECT_EQ(At(298, y), kit::kPurple) << "axis at column 298, row " << y;
        // The row midway between top and zero line avoids the tick marks, which would colour
        // columns left of the axis.
        EXPECT_EQ(At(297, (p.top + p.zero) / 2), kit::kWhite) << "axis is one column wide";
        for (int x = 298; x < 729; ++x)
            EXPECT_EQ(At(x, p.zero), kit::kPurple) << "zero line at " << x;
        for (int y : {p.bottom, p.zero, p.top})
            EXPECT_EQ(At(289, y), kit::kPurple) << "tick at row " << y;
        // The title is centred between the panel's ends, (298 + 729) / 2 = 513, and its lower edge
        // stands 5 rows above the panel.
        const std::string title(p.title);
        const int x = (298 + 729) / 2 - measure.TextWidth(title) / 2;
        const int y = p.top - measure.TextHeight(title) - 5;
        EXPECT_TRUE(TextDrawnAt(Window(), x, y, title));
    }
    EXPECT_EQ(Window()->Animation().simTime, 0.07f);
}

// The curves of a few ticks against rows worked out here from the wave
// formulas alone: each panel shows its own wave, the new curve in purple, the
// previous one erased in white.
TEST_F(StandingWavesWindowTest, PanelsShowTheirOwnWaveAndEraseThePreviousOneInWhite)
{
    constexpr int kLeft = 298, kRight = 729;
    const struct {
        const char* name;
        int top, bottom;
        double (*wave)(double kx, double wt);
    } panels[] = {
        {"travelling", 45, 139, [](double kx, double wt) { return std::sin(-kx - wt); }},
        {"reflected", 229, 323, [](double kx, double wt) { return std::sin(-kx + wt); }},
        {"standing", 413, 507, [](double kx, double wt) { return std::sin(-kx - wt) + std::sin(-kx + wt); }},
    };
    const float k = static_cast<float>(6.2831853 / 1.0); // λ = 1: k and ω are equal
    // The same nearest-pixel map as the window's, written out independently. Rows grow downwards,
    // so top - bottom is negative: value 0 on 45..139 gives 2 * -94 / 4 + 139 + 0.5 = 92.5, and
    // the floor is 92.
    const auto row = [](const auto& p, double kx, double wt) {
        const float value = static_cast<float>(p.wave(kx, wt));
        return static_cast<int>(std::floor((value + 2.0) * (p.top - p.bottom) / 4.0 + p.bottom + 0.5));
    };

    Window()->wavelengthEdit->SetText("1");
    Start();
    float time = 0.0f;
    for (int tick = 1; tick <= 4; ++tick) {
        const float previous = time;
        // Each step is added in double and narrowed to float again, so that the rounding follows
        // the window's time. A product such as tick * 0.07 could differ in the last bits and shift
        // a row.
        time = static_cast<float>(static_cast<double>(time) + 0.07);
        Ticks(1);
        for (const auto& p : panels) {
            SCOPED_TRACE(std::string(p.name) + " panel, tick " + std::to_string(tick));
            int onNew = 0, erased = 0, moved = 0;
            // Sample 199 is left out: it falls on column 729, the panel's right end, which is also
            // past the last zero-line pixel checked in the first-tick test.
            for (int i = 0; i < 199; ++i) {
                const float x = static_cast<float>(i * (5 * (1.0L / 199)));
                const int column = static_cast<int>(std::floor(x * (kRight - kLeft) / 5.0 + kLeft + 0.5));
                const double kx = static_cast<double>(k) * x;
                const int newRow = row(p, kx, static_cast<double>(k) * time);
                const int oldRow = row(p, kx, static_cast<double>(k) * previous);
                onNew += At(column, newRow) == kit::kPurple;
                const kit::Color old = At(column, oldRow);
                // An old pixel may have been drawn over by the axis, the zero line or the new
                // curve, so purple is allowed as well as white.
                EXPECT_TRUE(old == kit::kWhite || old == kit::kPurple) << "column " << column << " row " << oldRow;
                // A sample counts as moved when its old row is more than 3 rows from the new one
                // and not on the zero line, which is purple in all frames: (45 + 139 + 1) / 2 =
                // 92. Near the new curve a purple pixel would say nothing about erasing.
                if (std::abs(oldRow - newRow) > 3 && oldRow != (p.top + p.bottom + 1) / 2) {
                    ++moved;
                    erased += old == kit::kWhite;
                }
            }
            EXPECT_GE(onNew, 197) << "the new curve passes through its samples";
            // The t = 0 frame was not drawn, so the first tick has no visible curve to erase.
            // Later, steep stretches of the new curve may still cross old samples, hence three
            // quarters rather than all.
            if (tick > 1) {
                ASSERT_GT(moved, 20);
                EXPECT_GE(erased, moved * 3 / 4) << "the previous curve is gone";
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Wavelength check

TEST_F(StandingWavesWindowTest, WavelengthOutsideRangeWarnsAndRunsWithOne)
{
    // A number outside 0.5 to 5 warns, puts "1" in the edit and runs with 1; text that is no
    // usable number pauses the window instead, as a later test shows. 3e38 belongs here because it
    // still fits a float, whose limit is about 3.4e38. A comma counts as a decimal point, and
    // accepted text is left as typed.
    const struct {
        const char* text;
        bool accepted;
        float runsWith;
    } cases[] = {
        {"0.5", true, 0.5f},     {"5.0", true, 5.0f},      {"2.5", true, 2.5f},   {"0.49", false, 1.0f},
        {"5.01", false, 1.0f},   {"3e38", false, 1.0f},    {"-3e38", false, 1.0f}, {"0", false, 1.0f},
        {"-1", false, 1.0f},     {"2,5", true, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.clear();
        // The previous case left the window running with its start button disabled, so it must be
        // paused before the click can work.
        Window()->OnPause();
        Window()->wavelengthEdit->SetText(c.text);
        Window()->startButton->Click();

        if (c.accepted) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(Window()->wavelengthEdit->Text(), c.text);
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, kRangeMessage);
            EXPECT_EQ(boxes[0].caption, kit::kDefaultBoxTitle);
            EXPECT_EQ(boxes[0].icon, kit::MessageIcon::None);
            EXPECT_EQ(Window()->wavelengthEdit->Text(), "1");
        }
        const sw::AnimationState& a = Window()->Animation();
        EXPECT_EQ(a.wavelength, c.runsWith);
        EXPECT_EQ(a.waveNumber, static_cast<float>(sw::kTwoPi / c.runsWith));
        EXPECT_EQ(a.angularFrequency, a.waveNumber);
        EXPECT_EQ(a.simTime, 0.0f);
        EXPECT_EQ(Live(), kRunning);
    }
}

// ---------------------------------------------------------------------------
// States

TEST_F(StandingWavesWindowTest, ControlsFollowEveryHandler)
{
    // The steps build on one another and must stay in this order: the unusable text, for instance,
    // arrives while the animation runs and has to stop it. The boxes are not cleared between
    // steps, so the final list also shows that the earlier steps raised none.
    const struct {
        const char* step;
        std::function<void()> run;
        Controls expected;
    } steps[] = {
        {"created", [] {}, kCreated},
        {"start", [] { Start(); }, kRunning},
        {"tick", [] { Ticks(1); }, kRunning},
        {"pause", [] { Window()->OnPause(); }, kPaused},
        {"start again", [] { Window()->startButton->Click(); }, kRunning},
        // A resize runs the start; the text is not a number, so the window waits paused for a better one.
        {"unusable input",
         [] {
             Window()->wavelengthEdit->SetText("abc");
             Window()->SetWidth(900);
         },
         kPaused},
        {"unusable input pressed", [] { Window()->startButton->Click(); }, kPaused},
        {"usable again", [] {
             Window()->wavelengthEdit->SetText("2");
             Window()->startButton->Click();
         }, kRunning},
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(Live(), s.expected) << "after " << s.step;
    }
    // The resize met it first; the press asked again.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Το λ πρέπει να είναι αριθμός· δόθηκε «abc».",
                                                   "Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."}));
}

TEST_F(StandingWavesWindowTest, UnusableWavelengthPausesWithTheMessageInPlaceOfThePanels)
{
    // Two messages are told apart: text that does not read as a number, and a number too large for
    // a float. 1e39 is past the float limit, unlike the 3e38 of the range test. "nan" counts as
    // not a number, and "1,5," fails because of its trailing comma.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"abc", "Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."},
        {"", "Το λ πρέπει να είναι αριθμός· δόθηκε «»."},
        {"nan", "Το λ πρέπει να είναι αριθμός· δόθηκε «nan»."},
        {"1,5,", "Το λ πρέπει να είναι αριθμός· δόθηκε «1,5,»."},
        {"1e39", "Το λ είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e39»."},
        {"-1e300", "Το λ είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «-1e300»."},
    };
    for (const auto& c : cases) {
        const char* text = c.text;
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        // Three ticks at λ = 2 give the window a state worth losing, and the pause enables the
        // button again. State and surface are copied before the bad text is entered, so the checks
        // below compare against values the handler cannot change.
        Window()->wavelengthEdit->SetText("2");
        Window()->OnPause();
        Window()->startButton->Click();
        Ticks(3);
        Window()->OnPause();
        const sw::AnimationState before = Window()->Animation();
        const QImage surface = Window()->Surface().copy();
        boxes.clear();

        Window()->wavelengthEdit->SetText(text);
        Window()->startButton->Click();

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].icon, kit::MessageIcon::None);
        EXPECT_NE(Window()->Surface(), surface);
        int white = 0, other = 0;
        // The scan leaves out the 19 rows of the status bar and the columns left of 213, which the
        // start does not clear. In what remains, no white means no box, and any pixel that is not
        // navy belongs to the message.
        for (int y = 0; y < Window()->ClientHeight() - 19; ++y)
            for (int x = 213; x < Window()->ClientWidth(); ++x) {
                white += At(x, y) == kit::kWhite;
                other += At(x, y) != kit::kNavy;
            }
        EXPECT_EQ(white, 0) << "the boxes are cleared";
        EXPECT_GT(other, 0) << "the message stands there";
        // Nothing is computed from the text; the arrays wait for the next start.
        const sw::AnimationState& after = Window()->Animation();
        EXPECT_EQ(after.wavelength, 2.0f);
        EXPECT_EQ(after.simTime, before.simTime);
        EXPECT_EQ(after.yStanding, before.yStanding);
        EXPECT_EQ(after.yTravellingPrev, before.yTravellingPrev);
        EXPECT_EQ(Live(), kPaused);
        // Unlike a number out of range, unusable text stays in the edit, so the user can correct
        // it.
        EXPECT_EQ(Window()->wavelengthEdit->Text(), text);
    }
}

TEST_F(StandingWavesWindowTest, PauseThenStartRestartsAtZeroWithTheNewWavelength)
{
    Start();
    Ticks(4);
    Window()->OnPause();
    EXPECT_GT(Window()->Animation().simTime, 0.25f);

    Window()->wavelengthEdit->SetText("2");
    Window()->OnStart();
    EXPECT_EQ(Window()->Animation().simTime, 0.0f);
    EXPECT_EQ(Window()->Animation().wavelength, 2.0f);
    Ticks(1);

    // The restarted window shows exactly what a fresh one started with λ = 2 shows.
    StandingWavesWindow fresh;
    // The old wave still sits in the previous arrays after a restart, but the first tick replaces
    // it with the λ = 2 frame at t = 0. The surfaces can therefore match to the last pixel,
    // provided the start also cleared the old curves.
    fresh.wavelengthEdit->SetText("2");
    fresh.OnStart();
    fresh.OnTick();
    ASSERT_EQ(Window()->Surface(), fresh.Surface());
}

// Minimised, a tick only counts; coming back shows the frame the counted time
// has reached, by the next tick or by the restore's own paint, not a new start.
struct RestoreCase {
    const char* name;
    std::function<void()> restoreShows; // what draws first once the window can be seen
    long long drawnTicks;                 // ticks it adds to the counted ones
    bool laterPaintStartsAgain; // false while the restore's paint may still come
};

class StandingWavesRestoreTest : public StandingWavesWindowTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(StandingWavesRestoreTest, MinimisedTicksDrawNothingAndRestoringShowsTheFrameTheTimeReached)
{
    const RestoreCase& c = GetParam();
    QWidget* frame = Window()->ClientWidget()->window();
    Start();
    Ticks(3);
    frame->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(frame->isMinimized());
    // A deep copy, so that later drawing on the window's surface cannot change what it is compared
    // with.
    const QImage seen = Window()->Surface().copy();
    Ticks(5);
    Window()->OnStart(); // a paint while minimised starts nothing again
    EXPECT_EQ(Window()->Surface(), seen) << "nothing drawn while minimised";
    EXPECT_EQ(Live(), kRunning);

    frame->setWindowState(Qt::WindowNoState);
    c.restoreShows();
    StandingWavesWindow fresh;
    fresh.OnStart();
    // The fresh window jumps to the same count: 3 drawn ticks, 5 counted while minimised, and 1
    // more when a tick does the restoring, so 9 or 8 in all. Equal surfaces mean that the missed
    // frames left no trace.
    fresh.AdvanceTicks(3 + 5 + c.drawnTicks);
    EXPECT_EQ(Window()->Animation().simTime, fresh.Animation().simTime);
    EXPECT_EQ(Window()->Surface(), fresh.Surface());

    Ticks(1);
    fresh.OnTick();
    EXPECT_EQ(Window()->Surface(), fresh.Surface()) << "and runs on from there";
    const float reached = Window()->Animation().simTime;
    // After a restoring tick, the paint that belongs to the restore may still follow and must not
    // rewind the time. Once that paint has been served, another one is an ordinary start and goes
    // back to zero.
    Window()->OnStart();
    EXPECT_EQ(Window()->Animation().simTime, c.laterPaintStartsAgain ? 0.0f : reached);
}

// The name becomes part of the test's name, where googletest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StandingWavesRestoreTest,
                         ::testing::Values(RestoreCase{"NextTick", [] { standingWavesWindow->OnTick(); }, 1, false},
                                           RestoreCase{"RestorePaint", [] { standingWavesWindow->OnStart(); }, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Fast panel drawing

// Runs a fixed scenario from the designed size and returns the surface at its checkpoints.
std::vector<QImage> RunScenario(PanelDrawing drawing)
{
    // Both runs must begin from the same client size, since the scenario leaves the window
    // enlarged. OnStart rewinds the time, so the second run need not stop the animation first. The
    // three checkpoints cover λ = 1, a restart with λ = 0.5, and a new geometry, with several
    // ticks each so that erasing is exercised too.
    StandingWavesWindow* w = standingWavesWindow;
    w->SetPanelDrawing(drawing);
    std::vector<QImage> checkpoints;
    w->wavelengthEdit->SetText("1");
    w->OnStart();
    for (int i = 0; i < 7; ++i)
        w->OnTick();
    checkpoints.push_back(w->Surface().copy());

    w->OnPause();
    w->wavelengthEdit->SetText("0.5");
    w->OnStart();
    for (int i = 0; i < 6; ++i)
        w->OnTick();
    checkpoints.push_back(w->Surface().copy());

    w->SetWidth(1010); // runs the start through the resize handler
    w->SetHeight(700);
    for (int i = 0; i < 6; ++i)
        w->OnTick();
    checkpoints.push_back(w->Surface().copy());
    return checkpoints;
}

TEST_F(StandingWavesWindowTest, FastPanelDrawingGivesTheSamePixelsAsTheLiteralCalls)
{
    // Both modes run on one window, literal first. The width of 1002, which is 1010 less the
    // frame, proves that the resize took effect before the size is put back for the second run.
    const std::vector<QImage> literal = RunScenario(PanelDrawing::Literal);
    ASSERT_EQ(Window()->ClientWidth(), 1002) << "the scenario ends resized";

    // Back to the designed size: the same start as the first run.
    Window()->SetWidth(812);
    Window()->SetHeight(587);
    ASSERT_EQ(Window()->ClientWidth(), 804);
    ASSERT_EQ(Window()->ClientHeight(), 553);
    const std::vector<QImage> fast = RunScenario(PanelDrawing::Fast);

    ASSERT_EQ(literal.size(), fast.size());
    // If drawing did nothing, both modes would agree trivially; two different checkpoints rule
    // that out.
    EXPECT_NE(literal[0], literal[1]) << "the scenario must draw different frames";
    for (std::size_t i = 0; i < literal.size(); ++i) {
        SCOPED_TRACE("checkpoint " + std::to_string(i));
        ASSERT_EQ(literal[i], fast[i]);
    }
}

// ---------------------------------------------------------------------------
// Size

TEST_F(StandingWavesWindowTest, ShrinkingBelowTheMinimumIsUndoneAndTheBoxesFollowTheSize)
{
    Start();
    // The minimum applies to the outer size, 800 by 560. Each correction ends in a start with the
    // new size, so the boxes must already stand in their new places before any tick.
    Window()->SetWidth(700);
    EXPECT_EQ(Window()->Width(), 800);
    Window()->SetHeight(500);
    EXPECT_EQ(Window()->Height(), 560);
    // The client is the restored outer size less the frame in force.
    const int clientWidth = Window()->ClientWidth(), clientHeight = Window()->ClientHeight();
    ASSERT_NE(clientWidth, 804) << "the geometry must differ from the designed one";

    const sw::PanelLayout layout = sw::ComputePanelLayout({clientWidth, clientHeight, 32, 161, 19});
    const RectLTRB top = layout.travellingBox, bottom = layout.standingBox;
    EXPECT_EQ(At(top.right - 1, top.top), kit::kBlack);
    EXPECT_EQ(At(top.right, top.top), kit::kNavy);
    EXPECT_EQ(At(bottom.right - 1, bottom.bottom - 1), kit::kBlack);
    EXPECT_EQ(At(bottom.right - 1, bottom.bottom), kit::kNavy);

    Ticks(1);
    const RectLTRB p = layout.travellingPanel;
    // Integer division truncates the negative half-height, which matches rounding a half up: for a
    // panel from 45 to 130 it gives 130 - 42 = 88, and the exact middle 87.5 also maps to 88.
    const int zero = p.bottom + (p.top - p.bottom) / 2;
    EXPECT_EQ(At(p.right - 1, zero), kit::kPurple) << "the zero line reaches the new right end";
    EXPECT_EQ(At(p.left, p.top), kit::kPurple) << "the axis stands on the new left end";
    // The resizes restarted the animation, so a single tick has passed since.
    EXPECT_EQ(Window()->Animation().simTime, 0.07f);
}

// ---------------------------------------------------------------------------
// Life cycle with the menu

TEST_F(StandingWavesWindowTest, ClosingStopsTheTimerAndReopeningRestartsAtZero)
{
    // The exit button and the window's own close must have the same effect, so the whole cycle
    // runs once for each.
    const std::function<void()> closers[] = {[] { Window()->exitButton->Click(); }, [] { Window()->Close(); }};
    for (const auto& close : closers) {
        mainMenu->ButtonOf("standing-waves")->Click();
        ASSERT_TRUE(Window()->Visible());
        ProcessEvents(); // the first paint starts the animation
        EXPECT_EQ(Live(), kRunning);
        for (kit::Button* button : mainMenu->MenuButtons())
            EXPECT_FALSE(button->Enabled());
        // Six steps reach about 0.42, far enough from zero for the rewind after reopening to be
        // visible.
        Ticks(6);
        EXPECT_GE(Window()->Animation().simTime, 0.4f);
        // Set while running, the new text does not touch the current animation; the start that
        // comes with reopening is what reads it.
        Window()->wavelengthEdit->SetText("3");

        close();
        EXPECT_FALSE(Window()->Visible());
        EXPECT_FALSE(Window()->animationTimer->Enabled());
        for (kit::Button* button : mainMenu->MenuButtons())
            EXPECT_TRUE(button->Enabled());

        mainMenu->ButtonOf("standing-waves")->Click();
        ProcessEvents();
        EXPECT_EQ(Live(), kRunning);
        EXPECT_EQ(Window()->Animation().wavelength, 3.0f) << "the edit kept its text";
        // At most one real tick can slip in while the events are processed.
        EXPECT_LE(Window()->Animation().simTime, 0.07f);
        // Leaves the window closed and the menu enabled, as the next pass needs to open it again.
        close();
    }
}

} // namespace
