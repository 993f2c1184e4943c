#include "sims/standing_waves/standing_waves_window.h"

#include <functional>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "readout/curve_analysis.h"
#include "readout/descriptions.h"
#include "sims/common/window_rules.h"

namespace sw = standing_waves;

namespace {

const kit::Font kLabelFont{"Times New Roman", 16, false, kit::kYellow};

} // namespace

TStasima_Kymata::TStasima_Kymata()
{
    SetCaption("Στάσιμα  Κύματα");
    SetColor(kit::kNavy);
    // Controls take the window font when they are made, so it comes first.
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(223, 146, 804, 553);

    Label6 = Make<kit::Label>();
    Label6->SetBounds(24, 24, 191, 19);
    Label6->SetFont(kLabelFont);
    Label6->SetCaption("Μήκος κύματος ακτινοβολίας");

    Label1 = Make<kit::Label>();
    Label1->SetBounds(56, 64, 22, 20);
    Label1->SetFont(kit::Font{"MS Sans Serif", 16, false, kit::kYellow});
    Label1->SetCaption("λ =");

    Edit1 = Make<kit::Edit>();
    Edit1->SetBounds(80, 64, 98, 24);
    Edit1->SetFont(kit::Font{"MS Sans Serif", 13, false, kit::kWindowText});
    Edit1->SetText("1");
    Edit1->SetHint("Μήκος Κύματος", true);
    Edit1->SetTabOrder(3);

    const kit::Font bigButtonFont{"Times New Roman", 21, false, kit::kWindowText};
    Button1 = Make<kit::Button>();
    Button1->SetBounds(32, 152, 161, 65);
    Button1->SetCaption("Έναρξη");
    Button1->SetFont(bigButtonFont);
    Button1->SetCursor(kit::Cursor::PointingHand);
    Button1->SetTabOrder(0);
    Button1->OnClick = std::bind_front(&TStasima_Kymata::Button1Click, this);

    Button3 = Make<kit::Button>();
    Button3->SetBounds(32, 240, 161, 65);
    Button3->SetCaption("Παύση");
    Button3->SetFont(bigButtonFont);
    Button3->SetCursor(kit::Cursor::PointingHand);
    Button3->SetTabOrder(2);
    Button3->OnClick = std::bind_front(&TStasima_Kymata::Button3Click, this);

    Button2 = Make<kit::Button>();
    Button2->SetBounds(32, 328, 161, 65);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->SetFont(kit::Font{"Times New Roman", 13, false, kit::kWindowText});
    Button2->SetCursor(kit::Cursor::PointingHand);
    Button2->SetTabOrder(1);
    Button2->OnClick = std::bind_front(&TStasima_Kymata::Button2Click, this);

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Timer1 = Make<kit::Timer>();
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = std::bind_front(&TStasima_Kymata::Timer1Timer, this);

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { DrawFrameAgain(); },
        .surfaceToo = false,
    });

    OnClose = std::bind_front(&TStasima_Kymata::FormClose, this);
    OnPaint = std::bind_front(&TStasima_Kymata::Button1Click, this);
    OnResize = std::bind_front(&TStasima_Kymata::Button1Click, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(ReadoutSource{
        .title = "Οδεύων, ανακλώμενο και στάσιμο κύμα",
        .readings = [this] { return Readings(frameShown_); },
        .description =
            [this] {
                if (!(animation_.xMax > animation_.xMin))
                    return std::string("Δεν έχει σχεδιαστεί καμπύλη.");
                const ChartReadings readings = Readings(true);
                const ReadoutAxis& x = readings.axes.front();
                return "Τρία κύματα για x από " + ReadoutNumber(x.min, 2) + " έως " + ReadoutNumber(x.max, 2) +
                       ", πλάτος από −2 έως 2, λ = " + ReadoutNumber(animation_.wavelength, 2) +
                       ", τη στιγμή t = 0. " +
                       DescribeWave(x, readings.curves.back(), ZeroWords{"Δεσμός", "Δεσμοί", "δεσμοί"});
            },
    });
}

sw::PanelLayout TStasima_Kymata::CurrentLayout() const
{
    return sw::ComputePanelLayout(sw::WindowMetrics{ClientWidth(), ClientHeight(), Button2->Left(), Button2->Width(),
                                                    StatusBar1->Height()});
}

void TStasima_Kymata::DrawBackground(const sw::PanelLayout& layout)
{
    DrawPanelsBackground(Canvas(), layout.clearLeft, Width(), Height(), kit::kBlack,
                         {layout.travellingBox, layout.reflectedBox, layout.standingBox});
}

void TStasima_Kymata::Button1Click()
{
    const ReadoutPassScope readoutPass(Readout);
    Button1->SetEnabled(false);
    Button3->SetEnabled(true);
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    const sw::PanelLayout layout = CurrentLayout();
    Edit1->SetEnabled(false);

    float wavelength = 0.0f;
    try {
        wavelength = ReadInput({Edit1, "Το λ"});
    } catch (const EInputError& e) {
        // Nothing to animate: the area shows the message, and the window waits
        // paused with the edit open for a better λ.
        Timer1->SetEnabled(false);
        Button1->SetEnabled(true);
        Button3->SetEnabled(false);
        Edit1->SetEnabled(true);
        DrawPanelsBackground(Canvas(), layout.clearLeft, Width(), Height(), kit::kBlack, {});
        const sw::RectCorners& box = layout.travellingBox;
        inputReport_.Report(Canvas(), {box.x1, layout.travellingPanel.top, box.x2, kLabelFont, kit::kNavy}, e.Message());
        return;
    }
    inputReport_.Clear();
    animation_.wavelength = wavelength;
    if (!sw::WavelengthAccepted(wavelength)) {
        kit::ShowMessage("Το λ πρέπει να είναι στο διάστημα 0.5 - 5.0 για να φαίνονται σωστά τα κύματα");
        wavelength = sw::kFallbackWavelength;
        animation_.wavelength = wavelength;
        Edit1->SetText("1");
    }
    // k, ω, the ranges, t = 0 and the samples at t = 0.
    animation_.Start(wavelength);
    frameShown_ = false;

    DrawBackground(layout);
    Timer1->SetEnabled(true);
}

void TStasima_Kymata::Timer1Timer()
{
    EnforceMinimumSize(this, kAnimatedWindowMinimum);
    const sw::PanelLayout layout = CurrentLayout();
    animation_.Tick();

    const struct {
        sw::Wave wave;
        PanelBounds bounds;
        std::string title;
    } panels[] = {
        {sw::Wave::travelling, layout.travellingPanel, std::string(sw::kTravellingTitle)},
        {sw::Wave::reflected, layout.reflectedPanel, std::string(sw::kReflectedTitle)},
        {sw::Wave::standing, layout.standingPanel, std::string(sw::kStandingTitle)},
    };
    for (const auto& panel : panels) {
        const sw::PanelPixels points = animation_.PanelPoints(panel.wave, DevicePanelBounds(Canvas(), panel.bounds));
        const PanelFrame frame{points.columns, points.oldRows, points.newRows, panel.bounds.left,
                               panel.bounds.right, panel.bounds.bottom, panel.bounds.top};
        DrawWavePanelFrame(Canvas(), frame, panel.title, drawing_);
    }
    frameShown_ = true;
    if (Readout)
        Readout->FrameDrawn();
}

namespace {

QRect BoxArea(const sw::RectCorners& box) { return RectangleArea(box.x1, box.y1, box.x2, box.y2); }

} // namespace

ChartDescription TStasima_Kymata::Describe() const
{
    const sw::PanelLayout layout = CurrentLayout();
    ChartDescription description;
    description.drawingLeft = layout.clearLeft;
    description.picture =
        BoxArea(layout.travellingBox).united(BoxArea(layout.reflectedBox)).united(BoxArea(layout.standingBox));
    description.fileStem = "standing_waves_lambda" + RoundTripText(animation_.wavelength, false) + "_t" +
                           RoundTripText(animation_.simTime, false);
    if (frameShown_) {
        auto column = [](const char* name, const sw::Samples& samples) {
            return SampleColumn{name, {samples.begin(), samples.end()}, false};
        };
        description.columns = {column("x", animation_.xSamples), column("travelling", animation_.yTravelling),
                               column("reflected", animation_.yReflected), column("standing", animation_.yStanding)};
    }
    return description;
}

ChartReadings TStasima_Kymata::Readings(bool withValues) const
{
    const sw::PanelLayout layout = CurrentLayout();
    ChartReadings readings;
    ReadoutAxis x{.name = "x", .unit = "", .scale = 1.0, .positions = {}, .min = animation_.xMin,
                  .max = animation_.xMax};
    if (withValues)
        x.positions.assign(animation_.xSamples.begin(), animation_.xSamples.end());
    readings.axes.push_back(std::move(x));
    const struct {
        const char* name;
        const sw::Samples& values;
        PanelBounds bounds;
    } panels[] = {
        {"Οδεύον", animation_.yTravelling, layout.travellingPanel},
        {"Ανακλώμενο", animation_.yReflected, layout.reflectedPanel},
        {"Στάσιμο", animation_.yStanding, layout.standingPanel},
    };
    for (const auto& panel : panels) {
        ReadoutCurve curve{.name = panel.name, .values = {}, .axis = 0,
                           .box = {panel.bounds.left, panel.bounds.right, panel.bounds.bottom, panel.bounds.top},
                           .min = sw::kAmpMin, .max = sw::kAmpMax};
        if (withValues)
            curve.values.assign(panel.values.begin(), panel.values.end());
        readings.curves.push_back(std::move(curve));
    }
    return readings;
}

void TStasima_Kymata::DrawFrameAgain()
{
    const sw::PanelLayout layout = CurrentLayout();
    DrawBackground(layout);
    if (!frameShown_)
        return;
    const struct {
        sw::Wave wave;
        PanelBounds bounds;
        std::string_view title;
    } panels[] = {
        {sw::Wave::travelling, layout.travellingPanel, sw::kTravellingTitle},
        {sw::Wave::reflected, layout.reflectedPanel, sw::kReflectedTitle},
        {sw::Wave::standing, layout.standingPanel, sw::kStandingTitle},
    };
    for (const auto& panel : panels) {
        // Only the current frame: nothing of the previous one is left to erase.
        const sw::PanelPixels points = animation_.PanelPoints(panel.wave, DevicePanelBounds(Canvas(), panel.bounds));
        const PanelFrame frame{points.columns, points.newRows, points.newRows, panel.bounds.left,
                               panel.bounds.right, panel.bounds.bottom, panel.bounds.top};
        DrawWavePanelFrame(Canvas(), frame, std::string(panel.title), PanelDrawing::Redraw);
    }
}

void TStasima_Kymata::Button3Click()
{
    Button1->SetEnabled(true);
    Button3->SetEnabled(false);
    Timer1->SetEnabled(false);
    Edit1->SetEnabled(true);
}

void TStasima_Kymata::Button2Click() { Close(); }

void TStasima_Kymata::FormClose(kit::CloseAction&)
{
    // A hidden window has nothing to show; the next showing restarts the animation anyway.
    Timer1->SetEnabled(false);
    EnableMenuButtons();
}
