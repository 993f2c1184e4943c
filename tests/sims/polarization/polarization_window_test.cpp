/*
 * Drives the polarization window through its own controls and checks what it draws, pixel by
 * pixel, together with the chart data it exports. Most tests type a detector angle, click the
 * calculate button and then read colours at fixed places of the surface, or compare whole surfaces
 * with each other. The expected curve is sin²Θ·sin²(Θ − θd), scaled so that its largest sample
 * touches the chart top. Input that cannot be plotted has to end in one message box and a cleared
 * plot area. The window, the main menu and the list of message boxes are shared through the
 * fixture, so the order of plots within a test matters.
 */
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <QWidget>

#include "app/main_menu.h"
#include "sims/polarization/polarization_window.h"
#include "tests/sims/diffraction/plot_checks.h"
#include "tests/support/text_probe.h"

namespace {

// The plot at the designed client size 698 x 432.
constexpr int kClearLeft = 159;
// The right and bottom ends of the axes depend on the client size: 698 - 75 = 623 and 432 - 70 =
// 362. The left and top ends stay put on resizing, so kLeft and kTop also serve the resize test,
// which works out the other two itself.
constexpr int kLeft = 254;
constexpr int kRight = 623;
constexpr int kBottom = 362;
constexpr int kTop = 70;
constexpr int kFrameLeft = 174;
constexpr int kFrameRight = 683; // excluded
constexpr int kFrameTop = 10;
// The frame runs on behind the status bar, whose top is at 432 - 19 = 413, so rows 413 to 421
// belong to both.
constexpr int kFrameBottom = 422; // excluded

class PolarizationWindowTest : public PlotWindowTest {
protected:
    // Takes the angle as text, not as a number, so that malformed and oversized input goes the
    // same way as a valid angle: through the edit box and the button.
    static void PlotFor(const std::string& detectorAngle)
    {
        polarizationWindow->detectorAngleEdit->SetText(detectorAngle);
        polarizationWindow->calculateButton->Click();
    }
    static bool NavyAt(int x, int y) { return Pixel(polarizationWindow, x, y) == kit::kNavy; }
    static bool WhiteAt(int x, int y) { return Pixel(polarizationWindow, x, y) == kit::kWhite; }
    // Starts one column right of kLeft because the vertical axis is navy too and would otherwise
    // be taken for a piece of the curve.
    static std::vector<int> CurveColumnsOnTheChartTop()
    {
        return ColumnsWithColour(polarizationWindow, kTop, kLeft + 1, kRight, kit::kNavy);
    }
};

TEST_F(PolarizationWindowTest, LayoutFollowsTheDesign)
{
    PolarizationWindow* w = polarizationWindow;
    EXPECT_EQ(w->Caption(), "Πόλωση");
    EXPECT_EQ(w->ClientWidget()->pos(), QPoint(266, 253));
    // Outer and client size differ by 8 and 34 pixels. The plot constants above are client
    // coordinates and hold for 698 x 432.
    EXPECT_EQ(w->Width(), 706);
    EXPECT_EQ(w->Height(), 466);
    EXPECT_EQ(w->ClientWidth(), 698);
    EXPECT_EQ(w->ClientHeight(), 432);
    EXPECT_EQ(w->Color(), kit::kMaroon);
    EXPECT_EQ(w->Font(), (kit::Font{"Times New Roman", 13, true, kit::kWindowText}));

    plot_checks::ExpectPlacements({
        {"calculateButton", w->calculateButton, {32, 112, 107, 57}, true, 0},
        {"exitButton", w->exitButton, {32, 200, 107, 57}, true, 1},
        {"detectorAngleEdit", w->detectorAngleEdit, {32, 56, 113, 24}, false, 2},
        {"detectorAngleSpinner", w->detectorAngleSpinner, {145, 56, 12, 24}, true, 3},
        {"detectorAngleLabel", w->detectorAngleLabel, {32, 32, 117, 15}, false, -1},
        {"statusBar", w->statusBar, {0, 413, 698, 19}, false, -1},
    });
    plot_checks::ExpectTabChain({w->detectorAngleEdit, w->calculateButton, w->exitButton, w->readout});
    // The limits 0 and 180 bind the spinner, not the edit box: the peak cases below type -45 and
    // still get a curve.
    plot_checks::ExpectSpinners({{"detectorAngleSpinner", w->detectorAngleSpinner, w->detectorAngleEdit, 0, 180, 0}});

    EXPECT_EQ(w->detectorAngleLabel->Caption(), "ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ");
    EXPECT_EQ(w->detectorAngleLabel->Font(), (kit::Font{"Times New Roman", 13, false, kit::kAqua}));
    EXPECT_EQ(w->detectorAngleEdit->Font(), (kit::Font{"MS Sans Serif", 15, false, kit::kWindowText}));
    EXPECT_EQ(w->detectorAngleEdit->Widget()->toolTip().toStdString(), "Γωνία Ανιχνευτή");
    for (kit::Button* button : {w->calculateButton, w->exitButton}) {
        EXPECT_EQ(button->Font(), (kit::Font{"MS Sans Serif", 12, false, kit::kWindowText}));
        EXPECT_TRUE(button->Widget()->toolTip().isEmpty()) << "only the edit box shows a hint";
    }
    EXPECT_EQ(w->calculateButton->Caption(), "ΥΠΟΛΟΓΙΣΜΟΣ");
    EXPECT_EQ(w->exitButton->Caption(), "ΕΞΟΔΟΣ");
    EXPECT_EQ(w->statusBar->PanelText(), kCreditText);
}

// Compares pixels on both sides of each edge, so that a clearing or frame that is off by one pixel
// fails. The excluded constants lie one past the outline, which is why navy is expected at
// kFrameRight - 1 = 682 and maroon at 683.
TEST_F(PolarizationWindowTest, PassClearsInMaroonAndFramesThePlot)
{
    // White beforehand makes the clearing visible: what the pass leaves alone stays white, as in
    // column 158, and what it clears turns maroon.
    Paint(polarizationWindow, kit::kWhite);
    PlotFor("0");
    // A message box would mean that no frame was drawn, so the test stops here instead of
    // reporting a mismatch for each pixel.
    ASSERT_TRUE(boxes.empty());
    const struct {
        int x, y;
        kit::Color colour;
        const char* what;
    } expected[] = {
        {kClearLeft - 1, 100, kit::kWhite, "left of the clearing: untouched"},
        {kClearLeft, 100, kit::kMaroon, "the clearing starts 20 px right of the buttons"},
        {kFrameLeft - 1, 100, kit::kMaroon, "left of the frame"},
        {kFrameLeft, 100, kit::kNavy, "frame outline at XL - 80"},
        {kFrameLeft + 1, 100, kit::kWhite, "inside the frame"},
        {kFrameRight - 2, 100, kit::kWhite, "the frame's last white column"},
        {kFrameRight - 1, 100, kit::kNavy, "frame outline"},
        {kFrameRight, 100, kit::kMaroon, "right of the frame"},
        {697, 100, kit::kMaroon, "clearing up to the right edge"},
        {300, kFrameTop - 1, kit::kMaroon, "above the frame"},
        {300, kFrameTop, kit::kNavy, "frame top at YT - 60"},
        {300, kFrameTop + 1, kit::kWhite, "inside the frame"},
        {300, kFrameBottom - 2, kit::kWhite, "the frame's last white row, behind the status bar"},
        {300, kFrameBottom - 1, kit::kNavy, "frame bottom"},
        {300, kFrameBottom, kit::kMaroon, "below the frame"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Pixel(polarizationWindow, e.x, e.y), e.colour) << e.what << " at " << e.x << "," << e.y;
}

TEST_F(PolarizationWindowTest, AxesHaveGeneralAngleLabelsAndFixedIntensityLabels)
{
    PlotFor("0");
    // Label positions are worked out from text sizes measured on the window's own canvas, so the
    // checks do not depend on the metrics of the installed font.
    kit::Canvas* canvas = polarizationWindow->Canvas();
    // 180 degrees span 623 - 254 = 369 pixels, or 2.05 per degree. 30 degrees gives 254 + 61.5,
    // rounded up to 316, and 90 gives 438.5, rounded up to 439.
    const struct {
        int x;
        const char* text;
    } xTicks[] = {{254, "0"}, {316, "30"}, {377, "60"}, {439, "90"}, {500, "120"}, {562, "150"}, {623, "180"}};
    for (const auto& t : xTicks) {
        EXPECT_TRUE(NavyAt(t.x, kBottom + 9)) << t.text;
        // White right beside the navy pixel shows that the tick is one pixel wide and in exactly
        // this column.
        EXPECT_TRUE(WhiteAt(t.x + 1, kBottom + 9)) << t.text;
        EXPECT_TRUE(TextDrawnAt(polarizationWindow, t.x - canvas->TextWidth(t.text) / 2, kBottom + 12, t.text)) << t.text;
    }
    // One unit of intensity is 362 - 70 = 292 pixels high: 0.2 lies at 362 - 58.4 = 303.6, rounded
    // to 304.
    const struct {
        int y;
        const char* text;
    } yTicks[] = {{362, "0.0"}, {304, "0.2"}, {245, "0.4"}, {187, "0.6"}, {128, "0.8"}, {70, "1.0"}};
    for (const auto& t : yTicks) {
        EXPECT_TRUE(NavyAt(kLeft - 9, t.y)) << t.text;
        // The tick ends 9 pixels left of the axis, so the tenth pixel has to be white again.
        EXPECT_TRUE(WhiteAt(kLeft - 10, t.y)) << t.text;
        // These labels are right-aligned: subtracting the text width puts their right edge 12
        // pixels left of the axis, whatever their length.
        EXPECT_TRUE(TextDrawnAt(polarizationWindow, kLeft - 12 - canvas->TextWidth(t.text), t.y - canvas->TextHeight(t.text) / 2,
                                t.text))
            << t.text;
    }
    const std::string xTitle = "Θ (σε μοίρες)";
    // The title is centred between the axis ends with integer division, (254 + 623) / 2 = 438, one
    // less than the 90 degree tick at 439, which is rounded up.
    EXPECT_TRUE(TextDrawnAt(polarizationWindow, 438 - canvas->TextWidth(xTitle) / 2, kBottom + 35, xTitle));
    const std::string yTitle = "I(Θ) / Imax";
    // 216 is the middle of the vertical axis, (70 + 362) / 2.
    EXPECT_TRUE(TextDrawnAt(polarizationWindow, kLeft - 70, 216 - canvas->TextHeight(yTitle) / 2, yTitle));
}

struct PeakCase {
    const char* name;
    const char* detectorAngle;
    std::vector<int> peakColumns; // where the curve reaches the chart top
};

class PolarizationPeakTest : public PolarizationWindowTest, public ::testing::WithParamInterface<PeakCase> {};

// Checks both directions: each expected peak reaches the chart top, and each navy column found
// there lies near an expected peak. The first loop alone would pass a curve that is flat along the
// top.
TEST_P(PolarizationPeakTest, CurveReachesTheTopOnlyAtItsHighestSamples)
{
    const PeakCase& c = GetParam();
    PlotFor(c.detectorAngle);
    ASSERT_TRUE(boxes.empty());
    const std::vector<int> top = CurveColumnsOnTheChartTop();
    for (int peak : c.peakColumns)
        EXPECT_TRUE(NavyAt(peak, kTop)) << peak;
    for (int x : top) {
        bool nearAPeak = false;
        for (int peak : c.peakColumns)
            nearAPeak = nearAPeak || std::abs(x - peak) <= 6; // within 1.5 samples
        EXPECT_TRUE(nearAPeak) << x;
    }
    // Nothing may rise above the highest sample, so the row over the chart top holds no navy. The
    // scan stays between the two frame outlines, which are navy themselves.
    EXPECT_TRUE(ColumnsWithColour(polarizationWindow, kTop - 1, kFrameLeft + 1, kFrameRight - 2, kit::kNavy).empty());
}

// sinΘ·sin(Θ − θd) equals (cos θd − cos(2Θ − θd)) / 2, so its square peaks at Θ = 90 + θd/2. For
// 45 that is 112.5; the sample at 112.4 falls in column 254 + 112.4 · 2.05 = 484. At 90 degrees
// cos θd is zero and both signs reach the same height, hence a second peak near 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolarizationPeakTest,
    ::testing::Values(PeakCase{"Parallel", "0", {440}},        // sample 51, Θ 90.8
                      PeakCase{"Crossed", "90", {348, 532}},   // Θ 45.8 and 135.8
                      PeakCase{"Diagonal", "45", {484}},       // Θ 112.4
                      PeakCase{"Negative", "-45", {392}},      // Θ 67.4: no range is enforced
                      PeakCase{"Fractional", "12.5", {451}}), // Θ 96.2
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolarizationWindowTest, CrossedHasItsMinimumOnTheAxisBetweenThePeaks)
{
    PlotFor("90");
    // Columns 430 to 450 stand for about 86 to 96 degrees. The row above the axis is read because
    // the axis itself is navy and would hide the answer.
    EXPECT_FALSE(ColumnsWithColour(polarizationWindow, kBottom - 1, 430, 450, kit::kNavy).empty()) << "Θ near 90";
    // Column 394 is 140 / 2.05 = 68.3 degrees, where the scaled curve sin²(2Θ) is about 0.47,
    // roughly 138 pixels above the axis.
    EXPECT_TRUE(WhiteAt(394, kBottom - 1)) << "Θ 68: the curve is well above the axis";
}

// Turning the detector by 180 degrees only flips the sign of sin(Θ − θd), which the square
// removes, so the two pictures must agree in each pixel.
TEST_F(PolarizationWindowTest, HalfTurnOfTheDetectorDrawsTheSameSurface)
{
    PlotFor("0");
    // A deep copy, since the next plot draws over the surface and the comparison needs the earlier
    // picture.
    const QImage parallel = polarizationWindow->Surface().copy();
    PlotFor("180");
    EXPECT_EQ(polarizationWindow->Surface(), parallel);
    // A third angle has to give another picture; otherwise the equality above would also hold for
    // a window that never redraws.
    PlotFor("90");
    EXPECT_NE(polarizationWindow->Surface(), parallel);
}

struct FailureCase {
    const char* name;
    const char* text;
    const char* message;
};

class PolarizationFailureTest : public PolarizationWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PolarizationFailureTest, ClearsInMaroonAndWritesTheMessageInPlaceOfThePlot)
{
    const FailureCase& c = GetParam();
    // A valid plot comes first so that there is something to clear. The check for white pixels
    // after it gives the zero count further down its meaning.
    PlotFor("0");
    ASSERT_GT(PixelsOf(polarizationWindow, kClearLeft, kit::kWhite), 0);
    PlotFor(c.text);
    // Comparing the whole list also proves that exactly one box appeared, with the typed text
    // quoted in it.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(boxes.back().caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes.back().icon, kit::MessageIcon::None);
    EXPECT_EQ(PixelsOf(polarizationWindow, kClearLeft, kit::kWhite), 0) << "no frame, axis or curve";
    // The message is also written on the surface, so the cleared area must not be plain maroon.
    EXPECT_GT(PixelsOtherThan(polarizationWindow, kClearLeft, kit::kMaroon), 0) << "the message";
}

// Two messages are told apart: text that is not a number as a whole, where "45°" fails despite its
// leading digits, and numbers too large to compute with.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolarizationFailureTest,
    ::testing::Values(FailureCase{"Text", "abc", "Η γωνία ανιχνευτή πρέπει να είναι αριθμός· δόθηκε «abc»."},
                      FailureCase{"Empty", "", "Η γωνία ανιχνευτή πρέπει να είναι αριθμός· δόθηκε «»."},
                      FailureCase{"DegreeSign", "45°", "Η γωνία ανιχνευτή πρέπει να είναι αριθμός· δόθηκε «45°»."},
                      // Beyond single precision: no finite sample can be computed.
                      FailureCase{"Huge", "1e39",
                                  "Η γωνία ανιχνευτή είναι πολύ μεγάλη για τον υπολογισμό· δόθηκε «1e39»."},
                      // Beyond 2^64 the typed number no longer holds its whole degrees exactly.
                      FailureCase{"BeyondWholeDegrees", "1e20",
                                  "Η γωνία ανιχνευτή είναι πολύ μεγάλη για τον υπολογισμό· δόθηκε «1e20»."}),
    [](const auto& info) { return std::string(info.param.name); });

// The exported samples against sin²Θ·sin²(Θ − θd) at the typed angle,
// normalised to the largest sample as the window normalises them.
struct ExportCase {
    const char* name;
    // Stays text because the largest cases do not fit a double, which steps by 16 near 1e17:
    // 100000000000000030 would become ...032 and give 132 degrees instead of 130.
    const char* text;
    double modulo180; // the typed angle modulo 180°, worked out by hand
    bool drawsAsThirty; // the same angle as 30 modulo 180°
};

class PolarizationExportTest : public PolarizationWindowTest, public ::testing::WithParamInterface<ExportCase> {
protected:
    // Reads the exported CSV back into pairs of angle and intensity. The header is checked with
    // EXPECT because ASSERT returns without a value and so works only in void functions.
    static std::vector<std::pair<double, double>> ExportedRows()
    {
        std::istringstream csv(polarizationWindow->chartExport->DataCsv().toStdString());
        std::string line;
        std::getline(csv, line);
        EXPECT_EQ(line, "theta_deg,intensity");
        std::vector<std::pair<double, double>> rows;
        while (std::getline(csv, line)) {
            const std::size_t comma = line.find(',');
            rows.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
        }
        return rows;
    }
};

// Plots 30 degrees as a reference, then the typed angle, and compares the export with the formula
// and both picture and description with the reference.
TEST_P(PolarizationExportTest, ExportedCurveIsTheFormulaAtTheTypedAngle)
{
    const ExportCase& c = GetParam();
    PlotFor("30");
    const QImage thirty = polarizationWindow->Surface().copy();
    const std::string thirtyDescription = polarizationWindow->readout->Description();
    PlotFor(c.text);
    // The streamed text is evaluated only if the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(boxes.empty()) << BoxTexts().front();

    const std::vector<std::pair<double, double>> rows = ExportedRows();
    ASSERT_EQ(rows.size(), 99u);
    constexpr double kDegree = std::numbers::pi / 180.0;
    std::vector<double> formula;
    for (const auto& [angle, intensity] : rows) {
        // Uses the angle reduced by hand, not the typed one, so the expected value loses no digits
        // to a huge argument of the sine.
        const double a = std::sin(angle * kDegree) * std::sin((angle - c.modulo180) * kDegree);
        formula.push_back(a * a);
    }
    // The divisor is the largest value among the sampled angles, not the formula's true maximum,
    // which may lie between two samples.
    const double largest = *std::max_element(formula.begin(), formula.end());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i].second, formula[i] / largest, 1e-5) << "Θ = " << rows[i].first;

    // Tests equality in both directions: 210 has to look exactly like 30, and 1000000030, which is
    // 130, must not.
    EXPECT_EQ(polarizationWindow->Surface() == thirty, c.drawsAsThirty);
    // -150 must give the same description as 30, so the text has to follow from the reduced angle
    // rather than from what was typed.
    EXPECT_EQ(polarizationWindow->readout->Description() == thirtyDescription, c.drawsAsThirty);
}

// 1e9 and 1e17 are both 100 modulo 180.
INSTANTIATE_TEST_SUITE_P(Cases, PolarizationExportTest,
                         ::testing::Values(ExportCase{"Thirty", "30", 30.0, true},
                                           ExportCase{"HalfTurnBack", "-150", 30.0, true},
                                           ExportCase{"HalfTurnOn", "210", 30.0, true},
                                           ExportCase{"BillionAndThirty", "1000000030", 130.0, false},
                                           ExportCase{"BillionOnToThirty", "1000000110", 30.0, true},
                                           ExportCase{"TenToTheSeventeenAndThirty", "100000000000000030", 130.0, false},
                                           ExportCase{"TenToTheSeventeenOnToThirty", "100000000000000110", 30.0,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    int width, height;       // requested outer size
    int gotWidth, gotHeight; // after the pass
};

class PolarizationSizeTest : public PolarizationWindowTest, public ::testing::WithParamInterface<SizeCase> {};

// Never clicks the calculate button: the plot has to come from showing the window and changing its
// size. Sizes below 650 x 400 are raised to that minimum, each direction for itself.
TEST_P(PolarizationSizeTest, PlotBoxFollowsTheRightAndBottomEdges)
{
    const SizeCase& c = GetParam();
    // Shown first, as the student sees it.
    polarizationWindow->Show();
    ProcessEvents();
    polarizationWindow->SetWidth(c.width);
    polarizationWindow->SetHeight(c.height);
    EXPECT_EQ(polarizationWindow->Width(), c.gotWidth);
    EXPECT_EQ(polarizationWindow->Height(), c.gotHeight);
    EXPECT_TRUE(boxes.empty());
    // The axes end at XR = client width - 75 and lie on YB = client height - 70.
    const int right = polarizationWindow->ClientWidth() - 75;
    // At the designed client size these two give 623 and 362, the values of kRight and kBottom.
    const int bottom = polarizationWindow->ClientHeight() - 70;
    EXPECT_TRUE(NavyAt(right, bottom));
    // White one pixel further right, and one row higher in the next check, pins the end of the
    // axis to this exact pixel.
    EXPECT_TRUE(WhiteAt(right + 1, bottom));
    EXPECT_TRUE(WhiteAt(right, bottom - 1));
    // XL and YT stay put: the axis corner and the top tick.
    EXPECT_TRUE(NavyAt(kLeft, bottom));
    EXPECT_TRUE(WhiteAt(kLeft - 1, bottom - 1));
    EXPECT_TRUE(NavyAt(kLeft - 9, kTop));
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarizationSizeTest,
                         ::testing::Values(SizeCase{"Enlarged", 900, 600, 900, 600},
                                           SizeCase{"BelowTheMinimum", 600, 300, 650, 400},
                                           SizeCase{"OnlyTooLow", 800, 399, 800, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

// A spinner step has to change the text and redraw without a click. It is checked by plotting the
// same angle with the button and comparing the surfaces.
TEST_F(PolarizationWindowTest, ASpinnerStepDrawsAtOnceAndStopsAt180)
{
    PlotFor("0");
    const QImage before = polarizationWindow->Surface().copy();
    polarizationWindow->detectorAngleSpinner->Step(+1);
    EXPECT_EQ(polarizationWindow->detectorAngleEdit->Text(), "1");
    const QImage stepped = polarizationWindow->Surface().copy();
    // Without this check a step that changed only the text could go unnoticed, as the button click
    // below would draw the new angle anyway.
    EXPECT_NE(stepped, before);
    PlotFor("1");
    EXPECT_EQ(polarizationWindow->Surface(), stepped) << "the step drew what the button draws";

    polarizationWindow->detectorAngleEdit->SetText("180");
    // 180 is the upper limit, so the step changes nothing and raises no message.
    polarizationWindow->detectorAngleSpinner->Step(+1);
    EXPECT_EQ(polarizationWindow->detectorAngleEdit->Text(), "180");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PolarizationWindowTest, MenuOpensItAndReopeningKeepsTheAngle)
{
    mainMenu->ButtonOf("polarization")->Click();
    ProcessEvents();
    ASSERT_TRUE(polarizationWindow->Visible());
    // Column 440 is the peak for 0 degrees, so opening the window already draws that curve without
    // a click on the calculate button.
    EXPECT_TRUE(NavyAt(440, kTop));
    // The new angle is typed but not calculated before closing, so the curve seen after reopening
    // must come from the kept text.
    polarizationWindow->detectorAngleEdit->SetText("90");
    polarizationWindow->exitButton->Click();
    EXPECT_FALSE(polarizationWindow->Visible());
    EXPECT_TRUE(mainMenu->ButtonOf("polarization")->Enabled());

    mainMenu->ButtonOf("polarization")->Click();
    ProcessEvents();
    EXPECT_EQ(polarizationWindow->detectorAngleEdit->Text(), "90");
    // Column 348 is a peak for 90 degrees. Column 440 lies near that curve's minimum and must no
    // longer be navy at the top.
    EXPECT_TRUE(NavyAt(348, kTop));
    EXPECT_FALSE(NavyAt(440, kTop));
}

} // namespace
