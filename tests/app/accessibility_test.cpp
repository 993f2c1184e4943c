#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/main_menu.h"
#include "readout/chart_readout.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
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

// Tab order, from the windows' layouts, of the controls that take the focus;
// a simulation window's chart comes after its designed controls.
TEST_F(AccessibilityTest, TabKeyFollowsTheDesignedOrder)
{
    const MainMenu* m = mainMenu;
    const SingleSlitWindow* s1 = singleSlitWindow;
    const DoubleSlitWindow* s2 = doubleSlitWindow;
    const PolarizationWindow* p = polarizationWindow;
    const StandingWavesWindow* sw = standingWavesWindow;
    const RadarDopplerWindow* r = radarWindow;
    const struct {
        kit::Form* form;
        std::vector<const kit::Control*> order;
        const ChartReadout* chart;
    } windows[] = {
        // The polarization entry, polarizationButton, sits in its own row above ΕΞΟΔΟΣ and comes before it.
        {mainMenu, {m->singleSlitButton, m->doubleSlitButton, m->standingWavesButton, m->radarButton, m->polarizationButton, m->exitButton}, nullptr},
        {singleSlitWindow,
         {s1->slitWidthEdit, s1->wavelengthEdit, s1->minAngleEdit, s1->maxAngleEdit, s1->calculateButton, s1->exitButton, s1->slitWidthSpinner, s1->wavelengthSpinner, s1->minAngleSpinner,
          s1->maxAngleSpinner},
         s1->readout},
        {doubleSlitWindow,
         {s2->slitWidthEdit, s2->wavelengthEdit, s2->minAngleEdit, s2->maxAngleEdit, s2->calculateButton, s2->exitButton, s2->slitSeparationEdit, s2->slitWidthSpinner, s2->wavelengthSpinner,
          s2->slitSeparationSpinner, s2->minAngleSpinner, s2->maxAngleSpinner},
         s2->readout},
        {polarizationWindow, {p->calculateButton, p->exitButton, p->detectorAngleEdit, p->detectorAngleSpinner}, p->readout},
        {standingWavesWindow, {sw->startButton, sw->exitButton, sw->pauseButton, sw->wavelengthEdit}, sw->readout},
        // The empty frame around the radio buttons takes no focus.
        {radarWindow,
         {r->exitButton, r->speedEdit, r->emittedFrequencyEdit, r->echoFrequencyEdit, r->speedSpinner, r->lengthHalfMetreRadio, r->length100kmRadio, r->length500kmRadio, r->length1000kmRadio},
         r->readout},
    };
    for (const auto& w : windows) {
        std::vector<QWidget*> order;
        for (const kit::Control* control : w.order)
            order.push_back(control->Widget());
        if (w.chart)
            order.push_back(w.chart->Widget());
        const auto nextStop = [](QWidget* from) {
            QWidget* next = from->nextInFocusChain();
            while (next && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            return next;
        };
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_EQ(nextStop(order[i - 1]), order[i]) << w.form->Caption() << ": Tab from entry " << i - 1;
        // And from the last back round to the first, with nothing else in between.
        EXPECT_EQ(nextStop(order.back()), order.front()) << w.form->Caption() << ": Tab from the last entry";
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

TEST_F(AccessibilityTest, EverySpinnerAnswersArrowAndPageKeysWithinItsRange)
{
    const auto press = [](kit::Spinner* spinner, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(spinner->Widget(), &event);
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
            EXPECT_TRUE(spinner->Widget()->focusPolicy() & Qt::TabFocus);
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
