#include "sims/polarization/polarization_window.h"

#include <functional>
#include <vector>

#include "app/main_menu.h"
#include "charts/axes.h"
#include "readout/descriptions.h"
#include "sims/common/window_rules.h"
#include "sims/polarization/polarization_model.h"

namespace {

const kit::Font kLabelFont{"Times New Roman", 13, false, kit::kAqua};

} // namespace

TPolosi::TPolosi()
{
    SetCaption("Πόλωση");
    SetColor(kit::kMaroon);
    SetFont(kit::Font{"Times New Roman", 13, true, kit::kWindowText});
    SetDesignedBounds(266, 253, 698, 432);

    const kit::Font buttonFont{"MS Sans Serif", 12, false, kit::kWindowText};
    Button1 = Make<kit::Button>();
    Button1->SetBounds(32, 112, 107, 57);
    Button1->SetCaption("ΥΠΟΛΟΓΙΣΜΟΣ");
    Button1->SetFont(buttonFont);
    Button1->SetCursor(kit::Cursor::PointingHand);
    Button1->SetTabOrder(0);
    Button1->OnClick = std::bind_front(&TPolosi::Button1Click, this);

    Button2 = Make<kit::Button>();
    Button2->SetBounds(32, 200, 107, 57);
    Button2->SetCaption("ΕΞΟΔΟΣ");
    Button2->SetFont(buttonFont);
    Button2->SetCursor(kit::Cursor::PointingHand);
    Button2->SetTabOrder(1);
    Button2->OnClick = std::bind_front(&TPolosi::Button2Click, this);

    // The only control whose hint is shown.
    Edit1 = Make<kit::Edit>();
    Edit1->SetBounds(32, 56, 113, 24);
    Edit1->SetFont(kit::Font{"MS Sans Serif", 15, false, kit::kWindowText});
    Edit1->SetText("0");
    Edit1->SetHint("Γωνία Ανιχνευτή");
    Edit1->SetTabOrder(2);

    Label1 = Make<kit::Label>();
    Label1->SetBounds(32, 32, 117, 15);
    Label1->SetFont(kLabelFont);
    Label1->SetCaption("ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ");

    UpDown1 = Make<kit::Spinner>();
    UpDown1->SetBounds(145, 56, 12, 24);
    UpDown1->SetRange(0, 180);
    UpDown1->SetIncrement(1);
    UpDown1->SetWrap(false);
    UpDown1->SetPosition(0);
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetCursor(kit::Cursor::PointingHand);
    UpDown1->SetTabOrder(3);

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return Describe(); },
        .drawAgain = [this] { Button1Click(); },
        .surfaceToo = true,
    });

    OnClose = std::bind_front(&TPolosi::FormClose, this);
    OnPaint = std::bind_front(&TPolosi::Button1Click, this);
    OnResize = std::bind_front(&TPolosi::Button1Click, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(ReadoutSource{
        .title = "Διάγραμμα της έντασης I(Θ) / Imax ως προς τη γωνία Θ",
        .readings = [this] { return Readings(); },
        .description =
            [this] {
                if (!drawn_)
                    return std::string("Δεν έχει σχεδιαστεί καμπύλη.");
                const ChartReadings readings = Readings();
                return DescribeCurve(readings.axes.front(), readings.curves.front());
            },
    });
}

void TPolosi::Button2Click() { Close(); }

void TPolosi::Button1Click()
{
    const ReadoutPassScope readoutPass(Readout);
    EnforceMinimumSize(this, kPlottingWindowMinimum);
    const polarization::Geometry g =
        polarization::ComputeGeometry(Button2->Left(), Button2->Width(), ClientWidth(), ClientHeight());
    geometry_ = g;
    drawn_ = false;

    kit::Canvas* canvas = Canvas();
    canvas->brush.color = kit::kMaroon;
    canvas->pen.color = kit::kMaroon;
    canvas->Rectangle(g.clearLeft, 0, Width(), Height());
    canvas->brush.color = kit::kWhite;

    float detectorAngle = 0.0f;
    try {
        detectorAngle = ReadInput({Edit1, "Η γωνία ανιχνευτή", true});
    } catch (const EInputError& e) {
        inputReport_.Report(canvas, {g.frame.left, g.plotTop, g.frame.right, kLabelFont, kit::kMaroon}, e.Message());
        return;
    }
    inputReport_.Clear();
    // Raises before anything is drawn if the samples are unusable.
    const polarization::Curve curve = polarization::ComputeCurve(detectorAngle);

    canvas->pen.color = kit::kNavy;
    canvas->Rectangle(g.frame.left, g.frame.top, g.frame.right, g.frame.bottom);
    DrawXAxis(canvas, g.plotLeft, g.plotBottom, g.plotRight, g.plotTop, polarization::kAngleMin,
              polarization::kAngleMax, "Θ (σε μοίρες)", TickLabelStyle::General);
    DrawYAxis(canvas, g.plotLeft, g.plotBottom, g.plotRight, g.plotTop, 0.0f, 1.0f, "I(Θ) / Imax", 70);

    // The curve runs over the plot's device pixels, so it is as smooth as the screen allows.
    polarization::Geometry device = g;
    device.plotLeft = canvas->ToDevice(g.plotLeft);
    device.plotRight = canvas->ToDevice(g.plotRight);
    device.plotBottom = canvas->ToDevice(g.plotBottom);
    device.plotTop = canvas->ToDevice(g.plotTop);
    const std::vector<polarization::PixelPoint> points = polarization::MapCurveToPixels(curve, device);
    canvas->DeviceMoveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas->DeviceLineTo(points[i].x, points[i].y);
    curve_ = curve;
    detectorAngle_ = detectorAngle;
    drawn_ = true;
}

ChartDescription TPolosi::Describe() const
{
    ChartDescription description;
    description.drawingLeft = geometry_.clearLeft;
    const PixelRect& frame = geometry_.frame;
    description.picture = RectangleArea(frame.left, frame.top, frame.right, frame.bottom);
    description.fileStem = "polarization_detector" + RoundTripText(detectorAngle_, false);
    if (drawn_) {
        description.columns = {
            {"theta_deg", {curve_.angles.begin(), curve_.angles.end()}, false},
            {"intensity", {curve_.intensities.begin(), curve_.intensities.end()}, false},
        };
    }
    return description;
}

ChartReadings TPolosi::Readings() const
{
    const polarization::Geometry& g = geometry_;
    ReadoutAxis angle{.name = "Θ", .unit = "°", .scale = 1.0, .positions = {},
                      .min = polarization::kAngleMin, .max = polarization::kAngleMax};
    ReadoutCurve intensity{.name = "I/Imax", .values = {}, .axis = 0,
                           .box = {g.plotLeft, g.plotRight, g.plotBottom, g.plotTop}, .min = 0.0, .max = 1.0};
    if (drawn_) {
        angle.positions.assign(curve_.angles.begin(), curve_.angles.end());
        intensity.values.assign(curve_.intensities.begin(), curve_.intensities.end());
    }
    ChartReadings readings;
    readings.axes.push_back(std::move(angle));
    readings.curves.push_back(std::move(intensity));
    return readings;
}

void TPolosi::FormClose(kit::CloseAction&) { EnableMenuButtons(); }
