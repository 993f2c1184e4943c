#pragma once
// Radar Doppler window: the target speed from a spinner, the emitted and echo
// frequencies, a choice of length for the resultant, and three animated wave
// panels (emitted, echo, resultant) drawn tick by tick.
#include <array>
#include <memory>

#include "charts/wave_panel.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "sims/radar_doppler/radar_doppler_model.h"

class TRadar_Doppler : public kit::Form {
public:
    TRadar_Doppler();

    kit::Button* Button2;
    kit::Edit* Edit1;
    kit::Label* Label1;
    kit::Label* Label2;
    kit::Edit* Edit2;
    kit::Label* Label3;
    kit::Label* Label4;
    kit::Edit* Edit3;
    kit::Label* Label5;
    kit::Label* Label6;
    kit::Label* Label7;
    kit::Spinner* UpDown1;
    kit::RadioGroup* RadioGroup1;
    kit::RadioButton* Radio05;
    kit::RadioButton* Radio100;
    kit::RadioButton* Radio500;
    kit::RadioButton* Radio1000;
    kit::Timer* Timer1;
    kit::StatusBar* StatusBar1;
    kit::Label* Label8;
    kit::Label* Label9;
    kit::Label* Label10;

    void Timer1Timer();
    void mypaint();
    void Button2Click();
    void Radio05Click();
    void Radio100Click();
    void Radio500Click();
    void Radio1000Click();
    void FormClose(kit::CloseAction& Action);

    // What the ticks have computed and where they draw (read by tests and benchmarks).
    const radar_doppler::RadarState& State() const { return *state_; }
    const radar_doppler::PanelLayout& Layout() const { return layout_; }

    // Fast by default; Literal makes every DrawWavePanel call of a frame.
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
    // The navy clearing right of the controls and the three framed white boxes.
    void DrawBackground();

    void PrepareRadarScene();
    void SetResultantLength(radar_doppler::ResultantLength length);
    void DrawPanel(radar_doppler::Panel panel, const PanelBounds& bounds, radar_doppler::PanelTrack& track);

    // About 215 KB together: on the heap, so a form on the stack stays small.
    std::unique_ptr<radar_doppler::RadarState> state_;
    // Emitted, echo, resultant: each tick maps only the new values.
    std::unique_ptr<std::array<radar_doppler::PanelTrack, 3>> tracks_;
    radar_doppler::PanelLayout layout_;
    PanelDrawing drawing_ = PanelDrawing::Fast;
    Extended speed_ = 0; // km/h, as the scene was prepared
    bool frameShown_ = false; // a tick has drawn since the scene was prepared
};

extern TRadar_Doppler* Radar_Doppler;
