#pragma once
// Radar Doppler window: the target speed from a spinner, the emitted and echo
// frequencies, a choice of length for the resultant, and three animated wave
// panels (emitted, echo, resultant) drawn tick by tick.
#include <array>
#include <memory>
#include <string>

#include "charts/wave_panel.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/common/animation_steps.h"
#include "sims/common/window_rules.h"
#include "sims/radar_doppler/radar_doppler_layout.h"
#include "sims/radar_doppler/radar_doppler_model.h"

class RadarDopplerWindow : public kit::Form {
public:
    explicit RadarDopplerWindow(MenuReturn returnToMenu = {});

    kit::Button* exitButton;
    kit::Edit* speedEdit;
    kit::Label* speedLabel;
    kit::Label* speedUnitLabel;
    kit::Edit* emittedFrequencyEdit;
    kit::Label* emittedFrequencyLabel;
    kit::Label* emittedUnitLabel;
    kit::Edit* echoFrequencyEdit;
    kit::Label* echoFrequencyLabel;
    kit::Label* echoUnitLabel;
    kit::Label* lengthHeading;
    kit::Spinner* speedSpinner;
    kit::RadioGroup* lengthGroup;
    kit::RadioButton* lengthHalfMetreRadio;
    kit::RadioButton* length100kmRadio;
    kit::RadioButton* length500kmRadio;
    kit::RadioButton* length1000kmRadio;
    kit::Timer* animationTimer;
    kit::StatusBar* statusBar;
    kit::Label* speedHeading;
    kit::Label* emittedHeading;
    kit::Label* echoHeading;

    void OnTick();
    // What `ticks` timer ticks show, drawing only the last frame: the same
    // picture, without the frames on the way.
    void AdvanceTicks(long long ticks);
    void OnRestart();
    // Return in the speed's box: text that gives no speed is reported.
    void OnSpeedEntered();
    // Leaving the speed's box.
    void OnSpeedLeft();
    // A step of the speed's spinner: the new speed from the next frame on,
    // the animation going on where it is.
    void OnSpeedStep();
    void OnExit();
    void OnLengthHalfMetre();
    void OnLength100km();
    void OnLength500km();
    void OnLength1000km();
    void OnClosing(kit::CloseAction& action);
    // Space on the chart, or its menu: the time stops at the frame shown, or runs on from it.
    void OnPauseOrResume();
    // While paused (Right and Left on the chart, or its menu): one tick on or
    // back, the frame there drawn; back from t = 0 stays at t = 0.
    void OnStepForward();
    void OnStepBack();
    bool Paused() const { return paused_; }

    // What the ticks have computed and where they draw (read by tests and benchmarks).
    const radar_doppler::RadarState& State() const { return *state_; }
    const radar_doppler::PanelLayout& Layout() const { return layout_; }

    // Fast by default; Literal makes every DrawWavePanel call of a frame.
    void SetPanelDrawing(PanelDrawing drawing) { drawing_ = drawing; }

    // Picture and data export of the frame on screen.
    ChartExport* chartExport;
    // Values read off the three panels by pointer, keys and screen reader.
    ChartReadout* readout = nullptr;
    // Pause, resume and the steps, on the chart's keys and in its menu.
    AnimationSteps* animationSteps = nullptr;

private:
    MenuReturn returnToMenu_;
    ChartDescription Describe() const;
    // The three waves as sampled last; their values only when `withValues`.
    ChartReadings Readings(bool withValues) const;
    ChartReadings ReadingsOf(const radar_doppler::RadarState& state, bool withValues) const;
    // The boxes and the frame on screen once more, for a vector target.
    void DrawFrameAgain();
    // The navy clearing right of the controls and the three framed white boxes.
    void DrawBackground();

    void PrepareRadarScene();
    // The speed in the box (if a number) and its frequencies, into the state.
    void ApplySpeed();
    // Writes the speed in effect into its box, where the box says another text for it.
    void ShowSpeedInEffect();
    void SetResultantLength(radar_doppler::ResultantLength length);
    void DrawPanel(radar_doppler::Panel panel, const RectLTRB& bounds, radar_doppler::PanelTrack& track);
    // The panel's title over its top, on screen and in exported pictures.
    void WritePanelTitle(radar_doppler::Panel panel, const RectLTRB& bounds);
    // The state's current frame over empty boxes, while paused; the readout follows it.
    void ShowPausedFrame();

    // About 215 KB together: on the heap, so a form on the stack stays small.
    std::unique_ptr<radar_doppler::RadarState> state_;
    // Emitted, echo, resultant: each tick maps only the new values.
    std::unique_ptr<std::array<radar_doppler::PanelTrack, 3>> tracks_;
    radar_doppler::PanelLayout layout_;
    std::array<std::string, 3> panelTitles_; // emitted, reflected, resultant
    PanelDrawing drawing_ = PanelDrawing::Fast;
    Extended speed_ = 0; // km/h, as the scene was prepared
    bool frameShown_ = false; // a tick has drawn since the scene was prepared
    bool paused_ = false;     // the time stands at the frame shown until resumed
};

// The program's one instance, made by its catalogue entry (radar_doppler_entry.cpp).
extern RadarDopplerWindow* radarWindow;
