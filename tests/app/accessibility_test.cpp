#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"

namespace {

std::vector<TForm*> AllForms()
{
    return {Arxiki_Forma, Perithlasi1, Perithlasi2, Polosi, Stasima_Kymata, Radar_Doppler};
}

bool IsOperable(TControl* control)
{
    return dynamic_cast<TButton*>(control) || dynamic_cast<TEdit*>(control) || dynamic_cast<TRadioButton*>(control) ||
           dynamic_cast<TUpDown*>(control);
}

class AccessibilityTest : public GuiTest {};

TEST_F(AccessibilityTest, EveryOperableControlHasAnAccessibleName)
{
    for (TForm* form : AllForms()) {
        for (TControl* control : form->Controls()) {
            if (!IsOperable(control))
                continue;
            EXPECT_FALSE(control->Widget()->accessibleName().isEmpty())
                << form->Caption() << ": " << control->Widget()->metaObject()->className() << " at "
                << control->Left() << "," << control->Top();
        }
    }
}

TEST_F(AccessibilityTest, TabKeyFollowsTheDesignedOrder)
{
    for (TForm* form : AllForms()) {
        std::vector<TControl*> ordered;
        for (TControl* control : form->Controls())
            if (control->TabOrder() >= 0 && control->Widget()->focusPolicy() & Qt::TabFocus)
                ordered.push_back(control);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
        ASSERT_FALSE(ordered.empty()) << form->Caption();
        for (std::size_t i = 1; i < ordered.size(); ++i) {
            QWidget* next = ordered[i - 1]->Widget()->nextInFocusChain();
            while (next && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            EXPECT_EQ(next, ordered[i]->Widget())
                << form->Caption() << ": after tab order " << ordered[i - 1]->TabOrder();
        }
    }
}

TEST_F(AccessibilityTest, EveryTabStopIsAControlTheKeyboardCanOperate)
{
    for (TForm* form : AllForms())
        for (TControl* control : form->Controls())
            if (control->Widget()->focusPolicy() & Qt::TabFocus)
                EXPECT_TRUE(IsOperable(control))
                    << form->Caption() << ": " << control->Widget()->metaObject()->className() << " at "
                    << control->Left() << "," << control->Top() << " takes the focus but no key works there";
}

TEST_F(AccessibilityTest, EverySpinnerAnswersArrowAndPageKeysWithinItsRange)
{
    const auto press = [](TUpDown* spinner, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(spinner->Widget(), &event);
        return spinner->Position();
    };
    int spinners = 0;
    for (TForm* form : AllForms()) {
        for (TControl* control : form->Controls()) {
            auto* spinner = dynamic_cast<TUpDown*>(control);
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
