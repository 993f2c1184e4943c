/*
 * Drives the single-slit diffraction window through its edits, buttons and spinners, then judges
 * the result by pixels, field texts and recorded message boxes. Most of the geometry is worked out
 * for a 698 x 513 client with d 6, λ 4 and angles -60 to 60, the values the fields open with, so
 * tests that call Plot() without SetInputs() count on those. Parameter tables cover angle ranges,
 * unusable input and window sizes. The tests act on the shared singleSlitWindow and boxes, and
 * their order is set inputs, trigger a pass, then look.
 */
#include <QPoint>

#include <cstdlib>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/sims/diffraction/plot_checks.h"
#include "tests/support/text_probe.h"

namespace {

// Equality counts as a wrong order too: 30 and 30 raises this message. The texts are compared
// whole, so a changed character in the window's wording fails the range cases.
const std::string kOrderMessage = "Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!";
// The bounds themselves are accepted: -90 and 90 pass without a box, while 90.5 is refused.
const std::string kBoundsMessage = "Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!";

// The plot at the designed client size 698 x 513.
constexpr int kClearLeft = 237;
// The vertical axis. The buttons end at 40 + 177 = 217, the clearing starts 20 px later at 237,
// and the axis stands 85 px further right.
constexpr int kLeft = 322;
// 75 px in from the client's right edge, 698 - 75. Angles spread linearly over the 301 px from
// kLeft, so at -60 to 60 one degree is about 2.5 columns.
constexpr int kRight = 623;
// The row of intensity 0: 0.6 * 513 - 40 = 267.8, cut to 267. Rows grow downwards, so intensity 1
// lies 197 rows higher, at kTop.
constexpr int kBottom = 267;
constexpr int kTop = 70;
// The strip's rows are half open: 473 is the last painted one and 474 shows the panel's white
// again.
constexpr int kStripBottom = 474;
constexpr int kStripTop = 347;

// Bundles the input, click and pixel shortcuts that the parameterised suites below inherit. They
// are static because they work on the global window and keep no state of their own.
class SingleSlitWindowTest : public PlotWindowTest {
protected:
    // Takes raw text so that cases can enter things that are no number. Setting the texts draws
    // nothing; a pass has to follow before pixels are read. The order is d, λ, min, max, and the
    // compiler cannot catch a swap.
    static void SetInputs(const std::string& d, const std::string& lambda, const std::string& min,
                          const std::string& max)
    {
        singleSlitWindow->slitWidthEdit->SetText(d);
        singleSlitWindow->wavelengthEdit->SetText(lambda);
        singleSlitWindow->minAngleEdit->SetText(min);
        singleSlitWindow->maxAngleEdit->SetText(max);
    }
    // A press of "Νέος Υπολογισμός", through the handler guard like a real click.
    static void Plot() { singleSlitWindow->calculateButton->Click(); }
    // Compares the exact colour, so a blended or grey pixel is neither navy nor white. A false
    // NavyAt() therefore does not prove that the pixel is white.
    static bool NavyAt(int x, int y) { return Pixel(singleSlitWindow, x, y) == kit::kNavy; }
    static bool WhiteAt(int x, int y) { return Pixel(singleSlitWindow, x, y) == kit::kWhite; }
};

TEST_F(SingleSlitWindowTest, LayoutFollowsTheDesign)
{
    SingleSlitWindow* w = singleSlitWindow;
    EXPECT_EQ(w->Caption(), "Περίθλαση από απλή σχισμή");
    EXPECT_EQ(w->ClientWidget()->pos(), QPoint(267, 109));
    // The outer size exceeds the client by the frame: 706 - 698 = 8 across and 547 - 513 = 34
    // down. The least height in the resize cases is built on that 34.
    EXPECT_EQ(w->Width(), 706);
    EXPECT_EQ(w->Height(), 547);
    EXPECT_EQ(w->ClientWidth(), 698);
    EXPECT_EQ(w->ClientHeight(), 513);
    EXPECT_EQ(w->Color(), kit::kNavy);
    EXPECT_EQ(w->Font(), (kit::Font{"MS Sans Serif", 11, false, kit::kWindowText}));

    // Each rectangle is x, y, width, height. The spinners sit flush against their edits: 88 + 121
    // = 209. The closing number puts slitWidthEdit before wavelengthEdit, while the tab chain
    // expected below starts with the wavelength, which stands higher in the window.
    plot_checks::ExpectPlacements({
        {"slitWidthEdit", w->slitWidthEdit, {88, 120, 121, 21}, false, 0},
        {"wavelengthEdit", w->wavelengthEdit, {88, 48, 121, 21}, false, 1},
        {"minAngleEdit", w->minAngleEdit, {88, 208, 121, 21}, false, 2},
        {"maxAngleEdit", w->maxAngleEdit, {88, 240, 121, 21}, false, 3},
        {"calculateButton", w->calculateButton, {40, 328, 177, 49}, true, 4},
        {"exitButton", w->exitButton, {40, 392, 177, 49}, true, 5},
        {"slitWidthSpinner", w->slitWidthSpinner, {209, 120, 12, 21}, true, 6},
        {"wavelengthSpinner", w->wavelengthSpinner, {209, 48, 12, 21}, true, 7},
        {"minAngleSpinner", w->minAngleSpinner, {209, 208, 12, 21}, true, 8},
        {"maxAngleSpinner", w->maxAngleSpinner, {209, 240, 12, 21}, true, 9},
        {"slitWidthLabel", w->slitWidthLabel, {56, 120, 21, 19}, false, -1},
        {"wavelengthLabel", w->wavelengthLabel, {56, 48, 21, 19}, false, -1},
        {"minAngleLabel", w->minAngleLabel, {48, 208, 34, 19}, false, -1},
        {"maxAngleLabel", w->maxAngleLabel, {48, 240, 38, 19}, false, -1},
        {"angleLabel", w->angleLabel, {16, 224, 8, 19}, false, -1},
        {"wavelengthHeading", w->wavelengthHeading, {32, 16, 191, 19}, false, -1},
        {"slitWidthHeading", w->slitWidthHeading, {40, 88, 184, 19}, false, -1},
        {"rangeHeading", w->rangeHeading, {88, 176, 124, 19}, false, -1},
        {"statusBar", w->statusBar, {0, 494, 698, 19}, false, -1},
    });
    // Reading order: the fields top to bottom, then the buttons; the spinners are no stops.
    plot_checks::ExpectTabChain({w->wavelengthEdit, w->slitWidthEdit, w->minAngleEdit, w->maxAngleEdit, w->calculateButton,
                                 w->exitButton, w->readout});
    // The first two numbers are the range and the third matches the text its edit opens with. The
    // angle ranges end at -1 and start at 1, so stepping within them cannot make min reach max.
    plot_checks::ExpectSpinners({
        {"slitWidthSpinner", w->slitWidthSpinner, w->slitWidthEdit, 1, 20, 6},
        {"wavelengthSpinner", w->wavelengthSpinner, w->wavelengthEdit, 1, 20, 4},
        {"minAngleSpinner", w->minAngleSpinner, w->minAngleEdit, -90, -1, -60},
        {"maxAngleSpinner", w->maxAngleSpinner, w->maxAngleEdit, 1, 90, 60},
    });

    const struct {
        kit::Label* label;
        const char* caption;
    } labels[] = {{w->slitWidthLabel, "d ="},   {w->wavelengthLabel, "λ ="},
                  {w->minAngleLabel, "min ="}, {w->maxAngleLabel, "max ="},
                  {w->angleLabel, "θ"},     {w->wavelengthHeading, "Μήκος κύματος ακτινοβολίας"},
                  {w->slitWidthHeading, "Πλάτος σχισμής περίθλασης"}, {w->rangeHeading, "Περιοχή σχεδίασης"}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->Caption(), l.caption);
        EXPECT_EQ(l.label->Font(), (kit::Font{"Times New Roman", 16, false, kit::kYellow})) << l.caption;
    }

    const struct {
        kit::Edit* edit;
        const char* text;
        const char* hint;
    } edits[] = {{w->slitWidthEdit, "6", "Πλάτος της σχισμής"},
                 {w->wavelengthEdit, "4", "Μήκος κύματος της ακτινοβολίας"},
                 {w->minAngleEdit, "-60", "Ελάχιστη γωνία περίθλασης"},
                 {w->maxAngleEdit, "60", "Μέγιστη γωνία περίθλασης"}};
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit->Text(), e.text);
        EXPECT_EQ(e.edit->Widget()->toolTip().toStdString(), e.hint);
    }
    EXPECT_EQ(w->calculateButton->Caption(), "Νέος Υπολογισμός");
    EXPECT_EQ(w->exitButton->Caption(), "ΕΞΟΔΟΣ");
    EXPECT_EQ(w->statusBar->PanelText(), kCreditText);
}

TEST_F(SingleSlitWindowTest, PassClearsRightOfTheButtonsAndDrawsTwoWhitePanels)
{
    // White everywhere beforehand makes the extent of the clearing visible: column 236 must keep
    // this white, while 237 must have turned navy.
    Paint(singleSlitWindow, kit::kWhite);
    Plot();
    ASSERT_TRUE(boxes.empty());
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
        {kRight + 59, 100, kit::kNavy, "panel outline, right edge excluded"},
        {697, 100, kit::kNavy, "clearing up to the right edge"},
        {400, 10, kit::kNavy, "chart panel top outline at y 10"},
        {400, 11, kit::kWhite, "chart panel"},
        {400, kBottom + 58, kit::kWhite, "chart panel's last white row"},
        {400, kBottom + 59, kit::kNavy, "chart panel bottom outline"},
        {400, kBottom + 65, kit::kNavy, "between the panels"},
        {250, kStripTop - 10, kit::kNavy, "strip panel top outline"},
        {250, kStripTop - 9, kit::kWhite, "strip panel"},
        {250, kStripBottom + 8, kit::kWhite, "strip panel's last white row"},
        {250, kStripBottom + 9, kit::kNavy, "strip panel bottom outline"},
        {250, 512, kit::kNavy, "cleared down to the bottom, behind the status bar"},
        {kLeft, kStripTop - 1, kit::kWhite, "above the strip"},
        {kRight, kStripTop, kit::kWhite, "the right end column of the strip is not painted"},
    };
    // The probes come in neighbouring pairs on either side of an edge, so a shift of one pixel
    // fails. For the chart panel's right edge, 681 must be white and 682 navy.
    for (const auto& e : expected)
        EXPECT_EQ(Pixel(singleSlitWindow, e.x, e.y), e.colour) << e.what << " at " << e.x << "," << e.y;
}

TEST_F(SingleSlitWindowTest, StripIsBrightUnderTheCentralMaximumAndDarkAtTheMinima)
{
    Plot();
    // First row, a middle row and last row of the strip, since the shade depends on the angle
    // alone and must run unchanged from top to bottom.
    for (int y : {kStripTop, 400, kStripBottom - 1}) {
        EXPECT_GE(GreyLevelAt(singleSlitWindow, 473, y), 250) << y;
        // The first minima, where sin θ = 4 / 6 gives ±41.8 degrees: 322 + (60 - 41.8) / 120 * 301
        // is about 368, and the positive side lands on 577.
        for (int x : {368, 577}) {
            EXPECT_GE(GreyLevelAt(singleSlitWindow, x, y), 0) << x << "," << y;
            EXPECT_LE(GreyLevelAt(singleSlitWindow, x, y), 5) << x << "," << y;
        }
    }
    // The side lobes at the ends: I about 0.04, a mid grey.
    EXPECT_GT(GreyLevelAt(singleSlitWindow, kLeft, 400), 60);
    // Grey is not proportional to intensity: 0.04 * 255 would be only about 10. These limits hold
    // the lifting of faint light that keeps the side lobes visible.
    EXPECT_LT(GreyLevelAt(singleSlitWindow, kLeft, 400), 110);
    EXPECT_TRUE(WhiteAt(368, kStripBottom));
}

TEST_F(SingleSlitWindowTest, TicksFallWhereTheDesignGeometryPutsThem)
{
    Plot();
    // Ticks every 20 degrees lie 301 / 6 = 50.17 px apart and are rounded one by one. The middle
    // one falls at 472.5 and goes to 473, so adding a fixed step of 50 would drift.
    for (int x : {322, 372, 422, 473, 523, 573, 623}) {
        EXPECT_TRUE(NavyAt(x, kBottom + 5)) << x;
        // A white neighbour shows that the tick is one pixel wide; the probe at +10 shows that it
        // has ended by then.
        EXPECT_TRUE(WhiteAt(x + 1, kBottom + 5)) << x;
        EXPECT_TRUE(WhiteAt(x, kBottom + 10)) << x;
    }
    // Intensity 0 to 1 in steps of 0.2, each 197 / 5 = 39.4 rows: 267 - 39.4 = 227.6 rounds to
    // 228.
    for (int y : {267, 228, 188, 149, 109, 70}) {
        EXPECT_TRUE(NavyAt(kLeft - 9, y)) << y;
        EXPECT_TRUE(WhiteAt(kLeft - 10, y)) << y;
    }
    // Both axes stop at the plot's ends: the horizontal one includes column 623 and goes no
    // further, and the vertical one does not rise above row 70.
    EXPECT_TRUE(NavyAt(kRight, kBottom));
    EXPECT_TRUE(WhiteAt(kRight + 1, kBottom));
    EXPECT_TRUE(NavyAt(kLeft, kTop + 1));
    EXPECT_TRUE(WhiteAt(kLeft, kTop - 1));
}

TEST_F(SingleSlitWindowTest, AxesCarryFixedLabelsAndTheirTitles)
{
    Plot();
    kit::Canvas* canvas = singleSlitWindow->Canvas();
    const struct {
        int x;
        const char* text;
    } labels[] = {{322, "-60.0"}, {372, "-40.0"}, {422, "-20.0"}, {473, "0.0"},
                  {523, "20.0"},  {573, "40.0"},  {623, "60.0"}};
    // Each label is centred on its tick by taking off half its measured width, so the check
    // follows the font's real metrics instead of fixed left edges.
    for (const auto& l : labels)
        EXPECT_TRUE(TextDrawnAt(singleSlitWindow, l.x - canvas->TextWidth(l.text) / 2, kBottom + 12, l.text)) << l.text;
    // Centred on 472, the whole-number middle of 322 and 623, one column left of the rounded 0.0
    // tick at 473.
    const std::string xTitle = "θ σε μοίρες";
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, 472 - canvas->TextWidth(xTitle) / 2, kBottom + 35, xTitle));
    // 169 is the middle of the vertical axis, (70 + 267) / 2 = 168.5, rounded up.
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, kLeft - 60, 169 - canvas->TextHeight("I(θ)") / 2, "I(θ)"));
    // Right-aligned: the text ends 12 px left of the axis, clear of the tick, which reaches 9 px
    // out.
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, kLeft - 12 - canvas->TextWidth("1.0"), 70 - canvas->TextHeight("1.0") / 2,
                            "1.0"));
}

TEST_F(SingleSlitWindowTest, CurvePeaksAtZeroAngleOnTheChartTop)
{
    Plot();
    // Within about a degree of 0 the intensity rounds to the top row.
    const std::vector<int> top = ColumnsWithColour(singleSlitWindow, kTop, kLeft + 1, kRight, kit::kNavy);
    // Without this stop an empty list would let the loop below pass unchecked.
    ASSERT_FALSE(top.empty());
    // A curve point stays on the top row while 197 * (1 - I) is below 0.5. With d / λ = 1.5 that
    // holds up to about 1.06 degrees, or 2.7 columns, hence the tolerance of 3.
    for (int x : top)
        EXPECT_LE(std::abs(x - 473), 3) << x;
    EXPECT_TRUE(NavyAt(473, kTop));
    // Scans the panel's white interior one row above the chart, so a peak that overshoots
    // intensity 1 is caught at whichever column it occurs.
    EXPECT_TRUE(ColumnsWithColour(singleSlitWindow, kTop - 1, kLeft - 79, kRight + 58, kit::kNavy).empty());
}

TEST_F(SingleSlitWindowTest, CurveTouchesTheAxisOnlyAtTheFirstMinima)
{
    Plot();
    // d sin θ = λ at ±41.8 degrees: columns 368 and 577.
    const std::vector<Run> runs = ColumnsOnTheAxis(singleSlitWindow, kLeft + 1, kRight - 1, kTop, kBottom);
    // Asserted rather than expected because both runs are indexed next. The scan leaves out the
    // end columns, so the vertical axis cannot count as a touch.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].Middle(), 368, 1);
    EXPECT_NEAR(runs[1].Middle(), 577, 1);
    // The side lobes rise to about 0.04 at the ends, some 8 rows above the axis.
    EXPECT_NEAR(CurveTopIn(singleSlitWindow, kLeft + 1, kTop, kBottom), 259, 1);
    EXPECT_NEAR(CurveTopIn(singleSlitWindow, kRight - 1, kTop, kBottom), 259, 1);
}

// One pair of typed angles with the expected outcome: the boxes raised, the texts left in the
// fields and the range that was really plotted.
struct RangeCase {
    const char* name;
    const char* min;
    const char* max;
    std::vector<std::string> boxes;
    // Equals min when the range is accepted. After a refusal both fields are replaced, even if one
    // of them was valid: -100 and 50 become -90 and 90.
    const char* minAfter;
    const char* maxAfter;
    const char* firstLabel; // the plotted range, read off the axis
    const char* lastLabel;
    bool startsAtTop; // the curve's first column reaches the chart top
};

// Runs the range table with d and λ held at 6 and 4, so differences between cases come from the
// angles alone.
class SingleSlitRangeTest : public SingleSlitWindowTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SingleSlitRangeTest, ChecksTheRangeShowsAtMostOneBoxAndStillDraws)
{
    const RangeCase& c = GetParam();
    SetInputs("6", "4", c.min, c.max);
    Plot();
    // Compares the whole list, so a second box or a missing one fails, not only a wrong text.
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const kit::MessageRequest& box : boxes) {
        EXPECT_EQ(box.caption, kit::kDefaultBoxTitle);
        EXPECT_EQ(box.icon, kit::MessageIcon::None);
    }
    // The corrected range must be written back to the fields as well as plotted; the axis labels
    // further down check the plotted half.
    EXPECT_EQ(singleSlitWindow->minAngleEdit->Text(), c.minAfter);
    EXPECT_EQ(singleSlitWindow->maxAngleEdit->Text(), c.maxAfter);

    kit::Canvas* canvas = singleSlitWindow->Canvas();
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, kLeft - canvas->TextWidth(c.firstLabel) / 2, kBottom + 12, c.firstLabel));
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, kRight - canvas->TextWidth(c.lastLabel) / 2, kBottom + 12, c.lastLabel));
    // Column kLeft + 1 keeps clear of the vertical axis. From 0 to 60 it stands for about 0.2
    // degrees, where the intensity still rounds to the top row; from 10 it is only about 0.79.
    EXPECT_EQ(NavyAt(kLeft + 1, kTop), c.startsAtTop);
}

// A wrong order resets to -60 and 60, a breach of the bounds to -90 and 90. The order is checked
// first, so 100 and 95 become -60 and 60, which then pass the bounds check.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleSlitRangeTest,
    ::testing::Values(
        RangeCase{"EqualAngles", "30", "30", {kOrderMessage}, "-60", "60", "-60.0", "60.0", false},
        RangeCase{"MinBelowBound", "-100", "50", {kBoundsMessage}, "-90", "90", "-90.0", "90.0", false},
        // The order reset already lies inside the bounds: box 1 alone.
        RangeCase{"ReversedAndOutside", "100", "95", {kOrderMessage}, "-60", "60", "-60.0", "60.0", false},
        RangeCase{"MaxAboveBound", "-10", "90.5", {kBoundsMessage}, "-90", "90", "-90.0", "90.0", false},
        RangeCase{"BoundsAccepted", "-90", "90", {}, "-90", "90", "-90.0", "90.0", false},
        RangeCase{"FromZero", "0", "60", {}, "0", "60", "0.0", "60.0", true},
        RangeCase{"FromTen", "10", "60", {}, "10", "60", "10.0", "60.0", false}),
    [](const auto& info) { return std::string(info.param.name); });

// One set of four field texts of which at least one is unusable, with the box it must raise.
struct FailureCase {
    const char* name;
    const char* d;
    const char* lambda;
    const char* min;
    const char* max;
    std::vector<std::string> boxes;
};

class SingleSlitFailureTest : public SingleSlitWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SingleSlitFailureTest, ClearsAndWritesTheMessageInPlaceOfTheChart)
{
    const FailureCase& c = GetParam();
    Plot(); // a full plot first, so the clearing shows
    // Proves that there is white to remove; otherwise the later count of 0 could hold without any
    // clearing.
    ASSERT_GT(PixelsOf(singleSlitWindow, kClearLeft, kit::kWhite), 0);
    SetInputs(c.d, c.lambda, c.min, c.max);
    Plot();
    // The first Plot() ran on usable input and adds no box, so the list holds just the one from
    // the second press.
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(boxes.back().caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes.back().icon, kit::MessageIcon::None);
    EXPECT_EQ(PixelsOf(singleSlitWindow, kClearLeft, kit::kWhite), 0) << "no panel, axis or curve";
    // The white count alone would also be met by a blank navy area. Some other colour must be
    // there, which is the message text.
    EXPECT_GT(PixelsOtherThan(singleSlitWindow, kClearLeft, kit::kNavy), 0) << "the message";
    EXPECT_EQ(singleSlitWindow->minAngleEdit->Text(), c.min) << "no range check on input that cannot be used";
}

// 1e39 reads as a number but exceeds the largest single-precision value, about 3.4e38, so it gets
// its own message. The check is on magnitude, as -1e39 is refused with the same wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleSlitFailureTest,
    ::testing::Values(
        FailureCase{"TextForD", "abc", "4", "-60", "60", {"Το d πρέπει να είναι αριθμός· δόθηκε «abc»."}},
        FailureCase{"TextForLambda", "6", "abc", "-60", "60", {"Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."}},
        FailureCase{"TextForMin", "6", "4", "abc", "60", {"Το Θ min πρέπει να είναι αριθμός· δόθηκε «abc»."}},
        FailureCase{"EmptyMax", "6", "4", "-60", "", {"Το Θ max πρέπει να είναι αριθμός· δόθηκε «»."}},
        FailureCase{"ZeroLambda", "6", "0", "-60", "60", {"Το λ πρέπει να είναι μεγαλύτερο από το 0."}},
        FailureCase{"ZeroSlit", "0", "4", "-60", "60", {"Το d πρέπει να είναι μεγαλύτερο από το 0."}},
        FailureCase{"SlitBeyondSinglePrecision", "1e39", "4", "-60", "60",
                    {"Το d είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e39»."}},
        FailureCase{"MinBeyondSinglePrecision", "6", "4", "-1e39", "60",
                    {"Το Θ min είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «-1e39»."}},
        // One box per press: the unusable λ, not the range as well.
        FailureCase{"ZeroLambdaAndEqualAngles", "6", "0", "30", "30", {"Το λ πρέπει να είναι μεγαλύτερο από το 0."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal angles would normally raise the order box and reset the fields to -60 and 60. Min still
// reading 30 shows that the pass ended at d.
TEST_F(SingleSlitWindowTest, ConversionErrorStopsBeforeTheRangeIsChecked)
{
    SetInputs("abc", "4", "30", "30");
    Plot();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Το d πρέπει να είναι αριθμός· δόθηκε «abc»."});
    EXPECT_EQ(singleSlitWindow->minAngleEdit->Text(), "30");
}

// One resize request along a single dimension, in outer pixels including the frame.
struct SizeCase {
    const char* name;
    bool setWidth;
    int requested;
    int result; // that outer dimension after the pass; the other one stays
};

class SingleSlitSizeTest : public SingleSlitWindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SingleSlitSizeTest, ResizingRedrawsAndSnapsBackToTheMinimum)
{
    const SizeCase& c = GetParam();
    // Shown first, as the student sees it.
    singleSlitWindow->Show();
    ProcessEvents();
    // Taken after the events have run, so the untouched dimension is compared with its settled
    // value.
    const int width = singleSlitWindow->Width();
    const int height = singleSlitWindow->Height();
    if (c.setWidth)
        singleSlitWindow->SetWidth(c.requested);
    else
        singleSlitWindow->SetHeight(c.requested);
    // Both dimensions are checked each time: the requested one must hold the snapped value and the
    // other must not move with it.
    EXPECT_EQ(singleSlitWindow->Width(), c.setWidth ? c.result : width);
    EXPECT_EQ(singleSlitWindow->Height(), c.setWidth ? height : c.result);
    EXPECT_TRUE(boxes.empty());

    // The chart panel follows the new client: its right outline at XR + 59,
    // its bottom outline at YB + 59.
    const int outlineX = singleSlitWindow->ClientWidth() - 75 + 59;
    // Repeats the window's truncation on the current client. At an outer height of 498 the client
    // is 464, 0.6 * 464 - 40 = 238.4 becomes 238, and the outline lies at 297.
    const int outlineY = static_cast<int>(0.6 * singleSlitWindow->ClientHeight() - 40) + 59;
    EXPECT_TRUE(WhiteAt(outlineX - 1, 100));
    EXPECT_TRUE(NavyAt(outlineX, 100));
    EXPECT_TRUE(WhiteAt(300, outlineY - 1));
    EXPECT_TRUE(NavyAt(300, outlineY));
}

// Either minimum is tried one pixel below and far below. Requests above it are kept as they are,
// so the limit works in one direction only.
INSTANTIATE_TEST_SUITE_P(Cases, SingleSlitSizeTest,
                         ::testing::Values(SizeCase{"NarrowSnapsTo650", true, 500, 650},
                                           SizeCase{"OnePixelTooNarrow", true, 649, 650},
                                           SizeCase{"ExactlyTheMinimum", true, 650, 650},
                                           // ΕΞΟΔΟΣ ends at row 441: 4 rows above the status
                                           // bar's 19, with the frame's 34, the least height is 498.
                                           SizeCase{"LowSnapsAboveTheButtons", false, 300, 498},
                                           SizeCase{"OnePixelTooLow", false, 497, 498},
                                           SizeCase{"WiderStays", true, 800, 800},
                                           SizeCase{"HigherStays", false, 700, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleSlitWindowTest, ASpinnerStepDrawsAtOnceWhileTypingWaitsForReturn)
{
    SingleSlitWindow* w = singleSlitWindow;
    Plot();
    // A deep copy, because later passes paint on the same surface and the comparison needs the old
    // pixels.
    const QImage before = w->Surface().copy();
    // Typing draws nothing until Return.
    w->wavelengthEdit->SetText("7");
    EXPECT_EQ(w->Surface(), before);
    w->wavelengthEdit->SetText("4");

    w->wavelengthSpinner->Step(+1);
    EXPECT_EQ(w->wavelengthEdit->Text(), "5");
    const QImage stepped = w->Surface().copy();
    EXPECT_NE(stepped, before);
    // λ 5 with d 6: the first minima move out to ±56.4 degrees.
    EXPECT_FALSE(NavyAt(368, kBottom - 1));
    Plot();
    EXPECT_EQ(w->Surface(), stepped) << "the step drew what the button draws";

    // A field holding text that is no number yet: the step waits, quietly.
    for (const char* typed : {"", "-", "6e"}) {
        w->slitWidthEdit->SetText(typed);
        // The step still changes λ, although nothing is drawn while d cannot be read.
        w->wavelengthSpinner->Step(+1);
        EXPECT_EQ(w->Surface(), stepped) << "d = «" << typed << "»";
    }
    EXPECT_TRUE(boxes.empty());
    // Three quiet steps from 5 give 8, so the spinner kept counting while the picture stood still.
    EXPECT_EQ(w->wavelengthEdit->Text(), "8");
    // So does a range out of order.
    w->slitWidthEdit->SetText("6");
    w->minAngleEdit->SetText("70");
    // Min 70 against max 60 would bring up the order box on a button press. A spinner step must
    // neither show it nor reset the fields.
    w->wavelengthSpinner->Step(-1);
    EXPECT_EQ(w->Surface(), stepped);
    EXPECT_TRUE(boxes.empty());
}

// Covers the hand-over between menu and window: no press of the calculate button is made, so the
// plot seen here comes from opening alone.
TEST_F(SingleSlitWindowTest, OpeningFromTheMenuPaintsAndExitGivesTheMenuBack)
{
    mainMenu->ButtonOf("single-slit")->Click();
    ProcessEvents();
    ASSERT_TRUE(singleSlitWindow->Visible());
    EXPECT_TRUE(WhiteAt(400, 40));
    EXPECT_TRUE(NavyAt(473, kTop));
    // The entry stays disabled while its window is open; after the exit every menu button has to
    // be enabled again.
    EXPECT_FALSE(mainMenu->ButtonOf("single-slit")->Enabled());

    singleSlitWindow->exitButton->Click();
    EXPECT_FALSE(singleSlitWindow->Visible());
    for (kit::Button* button : mainMenu->MenuButtons())
        EXPECT_TRUE(button->Enabled());
}

TEST_F(SingleSlitWindowTest, ReopeningShowsTheEditsAsTheyWereLeft)
{
    mainMenu->ButtonOf("single-slit")->Click();
    ProcessEvents();
    // No pass is triggered after these texts are set, so the picture still belongs to the earlier
    // values when the window closes.
    SetInputs("7", "3", "-45", "50");
    singleSlitWindow->exitButton->Click();
    mainMenu->ButtonOf("single-slit")->Click();
    ProcessEvents();
    EXPECT_EQ(singleSlitWindow->slitWidthEdit->Text(), "7");
    EXPECT_EQ(singleSlitWindow->wavelengthEdit->Text(), "3");
    EXPECT_EQ(singleSlitWindow->minAngleEdit->Text(), "-45");
    EXPECT_EQ(singleSlitWindow->maxAngleEdit->Text(), "50");
    kit::Canvas* canvas = singleSlitWindow->Canvas();
    // The -45.0 label at the left end shows that reopening plotted the kept texts and did not just
    // bring back the old picture.
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, kLeft - canvas->TextWidth("-45.0") / 2, kBottom + 12, "-45.0"));
}

} // namespace
