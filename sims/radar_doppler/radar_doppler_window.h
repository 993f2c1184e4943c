#pragma once
// Radar Doppler window: the target speed from a spinner, the emitted and echo
// frequencies, a choice of length for the resultant, and three animated wave
// panels (emitted, echo, resultant) drawn tick by tick.
#include <array>
#include <memory>

#include "charts/wave_panel.h"
#include "platform/chart_export.h"
#include "platform/chart_readout.h"
#include "platform/vcl.h"
#include "sims/radar_doppler/radar_doppler_model.h"

class TRadar_Doppler : public TForm {
public:
    TRadar_Doppler();

    TButton* Button2;
    TEdit* Edit1;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit2;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* Edit3;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TUpDown* UpDown1;
    TRadioGroup* RadioGroup1;
    TRadioButton* Radio05;
    TRadioButton* Radio100;
    TRadioButton* Radio500;
    TRadioButton* Radio1000;
    TTimer* Timer1;
    TStatusBar* StatusBar1;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;

    void Timer1Timer(TObject* Sender);
    void mypaint(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Radio05Click(TObject* Sender);
    void Radio100Click(TObject* Sender);
    void Radio500Click(TObject* Sender);
    void Radio1000Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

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
