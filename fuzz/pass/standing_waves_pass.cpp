// The standing waves window's pass: starts, ticks and skips checked against
// each other, every frame's points inside their panels, the layout at any size.
#include <cmath>
#include <limits>
#include <string>

#include <QSize>

#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "fuzz/pass/harness.h"
#include "fuzz/pass/panels.h"
#include "fuzz/pass/passes.h"
#include "platform/kit.h"
#include "sims/standing_waves/standing_waves_layout.h"
#include "sims/standing_waves/standing_waves_model.h"

namespace pass_fuzz {
namespace {

namespace sw = standing_waves;

void CheckWaves(const sw::AnimationState& s)
{
    for (int i = 0; i < sw::kSampleCount; ++i) {
        Check(std::fabs(s.yTravelling[i]) <= 1.0f && std::fabs(s.yReflected[i]) <= 1.0f,
              "standing waves: the two waves within -1..1");
        Check(std::fabs(s.yStanding[i]) <= 2.0f, "standing waves: their sum within -2..2");
        Check(s.yStanding[i] == s.yTravelling[i] + s.yReflected[i], "standing waves: the sum of the two");
    }
}

struct StandingScene {
    sw::AnimationState state;
    bool frameShown = false;
};

float ReadWavelength(Input& in)
{
    const Extended read = in.Wide();
    const float single = sw::WavelengthAsSingle(read);
    constexpr Extended kLargest = std::numeric_limits<float>::max();
    if (read >= -kLargest && read <= kLargest)
        Check(single == static_cast<float>(read), "standing waves: a float-sized wavelength is narrowed");
    else
        Check(std::isnan(single), "standing waves: a wavelength beyond float is NaN");
    const bool accepted = sw::WavelengthAccepted(single);
    Check(accepted == (single >= 0.5f && single <= 5.0f), "standing waves: accepts exactly 0.5..5");
    return accepted ? single : sw::kFallbackWavelength;
}

void StandingStart(StandingScene& scene, float wavelength)
{
    sw::AnimationState& s = scene.state;
    const sw::AnimationState before = s;
    s.Start(wavelength);
    Check(s.wavelength == wavelength && s.waveNumber == s.angularFrequency &&
              s.waveNumber == static_cast<float>(sw::kTwoPi / wavelength),
          "standing waves: start sets k = ω = 2π/λ");
    Check(s.simTime == 0.0f && s.xMin == sw::kXMin && s.xMax == sw::kXMax && s.ampMin == sw::kAmpMin &&
              s.ampMax == sw::kAmpMax,
          "standing waves: start rewinds and sets the ranges");
    Check(s.xSamples.front() == s.xMin && s.xSamples.back() == s.xMax, "standing waves: samples span x");
    for (int i = 1; i < sw::kSampleCount; ++i)
        Check(s.xSamples[i] > s.xSamples[i - 1], "standing waves: x increases");
    Check(SameArray(s.yTravellingPrev, before.yTravellingPrev) && SameArray(s.yReflectedPrev, before.yReflectedPrev) &&
              SameArray(s.yStandingPrev, before.yStandingPrev),
          "standing waves: start leaves the previous frame");
    CheckWaves(s);
    scene.frameShown = false;
}

void StandingTick(StandingScene& scene)
{
    sw::AnimationState& s = scene.state;
    const sw::AnimationState before = s;
    s.Tick();
    Check(s.simTime == static_cast<float>(static_cast<double>(before.simTime) + sw::kTimeStep),
          "standing waves: a tick adds the step");
    Check(SameArray(s.yTravellingPrev, before.yTravelling) && SameArray(s.yReflectedPrev, before.yReflected) &&
              SameArray(s.yStandingPrev, before.yStanding),
          "standing waves: a tick keeps the frame as the previous one");
    CheckWaves(s);
}

// `againstTicks`: a skip of up to two ticks is compared with the ticks
// themselves, made on a copy; otherwise its time with the sum they make.
void StandingSkip(StandingScene& scene, long long ticks, bool againstTicks)
{
    sw::AnimationState& s = scene.state;
    const sw::AnimationState before = s;
    s.Skip(ticks);
    Check(SameArray(s.yTravellingPrev, before.yTravellingPrev) && SameArray(s.yStandingPrev, before.yStandingPrev) &&
              SameArray(s.yReflectedPrev, before.yReflectedPrev),
          "standing waves: skip leaves the previous frame");
    if (againstTicks && ticks <= 2) {
        sw::AnimationState ticked = before;
        for (long long i = 0; i < ticks; ++i)
            ticked.Tick();
        Check(s.simTime == ticked.simTime && SameArray(s.yTravelling, ticked.yTravelling) &&
                  SameArray(s.yReflected, ticked.yReflected) && SameArray(s.yStanding, ticked.yStanding),
              "standing waves: skip gives the frame of as many ticks");
        // And back: the time it came from, or t = 0 kept.
        if (ticks > 0) {
            ticked.TickBack();
            sw::AnimationState once = before;
            once.Skip(ticks - 1);
            Check(ticked.simTime == once.simTime && ticked.clock.Tick() == once.clock.Tick(),
                  "standing waves: a tick back gives the time of one tick fewer");
            CheckWaves(ticked);
        }
    } else {
        float time = before.simTime;
        for (long long i = 0; i < ticks; ++i)
            time = static_cast<float>(static_cast<double>(time) + sw::kTimeStep);
        Check(s.simTime == time, "standing waves: skip sums the time as the ticks do");
    }
    CheckWaves(s);
}

// The window's OnTick (drawing Fast) or, for the export, DrawFrameAgain (Redraw
// with the current frame alone, into the surface or a vector target only); the
// points are mapped and checked, and drawn when `draw` says.
void StandingDraw(StandingScene& scene, const sw::PanelLayout& layout, kit::Canvas* canvas, PanelDrawing drawing,
                  bool draw)
{
    for (const sw::WavePanel& panel : sw::WavePanels(layout)) {
        const RectLTRB device = DevicePanelBounds(canvas, panel.bounds);
        const sw::PanelPixels points = sw::PanelPoints(scene.state, panel.wave, device);
        CheckInsidePanel(points, device, "standing waves: points inside their panel");
        if (!draw)
            continue;
        const bool redraw = drawing == PanelDrawing::Redraw;
        const PanelFrame frame{points.columns, redraw ? points.newRows : points.oldRows, points.newRows, panel.bounds};
        DrawWavePanelFrame(canvas, frame, std::string(panel.title), drawing);
    }
}

// The most operations an input runs after its first wavelength.
constexpr int kMaxOps = 4;

} // namespace

// Fields: the wavelength (10 bytes), then up to kMaxOps operations, a byte
// each: low two bits 0 start again (another wavelength follows), 1 tick, 2
// advance (Skip then a tick; a byte follows, Input::Ticks; bit 4 the skip
// compared with the ticks themselves), 3 the frame drawn again for the export
// (bit 2: into a vector target only); then the layout's own metrics
// (Coordinates and a byte).
void StandingWavesPass(Input& in)
{
    const Screen screen = ReadScreen(in, kAnimatedClient);
    const sw::PanelLayout layout = sw::ComputePanelLayout(
        {screen.client.width(), screen.client.height(), 32, 161, kStatusBarHeight});
    CheckStack(layout.travellingPanel, layout.reflectedPanel, layout.standingPanel, layout.panelHeight,
               layout.clearLeft + 85, screen.client.width() - 75);
    const QSize outer = screen.client + kFrame;
    kit::Canvas* canvas = Begin(screen, kSansFont);
    const auto background = [&] {
        if (screen.draw)
            DrawPanelsBackground(canvas,
                                 {.left = layout.clearLeft, .outerWidth = outer.width(), .outerHeight = outer.height()},
                                 kit::kBlack, {layout.travellingBox, layout.reflectedBox, layout.standingBox});
    };

    static StandingScene scene;
    scene = StandingScene{};
    StandingStart(scene, ReadWavelength(in));
    background();
    for (int op = 0; op < kMaxOps && in.More(); ++op) {
        const unsigned code = in.Byte();
        switch (code & 3) {
        case 0:
            StandingStart(scene, ReadWavelength(in));
            background();
            break;
        case 1:
        case 2:
            if ((code & 3) == 2)
                StandingSkip(scene, in.Ticks(), code & 16);
            StandingTick(scene);
            StandingDraw(scene, layout, canvas, PanelDrawing::Fast, screen.draw);
            scene.frameShown = true;
            break;
        default:
            // Only a picture: the points were checked as the ticks drew them.
            const auto again = [&] {
                background();
                if (scene.frameShown && screen.draw)
                    StandingDraw(scene, layout, canvas, PanelDrawing::Redraw, true);
            };
            if ((code & 4) && screen.draw)
                DrawToVectorOnly(canvas, again);
            else
                again();
            break;
        }
    }

    const sw::WindowMetrics metrics{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                                    static_cast<int>(in.Byte())};
    const sw::PanelLayout anywhere = sw::ComputePanelLayout(metrics);
    CheckStack(anywhere.travellingPanel, anywhere.reflectedPanel, anywhere.standingPanel, anywhere.panelHeight,
               anywhere.clearLeft + 85, metrics.clientWidth - 75);
}

} // namespace pass_fuzz
