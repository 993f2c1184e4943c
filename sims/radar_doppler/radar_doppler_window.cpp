#include "sims/radar_doppler/radar_doppler_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "platform/dialogs.h"
#include "platform/translation.h"
#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/common/input_report.h"
#include "sims/common/window_rules.h"

namespace rd = radar_doppler;

namespace {

const kit::Font kWindowFont{"MS Sans Serif", 11, false, kit::kWindowText};
const kit::Font kLabelFont{"Times New Roman", 16, false, kit::kYellow};

// The speed a text gives: a whole number of km/h within the spinner's range, in
// plain digits; anything else gives none.
std::optional<int> WholeSpeed(const std::string& text, int most)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    const int speed = std::stoi(text);
    if (speed > most)
        return std::nullopt;
    return speed;
}

// A length in metres in the unit that shows it, one decimal, the locale's mark:
// "7.5 mm", "0.5 m", "100.0 km"; 0 is "0.0 m".
std::string LengthText(double metres)
{
    const double size = std::fabs(metres);
    if (size >= 1000)
        return ReadoutNumber(metres / 1000, 1) + " km";
    if (size >= 1 || size == 0)
        return ReadoutNumber(metres, 1) + " m";
    return ReadoutNumber(metres * 1000, 1) + " mm";
}

// The readout's sentences of a peak and zeros (positions in metres), each
// position in the unit that shows it: on a span of kilometres the peak lies mm from 0.
std::string DescribeInLengths(const std::string& axisName, const std::string& name, double peak, double peakAt,
                              std::uint64_t zeroCount, const std::vector<double>& zeros, const ZeroWords& words)
{
    auto at = [&](double position) { return axisName + " = " + LengthText(position); };
    std::string text = kit::Fill(kit::Tr("Descriptions", "%1: μέγιστο %2 στις %3."),
                                 {name, ReadoutNumber(peak, 2), at(peakAt)});
    if (zeroCount == 0 || zeros.empty()) {
        text += " " + kit::Tr("Descriptions", "Κανένας μηδενισμός.");
    } else if (zeroCount > kDescribedPlacesListed) {
        text += " " + kit::Fill(kit::Tr("Descriptions", "%1 %2, από %3 έως %4."),
                                {std::to_string(zeroCount), words.manyInText, at(zeros.front()), at(zeros.back())});
    } else {
        std::vector<std::string> places;
        for (const double zero : zeros)
            places.push_back(LengthText(zero));
        text += " " + kit::Fill(kit::Tr("Descriptions", "%1 στις %2."),
                                {zeroCount == 1 ? words.one : words.many, axisName + " = " + GreekList(places)});
    }
    return text;
}

} // namespace

RadarDopplerWindow::RadarDopplerWindow(MenuReturn returnToMenu)
    : returnToMenu_(std::move(returnToMenu)),
      state_(std::make_unique<rd::RadarState>()),
      tracks_(std::make_unique<std::array<rd::PanelTrack, 3>>())
{
    SetCaption(kit::Tr("RadarDopplerWindow", "Radar Doppler"));
    SetColor(kit::kNavy);
    SetFont(kWindowFont);
    SetDesignedBounds(222, 90, 768, 597); // outer 776 × 631

    auto makeLabel = [this](int left, int top, int width, int height, const std::string& caption) {
        kit::Label* label = Make<kit::Label>();
        label->SetBounds(left, top, width, height);
        label->SetFont(kLabelFont);
        label->SetCaption(caption);
        return label;
    };
    speedLabel = makeLabel(16, 68, 21, 19, kit::Tr("RadarDopplerWindow", "υ ="));
    speedUnitLabel = makeLabel(122, 68, 30, 19, kit::Tr("RadarDopplerWindow", "km/h"));
    emittedFrequencyLabel = makeLabel(26, 172, 17, 19, kit::Tr("RadarDopplerWindow", "f ="));
    // The frequency boxes are wide enough for a whole f' such as
    // 10.0000009259259 (the shift lies in its last digits); the units follow.
    emittedUnitLabel = makeLabel(153, 172, 28, 19, kit::Tr("RadarDopplerWindow", "GHz"));
    echoFrequencyLabel = makeLabel(26, 236, 20, 19, kit::Tr("RadarDopplerWindow", "f' ="));
    echoUnitLabel = makeLabel(153, 235, 28, 19, kit::Tr("RadarDopplerWindow", "GHz"));
    lengthHeading = makeLabel(19, 288, 153, 65,
                              kit::Tr("RadarDopplerWindow", "Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος"));
    lengthHeading->SetAlignment(kit::Alignment::Center);
    lengthHeading->SetWordWrap(true);
    speedHeading = makeLabel(27, 32, 110, 19, kit::Tr("RadarDopplerWindow", "Ταχύτητα στόχου"));
    speedHeading->SetAlignment(kit::Alignment::Center);
    emittedHeading = makeLabel(3, 144, 169, 19, kit::Tr("RadarDopplerWindow", "Εκπεμπόμενη ακτινοβολία"));
    emittedHeading->SetAlignment(kit::Alignment::Center);
    echoHeading = makeLabel(3, 208, 165, 19, kit::Tr("RadarDopplerWindow", "Ανακλώμενη ακτινοβολία"));

    exitButton = Make<kit::Button>();
    exitButton->SetBounds(26, 512, 135, 49);
    exitButton->SetCaption(kit::Tr("Window", "ΕΞΟΔΟΣ"));
    exitButton->SetCursor(kit::Cursor::PointingHand);
    exitButton->SetTabOrder(0);
    exitButton->OnClick = std::bind_front(&RadarDopplerWindow::OnExit, this);
    SetCancelButton(exitButton);

    auto makeEdit = [this](int left, int top, int width, const std::string& text, const std::string& hint) {
        kit::Edit* edit = Make<kit::Edit>();
        edit->SetBounds(left, top, width, 21);
        edit->SetText(text);
        edit->SetHint(hint, true);
        return edit;
    };
    speedEdit = makeEdit(48, 64, 49, "0", kit::Tr("RadarDopplerWindow", "Ταχύτητα αντικειμένου"));
    speedEdit->SetCursor(kit::Cursor::Text);
    speedEdit->SetTabOrder(1);
    emittedFrequencyEdit =
        makeEdit(46, 168, 104, "10", kit::Tr("RadarDopplerWindow", "Συχνότητα Προσπίπτωντος κύματος"));
    echoFrequencyEdit = makeEdit(46, 232, 104, "10", kit::Tr("RadarDopplerWindow", "Συχνότητα ανακλώμενου κύματος"));
    // The frequencies are values the speed gives, not inputs: no tab stop, and the
    // face of a read-only field; a screen reader still reads them by their labels,
    // and a click still selects the value for copying.
    for (kit::Edit* frequency : {emittedFrequencyEdit, echoFrequencyEdit}) {
        frequency->SetReadOnly(true);
        frequency->SetColor(kit::kButtonFace);
        frequency->SetCursor(kit::Cursor::Forbidden);
        frequency->Widget()->setFocusPolicy(Qt::ClickFocus);
    }
    speedEdit->SetLabel(speedLabel);
    emittedFrequencyEdit->SetLabel(emittedFrequencyLabel);
    echoFrequencyEdit->SetLabel(echoFrequencyLabel);

    speedSpinner = Make<kit::Spinner>();
    speedSpinner->SetBounds(97, 64, 15, 21);
    speedSpinner->SetRange(0, 500);
    speedSpinner->SetIncrement(10);
    speedSpinner->SetWrap(false);
    speedSpinner->SetAssociate(speedEdit);
    speedSpinner->SetPosition(0);
    speedSpinner->SetCursor(kit::Cursor::PointingHand);
    speedSpinner->SetTabOrder(4);

    lengthGroup = Make<kit::RadioGroup>();
    lengthGroup->SetBounds(32, 360, 129, 121);
    lengthGroup->SetColor(kit::kNavy);
    lengthGroup->SetTabOrder(5);
    // Read by the heading over it: the frame has no title of its own.
    lengthGroup->SetAccessibleName(lengthHeading->Caption());

    // Children of the window over the empty frame: siblings, so one exclusive group.
    auto makeRadio = [this](int top, int width, const std::string& caption, int tabOrder) {
        kit::RadioButton* radio = Make<kit::RadioButton>();
        radio->SetBounds(56, top, width, 17);
        radio->SetFont(kLabelFont);
        radio->SetCaption(caption);
        radio->SetTabOrder(tabOrder);
        return radio;
    };
    // With the locale's decimal mark, as every number the window shows.
    lengthHalfMetreRadio = makeRadio(376, 65, kit::FormatFloat(0.5L) + " m", 6);
    length100kmRadio = makeRadio(400, 65, "100 km", 7);
    length500kmRadio = makeRadio(424, 65, "500 km", 8);
    length1000kmRadio = makeRadio(448, 89, "1000 km", 9);
    // Checked before the handlers are bound: loading draws nothing.
    lengthHalfMetreRadio->SetChecked(true);
    lengthHalfMetreRadio->OnClick = std::bind_front(&RadarDopplerWindow::OnLengthHalfMetre, this);
    length100kmRadio->OnClick = std::bind_front(&RadarDopplerWindow::OnLength100km, this);
    length500kmRadio->OnClick = std::bind_front(&RadarDopplerWindow::OnLength500km, this);
    length1000kmRadio->OnClick = std::bind_front(&RadarDopplerWindow::OnLength1000km, this);

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());
    // Named as the readout and the headings name the waves; translated once, not on every tick.
    panelTitles_ = {kit::Tr("RadarDopplerWindow", "Εκπεμπόμενο Κύμα"), kit::Tr("RadarDopplerWindow", "Ανακλώμενο Κύμα"),
                    kit::Tr("RadarDopplerWindow", "Συνιστάμενο Κύμα")};

    animationTimer = Make<kit::Timer>();
    animationTimer->SetEnabled(false);
    animationTimer->SetInterval(1);
    animationTimer->OnTimer = std::bind_front(&RadarDopplerWindow::OnTick, this);

    chartExport = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { DrawFrameAgain(); },
        .surfaceToo = false,
    });

    // Bound last, so that building the layout raises none of them.
    // Typing a usable speed restarts the scene, any other text leaves it as it
    // runs; a step of the spinner goes on with the new speed.
    speedEdit->OnChange = [this] {
        if (!speedSpinner->Stepping() && WholeSpeed(speedEdit->Text(), speedSpinner->Max()))
            OnRestart();
    };
    speedSpinner->OnStep = std::bind_front(&RadarDopplerWindow::OnSpeedStep, this);
    speedEdit->OnEnter = std::bind_front(&RadarDopplerWindow::OnSpeedEntered, this);
    speedEdit->OnExit = std::bind_front(&RadarDopplerWindow::OnSpeedLeft, this);
    OnClose = std::bind_front(&RadarDopplerWindow::OnClosing, this);
    OnPaint = std::bind_front(&RadarDopplerWindow::OnRestart, this);
    OnResize = std::bind_front(&RadarDopplerWindow::OnRestart, this);
    OnShow = std::bind_front(&RadarDopplerWindow::OnRestart, this);
    animationSteps = Make<AnimationSteps>(chartExport, AnimationCommands{
        .paused = [this] { return paused_; },
        .pauseOrResume = [this] { OnPauseOrResume(); },
        .step = [this](int direction) { direction < 0 ? OnStepBack() : OnStepForward(); },
    });
    ApplyTabOrder();
    readout = Make<ChartReadout>(ReadoutSource{
        .title = kit::Tr("RadarDopplerWindow", "Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα"),
        .readings = [this] { return Readings(frameShown_); },
        .description =
            [this] {
                // Of the moment it names, t = 0, whichever frame is on screen when asked.
                const auto atStart = std::make_unique<rd::RadarState>(*state_);
                atStart->ResetAndSample();
                const ChartReadings readings = ReadingsOf(*atStart, true);
                const ReadoutAxis& wave = readings.axes.front();
                const ReadoutAxis& resultant = readings.axes[readings.curves.back().axis];
                auto range = [](const ReadoutAxis& axis) {
                    return kit::Fill(kit::Tr("RadarDopplerWindow", "x από %1 έως %2%3"),
                                     {ReadoutNumber(axis.min * axis.scale, 1), ReadoutNumber(axis.max * axis.scale, 1),
                                      axis.unit});
                };
                // Zeros and peak where the formula puts them; the samples lie metres apart on the long spans.
                rd::StartShape shape = rd::ShapeAtStart(atStart->kEmitted, atStart->kEcho, atStart->xMin,
                                                        atStart->resultantSpan, kDescribedPlacesListed);
                const ZeroWords zeroWords{kit::Tr("RadarDopplerWindow", "Σημείο μηδενισμού"),
                                          kit::Tr("RadarDopplerWindow", "Σημεία μηδενισμού"),
                                          kit::Tr("RadarDopplerWindow", "σημεία μηδενισμού")};
                // Over half a metre one unit shows every place; over kilometres each place takes its own.
                std::string resultantWave;
                if (resultant.scale == 1.0) {
                    resultantWave = DescribeWaveAt(resultant, readings.curves.back().name, shape.peak, shape.peakAt,
                                                   shape.zeroCount, shape.zeros, zeroWords);
                } else {
                    resultantWave = DescribeInLengths(resultant.name, readings.curves.back().name, shape.peak,
                                                      shape.peakAt, shape.zeroCount, shape.zeros, zeroWords);
                }
                return kit::Fill(kit::Tr("RadarDopplerWindow",
                                         "Εκπεμπόμενο και ανακλώμενο κύμα για %1, συνιστάμενο για %2, πλάτος από −2 "
                                         "έως 2, ταχύτητα στόχου %3 km/h, τη στιγμή t = 0. %4"),
                                 {range(wave), range(resultant), ReadoutNumber(static_cast<double>(speed_), 0),
                                  resultantWave});
            },
    });
    readout->SetAnimationKeys(animationSteps->Keys());
}

void RadarDopplerWindow::AdvanceTicks(long long ticks)
{
    if (ticks <= 0 || paused_)
        return;
    state_->Skip(static_cast<std::uint64_t>(ticks - 1));
    OnTick();
}

void RadarDopplerWindow::OnTick()
{
    // A tick already queued when the timer stopped.
    if (paused_)
        return;
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    state_->Step();
    DrawPanel(rd::Panel::emitted, layout_.emittedPanel, (*tracks_)[0]);
    DrawPanel(rd::Panel::echo, layout_.echoPanel, (*tracks_)[1]);
    DrawPanel(rd::Panel::resultant, layout_.resultantPanel, (*tracks_)[2]);
    frameShown_ = true;
    if (readout)
        readout->FrameDrawn();
}

void RadarDopplerWindow::OnRestart()
{
    animationTimer->SetEnabled(!paused_);
    PrepareRadarScene();
}

void RadarDopplerWindow::OnPauseOrResume()
{
    paused_ = !paused_;
    animationTimer->SetEnabled(!paused_);
    // Drawn whole, without the gaps a tick's erasing leaves, as every step draws it;
    // before the first tick, the frame at t = 0.
    if (paused_)
        ShowPausedFrame();
}

void RadarDopplerWindow::OnStepForward()
{
    if (!paused_)
        return;
    state_->Step();
    ShowPausedFrame();
}

void RadarDopplerWindow::OnStepBack()
{
    if (!paused_ || state_->stepCount == 0)
        return;
    state_->StepBack();
    ShowPausedFrame();
}

void RadarDopplerWindow::ShowPausedFrame()
{
    // The frame is drawn whole, so the tracks no longer hold what the next tick erases.
    *tracks_ = {};
    frameShown_ = true;
    DrawFrameAgain();
    if (readout)
        readout->FrameStepped();
}

void RadarDopplerWindow::OnExit() { Close(); }

void RadarDopplerWindow::OnLengthHalfMetre() { SetResultantLength(rd::ResultantLength::halfMetre); }
void RadarDopplerWindow::OnLength100km() { SetResultantLength(rd::ResultantLength::km100); }
void RadarDopplerWindow::OnLength500km() { SetResultantLength(rd::ResultantLength::km500); }
void RadarDopplerWindow::OnLength1000km() { SetResultantLength(rd::ResultantLength::km1000); }

void RadarDopplerWindow::OnClosing(kit::CloseAction&)
{
    // Stopped before the menu comes back, so no tick draws on a hidden window;
    // opened again it runs, as at first.
    animationTimer->SetEnabled(false);
    paused_ = false;
    if (returnToMenu_)
        returnToMenu_();
}

// The span is set before the scene is prepared, because ResetAndSample spreads the resultant's
// 1200 positions over it. For 100 km they lie about 83 m apart. The other two panels keep their
// own span, and the timer is left as it is.
void RadarDopplerWindow::SetResultantLength(rd::ResultantLength length)
{
    state_->resultantSpan = rd::ResultantSpan(length);
    PrepareRadarScene();
}

void RadarDopplerWindow::OnSpeedEntered()
{
    const std::string text = speedEdit->Text();
    if (text.empty() || WholeSpeed(text, speedSpinner->Max())) {
        ShowSpeedInEffect();
        return;
    }
    // The text stays as typed, for correcting; the speed in effect runs on.
    kit::ShowMessage(kit::Fill(kit::Tr("RadarDopplerWindow",
                                       "Η ταχύτητα πρέπει να είναι ακέραιος αριθμός από %1 έως %2 km/h· δόθηκε «%3»."),
                               {std::to_string(speedSpinner->Min()), std::to_string(speedSpinner->Max()),
                                ElidedInput(text)}));
    kit::AfterMessage([this] { speedEdit->FocusAndSelectAll(); });
}

void RadarDopplerWindow::OnSpeedLeft()
{
    // Text that gives no speed stays as typed until Return reports it.
    const std::string text = speedEdit->Text();
    if (text.empty() || WholeSpeed(text, speedSpinner->Max()))
        ShowSpeedInEffect();
}

void RadarDopplerWindow::ShowSpeedInEffect()
{
    // Also after the box was emptied, or a speed typed with leading zeros.
    const std::string inEffect = std::to_string(static_cast<long long>(speed_));
    if (speedEdit->Text() != inEffect)
        speedEdit->SetText(inEffect);
}

void RadarDopplerWindow::OnSpeedStep()
{
    const ReadoutPassScope readoutPass(readout);
    ApplySpeed();
    // Paused, the new speed shows at once, at the same moment.
    if (paused_) {
        const std::uint64_t steps = state_->stepCount;
        state_->ResetAndSample();
        state_->Skip(steps);
        ShowPausedFrame();
    }
}

void RadarDopplerWindow::ApplySpeed()
{
    // Text that gives no speed (a box emptied for retyping, 501, 2.5) leaves it as it was.
    const std::string text = speedEdit->Text();
    if (const std::optional<int> typed = WholeSpeed(text, speedSpinner->Max())) {
        speed_ = *typed;
        // The arrows step on from the speed in effect, whatever is typed after it.
        if (text == std::to_string(*typed))
            speedSpinner->SetPosition(*typed);
    }
    const rd::Doppler doppler = rd::ComputeDoppler(speed_);
    emittedFrequencyEdit->SetText(rd::GigahertzText(doppler.emittedFrequency));
    echoFrequencyEdit->SetText(rd::GigahertzText(doppler.echoFrequency));
    state_->SetWaveParameters(doppler);
}

void RadarDopplerWindow::PrepareRadarScene()
{
    const ReadoutPassScope readoutPass(readout);
    EnforceMinimumSize(this, kAnimatedWindowMinimum);

    layout_ = rd::ComputePanelLayout(
        {ClientWidth(), ClientHeight(), exitButton->Left(), exitButton->Width(), statusBar->Height()});

    ApplySpeed();

    DrawBackground();
    // Paused, a new size, speed or length redraws the same moment; running, the animation starts again.
    const std::uint64_t steps = paused_ ? state_->stepCount : 0;
    frameShown_ = false;
    state_->ResetAndSample();
    if (paused_) {
        state_->Skip(steps);
        ShowPausedFrame();
    }
}

void RadarDopplerWindow::DrawBackground()
{
    DrawPanelsBackground(Canvas(), {.left = layout_.clearLeft, .outerWidth = Width(), .outerHeight = Height()},
                         kit::kMaroon, {layout_.emittedBox, layout_.echoBox, layout_.resultantBox});
}

void RadarDopplerWindow::DrawPanel(rd::Panel panel, const RectLTRB& bounds, rd::PanelTrack& track)
{
    WritePanelTitle(panel, bounds);
    const rd::PanelPixels& pixels = rd::TrackPanelPoints(*state_, panel, DevicePanelBounds(Canvas(), bounds), track);
    const PanelFrame frame{pixels.columns, pixels.oldRows, pixels.newRows, bounds};
    DrawWavePanelFrame(Canvas(), frame, drawing_);
}

void RadarDopplerWindow::WritePanelTitle(rd::Panel panel, const RectLTRB& bounds)
{
    // Centred over the panel as the standing waves' titles are, on the box's white,
    // before the frame so that the frame leaves the canvas as it always did.
    kit::Canvas* canvas = Canvas();
    const std::string& title = panelTitles_[static_cast<std::size_t>(panel)];
    canvas->brush.color = kit::kWhite;
    canvas->WriteText((bounds.left + bounds.right) / 2 - canvas->TextWidth(title) / 2,
                      bounds.top - canvas->TextHeight(title) - 5, title);
}

namespace {

QRect BoxArea(const RectLTRB& box) { return RectangleArea(box.left, box.top, box.right, box.bottom); }

// The half-metre span is the one below 1 and gets a fixed name. The others are divided by 1000, so
// 5e5 m gives 500 and the suffix km.
std::string LengthName(Extended span)
{
    // One name per radio button, as the command line takes them.
    if (span < 1)
        return "0.5m";
    return RoundTripText(span / 1000, false) + "km";
}

} // namespace

ChartReadings RadarDopplerWindow::Readings(bool withValues) const { return ReadingsOf(*state_, withValues); }

ChartReadings RadarDopplerWindow::ReadingsOf(const rd::RadarState& state, bool withValues) const
{
    ChartReadings readings;
    auto axisOf = [&](long double span, const rd::Samples& positions) {
        // Lengths of a kilometre and more read in km.
        const bool km = span >= 1000;
        ReadoutAxis axis{.name = kit::Tr("RadarDopplerWindow", "x"), .unit = km ? " km" : " m",
                         .scale = km ? 1e-3 : 1.0, .positions = {},
                         .min = static_cast<double>(state.xMin), .max = static_cast<double>(span)};
        if (withValues)
            axis.positions.assign(positions.begin(), positions.end());
        return axis;
    };
    readings.axes.push_back(axisOf(state.waveSpan, state.xEmitted));
    readings.valueDifference = false; // two markers read a distance: a node spacing, a wavelength
    const bool sameAxis = state.resultantSpan == state.waveSpan;
    if (!sameAxis)
        readings.axes.push_back(axisOf(state.resultantSpan, state.xResultant));
    const struct {
        std::string name;
        const rd::Samples& values;
        RectLTRB bounds;
        std::size_t axis;
    } panels[] = {
        {kit::Tr("RadarDopplerWindow", "Εκπεμπόμενο"), state.yEmitted, layout_.emittedPanel, 0},
        {kit::Tr("RadarDopplerWindow", "Ανακλώμενο"), state.yEcho, layout_.echoPanel, 0},
        {kit::Tr("RadarDopplerWindow", "Συνιστάμενο"), state.yResultant, layout_.resultantPanel, sameAxis ? 0u : 1u},
    };
    for (const auto& panel : panels) {
        ReadoutCurve curve{.name = panel.name, .values = {}, .axis = panel.axis,
                           .box = panel.bounds,
                           .min = static_cast<double>(state.ampMin), .max = static_cast<double>(state.ampMax)};
        if (withValues)
            curve.values.assign(panel.values.begin(), panel.values.end());
        readings.curves.push_back(std::move(curve));
    }
    return readings;
}

ChartDescription RadarDopplerWindow::Describe() const
{
    ChartDescription description;
    description.drawingLeft = layout_.clearLeft;
    description.picture =
        BoxArea(layout_.emittedBox).united(BoxArea(layout_.echoBox)).united(BoxArea(layout_.resultantBox));
    if (frameShown_) {
        description.fileStem = "radar_speed" + RoundTripText(speed_, false) + "_length" +
                               LengthName(state_->resultantSpan) + "_t" + RoundTripText(state_->simTime, false);
        description.inputs = {
            {"speed", std::to_string(static_cast<long long>(speed_)), kit::Tr("RadarDopplerWindow", "υ"), " km/h"},
            {"length", LengthName(state_->resultantSpan), kit::Tr("RadarDopplerWindow", "μήκος του άξονα"), ""}};
        // The command rounds the time to whole ticks: float digits name the tick.
        description.time = RoundTripText(state_->simTime, false);
        const rd::RadarState& s = *state_;
        // Single precision like the other windows' data: far finer than any
        // pixel, without twenty digits of which most say nothing.
        auto column = [](const char* name, const rd::Samples& samples) {
            return SampleColumn{name, {samples.begin(), samples.end()}, false};
        };
        // Named as the window names the waves, in the standing waves' style: "reflected", not "echo".
        description.columns = {column("x_m", s.xEmitted), column("emitted", s.yEmitted),
                               column("reflected", s.yEcho)};
        // The resultant shares the x column only while it spans the same length.
        if (s.xResultant != s.xEmitted)
            description.columns.push_back(column("resultant_x_m", s.xResultant));
        description.columns.push_back(column("resultant", s.yResultant));
    }
    return description;
}

void RadarDopplerWindow::DrawFrameAgain()
{
    DrawBackground();
    if (!frameShown_)
        return;
    const std::pair<rd::Panel, RectLTRB> panels[] = {
        {rd::Panel::emitted, layout_.emittedPanel},
        {rd::Panel::echo, layout_.echoPanel},
        {rd::Panel::resultant, layout_.resultantPanel},
    };
    for (const auto& [panel, bounds] : panels) {
        WritePanelTitle(panel, bounds);
        // Only the current frame: nothing of the previous one is left to erase.
        const rd::PanelPixels pixels = rd::PanelPoints(*state_, panel, DevicePanelBounds(Canvas(), bounds));
        const PanelFrame frame{pixels.columns, pixels.newRows, pixels.newRows, bounds};
        DrawWavePanelFrame(Canvas(), frame, PanelDrawing::Redraw);
    }
}
