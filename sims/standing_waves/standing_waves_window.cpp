#include "sims/standing_waves/standing_waves_window.h"

#include <functional>
#include <utility>
#include <string>
#include <string_view>

#include <QWidget>

#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "platform/translation.h"
#include "sims/common/window_rules.h"

namespace sw = standing_waves;

namespace {

const kit::Font kLabelFont{"Times New Roman", 16, false, kit::kYellow};

} // namespace

StandingWavesWindow::StandingWavesWindow(MenuReturn returnToMenu) : returnToMenu_(std::move(returnToMenu))
{
    SetCaption(kit::Tr("StandingWavesWindow", "Στάσιμα  Κύματα"));
    SetColor(kit::kNavy);
    // Controls take the window font when they are made, so it comes first.
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(223, 146, 804, 553);

    wavelengthHeading = Make<kit::Label>();
    wavelengthHeading->SetBounds(24, 24, 191, 19);
    wavelengthHeading->SetFont(kLabelFont);
    wavelengthHeading->SetCaption(kit::Tr("StandingWavesWindow", "Μήκος κύματος ακτινοβολίας"));

    wavelengthLabel = Make<kit::Label>();
    wavelengthLabel->SetBounds(56, 64, 22, 20);
    wavelengthLabel->SetFont(kit::Font{"MS Sans Serif", 16, false, kit::kYellow});
    wavelengthLabel->SetCaption(kit::Tr("StandingWavesWindow", "λ ="));

    wavelengthEdit = Make<kit::Edit>();
    wavelengthEdit->SetBounds(80, 64, 98, 24);
    wavelengthEdit->SetFont(kit::Font{"MS Sans Serif", 13, false, kit::kWindowText});
    wavelengthEdit->SetText("1");
    wavelengthEdit->SetHint(kit::Tr("StandingWavesWindow", "Μήκος Κύματος"), true);
    wavelengthEdit->SetTabOrder(3);
    wavelengthEdit->SetLabel(wavelengthLabel);

    const kit::Font bigButtonFont{"Times New Roman", 21, false, kit::kWindowText};
    startButton = Make<kit::Button>();
    startButton->SetBounds(32, 152, 161, 65);
    startButton->SetCaption(kit::Tr("StandingWavesWindow", "Έναρξη"));
    startButton->SetFont(bigButtonFont);
    startButton->SetCursor(kit::Cursor::PointingHand);
    startButton->SetTabOrder(0);
    startButton->OnClick = std::bind_front(&StandingWavesWindow::OnStart, this);

    pauseButton = Make<kit::Button>();
    pauseButton->SetBounds(32, 240, 161, 65);
    pauseButton->SetCaption(kit::Tr("StandingWavesWindow", "Παύση"));
    pauseButton->SetFont(bigButtonFont);
    pauseButton->SetCursor(kit::Cursor::PointingHand);
    pauseButton->SetTabOrder(2);
    pauseButton->OnClick = std::bind_front(&StandingWavesWindow::OnPause, this);

    exitButton = Make<kit::Button>();
    exitButton->SetBounds(32, 328, 161, 65);
    exitButton->SetCaption(kit::Tr("Window", "ΕΞΟΔΟΣ"));
    exitButton->SetFont(kit::Font{"Times New Roman", 13, false, kit::kWindowText});
    exitButton->SetCursor(kit::Cursor::PointingHand);
    exitButton->SetTabOrder(1);
    exitButton->OnClick = std::bind_front(&StandingWavesWindow::OnExit, this);
    SetDefaultButton(startButton);
    SetCancelButton(exitButton);

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());
    // Translated once, not on every tick; a title views a whole literal, so its data ends in a null.
    for (const sw::WavePanel& panel : sw::WavePanels({}))
        panelTitles_[static_cast<std::size_t>(panel.wave)] = kit::Tr("StandingWavesWindow", panel.title.data());

    animationTimer = Make<kit::Timer>();
    animationTimer->SetEnabled(false);
    animationTimer->SetInterval(1);
    animationTimer->OnTimer = std::bind_front(&StandingWavesWindow::OnTick, this);

    chartExport = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { DrawFrameAgain(); },
        .surfaceToo = false,
    });

    animationSteps = Make<AnimationSteps>(chartExport, AnimationCommands{
        .paused = [this] { return paused_; },
        .pauseOrResume = {},
        .step = [this](int direction) { direction < 0 ? OnStepBack() : OnStepForward(); },
    });

    OnClose = std::bind_front(&StandingWavesWindow::OnClosing, this);
    OnPaint = std::bind_front(&StandingWavesWindow::OnStart, this);
    OnResize = std::bind_front(&StandingWavesWindow::OnStart, this);
    ApplyTabOrder();
    readout = Make<ChartReadout>(ReadoutSource{
        .title = kit::Tr("StandingWavesWindow", "Οδεύων, ανακλώμενο και στάσιμο κύμα"),
        .readings = [this] { return Readings(frameShown_); },
        .description =
            [this] {
                if (!inputReport_.Standing().empty())
                    return inputReport_.Standing();
                if (!(animation_.xMax > animation_.xMin))
                    return kit::Tr("StandingWavesWindow", "Δεν έχει σχεδιαστεί καμπύλη.");
                // Of the moment it names, t = 0, whichever frame is on screen when asked.
                sw::AnimationState atStart = animation_;
                atStart.Start(animation_.wavelength);
                const ChartReadings readings = ReadingsOf(atStart, true);
                const ReadoutAxis& x = readings.axes.front();
                const ZeroWords nodes{kit::Tr("StandingWavesWindow", "Δεσμός"),
                                      kit::Tr("StandingWavesWindow", "Δεσμοί"),
                                      kit::Tr("StandingWavesWindow", "δεσμοί")};
                // Nodes and crest where the formula puts them; the samples only fall near them.
                const sw::StartShape shape = sw::ShapeAtStart(animation_.wavelength);
                const std::string wave =
                    shape.crest ? DescribeWaveAt(x, readings.curves.back().name, 2.0, *shape.crest, shape.nodes, nodes)
                                : DescribeWave(x, readings.curves.back(), nodes);
                return kit::Fill(kit::Tr("StandingWavesWindow", "Τρία κύματα για x από %1 έως %2, πλάτος από −2 έως 2, "
                                                                "λ = %3, τη στιγμή t = 0. %4"),
                                 {ReadoutNumber(x.min, 2), ReadoutNumber(x.max, 2),
                                  ReadoutNumber(animation_.wavelength, 2), wave});
            },
    });
    readout->SetAnimationKeys(animationSteps->Keys());
}

// The exit button fills the button2 fields of the metrics. With its bounds as set in the
// constructor its right edge is 32 + 161 = 193, so the clearing starts at 213 and the panels at
// 298.
sw::PanelLayout StandingWavesWindow::CurrentLayout() const
{
    return sw::ComputePanelLayout(sw::WindowMetrics{ClientWidth(), ClientHeight(), exitButton->Left(), exitButton->Width(),
                                                    statusBar->Height()});
}

void StandingWavesWindow::DrawBackground(const sw::PanelLayout& layout)
{
    DrawPanelsBackground(Canvas(), {.left = layout.clearLeft, .outerWidth = Width(), .outerHeight = Height()},
                         kit::kBlack, {layout.travellingBox, layout.reflectedBox, layout.standingBox});
}

bool StandingWavesWindow::Minimised() const { return ClientWidget()->window()->isMinimized(); }

void StandingWavesWindow::OnStart()
{
    const ReadoutPassScope readoutPass(readout);
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    const sw::PanelLayout layout = CurrentLayout();

    // Minimised, or the paint of coming back from it: the animation goes on
    // where its time is, rather than starting again.
    if (animationTimer->Enabled() && (Minimised() || restoring_)) {
        if (Minimised())
            return;
        restoring_ = false;
        if (unseenTicks_ > 0) {
            DrawBackground(layout);
            DrawTicks(std::exchange(unseenTicks_, 0));
        } else {
            DrawFrameAgain();
        }
        return;
    }
    restoring_ = false;
    unseenTicks_ = 0;
    // A start, whatever asked for it, runs or waits for a better λ; either way the steps stop.
    paused_ = false;

    // Read before anything is disabled, so that the keyboard stays in λ while its box shows.
    float wavelength = 0.0f;
    try {
        wavelength = ReadInput({wavelengthEdit, kit::Tr("InputReport", "Το λ")});
    } catch (const InputError& e) {
        // Nothing to animate: the area shows the message, and the window waits
        // paused with the edit open for a better λ.
        animationTimer->SetEnabled(false);
        startButton->SetEnabled(true);
        pauseButton->SetEnabled(false);
        wavelengthEdit->SetEnabled(true);
        DrawPanelsBackground(Canvas(), {.left = layout.clearLeft, .outerWidth = Width(), .outerHeight = Height()},
                             kit::kBlack, {});
        const RectLTRB& box = layout.travellingBox;
        inputReport_.Report(Canvas(), {box.left, layout.travellingPanel.top, box.right, kLabelFont, kit::kNavy}, e);
        return;
    }
    inputReport_.Clear();
    // Running: the keyboard goes from Έναρξη or λ to Παύση, not on to ΕΞΟΔΟΣ, where a second Return would close.
    const bool keyboardHere = startButton->Focused() || wavelengthEdit->Focused();
    pauseButton->SetEnabled(true);
    if (keyboardHere)
        pauseButton->Focus();
    startButton->SetEnabled(false);
    wavelengthEdit->SetEnabled(false);
    animation_.wavelength = wavelength;
    if (!sw::WavelengthAccepted(wavelength)) {
        kit::ShowMessage(kit::Tr("StandingWavesWindow",
                                 "Το λ πρέπει να είναι στο διάστημα 0.5 - 5.0 για να φαίνονται σωστά τα κύματα"));
        wavelength = sw::kFallbackWavelength;
        animation_.wavelength = wavelength;
        wavelengthEdit->SetText("1");
    }
    // k, ω, the ranges, t = 0 and the samples at t = 0.
    animation_.Start(wavelength);
    frameShown_ = false;

    DrawBackground(layout);
    animationTimer->SetEnabled(true);
}

void StandingWavesWindow::AdvanceTicks(long long ticks)
{
    if (ticks <= 0 || paused_)
        return;
    DrawTicks(ticks);
}

void StandingWavesWindow::OnTick()
{
    // A tick already queued when the timer stopped: paused, only the steps move the time.
    if (paused_)
        return;
    // Nothing can be seen: only count, so that the time still moves on (about 4 % of a core otherwise).
    if (Minimised()) {
        ++unseenTicks_;
        restoring_ = true;
        return;
    }
    if (unseenTicks_ == 0) {
        DrawTicks(1);
        return;
    }
    // The frames between were never drawn, so there is nothing of them to erase.
    DrawBackground(CurrentLayout());
    DrawTicks(std::exchange(unseenTicks_, 0) + 1);
}

void StandingWavesWindow::DrawTicks(long long ticks)
{
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    const sw::PanelLayout layout = CurrentLayout();
    animation_.Skip(ticks - 1);
    animation_.Tick();

    for (const sw::WavePanel& panel : sw::WavePanels(layout)) {
        const sw::PanelPixels points = sw::PanelPoints(animation_, panel.wave, DevicePanelBounds(Canvas(), panel.bounds));
        const PanelFrame frame{points.columns, points.oldRows, points.newRows, panel.bounds};
        DrawWavePanelFrame(Canvas(), frame, panelTitles_[static_cast<std::size_t>(panel.wave)], drawing_);
    }
    frameShown_ = true;
    if (readout)
        readout->FrameDrawn();
}

namespace {

QRect BoxArea(const RectLTRB& box) { return RectangleArea(box.left, box.top, box.right, box.bottom); }

} // namespace

ChartDescription StandingWavesWindow::Describe() const
{
    const sw::PanelLayout layout = CurrentLayout();
    ChartDescription description;
    description.drawingLeft = layout.clearLeft;
    description.picture =
        BoxArea(layout.travellingBox).united(BoxArea(layout.reflectedBox)).united(BoxArea(layout.standingBox));
    if (frameShown_) {
        description.fileStem = "standing_waves_lambda" + RoundTripText(animation_.wavelength, false) + "_t" +
                               RoundTripText(animation_.simTime, false);
        description.inputs = {{"lambda", RoundTripText(animation_.wavelength, false), "λ", ""}};
        // The command rounds the time to whole ticks: float digits name the tick.
        description.time = RoundTripText(animation_.simTime, false);
        auto column = [](const char* name, const sw::Samples& samples) {
            return SampleColumn{name, {samples.begin(), samples.end()}, false};
        };
        description.columns = {column("x_m", animation_.xSamples), column("travelling", animation_.yTravelling),
                               column("reflected", animation_.yReflected), column("standing", animation_.yStanding)};
    }
    return description;
}

// The live state goes in here; the description passes a copy rewound to t = 0 instead, which is
// why ReadingsOf takes the state as an argument.
ChartReadings StandingWavesWindow::Readings(bool withValues) const { return ReadingsOf(animation_, withValues); }

ChartReadings StandingWavesWindow::ReadingsOf(const sw::AnimationState& animation, bool withValues) const
{
    const sw::PanelLayout layout = CurrentLayout();
    ChartReadings readings;
    ReadoutAxis x{.name = kit::Tr("StandingWavesWindow", "x"), .unit = "", .scale = 1.0, .positions = {},
                  .min = animation.xMin, .max = animation.xMax};
    if (withValues)
        x.positions.assign(animation.xSamples.begin(), animation.xSamples.end());
    readings.axes.push_back(std::move(x));
    readings.valueDifference = false; // two markers read a distance: a node spacing, a wavelength
    const struct {
        std::string name;
        const sw::Samples& values;
        RectLTRB bounds;
    } panels[] = {
        {kit::Tr("StandingWavesWindow", "Οδεύον"), animation.yTravelling, layout.travellingPanel},
        {kit::Tr("StandingWavesWindow", "Ανακλώμενο"), animation.yReflected, layout.reflectedPanel},
        {kit::Tr("StandingWavesWindow", "Στάσιμο"), animation.yStanding, layout.standingPanel},
    };
    for (const auto& panel : panels) {
        ReadoutCurve curve{.name = panel.name, .values = {}, .axis = 0,
                           .box = panel.bounds,
                           .min = sw::kAmpMin, .max = sw::kAmpMax};
        if (withValues)
            curve.values.assign(panel.values.begin(), panel.values.end());
        readings.curves.push_back(std::move(curve));
    }
    return readings;
}

void StandingWavesWindow::DrawFrameAgain()
{
    const sw::PanelLayout layout = CurrentLayout();
    DrawBackground(layout);
    if (!frameShown_)
        return;
    for (const sw::WavePanel& panel : sw::WavePanels(layout)) {
        // Only the current frame: nothing of the previous one is left to erase.
        const sw::PanelPixels points = sw::PanelPoints(animation_, panel.wave, DevicePanelBounds(Canvas(), panel.bounds));
        const PanelFrame frame{points.columns, points.newRows, points.newRows, panel.bounds};
        DrawWavePanelFrame(Canvas(), frame, panelTitles_[static_cast<std::size_t>(panel.wave)], PanelDrawing::Redraw);
    }
}

void StandingWavesWindow::OnPause()
{
    // Only a started animation has a time to step.
    const bool stopping = animationTimer->Enabled();
    paused_ = paused_ || stopping;
    // Paused, the timer no longer counts: what it counted is drawn now, or on restoring.
    if (unseenTicks_ > 0 && !Minimised()) {
        DrawBackground(CurrentLayout());
        DrawTicks(std::exchange(unseenTicks_, 0));
    }
    startButton->SetEnabled(true);
    wavelengthEdit->SetEnabled(true);
    // Paused: Return again starts, where Qt would pass the keyboard on to ΕΞΟΔΟΣ.
    if (pauseButton->Focused())
        startButton->Focus();
    pauseButton->SetEnabled(false);
    animationTimer->SetEnabled(false);
    // Drawn whole, without the gaps a tick's erasing leaves, as every step draws it.
    if (stopping && !Minimised())
        ShowPausedFrame();
}

void StandingWavesWindow::OnStepForward()
{
    if (!paused_)
        return;
    animation_.Tick();
    ShowPausedFrame();
}

void StandingWavesWindow::OnStepBack()
{
    if (!paused_ || animation_.clock.Tick() == 0)
        return;
    animation_.TickBack();
    ShowPausedFrame();
}

void StandingWavesWindow::ShowPausedFrame()
{
    frameShown_ = true;
    DrawFrameAgain();
    if (readout)
        readout->FrameStepped();
}

void StandingWavesWindow::OnExit() { Close(); }

void StandingWavesWindow::OnClosing(kit::CloseAction&)
{
    // A hidden window has nothing to show; the next showing restarts the animation anyway.
    animationTimer->SetEnabled(false);
    paused_ = false;
    if (returnToMenu_)
        returnToMenu_();
}
