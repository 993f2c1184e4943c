#include "sims/radar_doppler/radar_doppler_window.h"

#include <functional>
#include <string>
#include <utility>

#include "app/main_menu.h"
#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/common/window_rules.h"

namespace rd = radar_doppler;

namespace {

const kit::Font kWindowFont{"MS Sans Serif", 11, false, kit::kWindowText};
const kit::Font kLabelFont{"Times New Roman", 16, false, kit::kYellow};

} // namespace

TRadar_Doppler::TRadar_Doppler()
    : state_(std::make_unique<rd::RadarState>()), tracks_(std::make_unique<std::array<rd::PanelTrack, 3>>())
{
    SetCaption("Radar Doppler");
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
    Label1 = makeLabel(16, 68, 21, 19, "υ =");
    Label2 = makeLabel(122, 68, 30, 19, "km/h");
    Label3 = makeLabel(26, 172, 17, 19, "f =");
    Label4 = makeLabel(146, 172, 28, 19, "GHz");
    Label5 = makeLabel(26, 236, 20, 19, "f' =");
    Label6 = makeLabel(146, 235, 28, 19, "GHz");
    Label7 = makeLabel(19, 288, 153, 65, "Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος");
    Label7->SetAlignment(kit::Alignment::Center);
    Label7->SetWordWrap(true);
    Label8 = makeLabel(27, 32, 110, 19, "Ταχύτητα στόχου");
    Label8->SetAlignment(kit::Alignment::Center);
    Label9 = makeLabel(3, 144, 169, 19, "Εκπεμπόμενη ακτινοβολία");
    Label9->SetAlignment(kit::Alignment::Center);
    Label10 = makeLabel(3, 208, 165, 19, "Ανακλώμενη ακτινοβολία");

    Button2 = Make<kit::Button>();
    Button2->SetBounds(26, 512, 135, 49);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->SetCursor(kit::Cursor::PointingHand);
    Button2->SetTabOrder(0);
    Button2->OnClick = std::bind_front(&TRadar_Doppler::Button2Click, this);

    auto makeReadOnlyEdit = [this](int left, int top, int width, const std::string& text, const std::string& hint,
                                   int tabOrder) {
        kit::Edit* edit = Make<kit::Edit>();
        edit->SetBounds(left, top, width, 21);
        edit->SetText(text);
        edit->SetHint(hint, true);
        edit->SetReadOnly(true);
        edit->SetCursor(kit::Cursor::Forbidden);
        edit->SetTabOrder(tabOrder);
        return edit;
    };
    Edit1 = makeReadOnlyEdit(48, 64, 49, "0", "Ταχύτητα αντικειμένου", 1);
    Edit2 = makeReadOnlyEdit(50, 168, 89, "10", "Συχνότητα Προσπίπτωντος κύματος", 2);
    Edit3 = makeReadOnlyEdit(50, 232, 89, "10", "Συχνότητα ανακλώμενου κύματος", 3);

    UpDown1 = Make<kit::Spinner>();
    UpDown1->SetBounds(97, 64, 15, 21);
    UpDown1->SetRange(0, 500);
    UpDown1->SetIncrement(10);
    UpDown1->SetWrap(false);
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetPosition(0);
    UpDown1->SetCursor(kit::Cursor::PointingHand);
    UpDown1->SetTabOrder(4);

    RadioGroup1 = Make<kit::RadioGroup>();
    RadioGroup1->SetBounds(32, 360, 129, 121);
    RadioGroup1->SetColor(kit::kNavy);
    RadioGroup1->SetTabOrder(5);

    // Children of the window over the empty frame: siblings, so one exclusive group.
    auto makeRadio = [this](int top, int width, const std::string& caption, int tabOrder) {
        kit::RadioButton* radio = Make<kit::RadioButton>();
        radio->SetBounds(56, top, width, 17);
        radio->SetFont(kLabelFont);
        radio->SetCaption(caption);
        radio->SetTabOrder(tabOrder);
        return radio;
    };
    Radio05 = makeRadio(376, 65, "0,5 m", 6);
    Radio100 = makeRadio(400, 65, "100 km", 7);
    Radio500 = makeRadio(424, 65, "500 km", 8);
    Radio1000 = makeRadio(448, 89, "1000 km", 9);
    // Checked before the handlers are bound: loading draws nothing.
    Radio05->SetChecked(true);
    Radio05->OnClick = std::bind_front(&TRadar_Doppler::Radio05Click, this);
    Radio100->OnClick = std::bind_front(&TRadar_Doppler::Radio100Click, this);
    Radio500->OnClick = std::bind_front(&TRadar_Doppler::Radio500Click, this);
    Radio1000->OnClick = std::bind_front(&TRadar_Doppler::Radio1000Click, this);

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Timer1 = Make<kit::Timer>();
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = std::bind_front(&TRadar_Doppler::Timer1Timer, this);

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { DrawFrameAgain(); },
        .surfaceToo = false,
    });

    // Bound last, so that building the layout raises none of them.
    Edit1->OnChange = std::bind_front(&TRadar_Doppler::mypaint, this);
    OnClose = std::bind_front(&TRadar_Doppler::FormClose, this);
    OnPaint = std::bind_front(&TRadar_Doppler::mypaint, this);
    OnResize = std::bind_front(&TRadar_Doppler::mypaint, this);
    OnShow = std::bind_front(&TRadar_Doppler::mypaint, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(ReadoutSource{
        .title = "Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα",
        .readings = [this] { return Readings(frameShown_); },
        .description =
            [this] {
                const ChartReadings readings = Readings(true);
                const ReadoutAxis& wave = readings.axes.front();
                const ReadoutAxis& resultant = readings.axes[readings.curves.back().axis];
                auto range = [](const ReadoutAxis& axis) {
                    return "x από " + ReadoutNumber(axis.min * axis.scale, 1) + " έως " +
                           ReadoutNumber(axis.max * axis.scale, 1) + axis.unit;
                };
                return "Εκπεμπόμενο και ανακλώμενο κύμα για " + range(wave) + ", συνιστάμενο για " +
                       range(resultant) + ", πλάτος από −2 έως 2, ταχύτητα στόχου " +
                       ReadoutNumber(static_cast<double>(speed_), 0) + " km/h, τη στιγμή t = 0. " +
                       DescribeWave(resultant, readings.curves.back(),
                                    ZeroWords{"Σημείο μηδενισμού", "Σημεία μηδενισμού", "σημεία μηδενισμού"});
            },
    });
}

void TRadar_Doppler::Timer1Timer()
{
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    state_->Step();
    DrawPanel(rd::Panel::emitted, layout_.emittedPanel, (*tracks_)[0]);
    DrawPanel(rd::Panel::echo, layout_.echoPanel, (*tracks_)[1]);
    DrawPanel(rd::Panel::resultant, layout_.resultantPanel, (*tracks_)[2]);
    frameShown_ = true;
    if (Readout)
        Readout->FrameDrawn();
}

void TRadar_Doppler::mypaint()
{
    Timer1->SetEnabled(true);
    PrepareRadarScene();
}

void TRadar_Doppler::Button2Click() { Close(); }

void TRadar_Doppler::Radio05Click() { SetResultantLength(rd::ResultantLength::halfMetre); }
void TRadar_Doppler::Radio100Click() { SetResultantLength(rd::ResultantLength::km100); }
void TRadar_Doppler::Radio500Click() { SetResultantLength(rd::ResultantLength::km500); }
void TRadar_Doppler::Radio1000Click() { SetResultantLength(rd::ResultantLength::km1000); }

void TRadar_Doppler::FormClose(kit::CloseAction&)
{
    // Stopped before the menu comes back, so no tick draws on a hidden window.
    Timer1->SetEnabled(false);
    EnableMenuButtons();
}

void TRadar_Doppler::SetResultantLength(rd::ResultantLength length)
{
    state_->resultantSpan = rd::ResultantSpan(length);
    PrepareRadarScene();
}

void TRadar_Doppler::PrepareRadarScene()
{
    const ReadoutPassScope readoutPass(Readout);
    EnforceMinimumSize(this, kAnimatedWindowMinimum);

    layout_ = rd::ComputePanelLayout(
        {ClientWidth(), ClientHeight(), Button2->Left(), Button2->Width(), StatusBar1->Height()});

    frameShown_ = false;
    speed_ = kit::ParseFloat(Edit1->Text());
    const rd::Doppler doppler = rd::ComputeDoppler(speed_);
    Edit2->SetText(rd::GigahertzText(doppler.emittedFrequency));
    Edit3->SetText(rd::GigahertzText(doppler.echoFrequency));
    state_->SetWaveParameters(doppler);

    DrawBackground();
    state_->ResetAndSample();
}

void TRadar_Doppler::DrawBackground()
{
    DrawPanelsBackground(Canvas(), layout_.clearLeft, Width(), Height(), kit::kMaroon,
                         {layout_.emittedBox, layout_.echoBox, layout_.resultantBox});
}

void TRadar_Doppler::DrawPanel(rd::Panel panel, const PanelBounds& bounds, rd::PanelTrack& track)
{
    const rd::PanelPixels& pixels = state_->TrackPanelPoints(panel, DevicePanelBounds(Canvas(), bounds), track);
    const PanelFrame frame{pixels.columns, pixels.oldRows, pixels.newRows,
                           bounds.left,    bounds.right,   bounds.bottom,
                           bounds.top};
    DrawWavePanelFrame(Canvas(), frame, drawing_);
}

namespace {

QRect BoxArea(const rd::RectCorners& box) { return RectangleArea(box.x1, box.y1, box.x2, box.y2); }

std::string LengthName(Extended span)
{
    // One name per radio button, as the command line takes them.
    if (span < 1)
        return "0.5m";
    return RoundTripText(span / 1000, false) + "km";
}

} // namespace

ChartReadings TRadar_Doppler::Readings(bool withValues) const
{
    const rd::RadarState& state = *state_;
    ChartReadings readings;
    auto axisOf = [&](long double span, const rd::Samples& positions) {
        // Lengths of a kilometre and more read in km.
        const bool km = span >= 1000;
        ReadoutAxis axis{.name = "x", .unit = km ? " km" : " m", .scale = km ? 1e-3 : 1.0, .positions = {},
                         .min = static_cast<double>(state.xMin), .max = static_cast<double>(span)};
        if (withValues)
            axis.positions.assign(positions.begin(), positions.end());
        return axis;
    };
    readings.axes.push_back(axisOf(state.waveSpan, state.xEmitted));
    const bool sameAxis = state.resultantSpan == state.waveSpan;
    if (!sameAxis)
        readings.axes.push_back(axisOf(state.resultantSpan, state.xResultant));
    const struct {
        const char* name;
        const rd::Samples& values;
        PanelBounds bounds;
        std::size_t axis;
    } panels[] = {
        {"Εκπεμπόμενο", state.yEmitted, layout_.emittedPanel, 0},
        {"Ανακλώμενο", state.yEcho, layout_.echoPanel, 0},
        {"Συνιστάμενο", state.yResultant, layout_.resultantPanel, sameAxis ? 0u : 1u},
    };
    for (const auto& panel : panels) {
        ReadoutCurve curve{.name = panel.name, .values = {}, .axis = panel.axis,
                           .box = {panel.bounds.left, panel.bounds.right, panel.bounds.bottom, panel.bounds.top},
                           .min = static_cast<double>(state.ampMin), .max = static_cast<double>(state.ampMax)};
        if (withValues)
            curve.values.assign(panel.values.begin(), panel.values.end());
        readings.curves.push_back(std::move(curve));
    }
    return readings;
}

ChartDescription TRadar_Doppler::Describe() const
{
    ChartDescription description;
    description.drawingLeft = layout_.clearLeft;
    description.picture =
        BoxArea(layout_.emittedBox).united(BoxArea(layout_.echoBox)).united(BoxArea(layout_.resultantBox));
    description.fileStem = "radar_speed" + RoundTripText(speed_, false) + "_length" +
                           LengthName(state_->resultantSpan) + "_t" + RoundTripText(state_->simTime, false);
    if (frameShown_) {
        const rd::RadarState& s = *state_;
        auto column = [](const char* name, const rd::Samples& samples) {
            return SampleColumn{name, {samples.begin(), samples.end()}, true};
        };
        description.columns = {column("x_m", s.xEmitted), column("emitted", s.yEmitted), column("echo", s.yEcho)};
        // The resultant shares the x column only while it spans the same length.
        if (s.xResultant != s.xEmitted)
            description.columns.push_back(column("resultant_x_m", s.xResultant));
        description.columns.push_back(column("resultant", s.yResultant));
    }
    return description;
}

void TRadar_Doppler::DrawFrameAgain()
{
    DrawBackground();
    if (!frameShown_)
        return;
    const std::pair<rd::Panel, PanelBounds> panels[] = {
        {rd::Panel::emitted, layout_.emittedPanel},
        {rd::Panel::echo, layout_.echoPanel},
        {rd::Panel::resultant, layout_.resultantPanel},
    };
    for (const auto& [panel, bounds] : panels) {
        // Only the current frame: nothing of the previous one is left to erase.
        const rd::PanelPixels pixels = state_->PanelPoints(panel, DevicePanelBounds(Canvas(), bounds));
        const PanelFrame frame{pixels.columns, pixels.newRows, pixels.newRows,
                               bounds.left,    bounds.right,   bounds.bottom,
                               bounds.top};
        DrawWavePanelFrame(Canvas(), frame, PanelDrawing::Redraw);
    }
}
