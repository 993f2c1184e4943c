#include <algorithm>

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

} // namespace
