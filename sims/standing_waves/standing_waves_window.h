#pragma once
// The standing-waves window: a travelling wave, its reflection and their sum,
// animated in three titled panels by a timer; the wavelength is the only input.
#include "charts/wave_panel.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/common/input_report.h"
#include "sims/standing_waves/standing_waves_model.h"

class TStasima_Kymata : public kit::Form {
public:
    TStasima_Kymata();

    kit::Label* Label6;
    kit::Label* Label1;
    kit::Edit* Edit1;
    kit::Button* Button1;
    kit::Button* Button3;
    kit::Button* Button2;
    kit::StatusBar* StatusBar1;
    kit::Timer* Timer1;

    void Button1Click(); // start: also the paint and resize handler
    void Timer1Timer();  // one animation tick
    void Button3Click(); // pause
    void Button2Click(); // exit
    void FormClose(kit::CloseAction& Action);

    const standing_waves::AnimationState& Animation() const { return animation_; }
    // Fast draws the same pixels as the literal segment-by-segment calls; tests compare both.
    void SetPanelDrawing(PanelDrawing drawing) { drawing_ = drawing; }

    // Picture and data export of the frame on screen.
    ChartExport* Chart;
    // Values read off the three panels by pointer, keys and screen reader.
    ChartReadout* Readout = nullptr;

private:
    ChartDescription Describe() const;
    // The three waves as sampled last; their values only when `withValues`.
    ChartReadings Readings(bool withValues) const;
    // The boxes and the frame on screen once more, for a vector target.
    void DrawFrameAgain();

    standing_waves::PanelLayout CurrentLayout() const;
    // The navy clearing right of the controls and the three white boxes.
    void DrawBackground(const standing_waves::PanelLayout& layout);

    standing_waves::AnimationState animation_;
    PanelDrawing drawing_ = PanelDrawing::Fast;
    bool frameShown_ = false; // a tick has drawn since the last start
    InputReport inputReport_;
};

extern TStasima_Kymata* Stasima_Kymata;
