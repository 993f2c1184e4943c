// The radar Doppler window's pass: the Doppler figures for any speed, restarts,
// steps and skips checked against each other, the tracked panels against
// panels mapped afresh, every frame's points inside their panels, the layout
// at any size.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include <QSize>

#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "fuzz/pass/harness.h"
#include "fuzz/pass/panels.h"
#include "fuzz/pass/passes.h"
#include "platform/extended.h"
#include "platform/kit.h"
#include "sims/radar_doppler/radar_doppler_layout.h"
#include "sims/radar_doppler/radar_doppler_model.h"

namespace pass_fuzz {
namespace {

namespace rd = radar_doppler;

void CheckDoppler(Extended speed, const rd::Doppler& d)
{
    Check(d.emittedFrequency == rd::kEmittedFrequency && d.wavelength == rd::kSpeedOfLight / rd::kEmittedFrequency,
          "radar: the emitted wave is fixed");
    if (!std::isfinite(speed) || std::fabs(speed) > 1e12L)
        return; // beyond any target; only no undefined behaviour is asked of it
    Check(std::isfinite(d.speed) && d.speed * speed >= 0, "radar: the speed in m/s keeps its sign");
    if (speed == 0)
        Check(d.echoFrequency == d.emittedFrequency && d.kEcho == d.kEmitted && d.omegaEcho == d.omegaEmitted,
              "radar: a target at rest echoes the emitted wave");
    // A speed far below a km/h changes f' by less than its last digit: no lower, then.
    if (speed > 0)
        Check(d.echoFrequency >= d.emittedFrequency && d.echoWavelength <= d.wavelength && d.kEcho >= d.kEmitted &&
                  d.omegaEcho >= d.omegaEmitted,
              "radar: a closing target never lowers the echo's frequency");
    if (speed >= 1)
        Check(d.echoFrequency > d.emittedFrequency && d.echoWavelength < d.wavelength && d.kEcho > d.kEmitted &&
                  d.omegaEcho > d.omegaEmitted,
              "radar: a closing target raises the echo's frequency");
}

void CheckRadarSamples(const rd::RadarState& s)
{
    for (int i = 0; i < rd::kSampleCount; ++i) {
        Check(std::fabs(s.yEmitted[i]) <= 1 && std::fabs(s.yEcho[i]) <= 1, "radar: emitted and echo within -1..1");
        Check(std::fabs(s.yResultant[i]) <= 2, "radar: the resultant within -2..2");
    }
}

struct RadarScene {
    rd::RadarState state;
    std::array<rd::PanelTrack, 3> tracks;
    bool frameShown = false;
};

// The window's PrepareRadarScene: the speed (0-500 km/h, as the spinner and the
// command line give it) and the resultant's length, then the abscissae and the first samples.
void RadarRestart(RadarScene& scene, int speed, rd::ResultantLength length)
{
    rd::RadarState& s = scene.state;
    s.resultantSpan = rd::ResultantSpan(length);
    const rd::Doppler doppler = rd::ComputeDoppler(speed);
    CheckDoppler(speed, doppler);
    s.SetWaveParameters(doppler);
    const rd::Samples emittedBefore = s.yEmittedPrev, echoBefore = s.yEchoPrev, resultantBefore = s.yResultantPrev;
    const std::uint64_t samplings = s.samplingCount;
    s.ResetAndSample();
    Check(s.samplingCount == samplings + 1 && s.stepCount == 0 && s.simTime == 0, "radar: reset rewinds");
    Check(SameArray(emittedBefore, s.yEmittedPrev) && SameArray(echoBefore, s.yEchoPrev) &&
              SameArray(resultantBefore, s.yResultantPrev),
          "radar: reset leaves the previous values");
    Check(s.xEmitted.front() == s.xMin && s.xResultant.front() == s.xMin && SameArray(s.xEmitted, s.xEcho),
          "radar: abscissae from the start, shared by emitted and echo");
    for (int i = 1; i < rd::kSampleCount; ++i)
        Check(s.xEmitted[i] > s.xEmitted[i - 1] && s.xResultant[i] > s.xResultant[i - 1], "radar: abscissae increase");
    Check(s.resultantSpan != s.waveSpan || SameArray(s.xEmitted, s.xResultant),
          "radar: the same span, the same abscissae");
    CheckRadarSamples(s);
    // What the description says of the resultant at t = 0: the zeros in order
    // inside the span, none of the drawn samples above the top.
    const rd::StartShape shape = rd::ShapeAtStart(s.kEmitted, s.kEcho, s.xMin, s.resultantSpan, 20);
    Check(shape.zeroCount >= shape.zeros.size() && (shape.zeroCount > 20 || shape.zeroCount == shape.zeros.size()),
          "radar: every zero listed, or the first and the last");
    Check(std::is_sorted(shape.zeros.begin(), shape.zeros.end()) &&
              (shape.zeros.empty() || (shape.zeros.front() >= s.xMin && shape.zeros.back() <= s.resultantSpan)),
          "radar: the zeros in order, inside the span");
    Check(shape.peak <= 2 && shape.peakAt >= s.xMin && shape.peakAt <= s.resultantSpan, "radar: the top inside");
    for (int i = 0; i < rd::kSampleCount; ++i)
        Check(s.yResultant[i] <= shape.peak + 1e-9, "radar: no sample above the top");
    scene.frameShown = false;
}

void RadarStep(RadarScene& scene)
{
    rd::RadarState& s = scene.state;
    const rd::Samples emitted = s.yEmitted, echo = s.yEcho, resultant = s.yResultant;
    const Extended time = s.simTime;
    const std::uint64_t steps = s.stepCount;
    s.Step();
    Check(s.simTime == time + rd::kTimeStep && s.stepCount == steps + 1, "radar: a step adds the time step");
    Check(SameArray(emitted, s.yEmittedPrev) && SameArray(echo, s.yEchoPrev) && SameArray(resultant, s.yResultantPrev),
          "radar: a step keeps the values as the previous ones");
    CheckRadarSamples(s);
}

// `againstSteps`: a skip of one step or none is compared with the step itself,
// made on a copy; otherwise its time with the sum the steps make.
void RadarSkip(RadarScene& scene, std::uint64_t steps, bool againstSteps)
{
    rd::RadarState& s = scene.state;
    static rd::RadarState stepped; // 170 KB: off the stack
    const rd::Samples emittedPrev = s.yEmittedPrev, echoPrev = s.yEchoPrev, resultantPrev = s.yResultantPrev;
    againstSteps = againstSteps && steps <= 1;
    if (againstSteps)
        stepped = s;
    const Extended time = s.simTime;
    const std::uint64_t count = s.stepCount;
    s.Skip(steps);
    Check(s.stepCount == count + steps, "radar: skip counts its steps");
    Check(SameArray(emittedPrev, s.yEmittedPrev) && SameArray(echoPrev, s.yEchoPrev) &&
              SameArray(resultantPrev, s.yResultantPrev),
          "radar: skip leaves the previous values");
    if (againstSteps) {
        for (std::uint64_t i = 0; i < steps; ++i)
            stepped.Step();
        Check(s.simTime == stepped.simTime && SameArray(s.yEmitted, stepped.yEmitted) &&
                  SameArray(s.yEcho, stepped.yEcho) && SameArray(s.yResultant, stepped.yResultant),
              "radar: skip gives the values of as many steps");
        // And back: the step count and the time it came from, or t = 0 kept.
        stepped.StepBack();
        Check(stepped.stepCount == (steps == 1 ? count : count == 0 ? 0 : count - 1) &&
                  (steps == 0 || stepped.simTime == time) && (stepped.stepCount != 0 || stepped.simTime == 0),
              "radar: a step back gives the time of one step fewer");
        CheckRadarSamples(stepped);
    } else {
        Extended sum = time;
        for (std::uint64_t i = 0; i < steps; ++i)
            sum += rd::kTimeStep;
        Check(s.simTime == sum, "radar: skip sums the time as the steps do");
    }
    CheckRadarSamples(s);
}

const rd::Panel kRadarPanels[] = {rd::Panel::emitted, rd::Panel::echo, rd::Panel::resultant};

RectLTRB RadarBounds(const rd::PanelLayout& layout, int i)
{
    return i == 0 ? layout.emittedPanel : i == 1 ? layout.echoPanel : layout.resultantPanel;
}

// The window's OnTick after its Step: every panel through its track, drawn when
// `draw` says. The panel `compared` must equal the panel mapped afresh: one of
// the three, picked by the input, as mapping it again costs as much as the tick.
void RadarDrawTick(RadarScene& scene, const rd::PanelLayout& layout, kit::Canvas* canvas, bool draw, int compared)
{
    for (int i = 0; i < 3; ++i) {
        const RectLTRB bounds = RadarBounds(layout, i);
        const RectLTRB device = DevicePanelBounds(canvas, bounds);
        const rd::PanelPixels& tracked = rd::TrackPanelPoints(scene.state, kRadarPanels[i], device, scene.tracks[i]);
        if (i == compared) {
            const rd::PanelPixels fresh = rd::PanelPoints(scene.state, kRadarPanels[i], device);
            Check(SameArray(tracked.columns, fresh.columns) && SameArray(tracked.oldRows, fresh.oldRows) &&
                      SameArray(tracked.newRows, fresh.newRows),
                  "radar: a tracked panel equals the panel mapped afresh");
        }
        CheckInsidePanel(tracked, device, "radar: points inside their panel");
        if (!draw)
            continue;
        const PanelFrame frame{tracked.columns, tracked.oldRows, tracked.newRows, bounds};
        DrawWavePanelFrame(canvas, frame, PanelDrawing::Fast);
    }
    scene.frameShown = true;
}

// The most operations an input runs after its first speed.
constexpr int kMaxRadarOps = 3;

} // namespace

// Fields: the speed (a word, mod 501) and length (a byte, mod 4), a speed for
// the Doppler computation alone (10 bytes), then up to kMaxRadarOps operations,
// a byte each: low two bits 0 restart (speed word and length byte follow), 1
// tick, 2 advance (Skip then a tick; a byte follows, Input::Ticks; bit 4 the
// skip compared with the steps themselves), 3 the frame drawn again for the
// export (bit 2: into a vector target only); a tick's bits 2-3, mod 3, the
// panel compared with one mapped afresh; then the layout's own metrics
// (Coordinates and a byte). A radar frame is 3,600 samples, so fewer
// operations than the standing waves'.
void RadarDopplerPass(Input& in)
{
    const Screen screen = ReadScreen(in, kAnimatedClient);
    const int speed = static_cast<int>(in.Word() % 501);
    const auto length = static_cast<rd::ResultantLength>(in.Byte() % 4);
    const Extended anySpeed = in.Wide();
    CheckDoppler(anySpeed, rd::ComputeDoppler(anySpeed));

    const rd::PanelLayout layout = rd::ComputePanelLayout(
        {screen.client.width(), screen.client.height(), 26, 135, kStatusBarHeight});
    CheckStack(layout.emittedPanel, layout.echoPanel, layout.resultantPanel, layout.panelHeight,
               layout.clearLeft + 85, screen.client.width() - 75);
    const QSize outer = screen.client + kFrame;
    kit::Canvas* canvas = Begin(screen, kSansFont);
    const auto background = [&] {
        if (screen.draw)
            DrawPanelsBackground(canvas,
                                 {.left = layout.clearLeft, .outerWidth = outer.width(), .outerHeight = outer.height()},
                                 kit::kMaroon, {layout.emittedBox, layout.echoBox, layout.resultantBox});
    };

    // 200 KB: off the stack, and made afresh in place for every input.
    static RadarScene scene;
    std::destroy_at(&scene);
    std::construct_at(&scene);
    background();
    RadarRestart(scene, speed, length);
    for (int op = 0; op < kMaxRadarOps && in.More(); ++op) {
        const unsigned code = in.Byte();
        switch (code & 3) {
        case 0: {
            const int newSpeed = static_cast<int>(in.Word() % 501);
            background();
            RadarRestart(scene, newSpeed, static_cast<rd::ResultantLength>(in.Byte() % 4));
            break;
        }
        case 1:
        case 2:
            if ((code & 3) == 2)
                RadarSkip(scene, in.Ticks(), code & 16);
            RadarStep(scene);
            RadarDrawTick(scene, layout, canvas, screen.draw, static_cast<int>((code >> 2) & 3) % 3);
            break;
        default:
            // Only a picture: the points were checked as the ticks drew them.
            const auto again = [&] {
                background();
                if (!scene.frameShown || !screen.draw)
                    return;
                for (int i = 0; i < 3; ++i) {
                    const RectLTRB bounds = RadarBounds(layout, i);
                    const RectLTRB device = DevicePanelBounds(canvas, bounds);
                    const rd::PanelPixels pixels = rd::PanelPoints(scene.state, kRadarPanels[i], device);
                    CheckInsidePanel(pixels, device, "radar: points inside their panel");
                    const PanelFrame frame{pixels.columns, pixels.newRows, pixels.newRows, bounds};
                    DrawWavePanelFrame(canvas, frame, PanelDrawing::Redraw);
                }
            };
            if ((code & 4) && screen.draw)
                DrawToVectorOnly(canvas, again);
            else
                again();
            break;
        }
    }

    const rd::WindowMetrics metrics{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                                    static_cast<int>(in.Byte())};
    const rd::PanelLayout anywhere = rd::ComputePanelLayout(metrics);
    CheckStack(anywhere.emittedPanel, anywhere.echoPanel, anywhere.resultantPanel, anywhere.panelHeight,
               anywhere.clearLeft + 85, metrics.clientWidth - 75);
}

} // namespace pass_fuzz
