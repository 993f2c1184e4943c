#pragma once
// The standing-waves window: a travelling wave, its reflection and their sum,
// animated in three titled panels by a timer; the wavelength is the only input.
#include <array>
#include <string>

#include "charts/wave_panel.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/common/animation_steps.h"
#include "sims/common/input_report.h"
#include "sims/common/window_rules.h"
#include "sims/standing_waves/standing_waves_layout.h"

class StandingWavesWindow : public kit::Form {
public:
    explicit StandingWavesWindow(MenuReturn returnToMenu = {});

    kit::Label* wavelengthHeading;
    kit::Label* wavelengthLabel;
    kit::Edit* wavelengthEdit;
    kit::Button* startButton;
    kit::Button* pauseButton;
    kit::Button* exitButton;
    kit::StatusBar* statusBar;
    kit::Timer* animationTimer;

    void OnStart(); // start: also the paint and resize handler
    // One animation tick; while the window is minimised only the time moves on,
    // and the first tick it can be seen again draws the frame that time has reached.
    void OnTick();
    // What `ticks` timer ticks show, drawing only the last frame: the same
    // picture, without the frames on the way.
    void AdvanceTicks(long long ticks);
    void OnPause(); // pause
    // While paused after a start (Right and Left on the chart, or its menu):
    // one tick on or back, the frame there drawn; back from t = 0 stays at t = 0.
    void OnStepForward();
    void OnStepBack();
    bool Paused() const { return paused_; }
    void OnExit(); // exit
    void OnClosing(kit::CloseAction& action);

    const standing_waves::AnimationState& Animation() const { return animation_; }
    // Fast draws the same pixels as the literal segment-by-segment calls; tests compare both.
    void SetPanelDrawing(PanelDrawing drawing) { drawing_ = drawing; }

    // Picture and data export of the frame on screen.
    ChartExport* chartExport;
    // Values read off the three panels by pointer, keys and screen reader.
    ChartReadout* readout = nullptr;
    // The steps on the chart's keys and in its menu; the buttons pause and start.
    AnimationSteps* animationSteps = nullptr;

private:
    MenuReturn returnToMenu_;
    ChartDescription Describe() const;
    // The three waves as sampled last; their values only when `withValues`.
    ChartReadings Readings(bool withValues) const;
    ChartReadings ReadingsOf(const standing_waves::AnimationState& animation, bool withValues) const;
    // The boxes and the frame on screen once more, for a vector target.
    void DrawFrameAgain();

    standing_waves::PanelLayout CurrentLayout() const;
    // The navy clearing right of the controls and the three white boxes.
    void DrawBackground(const standing_waves::PanelLayout& layout);
    // The state's current frame over empty boxes, while paused; the readout follows it.
    void ShowPausedFrame();

    standing_waves::AnimationState animation_;
    PanelDrawing drawing_ = PanelDrawing::Fast;
    bool frameShown_ = false; // a tick has drawn since the last start
    bool paused_ = false;     // paused while running: the steps move its time
    bool Minimised() const;
    // Advances `ticks` and draws only the last frame, over whatever is on the panels.
    void DrawTicks(long long ticks);
    long long unseenTicks_ = 0; // ticks counted while minimised, not yet drawn
    // Ticks were counted while minimised: the paint that comes with restoring
    // shows the frame the time has reached instead of starting again.
    bool restoring_ = false;
    InputReport inputReport_;
    // The panels' titles in the chosen language, by wave.
    std::array<std::string, 3> panelTitles_;
};

// The program's one instance, made by its catalogue entry (standing_waves_entry.cpp).
extern StandingWavesWindow* standingWavesWindow;
