#pragma once
// Rules every simulation window shares.
#include <functional>
#include <string>

#include "platform/forms.h"
#include "platform/translation.h"

// One-line credit shown in the status bar of every window, as written.
inline constexpr char kCreditText[] = VELORIN_TR_NOOP("Window", "Velorin · Προσομοιώσεις κυματικών φαινομένων");

// The credit in the chosen language, looked up when a window is made.
inline std::string CreditText() { return kit::Tr("Window", kCreditText); }

// How a simulation window gives the main menu back when it closes: handed to
// it at construction by the program; empty where no menu opened it.
using MenuReturn = std::function<void()>;

struct MinimumSize {
    int width;
    int height;
};

constexpr MinimumSize kPlottingWindowMinimum{650, 400};
constexpr MinimumSize kAnimatedWindowMinimum{800, 560};

// Width first, then height: a dimension below the minimum is set to it and
// the window shown again. Setting a size raises a whole nested resize pass.
inline void EnforceMinimumSize(kit::Form* form, MinimumSize minimum)
{
    if (form->Width() < minimum.width) {
        form->SetWidth(minimum.width);
        form->Show();
    }
    if (form->Height() < minimum.height) {
        form->SetHeight(minimum.height);
        form->Show();
    }
}
