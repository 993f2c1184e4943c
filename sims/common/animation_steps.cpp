/*
 * Offers pausing and single steps of an animation in the chart's menu and on its keys, over one
 * set of callbacks. Menu commands and keys end in the same PauseKey and StepKey, which ask the
 * window's `paused` callback and keep no state here, so menu and keys cannot disagree. Refresh
 * copies that answer into the menu.
 */
#include "sims/common/animation_steps.h"

#include <utility>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>

#include "export/chart_export.h"
#include "platform/translation.h"

AnimationSteps::AnimationSteps(kit::Form*, ChartExport* chartExport, AnimationCommands commands)
    : commands_(std::move(commands))
{
    chartExport->StartCommandGroup();
    // No shortcuts: Space and the arrows belong to the chart alone, where a
    // window-wide shortcut would take them from the buttons and the edit boxes.
    if (commands_.pauseOrResume)
        pause_ = chartExport->AddCommand(kit::QTr("AnimationSteps", "Παύση"), QKeySequence(), [this] { PauseKey(); });
    forward_ = chartExport->AddCommand(kit::QTr("AnimationSteps", "Βήμα εμπρός"), QKeySequence(),
                                       [this] { StepKey(+1); });
    back_ = chartExport->AddCommand(kit::QTr("AnimationSteps", "Βήμα πίσω"), QKeySequence(),
                                    [this] { StepKey(-1); });
    // The time can also be stopped or started without PauseKey, by the window's own buttons, so
    // the menu asks again each time it opens.
    QObject::connect(chartExport->Menu(), &QMenu::aboutToShow, chartExport->Menu(), [this] { Refresh(); });
    Refresh();
}

bool AnimationSteps::PauseKey()
{
    if (!commands_.pauseOrResume)
        return false;
    commands_.pauseOrResume();
    Refresh();
    return true;
}

bool AnimationSteps::StepKey(int direction)
{
    // A missing `paused` callback counts as running: no step is taken and the key is reported as
    // not taken.
    if (!commands_.paused || !commands_.paused())
        return false;
    // One tick whatever the size: −5 gives −1, and 0 gives +1.
    commands_.step(direction < 0 ? -1 : +1);
    return true;
}

AnimationKeys AnimationSteps::Keys()
{
    AnimationKeys keys{.pause = {}, .step = [this](int direction) { return StepKey(direction); }};
    if (commands_.pauseOrResume)
        keys.pause = [this] { return PauseKey(); };
    return keys;
}

void AnimationSteps::Refresh()
{
    const bool paused = commands_.paused && commands_.paused();
    if (pause_)
        pause_->setText(paused ? kit::QTr("AnimationSteps", "Συνέχεια") : kit::QTr("AnimationSteps", "Παύση"));
    forward_->setEnabled(paused);
    back_->setEnabled(paused);
}
