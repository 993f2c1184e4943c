#pragma once
// Rules every simulation window shares.
#include <algorithm>
#include <functional>
#include <string>

#include <QSize>
#include <QWidget>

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

// Room kept between the lowest control and the status bar.
constexpr int kControlsToStatusBar = 4;

// The designed minimum, or more where the controls reach further (captions in
// another language, a larger font): every control of the client area stays
// whole above the status bar.
inline MinimumSize MinimumHoldingControls(const kit::Form* form, MinimumSize designed)
{
    int right = 0, bottom = 0, statusBar = 0;
    for (const kit::Control* control : form->Controls()) {
        if (dynamic_cast<const kit::StatusBar*>(control)) {
            statusBar = control->Height();
            continue;
        }
        // Controls inside a panel or group are held by it.
        if (control->Widget()->parentWidget() != form->ClientWidget())
            continue;
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    const QSize frame = form->FrameSize();
    return {std::max(designed.width, right + frame.width()),
            std::max(designed.height, bottom + kControlsToStatusBar + statusBar + frame.height())};
}

// Width first, then height: a dimension below the minimum is set to it and
// the window shown again. Setting a size raises a whole nested resize pass.
// A full-screen window has the screen's size (and may not have it yet, just
// shown): a size set would take it out of full screen.
inline void EnforceMinimumSize(kit::Form* form, MinimumSize designed)
{
    if (form->FillsScreen())
        return;
    const MinimumSize minimum = MinimumHoldingControls(form, designed);
    if (form->Width() < minimum.width) {
        form->SetWidth(minimum.width);
        form->Show();
    }
    if (form->Height() < minimum.height) {
        form->SetHeight(minimum.height);
        form->Show();
    }
}
