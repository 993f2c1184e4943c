/*
 * Drives the double slit window as a user would, typing into its fields and clicking its buttons,
 * then judges the outcome by painted pixels, field texts and message boxes. Tests that plot
 * without typing first depend on the fields holding 5, 10, 3, -80 and 80. The pixel constants fit
 * only the designed client size, and ColumnOf only the default range, so tests of other ranges
 * look at the plot's two edges instead. Bad input takes two paths: an unusable range is reset and
 * still plotted, while an unusable number leaves a message where the chart would be.
 */
#include <QPoint>

#include <algorithm>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/single_slit/single_slit_model.h"
#include "tests/sims/diffraction/plot_checks.h"
#include "tests/support/text_probe.h"

namespace {

// Compared with the boxes' text in full, so a change of wording or punctuation in the window has
// to be repeated here. The first is for a minimum that is not below the maximum, the second for an
// end outside -90 to 90.
const std::string kOrderMessage = "Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!";
const std::string kBoundsMessage = "Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!";

// The plot at the designed client size 698 x 512.
constexpr int kClearLeft = 245;
// The curve's area is 293 columns by 197 rows, so with the default range a column is about 0.55°
// and a row about 0.005 of intensity. Rows grow downward: intensity 1 is at kTop and 0 at kBottom.
constexpr int kLeft = 330;
constexpr int kRight = 623;
constexpr int kBottom = 267;
constexpr int kTop = 70;
constexpr int kStripBottom = 473;
constexpr int kStripTop = 347;

// Column of an angle over the default range -80 to 80.
constexpr int ColumnOf(double angle)
{
    // The cast truncates, so adding 0.5 first rounds to the nearest column. For 0° this gives 80 *
    // 293 / 160 = 146.5, plus 330.5, which is exactly 477.
    return static_cast<int>((angle + 80.0) * (kRight - kLeft) / 160.0 + kLeft + 0.5);
}

// Adds the double slit window's fields and plot edges to the shared plot checks. The helpers are
// static because they work on the global doubleSlitWindow and keep nothing of their own.
class DoubleSlitWindowTest : public PlotWindowTest {
protected:
    // Takes d, D, λ, min, max, which is not the order of the fields on screen. All five are
    // strings so that unusable text can be typed too, which also means the compiler won't notice
    // two of them swapped. Nothing is plotted until Plot() is called.
    static void SetInputs(const std::string& d, const std::string& separation, const std::string& lambda,
                          const std::string& min, const std::string& max)
    {
        doubleSlitWindow->slitWidthEdit->SetText(d);
        doubleSlitWindow->slitSeparationEdit->SetText(separation);
        doubleSlitWindow->wavelengthEdit->SetText(lambda);
        doubleSlitWindow->minAngleEdit->SetText(min);
        doubleSlitWindow->maxAngleEdit->SetText(max);
    }
    static void Plot() { doubleSlitWindow->calculateButton->Click(); }
    static bool NavyAt(int x, int y) { return Pixel(doubleSlitWindow, x, y) == kit::kNavy; }
    static bool WhiteAt(int x, int y) { return Pixel(doubleSlitWindow, x, y) == kit::kWhite; }
    static int CurveTop(int x) { return CurveTopIn(doubleSlitWindow, x, kTop, kBottom); }
    // Whether the curve comes down to the axis, or the row above it, within a column of x.
    static bool ReachesTheAxisNear(int x)
    {
        // The largest row is the lowest point of the curve. Three columns are looked at because a
        // narrow zero can fall between two columns, and the rounded one may then still show the
        // curve slightly raised.
        return std::max({CurveTop(x - 1), CurveTop(x), CurveTop(x + 1)}) >= kBottom - 1;
    }
};

TEST_F(DoubleSlitWindowTest, LayoutFollowsTheDesign)
{
    DoubleSlitWindow* w = doubleSlitWindow;
    EXPECT_EQ(w->Caption(), "Περίθλαση από διπλή σχισμή");
    EXPECT_EQ(w->ClientWidget()->pos(), QPoint(267, 131));
    // The frame takes 706 - 698 = 8 px of the width and 546 - 512 = 34 px of the height. The plot
    // constants are measured inside the client area, so they depend on the client size checked
    // below.
    EXPECT_EQ(w->Width(), 706);
    EXPECT_EQ(w->Height(), 546);
    EXPECT_EQ(w->ClientWidth(), 698);
    EXPECT_EQ(w->ClientHeight(), 512);
    EXPECT_EQ(w->Color(), kit::kNavy);
    EXPECT_EQ(w->Font(), (kit::Font{"MS Sans Serif", 11, false, kit::kWindowText}));

    // The numbers in braces are left, top, width and height. Each spinner touches its field, 88 +
    // 121 = 209, with the same top and height, and the status bar ends at the client's bottom, 493
    // + 19 = 512. Moving a field therefore means moving its spinner as well.
    plot_checks::ExpectPlacements({
        {"slitWidthEdit", w->slitWidthEdit, {88, 120, 121, 21}, false, 0},
        {"wavelengthEdit", w->wavelengthEdit, {88, 48, 121, 21}, false, 1},
        {"minAngleEdit", w->minAngleEdit, {88, 280, 121, 21}, false, 2},
        {"maxAngleEdit", w->maxAngleEdit, {88, 312, 121, 21}, false, 3},
        {"calculateButton", w->calculateButton, {48, 376, 177, 49}, true, 4},
        {"exitButton", w->exitButton, {48, 432, 177, 49}, true, 5},
        {"slitSeparationEdit", w->slitSeparationEdit, {88, 192, 121, 21}, false, 6},
        {"slitWidthSpinner", w->slitWidthSpinner, {209, 120, 12, 21}, true, 7},
        {"wavelengthSpinner", w->wavelengthSpinner, {209, 48, 12, 21}, true, 8},
        {"slitSeparationSpinner", w->slitSeparationSpinner, {209, 192, 12, 21}, true, 9},
        {"minAngleSpinner", w->minAngleSpinner, {209, 280, 12, 21}, true, 10},
        {"maxAngleSpinner", w->maxAngleSpinner, {209, 312, 12, 21}, true, 11},
        {"slitSeparationLabel", w->slitSeparationLabel, {48, 192, 24, 19}, false, -1},
        {"wavelengthLabel", w->wavelengthLabel, {56, 48, 21, 19}, false, -1},
        {"minAngleLabel", w->minAngleLabel, {40, 280, 34, 19}, false, -1},
        {"maxAngleLabel", w->maxAngleLabel, {40, 312, 38, 19}, false, -1},
        {"angleLabel", w->angleLabel, {16, 299, 14, 19}, false, -1},
        {"slitWidthLabel", w->slitWidthLabel, {56, 120, 21, 19}, false, -1},
        {"slitWidthHeading", w->slitWidthHeading, {32, 96, 184, 19}, false, -1},
        {"wavelengthHeading", w->wavelengthHeading, {32, 24, 191, 19}, false, -1},
        {"slitSeparationHeading", w->slitSeparationHeading, {88, 168, 127, 19}, false, -1},
        {"rangeHeading", w->rangeHeading, {88, 248, 124, 19}, false, -1},
        {"statusBar", w->statusBar, {0, 493, 698, 19}, false, -1},
    });
    // d, λ, θmin, θmax, the buttons, then D; the spinners follow.
    // Reading order: the fields top to bottom, then the buttons; the spinners are no stops.
    plot_checks::ExpectTabChain({w->wavelengthEdit, w->slitWidthEdit, w->slitSeparationEdit, w->minAngleEdit, w->maxAngleEdit,
                                 w->calculateButton, w->exitButton, w->readout});
    // The last number of each row equals the default text of the field beside it, checked further
    // down; change the two together. The angle ranges do not meet, -90 to -1 and 1 to 90, so a
    // reversed range has to be typed.
    plot_checks::ExpectSpinners({
        {"slitWidthSpinner", w->slitWidthSpinner, w->slitWidthEdit, 1, 20, 5},
        {"wavelengthSpinner", w->wavelengthSpinner, w->wavelengthEdit, 1, 20, 3},
        {"slitSeparationSpinner", w->slitSeparationSpinner, w->slitSeparationEdit, 0, 20, 10},
        {"minAngleSpinner", w->minAngleSpinner, w->minAngleEdit, -90, -1, -80},
        {"maxAngleSpinner", w->maxAngleSpinner, w->maxAngleEdit, 1, 90, 80},
    });

    const struct {
        kit::Label* label;
        const char* caption;
    } labels[] = {{w->slitSeparationLabel, "D ="},
                  {w->wavelengthLabel, "λ ="},
                  {w->minAngleLabel, "min ="},
                  {w->maxAngleLabel, "max ="},
                  {w->angleLabel, "θ°"},
                  {w->slitWidthLabel, "d ="},
                  {w->slitWidthHeading, "Πλάτος σχισμής περίθλασης"},
                  {w->wavelengthHeading, "Μήκος κύματος ακτινοβολίας"},
                  {w->slitSeparationHeading, "Απόσταση σχισμών"},
                  {w->rangeHeading, "Περιοχή σχεδίασης"}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->Caption(), l.caption);
        EXPECT_EQ(l.label->Font(), (kit::Font{"Times New Roman", 16, false, kit::kYellow})) << l.caption;
    }

    const struct {
        kit::Edit* edit;
        const char* text;
        const char* hint;
    } edits[] = {{w->slitWidthEdit, "5", "Πλάτος της σχισμής"},
                 {w->wavelengthEdit, "3", "μήκος κύματος της ακτινοβολίας"},
                 {w->minAngleEdit, "-80", "Ελάχιστη γωνία περίθλασης"},
                 {w->maxAngleEdit, "80", "Μέγιστη γωνία περίθλασης"},
                 {w->slitSeparationEdit, "10", "Απόσταση μεταξύ 2 σχισμών"}};
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit->Text(), e.text);
        EXPECT_EQ(e.edit->Widget()->toolTip().toStdString(), e.hint);
    }
    EXPECT_EQ(w->calculateButton->Caption(), "Νέος Υπολογισμός");
    EXPECT_EQ(w->exitButton->Caption(), "ΕΞΟΔΟΣ");
    EXPECT_EQ(w->statusBar->PanelText(), kCreditText);
}

TEST_F(DoubleSlitWindowTest, PanelsFollowTheDesignGeometry)
{
    // Painting everything white first makes the clearing visible: a pixel that is navy afterwards
    // was painted by the plot, and one left of kClearLeft that is still white was not touched.
    Paint(doubleSlitWindow, kit::kWhite);
    Plot();
    ASSERT_TRUE(boxes.empty());
    // Most edges are pinned by a pair of neighbouring pixels, one on each side, so a shift of a
    // single pixel fails. The clearing, for example, starts at 48 + 177 + 20 = 245, with white
    // expected at 244 and navy at 245.
    const struct {
        int x, y;
        kit::Color colour;
        const char* what;
    } expected[] = {
        {kClearLeft - 1, 100, kit::kWhite, "left of the clearing: untouched"},
        {kClearLeft, 100, kit::kNavy, "the clearing starts 20 px right of the buttons"},
        {kLeft - 80, 100, kit::kNavy, "panel outline at XL - 80"},
        {kLeft - 79, 100, kit::kWhite, "chart panel"},
        {kRight + 58, 100, kit::kWhite, "chart panel's last white column"},
        {kRight + 59, 100, kit::kNavy, "panel outline"},
        {400, 10, kit::kNavy, "chart panel top outline"},
        {400, 11, kit::kWhite, "chart panel"},
        {400, kBottom + 58, kit::kWhite, "chart panel's last white row"},
        {400, kBottom + 59, kit::kNavy, "chart panel bottom outline"},
        {260, kStripTop - 10, kit::kNavy, "strip panel top outline"},
        {260, kStripTop - 9, kit::kWhite, "strip panel"},
        {260, kStripBottom + 8, kit::kWhite, "strip panel's last white row"},
        {260, kStripBottom + 9, kit::kNavy, "strip panel bottom outline"},
        {kLeft, kStripTop - 1, kit::kWhite, "above the strip"},
        {kRight, kStripTop, kit::kWhite, "right of the strip"},
        {kLeft - 1, kStripTop, kit::kWhite, "left of the strip"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Pixel(doubleSlitWindow, e.x, e.y), e.colour) << e.what << " at " << e.x << "," << e.y;
    // The strip is grey under the whole chart width, white under the central maximum.
    EXPECT_GE(GreyLevelAt(doubleSlitWindow, ColumnOf(0.0), 400), 250);
    EXPECT_GE(GreyLevelAt(doubleSlitWindow, ColumnOf(8.63), 400), 0);
    EXPECT_LE(GreyLevelAt(doubleSlitWindow, ColumnOf(8.63), 400), 5);
    // The intensity here is about 0.41, so a grey level proportional to it would be near 103 of
    // 255. The bound of 150 asks for a brighter strip than that.
    EXPECT_GE(GreyLevelAt(doubleSlitWindow, ColumnOf(17.46), 400), 150);
}

TEST_F(DoubleSlitWindowTest, DefaultsPeakAtZeroAngle)
{
    Plot();
    EXPECT_EQ(ColumnOf(0.0), 477);
    EXPECT_TRUE(NavyAt(477, kTop));
    // In the top row navy may appear only within a column of the centre, so no side fringe reaches
    // full height. The search starts one column inside the left edge.
    for (int x : ColumnsWithColour(doubleSlitWindow, kTop, kLeft + 1, kRight, kit::kNavy))
        EXPECT_LE(std::abs(x - 477), 1) << x;
    // Searches the row above the plot across the whole white panel, to show that the peak does not
    // overshoot the chart.
    EXPECT_TRUE(ColumnsWithColour(doubleSlitWindow, kTop - 1, kLeft - 79, kRight + 58, kit::kNavy).empty());
}

TEST_F(DoubleSlitWindowTest, DefaultsInterferenceZerosAndBrightFringes)
{
    Plot();
    // D sin θ = (k + ½) λ, and d sin θ = λ where the envelope vanishes.
    for (double zero : {8.63, 26.74, 36.87, 48.59}) {
        // With D = 10, d = 5 and λ = 3 the interference zeros are at sin θ = 0.15, 0.45 and 0.75,
        // which gives 8.63°, 26.74° and 48.59°. The envelope's zero is at sin θ = 0.6, or 36.87°.
        EXPECT_TRUE(ReachesTheAxisNear(ColumnOf(-zero))) << -zero;
        EXPECT_TRUE(ReachesTheAxisNear(ColumnOf(zero))) << zero;
    }
    // The first-order fringes near ±17.5 degrees rise to I of about 0.4:
    // rows 178 to 190.
    for (double fringe : {-17.46, 17.46}) {
        EXPECT_FALSE(ReachesTheAxisNear(ColumnOf(fringe))) << fringe;
        // At sin θ = 0.3 the two slits are in step and the envelope is (2/π)² ≈ 0.405, so the
        // curve stands near row 267 - 0.405 * 197 ≈ 187. A smaller row means a brighter fringe, so
        // the two bounds limit it from both sides.
        EXPECT_GE(CurveTop(ColumnOf(fringe)), 178) << fringe;
        EXPECT_LE(CurveTop(ColumnOf(fringe)), 190) << fringe;
    }
    // The counter-check: the central peak must not pass for a zero, or the checks above would
    // prove nothing.
    EXPECT_FALSE(ReachesTheAxisNear(ColumnOf(0.0)));
}

TEST_F(DoubleSlitWindowTest, DefaultsMissTheSecondOrderFringe)
{
    Plot();
    // D sin θ = 2 λ at ±36.9 degrees, where the envelope is zero: no fringe
    // rises there, the curve stays within a few pixels of the axis.
    for (double side : {-1.0, 1.0}) {
        // Walks outward from the centre on either side. The loop ends on equality, so the step
        // must have the sign of side or it would run past the end column. Four rows of 197 allow
        // an intensity of about 0.02.
        for (int x = ColumnOf(side * 33.0); x != ColumnOf(side * 41.0); x += side > 0 ? 1 : -1)
            EXPECT_GE(CurveTop(x), kBottom - 4) << x;
    }
}

TEST_F(DoubleSlitWindowTest, AxesCarryTheRangeInFixedLabelsAndTheirTitles)
{
    Plot();
    kit::Canvas* canvas = doubleSlitWindow->Canvas();
    // Seven labels in six equal steps of 293 / 6 ≈ 48.8 px and 160 / 6 ≈ 26.7°. The columns are
    // written out because the middle one falls on 476.5 and is drawn at 476, while ColumnOf(0)
    // gives 477.
    const struct {
        int x;
        const char* text;
    } labels[] = {{330, "-80.0"}, {379, "-53.3"}, {428, "-26.7"}, {476, "0.0"},
                  {525, "26.7"},  {574, "53.3"},  {623, "80.0"}};
    for (const auto& l : labels) {
        // The tick must still be navy 9 px below the axis; its label starts 12 px below and is
        // centred on the same column.
        EXPECT_TRUE(NavyAt(l.x, kBottom + 9)) << l.text;
        EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, l.x - canvas->TextWidth(l.text) / 2, kBottom + 12, l.text)) << l.text;
    }
    const std::string xTitle = "θ (σε μοίρες)";
    EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, 476 - canvas->TextWidth(xTitle) / 2, kBottom + 35, xTitle));
    EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, kLeft - 60, 169 - canvas->TextHeight("I(θ)") / 2, "I(θ)"));
}

// Slits that cannot exist (a length not above 0, slits that overlap) are
// reported as other unusable input is, and nothing is drawn; slits that just
// touch are drawn.
TEST_F(DoubleSlitWindowTest, SlitsThatCannotExistAreReportedNotDrawn)
{
    const struct {
        const char *d, *separation, *lambda;
        const char* said; // empty: drawn without a box
    } cases[] = {
        {"5", "0", "3", "Το D πρέπει να είναι μεγαλύτερο από το 0."},
        {"5", "-10", "3", "Το D πρέπει να είναι μεγαλύτερο από το 0."},
        {"-5", "10", "3", "Το d πρέπει να είναι μεγαλύτερο από το 0."},
        {"5", "10", "-3", "Το λ πρέπει να είναι μεγαλύτερο από το 0."},
        {"5", "4.5", "3",
         "Το D πρέπει να είναι τουλάχιστον ίσο με το d, αλλιώς οι σχισμές επικαλύπτονται· δόθηκε D = 4.5, d = 5."},
        {"5", "5", "3", ""},
    };
    // One window serves all the cases, so each begins by emptying the box list and plotting good
    // slits. That gives the export columns which a refused pass must then remove.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("d = ") + c.d + ", D = " + c.separation + ", λ = " + c.lambda);
        boxes.clear();
        SetInputs("5", "10", "3", "-80", "80");
        Plot();
        ASSERT_TRUE(boxes.empty());
        SetInputs(c.d, c.separation, c.lambda, "-80", "80");
        Plot();
        // An empty text marks the case that must be drawn: D = d = 5, slits that just touch.
        if (*c.said == 0) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(doubleSlitWindow->chartExport->Describe().columns.empty());
            continue;
        }
        // Exactly one box is allowed. D = 0 with d = 5 breaks two rules, not above 0 and
        // overlapping, and only the first may be reported.
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.said});
        // The message stands in for the chart: no data left over from the pass before.
        EXPECT_TRUE(doubleSlitWindow->chartExport->Describe().columns.empty());
    }
}

// A typed range and what must follow from it: the boxes in order, none if the range is accepted,
// then the field texts after the pass and the labels at the two ends of the axis. startsAtTop says
// whether the curve begins at full height at the left edge.
struct RangeCase {
    const char* name;
    const char* min;
    const char* max;
    std::vector<std::string> boxes;
    const char* minAfter;
    const char* maxAfter;
    const char* firstLabel;
    const char* lastLabel;
    bool startsAtTop;
};

// Joins WithParamInterface to the existing fixture. TestWithParam would bring in a second
// ::testing::Test base.
class DoubleSlitRangeTest : public DoubleSlitWindowTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DoubleSlitRangeTest, ChecksTheRangeWithTheSingleSlitResets)
{
    const RangeCase& c = GetParam();
    SetInputs("5", "10", "3", c.min, c.max);
    Plot();
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const kit::MessageRequest& box : boxes) {
        EXPECT_EQ(box.caption, kit::kDefaultBoxTitle);
        EXPECT_EQ(box.icon, kit::MessageIcon::None);
    }
    EXPECT_EQ(doubleSlitWindow->minAngleEdit->Text(), c.minAfter);
    EXPECT_EQ(doubleSlitWindow->maxAngleEdit->Text(), c.maxAfter);
    kit::Canvas* canvas = doubleSlitWindow->Canvas();
    // The chart is drawn even after a box, over the reset range, so the end labels must agree with
    // the rewritten fields.
    EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, kLeft - canvas->TextWidth(c.firstLabel) / 2, kBottom + 12, c.firstLabel));
    EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, kRight - canvas->TextWidth(c.lastLabel) / 2, kBottom + 12, c.lastLabel));
    EXPECT_EQ(NavyAt(kLeft + 1, kTop), c.startsAtTop);
}

// Out of bounds replaces both ends: from -95 and 80 the fields become -90 and 90, although 80 was
// allowed. FromZero puts the central peak on the left edge, the one case that starts at the top.
// The names become test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleSlitRangeTest,
    ::testing::Values(
        // Reset to -60..60, not to this window's own -80..80.
        RangeCase{"Reversed", "20", "10", {kOrderMessage}, "-60", "60", "-60.0", "60.0", false},
        RangeCase{"MinBelowBound", "-95", "80", {kBoundsMessage}, "-90", "90", "-90.0", "90.0", false},
        RangeCase{"Defaults", "-80", "80", {}, "-80", "80", "-80.0", "80.0", false},
        RangeCase{"FromZero", "0", "80", {}, "0", "80", "0.0", "80.0", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* d;
    const char* separation;
    const char* lambda;
    const char* min;
    const char* max;
    std::vector<std::string> boxes;
};

class DoubleSlitFailureTest : public DoubleSlitWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DoubleSlitFailureTest, ClearsAndWritesTheMessageInPlaceOfTheChart)
{
    const FailureCase& c = GetParam();
    Plot();
    // Makes sure a chart is there to be cleared; otherwise the count of 0 white pixels below could
    // pass without any clearing.
    ASSERT_GT(PixelsOf(doubleSlitWindow, kClearLeft, kit::kWhite), 0);
    SetInputs(c.d, c.separation, c.lambda, c.min, c.max);
    Plot();
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(boxes.back().caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes.back().icon, kit::MessageIcon::None);
    EXPECT_EQ(PixelsOf(doubleSlitWindow, kClearLeft, kit::kWhite), 0) << "no panel, axis or curve";
    EXPECT_GT(PixelsOtherThan(doubleSlitWindow, kClearLeft, kit::kNavy), 0) << "the message";
    // In the first case 20 and 10 are also reversed, so a range check would have rewritten the
    // minimum to -60. Finding 20 still in the field shows that the pass stopped before it.
    EXPECT_EQ(doubleSlitWindow->minAngleEdit->Text(), c.min) << "no range check before the inputs are read";
}

// «8O» ends in the letter O, not a zero, so it is no number. 1e39 is a valid double but lies above
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleSlitFailureTest,
    ::testing::Values(
        // D is read before the angles: a bad D stops the pass before the range check.
        FailureCase{"TextForSeparation", "5", "abc", "3", "20", "10", {"Το D πρέπει να είναι αριθμός· δόθηκε «abc»."}},
        FailureCase{"TextForMax", "5", "10", "3", "-80", "8O", {"Το Θ max πρέπει να είναι αριθμός· δόθηκε «8O»."}},
        FailureCase{"ZeroLambda", "5", "10", "0", "-80", "80", {"Το λ πρέπει να είναι μεγαλύτερο από το 0."}},
        FailureCase{"ZeroSlit", "0", "10", "3", "-80", "80", {"Το d πρέπει να είναι μεγαλύτερο από το 0."}},
        FailureCase{"SeparationBeyondSinglePrecision", "5", "1e39", "3", "-80", "80",
                    {"Το D είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e39»."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleSlitWindowTest, NarrowerThanTheMinimumSnapsBack)
{
    doubleSlitWindow->Show();
    ProcessEvents();
    const int height = doubleSlitWindow->Height();
    doubleSlitWindow->SetWidth(500);
    EXPECT_EQ(doubleSlitWindow->Width(), 650);
    EXPECT_EQ(doubleSlitWindow->Height(), height);
    // The chart panel's right outline follows the client: XR + 59.
    const int outline = doubleSlitWindow->ClientWidth() - 75 + 59;
    EXPECT_TRUE(WhiteAt(outline - 1, 100));
    EXPECT_TRUE(NavyAt(outline, 100));
}

TEST_F(DoubleSlitWindowTest, OpeningFromTheMenuPaintsAndReopeningKeepsTheEdits)
{
    mainMenu->ButtonOf("double-slit")->Click();
    ProcessEvents();
    ASSERT_TRUE(doubleSlitWindow->Visible());
    EXPECT_TRUE(NavyAt(477, kTop));
    // Typed but deliberately not plotted, so that the reopened window has to draw from the kept
    // texts by itself.
    SetInputs("4", "8", "2", "-30", "70");
    doubleSlitWindow->exitButton->Click();
    EXPECT_FALSE(doubleSlitWindow->Visible());
    EXPECT_TRUE(mainMenu->ButtonOf("double-slit")->Enabled());

    mainMenu->ButtonOf("double-slit")->Click();
    ProcessEvents();
    const struct {
        kit::Edit* edit;
        const char* text;
    } kept[] = {{doubleSlitWindow->slitWidthEdit, "4"},
                {doubleSlitWindow->slitSeparationEdit, "8"},
                {doubleSlitWindow->wavelengthEdit, "2"},
                {doubleSlitWindow->minAngleEdit, "-30"},
                {doubleSlitWindow->maxAngleEdit, "70"}};
    for (const auto& k : kept)
        EXPECT_EQ(k.edit->Text(), k.text);
    kit::Canvas* canvas = doubleSlitWindow->Canvas();
    // Calculate was never clicked, so 70.0 at the right end can only come from the plot made on
    // reopening.
    EXPECT_TRUE(TextDrawnAt(doubleSlitWindow, kRight - canvas->TextWidth("70.0") / 2, kBottom + 12, "70.0"));
}

} // namespace
