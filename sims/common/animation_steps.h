#pragma once
// Pausing and stepping an animated window, the same in every such window: on
// its chart Space pauses or resumes and, while paused, Left and Right go a tick
// back or forward; its chart's menu has the same commands. The window keeps the
// time in its model and draws; this only asks it and calls it.
#include <functional>

#include "platform/forms.h"
#include "readout/readings.h"

class ChartExport;
class QAction;

struct AnimationCommands {
    // Whether the time stands still, so that a step can be taken.
    std::function<bool()> paused;
    // Pauses a running animation or resumes a paused one; empty where the
    // window pauses by buttons of its own (the menu then has no such command).
    std::function<void()> pauseOrResume;
    // One tick forward (+1) or back (−1), drawing the frame it reaches; only called while paused.
    std::function<void(int direction)> step;
};

// Owned by its form; made after the chart's export, whose menu gets its commands.
class AnimationSteps : public kit::FormPart {
public:
    AnimationSteps(kit::Form* form, ChartExport* chartExport, AnimationCommands commands);

    // The chart's keys, for its readout: whether each took the key.
    bool PauseKey();
    bool StepKey(int direction);
    AnimationKeys Keys();

    // Null where the window pauses by its own buttons.
    QAction* PauseAction() const { return pause_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* BackAction() const { return back_; }

private:
    // The menu as the animation is now: «Παύση» or «Συνέχεια», steps only while paused.
    void Refresh();

    AnimationCommands commands_;
    QAction* pause_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* back_ = nullptr;
};
