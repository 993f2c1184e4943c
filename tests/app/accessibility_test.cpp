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
    return {Arxiki_Forma, Perithlasi1, Perithlasi2, Polosi, Stasima_Kymata, Radar_Doppler};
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
    const TArxiki_Forma* m = Arxiki_Forma;
    const TPerithlasi1* s1 = Perithlasi1;
    const TPerithlasi2* s2 = Perithlasi2;
    const TPolosi* p = Polosi;
    const TStasima_Kymata* sw = Stasima_Kymata;
    const TRadar_Doppler* r = Radar_Doppler;
    const struct {
        kit::Form* form;
        std::vector<const kit::Control*> order;
        const ChartReadout* chart;
    } windows[] = {
        // The polarization entry, Button3, sits in its own row above ΕΞΟΔΟΣ and comes before it.
        {Arxiki_Forma, {m->Button1, m->Button2, m->Button4, m->Button5, m->Button3, m->Button6}, nullptr},
        {Perithlasi1,
         {s1->Edit1, s1->Edit2, s1->Edit3, s1->Edit4, s1->Button1, s1->Button2, s1->UpDown1, s1->UpDown2, s1->UpDown3,
          s1->UpDown4},
         s1->Readout},
        {Perithlasi2,
         {s2->Edit1, s2->Edit2, s2->Edit3, s2->Edit4, s2->Button1, s2->Button2, s2->Edit5, s2->UpDown1, s2->UpDown2,
          s2->UpDown3, s2->UpDown4, s2->UpDown5},
         s2->Readout},
        {Polosi, {p->Button1, p->Button2, p->Edit1, p->UpDown1}, p->Readout},
        {Stasima_Kymata, {sw->Button1, sw->Button2, sw->Button3, sw->Edit1}, sw->Readout},
        // The empty frame around the radio buttons takes no focus.
        {Radar_Doppler,
         {r->Button2, r->Edit1, r->Edit2, r->Edit3, r->UpDown1, r->Radio05, r->Radio100, r->Radio500, r->Radio1000},
         r->Readout},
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
