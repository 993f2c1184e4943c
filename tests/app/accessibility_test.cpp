#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "app/main_menu.h"
#include "readout/chart_readout.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/focus_checks.h"
#include "tests/support/gui_fixture.h"

namespace {

std::vector<kit::Form*> AllForms()
{
    return {mainMenu, singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow};
}

bool IsOperable(kit::Control* control)
{
    return dynamic_cast<kit::Button*>(control) || dynamic_cast<kit::Edit*>(control) || dynamic_cast<kit::RadioButton*>(control) ||
           dynamic_cast<kit::Spinner*>(control);
}

class AccessibilityTest : public GuiTest {};

TEST_F(AccessibilityTest, EveryOperableControlHasAnAccessibleName)
{
    for (kit::Form* form : AllForms()) {
        for (kit::Control* control : form->Controls()) {
            if (!IsOperable(control))
                continue;
            EXPECT_FALSE(control->Widget()->accessibleName().isEmpty())
                << form->Caption() << ": " << control->Widget()->metaObject()->className() << " at "
                << control->Left() << "," << control->Top();
        }
    }
}

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

// Each window opens with the keyboard on its first field, as read from the top,
// never on ΕΞΟΔΟΣ; Tab, typed into whatever has the focus, goes down the fields,
// then the buttons, then the chart, and round again; it opens the same way again.
TEST_F(AccessibilityTest, EachWindowOpensOnItsFirstFieldAndTabFollowsTheEye)
{
    const MainMenu* m = mainMenu;
    const SingleSlitWindow* s1 = singleSlitWindow;
    const DoubleSlitWindow* s2 = doubleSlitWindow;
    const PolarizationWindow* p = polarizationWindow;
    const StandingWavesWindow* sw = standingWavesWindow;
    const RadarDopplerWindow* r = radarWindow;
    const struct {
        kit::Form* form;
        std::vector<QWidget*> tabs; // from the focus the window opens with
    } windows[] = {
        // The menu keeps its designed order, down one column and then the other.
        {mainMenu,
         {m->ButtonOf("single-slit")->Widget(), m->ButtonOf("double-slit")->Widget(), m->ButtonOf("standing-waves")->Widget(),
          m->ButtonOf("radar")->Widget(), m->ButtonOf("polarization")->Widget(), m->exitButton->Widget(),
          m->aboutButton->Widget()}},
        {singleSlitWindow,
         {s1->wavelengthEdit->Widget(), s1->slitWidthEdit->Widget(), s1->minAngleEdit->Widget(),
          s1->maxAngleEdit->Widget(), s1->calculateButton->Widget(), s1->exitButton->Widget(), s1->readout->Widget()}},
        {doubleSlitWindow,
         {s2->wavelengthEdit->Widget(), s2->slitWidthEdit->Widget(), s2->slitSeparationEdit->Widget(),
          s2->minAngleEdit->Widget(), s2->maxAngleEdit->Widget(), s2->calculateButton->Widget(),
          s2->exitButton->Widget(), s2->readout->Widget()}},
        {polarizationWindow,
         {p->detectorAngleEdit->Widget(), p->calculateButton->Widget(), p->exitButton->Widget(), p->readout->Widget()}},
        // The waves start at once, and Έναρξη and λ wait disabled until Παύση.
        {standingWavesWindow, {sw->pauseButton->Widget(), sw->exitButton->Widget(), sw->readout->Widget()}},
        // Tab enters the lengths at the checked one and leaves them with the next Tab;
        // f and f' are values the speed gives, read but never tab stops.
        {radarWindow,
         {r->speedEdit->Widget(), r->lengthHalfMetreRadio->Widget(), r->exitButton->Widget(),
          r->readout->Widget()}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form->Caption());
        const int openings = w.form == mainMenu ? 1 : 2; // the menu stays open
        for (int opening = 0; opening < openings; ++opening) {
            w.form->Show();
            ProcessEvents();
            ASSERT_TRUE(w.form->ClientWidget()->isActiveWindow());
            EXPECT_EQ(QApplication::focusWidget(), w.tabs.front()) << "opening " << opening;
            if (auto* field = qobject_cast<QLineEdit*>(w.tabs.front())) {
                EXPECT_EQ(field->selectedText(), field->text()) << "ready to be typed over, opening " << opening;
            }
            for (std::size_t i = 1; i <= w.tabs.size(); ++i) {
                Press(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), w.tabs[i % w.tabs.size()]) << "Tab number " << i;
            }
            Press(QApplication::focusWidget(), Qt::Key_Tab); // away from the first, to see the next opening reset it
            if (w.form != mainMenu)
                w.form->Close();
            ProcessEvents();
        }
    }
}

// Return in a field calculates; when the box about a field closes, the keyboard
// is back in that field with its text selected, ready to be typed over.
TEST_F(AccessibilityTest, AfterAnErrorBoxTheKeyboardIsBackInTheFieldAtFault)
{
    const struct {
        kit::Form* form;
        kit::Edit* typedInto;
        const char* text;
        kit::Edit* atFault; // with its text after the box
        const char* selected;
        const char* message; // how the box begins
    } cases[] = {
        // A range in the wrong order is put right, and the keyboard goes to Θ min, which both range messages name first.
        {singleSlitWindow, singleSlitWindow->maxAngleEdit, "-70", singleSlitWindow->minAngleEdit, "-60", "Το Θ min "},
        {singleSlitWindow, singleSlitWindow->slitWidthEdit, "abc", singleSlitWindow->slitWidthEdit, "abc", "Το d "},
        {doubleSlitWindow, doubleSlitWindow->slitSeparationEdit, "x", doubleSlitWindow->slitSeparationEdit, "x", "Το D "},
        {polarizationWindow, polarizationWindow->detectorAngleEdit, "1e99", polarizationWindow->detectorAngleEdit, "1e99",
         "Η γωνία ανιχνευτή "},
        {standingWavesWindow, standingWavesWindow->wavelengthEdit, "λ", standingWavesWindow->wavelengthEdit, "λ",
         "Το λ "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->Caption() + ": " + c.text);
        boxes.clear();
        c.form->Show();
        ProcessEvents();
        if (c.form == standingWavesWindow)
            standingWavesWindow->pauseButton->Click(); // λ opens for typing only while the waves stand
        c.typedInto->SetText(c.text);
        c.typedInto->Widget()->setFocus();
        Press(c.typedInto->Widget(), Qt::Key_Return);
        ASSERT_EQ(boxes.size(), 1u) << "Return in the field calculates";
        EXPECT_EQ(boxes.front().text.rfind(c.message, 0), 0u) << boxes.front().text;
        EXPECT_EQ(QApplication::focusWidget(), c.atFault->Widget());
        EXPECT_EQ(static_cast<QLineEdit*>(c.atFault->Widget())->selectedText().toStdString(), c.selected);
        c.form->Close();
        ProcessEvents();
    }
}

// Escape leaves a simulation window as its ΕΞΟΔΟΣ does, unless a marker on the
// chart takes it first; the menu, which would end the program, ignores it.
TEST_F(AccessibilityTest, EscapeLeavesASimulationWindowOnceNoMarkerIsShown)
{
    for (kit::Form* form : AllForms()) {
        SCOPED_TRACE(form->Caption());
        form->Show();
        ProcessEvents();
        if (form == mainMenu) {
            Press(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(form->Visible());
            continue;
        }
        ChartReadout* readout = nullptr;
        for (ChartReadout* r : {singleSlitWindow->readout, doubleSlitWindow->readout, polarizationWindow->readout,
                                standingWavesWindow->readout, radarWindow->readout})
            if (r->Widget()->window() == form->ClientWidget()->window())
                readout = r;
        ASSERT_NE(readout, nullptr);
        if (form == standingWavesWindow)
            standingWavesWindow->OnTick(); // a frame to read
        if (form == radarWindow)
            radarWindow->OnTick();
        readout->Widget()->setFocus();
        Press(readout->Widget(), Qt::Key_Home);
        ASSERT_TRUE(readout->Marker().has_value());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(readout->Widget(), &leave);
        EXPECT_TRUE(readout->Marker().has_value()) << "a marker the keys placed stays when the pointer leaves";
        Press(readout->Widget(), Qt::Key_Escape);
        EXPECT_FALSE(readout->Marker().has_value()) << "the first Escape hides the marker";
        EXPECT_TRUE(form->Visible());
        Press(readout->Widget(), Qt::Key_Escape);
        EXPECT_FALSE(form->Visible()) << "the next one leaves";
        form->Show();
        ProcessEvents();
        Press(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form->Visible()) << "from the field the window opens on";
        ProcessEvents();
    }
}

// Every stop of every window, in its own colours, shows the focus plainly (the
// chart's own mark is checked with the readout).
TEST_F(AccessibilityTest, EveryTabStopShowsAFocusRingOfAtLeastThreeToOneContrast)
{
    for (kit::Form* form : AllForms()) {
        form->Show();
        ProcessEvents();
        const std::vector<kit::Control*>& chain = form->TabChain();
        for (kit::Control* control : chain) {
            QWidget* widget = control->Widget();
            if (!widget->isEnabled())
                continue;
            QWidget* elsewhere = nullptr;
            for (kit::Control* other : chain)
                if (other != control && other->Widget()->isEnabled())
                    elsewhere = other->Widget();
            ASSERT_NE(elsewhere, nullptr);
            SCOPED_TRACE(form->Caption() + ": " + widget->accessibleName().toStdString());
            EXPECT_GE(PixelsTheFocusChangesPlainly(widget, elsewhere), PlainFocusRingPixels(widget));
        }
        if (form != mainMenu)
            form->Close();
        ProcessEvents();
    }
}

TEST_F(AccessibilityTest, EveryTabStopIsAControlTheKeyboardCanOperate)
{
    for (kit::Form* form : AllForms()) {
        for (kit::Control* control : form->Controls()) {
            if (control->Widget()->focusPolicy() & Qt::TabFocus) {
                EXPECT_TRUE(IsOperable(control))
                    << form->Caption() << ": " << control->Widget()->metaObject()->className() << " at "
                    << control->Left() << "," << control->Top() << " takes the focus but no key works there";
            }
        }
    }
}

// Standing waves: Return on Έναρξη and Παύση takes turns, never landing on ΕΞΟΔΟΣ
// (where the next Return would close); a bad λ keeps the keyboard in λ.
TEST_F(AccessibilityTest, StartAndPauseHandTheKeyboardToEachOther)
{
    StandingWavesWindow* w = standingWavesWindow;
    w->Show();
    ProcessEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->pauseButton->Widget());
    for (int turn = 0; turn < 2; ++turn) {
        Press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->startButton->Widget()) << "after Παύση, turn " << turn;
        EXPECT_FALSE(w->animationTimer->Enabled());
        Press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->pauseButton->Widget()) << "after Έναρξη, turn " << turn;
        EXPECT_TRUE(w->animationTimer->Enabled());
    }
    Press(QApplication::focusWidget(), Qt::Key_Return);
    w->wavelengthEdit->SetText("2");
    w->wavelengthEdit->Focus();
    Press(w->wavelengthEdit->Widget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->pauseButton->Widget()) << "Return in λ starts, the keyboard on Παύση";
    Press(QApplication::focusWidget(), Qt::Key_Return);
    std::vector<QWidget*> visited;
    QObject listening; // ends the connection before `visited` goes
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&](QWidget*, QWidget* now) { visited.push_back(now); });
    w->wavelengthEdit->SetText("abc");
    w->wavelengthEdit->Focus();
    visited.clear();
    Press(w->wavelengthEdit->Widget(), Qt::Key_Return);
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w->wavelengthEdit->Widget());
    for (QWidget* now : visited)
        EXPECT_EQ(now, w->wavelengthEdit->Widget()) << "the keyboard went by " << (now ? now->accessibleName().toStdString() : "");
}

// The menu gives the keyboard back on the button that opened the window.
TEST_F(AccessibilityTest, ClosingAWindowPutsTheKeyboardBackOnItsMenuButton)
{
    mainMenu->Show();
    ProcessEvents();
    for (kit::Button* button : {mainMenu->ButtonOf("radar"), mainMenu->ButtonOf("polarization")}) {
        button->Click();
        ProcessEvents();
        Press(QApplication::focusWidget(), Qt::Key_Escape);
        ProcessEvents();
        EXPECT_EQ(mainMenu->ClientWidget()->focusWidget(), button->Widget()) << button->Caption();
    }
}

// Through the edit each spinner changes: the spinner itself is no tab stop.
TEST_F(AccessibilityTest, EverySpinnerAnswersArrowAndPageKeysInItsFieldWithinItsRange)
{
    const auto press = [](kit::Spinner* spinner, Qt::Key key) {
        Press(spinner->Associate()->Widget(), key);
        return spinner->Position();
    };
    int spinners = 0;
    for (kit::Form* form : AllForms()) {
        for (kit::Control* control : form->Controls()) {
            auto* spinner = dynamic_cast<kit::Spinner*>(control);
            if (!spinner)
                continue;
            ++spinners;
            SCOPED_TRACE(form->Caption() + ": spinner of " + spinner->AccessibleName());
            EXPECT_FALSE(spinner->Widget()->focusPolicy() & Qt::TabFocus);
            const int min = spinner->Min(), max = spinner->Max(), step = spinner->Increment();
            spinner->SetPosition(min);
            EXPECT_EQ(press(spinner, Qt::Key_Down), min);
            EXPECT_EQ(press(spinner, Qt::Key_Up), min + step);
            EXPECT_EQ(press(spinner, Qt::Key_PageUp), std::min(max, min + 11 * step));
            EXPECT_EQ(press(spinner, Qt::Key_PageDown), min + step);
            spinner->SetPosition(max);
            EXPECT_EQ(press(spinner, Qt::Key_PageUp), max);
            EXPECT_EQ(press(spinner, Qt::Key_Down), max - step);
            EXPECT_EQ(spinner->Associate()->Text(), std::to_string(max - step));
        }
    }
    EXPECT_EQ(spinners, 4 + 5 + 1 + 1) << "the slit windows', the polarization's and the radar's";
}

} // namespace
