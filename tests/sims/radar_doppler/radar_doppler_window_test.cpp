#include "sims/radar_doppler/radar_doppler_window.h"

#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/main_menu.h"
#include "readout/chart_readout.h"
#include "sims/common/input_report.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/layout_checks.h"

namespace rd = radar_doppler;

namespace {

// A box's pixels: the frame runs along the outermost rows and columns.
struct BoxPixels {
    int left, top, right, bottom; // inclusive
};

BoxPixels PixelsOf(const RectLTRB& c)
{
    return {std::min(c.left, c.right), std::min(c.top, c.bottom), std::max(c.left, c.right) - 1,
            std::max(c.top, c.bottom) - 1};
}

// The three boxes at a client size of 792 × 597.
const BoxPixels kDesignedBoxes[] = {{186, 5, 776, 186}, {186, 197, 776, 378}, {186, 389, 776, 570}};

std::string WithSeparator(std::string text, char separator)
{
    // Expected texts are written with a comma, so a comma as separator leaves them as they are,
    // and a point turns "10,0000001851852" into "10.0000001851852".
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

// "x,y" of the first pixel where two surfaces differ, or "" if they are equal.
std::string FirstDifference(const QImage& a, const QImage& b)
{
    // Sizes are compared first because the loops run over a's size and would otherwise read pixels
    // that b does not have.
    if (a.size() != b.size())
        return "sizes differ";
    // Scans row by row, so the pixel named is the leftmost one of the topmost row that differs.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

class RadarWindowTest : public GuiTest {
protected:
    // As the student does: the menu's button, then the loop runs the first paint.
    static void Open()
    {
        mainMenu->ButtonOf("radar")->Click();
        ProcessEvents();
    }

    // Ticks called directly: the event loop never adds one of its own.
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            radarWindow->OnTick();
    }

    static void StepSpeedTo(int speed)
    {
        // The guard bounds the loop: 0 to 500 takes 50 steps of 10, so 60 is enough for any
        // reachable target. A speed that is not a whole number of steps away, such as 45 from 0,
        // would swing between 40 and 50 until the guard runs out. No failure is raised here, so
        // callers that depend on the speed check it.
        for (int guard = 0; guard < 60 && radarWindow->speedSpinner->Position() != speed; ++guard)
            radarWindow->speedSpinner->Step(radarWindow->speedSpinner->Position() < speed ? +1 : -1);
    }

    static int CountInside(const BoxPixels& box, kit::Color colour)
    {
        int count = 0;
        // Starts one pixel in and stops one short of the far edge. The frame is maroon like the
        // curves, and counting it would make an empty box look drawn.
        for (int y = box.top + 1; y < box.bottom; ++y)
            for (int x = box.left + 1; x < box.right; ++x)
                count += Pixel(radarWindow, x, y) == colour;
        return count;
    }

    static int NonWhiteInside(const BoxPixels& box)
    {
        // The inner area less its white pixels. For the box {186, 5, 776, 186} the inside is 589 x
        // 180 = 106020 pixels, and a result of 0 means that all of them are white.
        return (box.right - box.left - 1) * (box.bottom - box.top - 1) - CountInside(box, kit::kWhite);
    }

    static std::array<BoxPixels, 3> CurrentBoxes()
    {
        // Read from the layout in force, so the boxes are right after a resize too. Call it again
        // after anything that may change the size, because the returned array is a copy.
        const rd::PanelLayout& layout = radarWindow->Layout();
        return {PixelsOf(layout.emittedBox), PixelsOf(layout.echoBox), PixelsOf(layout.resultantBox)};
    }

    static bool AllMenuButtonsEnabled(bool enabled)
    {
        // Stops at the first button in the other state. A mixed menu therefore gives false for
        // both arguments, and AllMenuButtonsEnabled(false) is a stronger claim than the negation
        // of AllMenuButtonsEnabled(true).
        for (kit::Button* button : mainMenu->MenuButtons())
            if (button->Enabled() != enabled)
                return false;
        return true;
    }
};

// ---------------------------------------------------------------------------
// Layout

TEST_F(RadarWindowTest, LayoutAtLoad)
{
    RadarDopplerWindow* w = radarWindow;
    EXPECT_EQ(w->Caption(), "Radar Doppler");
    EXPECT_EQ(w->Width(), 776);
    EXPECT_EQ(w->Height(), 631);
    EXPECT_EQ(w->ClientWidth(), 768);
    EXPECT_EQ(w->ClientHeight(), 597);
    EXPECT_EQ(w->Color(), kit::kNavy);
    const kit::Font windowFont{"MS Sans Serif", 11, false, kit::kWindowText};
    const kit::Font labelFont{"Times New Roman", 16, false, kit::kYellow};
    EXPECT_EQ(w->Font(), windowFont);

    const struct {
        kit::Label* label;
        QRect bounds;
        const char* caption;
        bool centred;
    } labels[] = {
        {w->speedLabel, {16, 68, 21, 19}, "υ =", false},
        {w->speedUnitLabel, {122, 68, 30, 19}, "km/h", false},
        {w->emittedFrequencyLabel, {26, 172, 17, 19}, "f =", false},
        {w->emittedUnitLabel, {153, 172, 28, 19}, "GHz", false},
        {w->echoFrequencyLabel, {26, 236, 20, 19}, "f' =", false},
        {w->echoUnitLabel, {153, 235, 28, 19}, "GHz", false},
        {w->lengthHeading, {19, 288, 153, 65}, "Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος", true},
        {w->speedHeading, {27, 32, 110, 19}, "Ταχύτητα στόχου", true},
        {w->emittedHeading, {3, 144, 169, 19}, "Εκπεμπόμενη ακτινοβολία", true},
        {w->echoHeading, {3, 208, 165, 19}, "Ανακλώμενη ακτινοβολία", false},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.caption);
        ExpectDesignedBounds(l.label, l.bounds);
        EXPECT_EQ(l.label->Caption(), l.caption);
        EXPECT_EQ(l.label->Font(), labelFont) << l.caption;
        const auto* qlabel = static_cast<QLabel*>(l.label->Widget());
        EXPECT_EQ(bool(qlabel->alignment() & Qt::AlignHCenter), l.centred) << l.caption;
        EXPECT_EQ(qlabel->wordWrap(), l.label == w->lengthHeading) << l.caption;
    }

    EXPECT_EQ(w->exitButton->Widget()->geometry(), QRect(26, 512, 135, 49));
    EXPECT_EQ(w->exitButton->Caption(), "ΕΞΟΔΟΣ");
    EXPECT_EQ(w->exitButton->Font(), windowFont);
    EXPECT_EQ(w->exitButton->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->exitButton->TabOrder(), 0);

    const struct {
        kit::Edit* edit;
        QRect bounds;
        const char* text;
        const char* hint;
        int tabOrder;
    } edits[] = {
        {w->speedEdit, {48, 64, 49, 21}, "0", "Ταχύτητα αντικειμένου", 1},
        {w->emittedFrequencyEdit, {46, 168, 104, 21}, "10", "Συχνότητα Προσπίπτωντος κύματος", -1},
        {w->echoFrequencyEdit, {46, 232, 104, 21}, "10", "Συχνότητα ανακλώμενου κύματος", -1},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit->Widget()->geometry(), e.bounds) << e.hint;
        EXPECT_EQ(e.edit->Text(), e.text);
        EXPECT_EQ(e.edit->Hint(), e.hint);
        EXPECT_EQ(e.edit->Widget()->toolTip().toStdString(), e.hint) << "the hint is shown";
        // The speed is typed into; the frequencies are only shown.
        EXPECT_EQ(e.edit->ReadOnly(), e.edit != w->speedEdit);
        EXPECT_EQ(e.edit->Widget()->cursor().shape(), e.edit == w->speedEdit ? Qt::IBeamCursor : Qt::ForbiddenCursor);
        EXPECT_EQ(e.edit->TabOrder(), e.tabOrder);
        EXPECT_EQ(e.edit->Font(), windowFont);
    }
    EXPECT_TRUE(bool(w->speedEdit->OnChange)) << "the speed redraws";
    EXPECT_FALSE(bool(w->emittedFrequencyEdit->OnChange)) << "writing a frequency must not redraw";
    EXPECT_FALSE(bool(w->echoFrequencyEdit->OnChange)) << "writing a frequency must not redraw";

    EXPECT_EQ(w->speedSpinner->Widget()->geometry(), QRect(97, 64, 15, 21));
    EXPECT_EQ(w->speedSpinner->Associate(), w->speedEdit);
    EXPECT_EQ(w->speedSpinner->Min(), 0);
    EXPECT_EQ(w->speedSpinner->Max(), 500);
    EXPECT_EQ(w->speedSpinner->Increment(), 10);
    EXPECT_EQ(w->speedSpinner->Position(), 0);
    EXPECT_FALSE(w->speedSpinner->Wrap());
    EXPECT_EQ(w->speedSpinner->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->speedSpinner->TabOrder(), 4);

    EXPECT_EQ(w->lengthGroup->Widget()->geometry(), QRect(32, 360, 129, 121));
    EXPECT_EQ(w->lengthGroup->Color(), kit::kNavy);
    EXPECT_TRUE(static_cast<QGroupBox*>(w->lengthGroup->Widget())->title().isEmpty());
    EXPECT_EQ(w->lengthGroup->TabOrder(), 5);

    const struct {
        kit::RadioButton* radio;
        QRect bounds;
        const char* caption;
        int tabOrder;
    } radios[] = {
        {w->lengthHalfMetreRadio, {56, 376, 65, 17}, "0.5 m", 6}, // the fixture's decimal mark
        {w->length100kmRadio, {56, 400, 65, 17}, "100 km", 7},
        {w->length500kmRadio, {56, 424, 65, 17}, "500 km", 8},
        {w->length1000kmRadio, {56, 448, 89, 17}, "1000 km", 9},
    };
    for (const auto& r : radios) {
        {
            SCOPED_TRACE(r.caption);
            ExpectDesignedBounds(r.radio, r.bounds);
        }
        EXPECT_EQ(r.radio->Caption(), r.caption);
        EXPECT_EQ(r.radio->Font(), labelFont) << r.caption;
        EXPECT_EQ(r.radio->TabOrder(), r.tabOrder);
        EXPECT_EQ(r.radio->Checked(), r.radio == w->lengthHalfMetreRadio) << r.caption;
        EXPECT_EQ(r.radio->Widget()->parentWidget(), w->ClientWidget()) << "over the frame, not inside it";
    }

    EXPECT_EQ(w->statusBar->Widget()->geometry(), QRect(0, 578, 768, 19));
    EXPECT_EQ(w->statusBar->PanelText(), kCreditText);
    EXPECT_EQ(w->animationTimer->Interval(), 1);
    EXPECT_FALSE(w->animationTimer->Enabled());
    EXPECT_DOUBLE_EQ(static_cast<double>(w->State().resultantSpan), 0.5);

    // Keyboard order follows the eye: the fields and the lengths top to bottom, then ΕΞΟΔΟΣ, then the chart.
    const std::vector<QWidget*> chain = {w->speedEdit->Widget(),          w->lengthHalfMetreRadio->Widget(),
                                         w->length100kmRadio->Widget(),   w->length500kmRadio->Widget(),
                                         w->length1000kmRadio->Widget(),  w->exitButton->Widget(),
                                         w->readout->Widget()};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        QWidget* next = chain[i]->nextInFocusChain();
        while (next != chain[i] && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, chain[(i + 1) % chain.size()]) << "after tab stop " << i;
    }
}

// f and f' are values, not inputs: read-only, no tab stop, on the face of a
// read-only field with readable text, and still named for a screen reader.
TEST_F(RadarWindowTest, TheFrequenciesReadAsValuesNotAsInputs)
{
    Open();
    const auto* speed = static_cast<QLineEdit*>(radarWindow->speedEdit->Widget());
    const struct {
        kit::Edit* edit;
        const char* spoken;
    } cases[] = {{radarWindow->emittedFrequencyEdit, "f — Συχνότητα Προσπίπτωντος κύματος"},
                 {radarWindow->echoFrequencyEdit, "f' — Συχνότητα ανακλώμενου κύματος"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoken);
        const auto* box = static_cast<QLineEdit*>(c.edit->Widget());
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << "no tab stop of its own";
        EXPECT_TRUE(box->focusPolicy() & Qt::ClickFocus) << "a click selects the value for copying";
        const QColor face = box->palette().color(QPalette::Base);
        EXPECT_NE(face, speed->palette().color(QPalette::Base)) << "not the white of a field typed into";
        EXPECT_EQ(face, kit::ToQColor(kit::kButtonFace)) << "the face of a label on a panel";
        EXPECT_GE(kit::ContrastRatio(box->palette().color(QPalette::Text), face), 4.5);
        EXPECT_EQ(box->accessibleName().toStdString(), c.spoken);
    }
}

// The half metre's caption is a number like any other: it takes the locale's mark.
TEST_F(RadarWindowTest, TheLengthCaptionsFollowTheLocalesDecimalMark)
{
    const struct {
        char separator;
        const char* halfMetre;
    } cases[] = {{'.', "0.5 m"}, {',', "0,5 m"}};
    for (const auto& c : cases) {
        kit::SetDecimalSeparator(c.separator);
        const RadarDopplerWindow window;
        EXPECT_EQ(window.lengthHalfMetreRadio->Caption(), c.halfMetre) << "mark " << c.separator;
        EXPECT_EQ(window.length100kmRadio->Caption(), "100 km") << "mark " << c.separator;
    }
}

// ---------------------------------------------------------------------------
// Speed and frequencies

TEST_F(RadarWindowTest, EchoFrequencyFollowsTheSpinnerWithEitherSeparator)
{
    Open();
    // The texts follow f' = f (1 + 2v/c) with c = 3e8 m/s. For 10 km/h, v is 2.7778 m/s and 2v/c
    // is 1.85185e-8, which adds 0.000000185185 to the 10 GHz. The list ends at 0, so the pass with
    // the second separator begins with a real change of speed and the echo text is written anew.
    const struct {
        int speed;
        const char* echo; // written with a comma
    } cases[] = {{10, "10,0000001851852"}, {100, "10,0000018518519"}, {500, "10,0000092592593"}, {0, "10"}};
    for (char separator : {',', '.'}) {
        kit::SetDecimalSeparator(separator);
        for (const auto& c : cases) {
            StepSpeedTo(c.speed);
            // Stops the test if the spinner did not arrive, since the echo text would then belong
            // to another speed.
            ASSERT_EQ(radarWindow->speedEdit->Text(), std::to_string(c.speed));
            EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), WithSeparator(c.echo, separator))
                << c.speed << " km/h, separator " << separator;
            EXPECT_EQ(radarWindow->emittedFrequencyEdit->Text(), "10") << c.speed << " km/h";
        }
    }
}

// The speed is typed as any field is, its text kept as typed: each usable text
// (whole km/h within the spinner's range) takes effect, any other keeps the speed
// and says nothing while typing; Return on an emptied box shows the speed in effect again.
TEST_F(RadarWindowTest, SpeedTakesTypingWithinItsRangeAndAnEmptyBoxKeepsTheSpeed)
{
    Open();
    kit::Edit* speed = radarWindow->speedEdit;
    auto type = [speed](int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(speed->Widget(), &press);
    };
    speed->Widget()->setFocus();
    static_cast<QLineEdit*>(speed->Widget())->selectAll();
    for (const char* digit : {"1", "2", "0", "9"})
        type(0, QString::fromUtf8(digit));
    EXPECT_EQ(speed->Text(), "1209") << "the text as typed";
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10.0000022222222") << "1209 km/h is out of range: still 120";
    EXPECT_TRUE(boxes.empty()) << "no box while typing";
    for (int i = 0; i < 4; ++i)
        type(Qt::Key_Backspace);
    EXPECT_EQ(speed->Text(), "");
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10.0000000185185") << "still the 1 km/h it passed through last";
    EXPECT_TRUE(boxes.empty()) << "an empty box while retyping is no error";
    type(Qt::Key_Return, "\r");
    EXPECT_EQ(speed->Text(), "1") << "Return shows the speed in effect";
    type(Qt::Key_Backspace);
    radarWindow->emittedFrequencyEdit->Focus();
    EXPECT_EQ(speed->Text(), "1") << "so does leaving the box";
    speed->Focus();
    type(Qt::Key_PageUp);
    EXPECT_EQ(speed->Text(), "101") << "ten steps of 10";
    EXPECT_TRUE(radarWindow->Visible());
}

// Return on a text that is no whole km/h from 0 to 500 says so in one box naming
// the field, the text and the range; the text stays for correcting, and the
// animation and the spinner keep the speed in effect.
TEST_F(RadarWindowTest, ReturnOnASpeedOutsideItsRangeOrNoWholeNumberIsReportedAndTheSpeedStays)
{
    Open();
    const char* const texts[] = {"250.5", "501", "1e30", "-1", "abc", "2,5", " 40", "99999999999999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        StepSpeedTo(120);
        Ticks(2);
        const long double running = radarWindow->State().simTime;
        boxes.clear();
        radarWindow->speedEdit->SetText(text);
        radarWindow->speedEdit->Enter();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string said = boxes.front().text;
        for (const std::string& part : {std::string("Η ταχύτητα"), std::string("από 0 έως 500 km/h"), "«" + ElidedInput(text) + "»"})
            EXPECT_NE(said.find(part), std::string::npos) << said << " does not say " << part;
        EXPECT_EQ(radarWindow->speedEdit->Text(), text) << "kept as typed";
        EXPECT_TRUE(radarWindow->speedEdit->Focused());
        EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10.0000022222222") << "still 120 km/h";
        EXPECT_EQ(radarWindow->State().kEcho, rd::ComputeDoppler(120).kEcho);
        EXPECT_EQ(radarWindow->State().simTime, running) << "the animation runs on";
        EXPECT_EQ(radarWindow->speedSpinner->Position(), 120);
        radarWindow->speedSpinner->Step(+1);
        EXPECT_EQ(radarWindow->speedEdit->Text(), "130") << "the arrows step on from the speed in effect";
    }
}

// A whole number from 0 to 500 takes effect as typed and brings no box; Return
// shows it as the spinner writes it.
TEST_F(RadarWindowTest, ReturnOnAWholeSpeedInRangeTakesItWithoutABox)
{
    Open();
    const struct {
        const char* typed;
        const char* shown;
        int speed;
    } cases[] = {{"0", "0", 0}, {"500", "500", 500}, {"250", "250", 250}, {"007", "7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        radarWindow->speedEdit->SetText(c.typed);
        radarWindow->speedEdit->Enter();
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(radarWindow->speedEdit->Text(), c.shown);
        EXPECT_EQ(radarWindow->speedSpinner->Position(), c.speed);
        EXPECT_EQ(radarWindow->State().kEcho, rd::ComputeDoppler(c.speed).kEcho);
    }
}

TEST_F(RadarWindowTest, SpinnerStepsByTenAndStopsAtBothEnds)
{
    Open();
    kit::SetDecimalSeparator(','); // the speed is a plain integer whatever the separator
    kit::Spinner* upDown = radarWindow->speedSpinner;
    // The spinner stands at its minimum of 0 here, so a step down must change neither the position
    // nor the text.
    upDown->Step(-1);
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_EQ(radarWindow->speedEdit->Text(), "0");
    // Fifty steps cover the whole range. ASSERT ends the run at the first wrong text, as all later
    // ones would be off as well.
    for (int expected = 10; expected <= 500; expected += 10) {
        upDown->Step(+1);
        ASSERT_EQ(radarWindow->speedEdit->Text(), std::to_string(expected));
    }
    upDown->Step(+1);
    EXPECT_EQ(upDown->Position(), 500);
    EXPECT_EQ(radarWindow->speedEdit->Text(), "500") << "no wrap at the top";
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10,0000092592593");
    // One step down from the top gives 490 at once, so the refused step past 500 has left nothing
    // behind to be undone first.
    upDown->Step(-1);
    EXPECT_EQ(radarWindow->speedEdit->Text(), "490");
}

TEST_F(RadarWindowTest, AtSpeedZeroTheEchoHasTheEmittedWaveNumberAndFrequency)
{
    Open();
    // Held as a reference and read again after each step of the spinner. The checks below rely on
    // it showing the present state; a copy would keep the values of speed 0.
    const rd::RadarState& state = radarWindow->State();
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), radarWindow->emittedFrequencyEdit->Text());
    EXPECT_GT(state.kEmitted, 0);
    // Compared exactly: with v = 0 the factor 1 + 2v/c is 1, so the echo has to match without any
    // rounding difference.
    EXPECT_EQ(state.kEcho, state.kEmitted);
    EXPECT_EQ(state.omegaEcho, state.omegaEmitted);
    radarWindow->speedSpinner->Step(+1);
    EXPECT_GT(state.kEcho, state.kEmitted) << "a closing target shortens the echo";
    EXPECT_GT(state.omegaEcho, state.omegaEmitted);
    radarWindow->speedSpinner->Step(-1);
    EXPECT_EQ(state.kEcho, state.kEmitted);
    EXPECT_EQ(state.omegaEcho, state.omegaEmitted);
}

// ---------------------------------------------------------------------------
// Size

// Outer sizes are what the rule sets; the client follows from the frame in
// force: the designed 8 x 34 where none is reported, else the reported one.
TEST_F(RadarWindowTest, FirstShowWidensTheWindowTo800)
{
    ASSERT_FALSE(radarWindow->Visible());
    ASSERT_EQ(radarWindow->Width(), 776);
    Open();
    EXPECT_TRUE(radarWindow->Visible());
    EXPECT_EQ(radarWindow->Width(), 800);
    // The frame is asked for because the platform may report one of its own once the window is
    // visible. With the designed frame the client would be 800 - 8 = 792 wide.
    EXPECT_EQ(radarWindow->ClientWidth(), 800 - radarWindow->FrameSize().width());
    EXPECT_EQ(radarWindow->ClientHeight(), 597) << "the height is left as designed";
    EXPECT_GE(radarWindow->Height(), 560);
    EXPECT_TRUE(radarWindow->animationTimer->Enabled());
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
}

TEST_F(RadarWindowTest, FirstShowWidensTheOuterWidthTo800UnderAWindowManagersFrame)
{
    // A window manager whose frame is 12 × 30, unlike the designed 8 × 34.
    const kit::FrameReporter previous =
        kit::SetFrameReporter([](const QWidget& window) { return window.isVisible() ? QSize(12, 30) : QSize(); });
    // The reporter must be in place before the window opens, since the widening on first show is
    // what is measured. It gives an invalid size for a hidden window, which counts as no report,
    // so the designed 8 x 34 holds until then.
    Open();
    EXPECT_EQ(radarWindow->Width(), 800);
    // The rule fixes the outer width, so the client takes what the frame leaves: 800 - 12 = 788.
    EXPECT_EQ(radarWindow->ClientWidth(), 788);
    EXPECT_EQ(radarWindow->Height(), 627) << "597 client rows and the 30 of the frame";
    // The reporter outlives this window, so the earlier one is put back for the tests that follow.
    // EXPECT does not return early, so this line is reached after a failed check as well.
    kit::SetFrameReporter(previous);
}

TEST_F(RadarWindowTest, ResizeBelowTheMinimumRestoresOnlyThatDimension)
{
    Open();
    const struct {
        int setWidth, setHeight; // 0: left alone
        int width, height;       // 0: the height the window had
    } cases[] = {
        // ΕΞΟΔΟΣ ends at row 561: 4 rows above the status bar's 19, with the
        // frame's 34, the least height is 618, not the designed 560.
        {700, 0, 800, 0}, {799, 0, 800, 0}, {0, 500, 800, 618}, {0, 617, 800, 618}, {900, 400, 900, 618},
        {850, 0, 850, 0}, {0, 620, 800, 620},
    };
    for (const auto& c : cases) {
        radarWindow->SetWidth(800);
        radarWindow->SetHeight(640);
        const int heightBefore = radarWindow->Height();
        if (c.setWidth)
            radarWindow->SetWidth(c.setWidth);
        if (c.setHeight)
            radarWindow->SetHeight(c.setHeight);
        const std::string name = std::to_string(c.setWidth) + "x" + std::to_string(c.setHeight);
        EXPECT_EQ(radarWindow->Width(), c.width) << name;
        EXPECT_EQ(radarWindow->Height(), c.height ? c.height : heightBefore) << name;
        // The scene was laid out and drawn for the corrected client size.
        const rd::PanelLayout expected = rd::ComputePanelLayout(
            {radarWindow->ClientWidth(), radarWindow->ClientHeight(), 26, 135, kit::StatusBar::kHeight});
        const BoxPixels box = PixelsOf(expected.resultantBox);
        EXPECT_EQ(Pixel(radarWindow, box.right, box.bottom), kit::kMaroon) << name;
        EXPECT_EQ(Pixel(radarWindow, box.right + 1, box.bottom), kit::kNavy) << name;
        EXPECT_EQ(Pixel(radarWindow, box.right, box.bottom + 1), kit::kNavy) << name;
        EXPECT_EQ(Pixel(radarWindow, radarWindow->ClientWidth() - 1, 0), kit::kNavy) << name;
    }
}

TEST_F(RadarWindowTest, TimerInForceTicksEverySixteenMillisecondsWhileOpen)
{
    const auto timers = radarWindow->ClientWidget()->findChildren<QTimer*>();
    // Exactly one timer is required: front() needs a list that is not empty, and with a second
    // timer it would be unclear which one was being checked.
    ASSERT_EQ(timers.size(), 1);
    const QTimer* timer = timers.front();
    EXPECT_FALSE(timer->isActive());
    Open();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 16) << "the designed 1 ms is raised to one display frame";
    radarWindow->exitButton->Click();
    EXPECT_FALSE(timer->isActive());
}

// A shrink whose resize has not been handled yet: the tick restores the width,
// the nested resize prepares afresh, and the tick then goes on from time 0.
TEST_F(RadarWindowTest, TickAdvancesOneStepAfterApplyingTheMinimumSize)
{
    Open();
    // Opening has run the event loop, so the time is put back to 0 before the ticks are counted.
    radarWindow->OnRestart();
    radarWindow->animationTimer->Tick();
    EXPECT_EQ(radarWindow->State().simTime, rd::kTimeStep) << "the timer is bound to OnTick";
    Ticks(2);
    EXPECT_GT(radarWindow->State().simTime, 2 * rd::kTimeStep);

    // The resize handler is taken off while the width is set to 700, so the minimum is not applied
    // straight away. It must be back before the tick, because the tick's own correction to 800
    // relies on it to start the scene again.
    const kit::Event onResize = radarWindow->OnResize;
    radarWindow->OnResize = nullptr;
    radarWindow->SetWidth(700);
    radarWindow->OnResize = onResize;
    ASSERT_EQ(radarWindow->Width(), 700);
    Ticks(1);
    EXPECT_EQ(radarWindow->Width(), 800);
    // Three steps had passed before. Exactly one now shows both halves: the nested resize put the
    // time back to 0, and the same tick then went on. Without the restart it would be four steps,
    // and without going on it would be 0.
    EXPECT_EQ(radarWindow->State().simTime, rd::kTimeStep);
}

// ---------------------------------------------------------------------------
// Background and boxes

// Hidden, the window's frame is the designed 8 x 34, so the outer width of 800
// gives the designed client of 792 x 597 whatever frame the test platform
// reports for a shown window.
TEST_F(RadarWindowTest, AtTheWidenedDesignedSizeTheSceneIsNavyWithThreeEmptyBoxes)
{
    radarWindow->SetWidth(800);
    ASSERT_EQ(radarWindow->ClientWidth(), 792);
    ASSERT_EQ(radarWindow->ClientHeight(), 597);
    // Marks the columns around the edge of the cleared area, and draws curves.
    kit::Canvas* canvas = radarWindow->Canvas();
    canvas->pen.color = kit::kAqua;
    // Columns 176 to 186 are painted aqua from top to bottom, on both sides of where clearing
    // starts, so the pixels left over show its exact edge.
    for (int x = 176; x <= 186; ++x) {
        canvas->MoveTo(x, 0);
        canvas->LineTo(x, radarWindow->ClientHeight());
    }
    Ticks(2);
    // Makes sure there is something to clear; without curves here, the empty boxes expected after
    // the restart would prove nothing.
    for (const BoxPixels& box : kDesignedBoxes)
        ASSERT_GT(CountInside(box, kit::kMaroon), 100) << "curves drawn at row " << box.top;

    radarWindow->OnRestart();
    // The rows include 577, the last one above the status bar, and 596, the last of the client
    // area, so the clearing is checked over the full height.
    for (int y : {0, 100, 300, 577, 596}) {
        // Column 180 keeps the aqua and 181 has lost it: clearing starts 5 pixels left of the
        // boxes and spares the control column.
        EXPECT_EQ(Pixel(radarWindow, 180, y), kit::kAqua) << "control column untouched, row " << y;
        EXPECT_EQ(Pixel(radarWindow, 181, y), kit::kNavy) << "row " << y;
        EXPECT_EQ(Pixel(radarWindow, 791, y), kit::kNavy) << "row " << y;
    }
    for (const BoxPixels& box : kDesignedBoxes) {
        const std::string at = "box at row " + std::to_string(box.top);
        // Both ends and the middle of each edge are probed together with the pixel just outside,
        // so a frame that is shifted or thicker than one pixel outwards is noticed.
        for (int x : {box.left, (box.left + box.right) / 2, box.right}) {
            EXPECT_EQ(Pixel(radarWindow, x, box.top), kit::kMaroon) << at << ", x " << x;
            EXPECT_EQ(Pixel(radarWindow, x, box.bottom), kit::kMaroon) << at << ", x " << x;
            EXPECT_EQ(Pixel(radarWindow, x, box.top - 1), kit::kNavy) << at << ", x " << x;
            EXPECT_EQ(Pixel(radarWindow, x, box.bottom + 1), kit::kNavy) << at << ", x " << x;
        }
        for (int y : {box.top, (box.top + box.bottom) / 2, box.bottom}) {
            EXPECT_EQ(Pixel(radarWindow, box.left, y), kit::kMaroon) << at << ", y " << y;
            EXPECT_EQ(Pixel(radarWindow, box.right, y), kit::kMaroon) << at << ", y " << y;
            EXPECT_EQ(Pixel(radarWindow, box.left - 1, y), kit::kNavy) << at << ", y " << y;
            EXPECT_EQ(Pixel(radarWindow, box.right + 1, y), kit::kNavy) << at << ", y " << y;
        }
        EXPECT_EQ(NonWhiteInside(box), 0) << at << " is empty until the next tick";
    }
    EXPECT_EQ(radarWindow->Canvas()->brush.color, kit::kWhite) << "labels of the next tick stand on white";
}

// Each panel has its title centred over it from the first frame on, as the
// standing waves' panels have, and the exported picture has them too.
TEST_F(RadarWindowTest, EachPanelHasItsTitleOnScreenAndInTheExportedPicture)
{
    Open();
    const rd::PanelLayout& layout = radarWindow->Layout();
    const struct {
        const char* title;
        RectLTRB panel;
        RectLTRB box;
    } panels[] = {{"Εκπεμπόμενο Κύμα", layout.emittedPanel, layout.emittedBox},
                  {"Ανακλώμενο Κύμα", layout.echoPanel, layout.echoBox},
                  {"Συνιστάμενο Κύμα", layout.resultantPanel, layout.resultantBox}};
    // The band between the box's frame and the panel's top, around the panel's centre.
    auto titleInk = [](const RectLTRB& panel, const RectLTRB& box) {
        int ink = 0;
        const int centre = (panel.left + panel.right) / 2;
        for (int y = box.top + 1; y < panel.top - 1; ++y)
            for (int x = centre - 40; x <= centre + 40; ++x)
                ink += Pixel(radarWindow, x, y) != kit::kWhite;
        return ink;
    };
    for (const auto& p : panels)
        EXPECT_EQ(titleInk(p.panel, p.box), 0) << p.title << ": nothing before the first frame";
    Ticks(1);
    const QByteArray svg = radarWindow->chartExport->PictureSvg();
    for (const auto& p : panels) {
        EXPECT_GT(titleInk(p.panel, p.box), 20) << p.title;
        EXPECT_TRUE(svg.contains(p.title)) << p.title << " in the SVG";
    }
}

TEST_F(RadarWindowTest, EveryRedrawRestartsTheAnimationWithEmptyBoxes)
{
    Open();
    // The speed and length entries pick a value that differs from the present one, because setting
    // the same value again would be no change to react to. The resize entry grows the window, so
    // the minimum size does not come into play.
    const struct {
        const char* name;
        std::function<void()> redraw;
    } triggers[] = {
        {"paint", [] { radarWindow->OnPaint(); }},
        {"show", [] { radarWindow->OnShow(); }},
        {"resize", [] { radarWindow->SetWidth(radarWindow->Width() + 20); }},
        {"typed speed", [] { radarWindow->speedEdit->SetText(radarWindow->speedEdit->Text() == "40" ? "50" : "40"); }},
        {"length", [] { (radarWindow->lengthHalfMetreRadio->Checked() ? radarWindow->length100kmRadio : radarWindow->lengthHalfMetreRadio)
                            ->SetChecked(true); }},
        {"restart", [] { radarWindow->OnRestart(); }},
    };
    for (const auto& t : triggers) {
        // Every trigger gets fresh ticks and a check for curves first, so that an empty box
        // afterwards is due to that trigger.
        Ticks(2);
        for (const BoxPixels& box : CurrentBoxes())
            ASSERT_GT(CountInside(box, kit::kMaroon), 100) << t.name;
        t.redraw();
        EXPECT_EQ(radarWindow->State().simTime, 0) << t.name;
        // The boxes are fetched again because the resize entry has moved them.
        for (const BoxPixels& box : CurrentBoxes())
            EXPECT_EQ(NonWhiteInside(box), 0) << t.name << ": box at row " << box.top;
    }
}

TEST_F(RadarWindowTest, LengthChoiceSetsOnlyTheResultantRangeAndLeavesTheTimerAlone)
{
    Open();
    RadarDopplerWindow* w = radarWindow;
    // The timer is switched off beforehand so that a length choice which turned it on would show.
    w->animationTimer->SetEnabled(false);
    const struct {
        kit::RadioButton* radio;
        long double span;
    } cases[] = {{w->length100kmRadio, 1e5L}, {w->length500kmRadio, 5e5L}, {w->length1000kmRadio, 1e6L}, {w->lengthHalfMetreRadio, 0.5L}};
    // The half metre comes last because it is the choice at load; put first, it would change
    // nothing.
    for (const auto& c : cases) {
        c.radio->SetChecked(true);
        const rd::RadarState& state = w->State();
        EXPECT_EQ(state.resultantSpan, c.span) << c.radio->Caption();
        // The last sample lies at the end of the span. The tolerance grows with the length: for
        // 1000 km it is 1e6 * 1e-12 = 1e-6 m.
        EXPECT_NEAR(static_cast<double>(state.xResultant[rd::kSampleCount - 1]), static_cast<double>(c.span),
                    static_cast<double>(c.span) * 1e-12)
            << c.radio->Caption();
        // The emitted panel keeps its half metre whatever length is chosen; the choice stretches
        // the resultant alone.
        EXPECT_NEAR(static_cast<double>(state.xEmitted[rd::kSampleCount - 1]), 0.5, 1e-12) << c.radio->Caption();
        for (kit::RadioButton* other : {w->lengthHalfMetreRadio, w->length100kmRadio, w->length500kmRadio, w->length1000kmRadio})
            EXPECT_EQ(other->Checked(), other == c.radio) << c.radio->Caption();
        EXPECT_FALSE(w->animationTimer->Enabled()) << c.radio->Caption();
    }
}

// ---------------------------------------------------------------------------
// Life cycle

TEST_F(RadarWindowTest, ClosingStopsTheTimerAndReopeningKeepsSpeedAndLength)
{
    const struct {
        const char* name;
        std::function<void()> close;
    } closers[] = {
        {"ΕΞΟΔΟΣ", [] { radarWindow->exitButton->Click(); }},
        {"close box", [] { radarWindow->Close(); }},
    };
    Open();
    StepSpeedTo(30);
    radarWindow->length500kmRadio->SetChecked(true);
    // The second closer works on the window reopened after the first, so speed and length have to
    // survive two rounds of closing and opening.
    for (const auto& c : closers) {
        c.close();
        EXPECT_FALSE(radarWindow->Visible()) << c.name;
        EXPECT_FALSE(radarWindow->animationTimer->Enabled()) << c.name;
        EXPECT_TRUE(AllMenuButtonsEnabled(true)) << c.name;
        const long double stoppedAt = radarWindow->State().simTime;
        // Tick() goes through the timer and not straight to OnTick, so it shows that a disabled
        // timer holds back its handler.
        radarWindow->animationTimer->Tick();
        EXPECT_EQ(radarWindow->State().simTime, stoppedAt) << c.name << ": a stopped timer does not tick";

        Open();
        EXPECT_TRUE(radarWindow->animationTimer->Enabled()) << c.name;
        EXPECT_EQ(radarWindow->speedEdit->Text(), "30") << c.name;
        EXPECT_EQ(radarWindow->speedSpinner->Position(), 30) << c.name;
        EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10.0000005555556") << c.name;
        EXPECT_TRUE(radarWindow->length500kmRadio->Checked()) << c.name;
        EXPECT_FALSE(radarWindow->lengthHalfMetreRadio->Checked()) << c.name;
        EXPECT_EQ(radarWindow->State().resultantSpan, 5e5L) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Drawing

// Where a tick puts the curves, worked out by hand from the window's figures:
// at a client of 792 x 597 every panel runs from column 266 (x = 0) to 717, and
// amplitudes -2..2 map to rows bottom..top (147..45, 339..237, 531..429).
struct HandPanel {
    const char* name;
    // The rows of amplitude -2 and +2. Rows count downwards, so top is the smaller number.
    int bottom, top;
};
constexpr HandPanel kHandPanels[] = {{"emitted", 147, 45}, {"echo", 339, 237}, {"resultant", 531, 429}};

// The nearest pixel of v on the line from (v0, p0) to (v1, p1).
int NearestPixel(long double v, long double v0, long double v1, int p0, int p1)
{
    // Adding 0.5 and taking the floor rounds to the nearest pixel, with halves going to the larger
    // number. p1 may be less than p0: amplitude 0 in the emitted panel gives 2 * (45 - 147) / 4 +
    // 147.5 = 96.5, so row 96.
    return static_cast<int>(std::floor((v - v0) * (p1 - p0) / (v1 - v0) + p0 + 0.5L));
}

// Wave values straight from the physics: f = 10 GHz, c = 3e8 m/s, the echo at
// f' = f (1 + 2v/c), a time step of 1e-11 s per tick, 2 pi as 6.2831853.
struct HandWaves {
    long double k1, k2, w1, w2;
    explicit HandWaves(int kmPerHour)
    {
        // Dividing by 3.6 turns km/h into m/s. At 250 km/h, v is 69.444 m/s and f2 exceeds f by a
        // factor of 1 + 4.63e-7, or about 4630 Hz.
        const long double v = kmPerHour / 3.6L, f = 1e10L, f2 = f * (1 + 2 * v / 3e8L);
        k1 = 6.2831853L * f / 3e8L;
        k2 = 6.2831853L * f2 / 3e8L;
        w1 = 6.2831853L * f;
        w2 = 6.2831853L * f2;
    }
    long double At(int panel, long double x, long double t) const
    {
        // The minus sign makes the emitted wave run towards larger x, and the plus sign below
        // sends the echo back. One tick of 1e-11 s moves the phase by about 0.628, a tenth of a
        // period, so successive frames differ visibly.
        const long double emitted = std::sin(static_cast<double>(k1 * x - w1 * t));
        const long double echo = std::sin(static_cast<double>(k2 * x + w2 * t));
        return panel == 0 ? emitted : panel == 1 ? echo : emitted + echo;
    }
};

// A step of the speed's spinner goes on from the frame on screen: the time
// runs on, the boxes keep their waves, and the next frame has the new echo.
TEST_F(RadarWindowTest, ASpeedStepChangesTheEchoWithoutRestarting)
{
    Open();
    Ticks(3);
    const long double before = radarWindow->State().simTime;
    // The time must have left 0, or the checks for "no restart" below could not tell a restart
    // from none.
    ASSERT_GT(before, 0);
    for (int steps = 1; steps <= 3; ++steps) {
        radarWindow->speedSpinner->Step(+1);
        EXPECT_EQ(radarWindow->speedEdit->Text(), std::to_string(10 * steps));
        EXPECT_EQ(radarWindow->State().simTime, before) << "no restart";
        for (const BoxPixels& box : CurrentBoxes())
            EXPECT_GT(CountInside(box, kit::kMaroon), 100) << "the waves stay in the box at row " << box.top;
    }
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text(), "10.0000005555556");
    Ticks(1);
    const radar_doppler::RadarState& state = radarWindow->State();
    // The tick after the three steps adds one time step to the old time, so the new speed took
    // effect without the clock being touched.
    EXPECT_EQ(state.simTime, before + 1e-11L);
    const HandWaves waves(30);
    // Takes the first and last of the 1200 samples and two between them, with the wave computed
    // for 30 km/h at the state's own positions and time.
    for (int i : {0, 301, 777, 1199})
        EXPECT_NEAR(static_cast<double>(state.yEcho[i]),
                    static_cast<double>(waves.At(1, state.xEcho[i], state.simTime)), 1e-6)
            << "sample " << i;
    // Typing a speed still starts the scene again.
    radarWindow->speedEdit->SetText("100");
    EXPECT_EQ(radarWindow->State().simTime, 0);
}

// After three ticks over 500 km: the curves pass through the sampled points,
// and where the previous tick's curve lay well away from the new one it has
// been overdrawn in white.
TEST_F(RadarWindowTest, TicksDrawTheWavesWhereThePhysicsPutsThem)
{
    Open();
    radarWindow->length500kmRadio->SetChecked(true);
    // The rows and columns worked out by hand hold at this client size alone, so any other size
    // ends the test here.
    ASSERT_EQ(radarWindow->ClientWidth(), 792);
    ASSERT_EQ(radarWindow->ClientHeight(), 597);
    for (int speed : {0, 250}) {
        StepSpeedTo(speed);
        radarWindow->OnRestart(); // the ticks counted from the start, as after a paint
        Ticks(3);
        const HandWaves waves(speed);
        for (int panel = 0; panel < 3; ++panel) {
            const HandPanel& b = kHandPanels[panel];
            // The chosen 500 km applies to the resultant; the two single waves are still drawn
            // over half a metre.
            const long double span = panel == 2 ? 5e5L : 0.5L;
            // The 1200 samples span 1199 intervals, so sample 0 falls on column 266 and sample
            // 1199 on 717. That is about 2.7 samples to a column.
            const auto column = [&](int i) { return NearestPixel(i * span / 1199, 0, span, 266, 717); };
            // The same sample can be placed at different times: 3 ticks for the curve now on
            // screen and 2 for the one it replaced.
            const auto row = [&](int i, int ticks) {
                return NearestPixel(waves.At(panel, i * span / 1199, ticks * 1e-11L), -2, 2, b.bottom, b.top);
            };
            int drawnChecked = 0, erasedChecked = 0;
            // Five samples are left out at either end so that i - 5 and i + 5 below stay within
            // the curve.
            for (int i = 5; i < 1194; ++i) {
                const int x = column(i);
                const std::string where = std::string(b.name) + " at " + std::to_string(speed) + " km/h, sample " +
                                          std::to_string(i);
                // Rows that new segments through this column can reach.
                int newLo = row(i, 3), newHi = newLo;
                // Five samples reach almost two columns to each side, enough to take in all
                // samples of the neighbouring columns. The lowest and highest of their rows bound
                // what the new curve may have covered.
                for (int j = i - 5; j <= i + 5; ++j)
                    if (std::abs(column(j) - x) <= 1) {
                        newLo = std::min(newLo, row(j, 3));
                        newHi = std::max(newHi, row(j, 3));
                    }
                // The row of amplitude 0: for the emitted panel 147 + (45 - 147) / 2 = 96. Old
                // points within one row of it are not tested for white below.
                const int midLine = b.bottom + (b.top - b.bottom) / 2;
                // Each segment is erased just before its successor is drawn, so the last
                // point of a column, where the next segment starts, stays maroon.
                if (column(i + 1) > x) {
                    EXPECT_EQ(Pixel(radarWindow, x, row(i, 3)), kit::kMaroon) << where;
                    ++drawnChecked;
                }
                // An old point that no new segment covers is white again.
                const int old = row(i, 2);
                // One row of slack on either side allows for rounding in the line drawing. An old
                // point nearer than that may be covered by the new curve and says nothing about
                // erasing.
                if ((old < newLo - 1 || old > newHi + 1) && std::abs(old - midLine) > 1) {
                    EXPECT_EQ(Pixel(radarWindow, x, old), kit::kWhite) << where << ", previous tick";
                    ++erasedChecked;
                }
            }
            // The checks above are conditional, so the counters make sure that enough of them ran.
            EXPECT_GT(drawnChecked, 100) << b.name;
            // The resultant is left out here. Over 500 km its samples lie about 417 m apart while
            // the wave is 3 cm long, so neighbouring values jump up and down and the new curve can
            // cover much of the range of the old one.
            if (panel < 2) {
                EXPECT_GT(erasedChecked, 20) << b.name << ": the waves must have moved between ticks";
            }
        }
    }
}

// The same ticks, drawn once with every DrawWavePanel call and once with the
// whole-frame shortcut, must leave the same surface.
TEST_F(RadarWindowTest, FastTicksDrawTheSamePixelsAsTheLiteralCalls)
{
    Open();
    RadarDopplerWindow* w = radarWindow;
    // Restarting after the choice of drawing gives both runs the same beginning, with time 0 and
    // empty boxes. copy() takes the pixels away from the live surface, so the second run cannot
    // alter the image of the first.
    auto render = [w](PanelDrawing drawing) {
        w->SetPanelDrawing(drawing);
        w->OnRestart();
        Ticks(3);
        return w->Surface().copy();
    };
    // The entries build on one another, so their order matters: the 250 km/h entry still has the
    // 1000 km set before it, and the last entry keeps the 250 km/h.
    const struct {
        const char* name;
        std::function<void()> setUp;
    } scenarios[] = {
        {"0.5 m", [w] { w->lengthHalfMetreRadio->SetChecked(true); }},
        {"100 km", [w] { w->length100kmRadio->SetChecked(true); }},
        {"500 km", [w] { w->length500kmRadio->SetChecked(true); }},
        {"1000 km", [w] { w->length1000kmRadio->SetChecked(true); }},
        {"1000 km at 250 km/h", [] { StepSpeedTo(250); }},
        {"0.5 m at 250 km/h in 1000 x 700", [w] {
             w->lengthHalfMetreRadio->SetChecked(true);
             w->SetWidth(1000);
             w->SetHeight(700);
         }},
    };
    for (const auto& s : scenarios) {
        s.setUp();
        w->OnRestart();
        const QImage blank = w->Surface().copy();
        const QImage literal = render(PanelDrawing::Literal);
        // Two blank images would also be equal, so the literal run must first have drawn
        // something.
        ASSERT_NE(literal, blank) << s.name << ": the ticks drew nothing";
        const QImage fast = render(PanelDrawing::Fast);
        EXPECT_EQ(FirstDifference(fast, literal), "") << s.name;
    }
    EXPECT_EQ(w->Width(), 1000) << "the last scenario ran at its own size";
}

} // namespace

namespace {

// The frequency boxes show their value from its first digit, all of it: the
// shift lies in the last digits, and a box scrolled to its end hides the "10".
TEST_F(RadarWindowTest, FrequencyBoxesShowTheWholeValue)
{
    radarWindow->Show();
    // These speeds range from the short "10" at 0 km/h to long texts with thirteen decimals.
    for (const int speed : {0, 10, 200, 500}) {
        SCOPED_TRACE(speed);
        radarWindow->speedSpinner->SetPosition(speed);
        for (kit::Edit* edit : {radarWindow->emittedFrequencyEdit, radarWindow->echoFrequencyEdit}) {
            auto* box = static_cast<QLineEdit*>(edit->Widget());
            // A line edit scrolls to keep its cursor in sight, so a cursor at position 0 means
            // that the text is shown from its first character.
            EXPECT_EQ(box->cursorPosition(), 0) << edit->Text();
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
            // The style is asked for the inner rectangle because the width of the frame depends on
            // the style in use; the fixed outer size of the box would promise too much room.
            const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const int room = contents.width() - 2 * 2; // the line edit's own margin each side
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << edit->Text();
        }
    }
    // With a start position of 0, rfind can match at the very beginning alone, so the result is 0
    // if the text starts with "10." and npos otherwise.
    EXPECT_EQ(radarWindow->echoFrequencyEdit->Text().rfind("10.", 0), 0u) << radarWindow->echoFrequencyEdit->Text();
}

} // namespace
