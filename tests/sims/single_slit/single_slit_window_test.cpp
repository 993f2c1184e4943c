#include <QPoint>

#include <cstdlib>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/sims/diffraction/plot_checks.h"
#include "tests/support/text_probe.h"

namespace {

const std::string kOrderMessage = "Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!";
const std::string kBoundsMessage = "Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!";

// The plot at the designed client size 698 x 513.
constexpr int kClearLeft = 237;
constexpr int kLeft = 322;
constexpr int kRight = 623;
constexpr int kBottom = 267;
constexpr int kTop = 70;
constexpr int kStripBottom = 474;
constexpr int kStripTop = 347;

class SingleSlitWindowTest : public PlotWindowTest {
protected:
    static void SetInputs(const std::string& d, const std::string& lambda, const std::string& min,
                          const std::string& max)
    {
        Perithlasi1->Edit1->SetText(d);
        Perithlasi1->Edit2->SetText(lambda);
        Perithlasi1->Edit3->SetText(min);
        Perithlasi1->Edit4->SetText(max);
    }
    // A press of "Νέος Υπολογισμός", through the handler guard like a real click.
    static void Plot() { Perithlasi1->Button1->Click(); }
    static bool NavyAt(int x, int y) { return Pixel(Perithlasi1, x, y) == kit::kNavy; }
    static bool WhiteAt(int x, int y) { return Pixel(Perithlasi1, x, y) == kit::kWhite; }
};

TEST_F(SingleSlitWindowTest, LayoutFollowsTheDesign)
{
    TPerithlasi1* w = Perithlasi1;
    EXPECT_EQ(w->Caption(), "Περίθλαση από απλή σχισμή");
    EXPECT_EQ(w->ClientWidget()->pos(), QPoint(267, 109));
    EXPECT_EQ(w->Width(), 706);
    EXPECT_EQ(w->Height(), 547);
    EXPECT_EQ(w->ClientWidth(), 698);
    EXPECT_EQ(w->ClientHeight(), 513);
    EXPECT_EQ(w->Color(), kit::kNavy);
    EXPECT_EQ(w->Font(), (kit::Font{"MS Sans Serif", 11, false, kit::kWindowText}));

    plot_checks::ExpectPlacements({
        {"Edit1", w->Edit1, {88, 120, 121, 21}, false, 0},
        {"Edit2", w->Edit2, {88, 48, 121, 21}, false, 1},
        {"Edit3", w->Edit3, {88, 208, 121, 21}, false, 2},
        {"Edit4", w->Edit4, {88, 240, 121, 21}, false, 3},
        {"Button1", w->Button1, {40, 328, 177, 49}, true, 4},
        {"Button2", w->Button2, {40, 392, 177, 49}, true, 5},
        {"UpDown1", w->UpDown1, {209, 120, 12, 21}, true, 6},
        {"UpDown2", w->UpDown2, {209, 48, 12, 21}, true, 7},
        {"UpDown3", w->UpDown3, {209, 208, 12, 21}, true, 8},
        {"UpDown4", w->UpDown4, {209, 240, 12, 21}, true, 9},
        {"Label1", w->Label1, {56, 120, 21, 19}, false, -1},
        {"Label2", w->Label2, {56, 48, 21, 19}, false, -1},
        {"Label3", w->Label3, {48, 208, 34, 19}, false, -1},
        {"Label4", w->Label4, {48, 240, 38, 19}, false, -1},
        {"Label5", w->Label5, {16, 224, 8, 19}, false, -1},
        {"Label6", w->Label6, {32, 16, 191, 19}, false, -1},
        {"Label7", w->Label7, {40, 88, 184, 19}, false, -1},
        {"Label8", w->Label8, {88, 176, 124, 19}, false, -1},
        {"StatusBar1", w->StatusBar1, {0, 494, 698, 19}, false, -1},
    });
    plot_checks::ExpectTabChain({w->Edit1, w->Edit2, w->Edit3, w->Edit4, w->Button1, w->Button2, w->UpDown1,
                                 w->UpDown2, w->UpDown3, w->UpDown4});
    plot_checks::ExpectSpinners({
        {"UpDown1", w->UpDown1, w->Edit1, 1, 20, 6},
        {"UpDown2", w->UpDown2, w->Edit2, 1, 20, 4},
        {"UpDown3", w->UpDown3, w->Edit3, -90, -1, -60},
        {"UpDown4", w->UpDown4, w->Edit4, 1, 90, 60},
    });

    const struct {
        kit::Label* label;
        const char* caption;
    } labels[] = {{w->Label1, "d ="},   {w->Label2, "λ ="},
                  {w->Label3, "min ="}, {w->Label4, "max ="},
                  {w->Label5, "θ"},     {w->Label6, "Μήκος κύματος ακτινοβολίας"},
                  {w->Label7, "Πλάτος σχισμής περίθλασης"}, {w->Label8, "Περιοχή σχεδίασης"}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->Caption(), l.caption);
        EXPECT_EQ(l.label->Font(), (kit::Font{"Times New Roman", 16, false, kit::kYellow})) << l.caption;
    }

    const struct {
        kit::Edit* edit;
        const char* text;
        const char* hint;
    } edits[] = {{w->Edit1, "6", "Πλάτος της σχισμής"},
                 {w->Edit2, "4", "Μήκος κύματος της ακτινοβολίας"},
                 {w->Edit3, "-60", "Ελάχιστη γωνία περίθλασης"},
                 {w->Edit4, "60", "Μέγιστη γωνία περίθλασης"}};
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit->Text(), e.text);
        EXPECT_EQ(e.edit->Widget()->toolTip().toStdString(), e.hint);
    }
    EXPECT_EQ(w->Button1->Caption(), "Νέος Υπολογισμός");
    EXPECT_EQ(w->Button2->Caption(), "ΕΞΟΔΟΣ");
    EXPECT_EQ(w->StatusBar1->PanelText(), kCreditText);
}

TEST_F(SingleSlitWindowTest, PassClearsRightOfTheButtonsAndDrawsTwoWhitePanels)
{
    Paint(Perithlasi1, kit::kWhite);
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
    for (const auto& e : expected)
        EXPECT_EQ(Pixel(Perithlasi1, e.x, e.y), e.colour) << e.what << " at " << e.x << "," << e.y;
}

TEST_F(SingleSlitWindowTest, StripIsBrightUnderTheCentralMaximumAndDarkAtTheMinima)
{
    Plot();
    for (int y : {kStripTop, 400, kStripBottom - 1}) {
        EXPECT_GE(GreyLevelAt(Perithlasi1, 473, y), 250) << y;
        for (int x : {368, 577}) {
            EXPECT_GE(GreyLevelAt(Perithlasi1, x, y), 0) << x << "," << y;
            EXPECT_LE(GreyLevelAt(Perithlasi1, x, y), 5) << x << "," << y;
        }
    }
    // The side lobes at the ends: I about 0.04, a mid grey.
    EXPECT_GT(GreyLevelAt(Perithlasi1, kLeft, 400), 60);
    EXPECT_LT(GreyLevelAt(Perithlasi1, kLeft, 400), 110);
    EXPECT_TRUE(WhiteAt(368, kStripBottom));
}

TEST_F(SingleSlitWindowTest, TicksFallWhereTheDesignGeometryPutsThem)
{
    Plot();
    for (int x : {322, 372, 422, 473, 523, 573, 623}) {
        EXPECT_TRUE(NavyAt(x, kBottom + 5)) << x;
        EXPECT_TRUE(WhiteAt(x + 1, kBottom + 5)) << x;
        EXPECT_TRUE(WhiteAt(x, kBottom + 10)) << x;
    }
    for (int y : {267, 228, 188, 149, 109, 70}) {
        EXPECT_TRUE(NavyAt(kLeft - 9, y)) << y;
        EXPECT_TRUE(WhiteAt(kLeft - 10, y)) << y;
    }
    EXPECT_TRUE(NavyAt(kRight, kBottom));
    EXPECT_TRUE(WhiteAt(kRight + 1, kBottom));
    EXPECT_TRUE(NavyAt(kLeft, kTop + 1));
    EXPECT_TRUE(WhiteAt(kLeft, kTop - 1));
}

TEST_F(SingleSlitWindowTest, AxesCarryFixedLabelsAndTheirTitles)
{
    Plot();
    kit::Canvas* canvas = Perithlasi1->Canvas();
    const struct {
        int x;
        const char* text;
    } labels[] = {{322, "-60.0"}, {372, "-40.0"}, {422, "-20.0"}, {473, "0.0"},
                  {523, "20.0"},  {573, "40.0"},  {623, "60.0"}};
    for (const auto& l : labels)
        EXPECT_TRUE(TextDrawnAt(Perithlasi1, l.x - canvas->TextWidth(l.text) / 2, kBottom + 12, l.text)) << l.text;
    const std::string xTitle = "θ σε μοίρες";
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, 472 - canvas->TextWidth(xTitle) / 2, kBottom + 35, xTitle));
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, kLeft - 60, 169 - canvas->TextHeight("I(θ)") / 2, "I(θ)"));
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, kLeft - 12 - canvas->TextWidth("1.0"), 70 - canvas->TextHeight("1.0") / 2,
                            "1.0"));
}

TEST_F(SingleSlitWindowTest, CurvePeaksAtZeroAngleOnTheChartTop)
{
    Plot();
    // Within about a degree of 0 the intensity rounds to the top row.
    const std::vector<int> top = ColumnsWithColour(Perithlasi1, kTop, kLeft + 1, kRight, kit::kNavy);
    ASSERT_FALSE(top.empty());
    for (int x : top)
        EXPECT_LE(std::abs(x - 473), 3) << x;
    EXPECT_TRUE(NavyAt(473, kTop));
    EXPECT_TRUE(ColumnsWithColour(Perithlasi1, kTop - 1, kLeft - 79, kRight + 58, kit::kNavy).empty());
}

TEST_F(SingleSlitWindowTest, CurveTouchesTheAxisOnlyAtTheFirstMinima)
{
    Plot();
    // d sin θ = λ at ±41.8 degrees: columns 368 and 577.
    const std::vector<Run> runs = ColumnsOnTheAxis(Perithlasi1, kLeft + 1, kRight - 1, kTop, kBottom);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].Middle(), 368, 1);
    EXPECT_NEAR(runs[1].Middle(), 577, 1);
    // The side lobes rise to about 0.04 at the ends, some 8 rows above the axis.
    EXPECT_NEAR(CurveTopIn(Perithlasi1, kLeft + 1, kTop, kBottom), 259, 1);
    EXPECT_NEAR(CurveTopIn(Perithlasi1, kRight - 1, kTop, kBottom), 259, 1);
}

struct RangeCase {
    const char* name;
    const char* min;
    const char* max;
    std::vector<std::string> boxes;
    const char* minAfter;
    const char* maxAfter;
    const char* firstLabel; // the plotted range, read off the axis
    const char* lastLabel;
    bool startsAtTop; // the curve's first column reaches the chart top
};

class SingleSlitRangeTest : public SingleSlitWindowTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SingleSlitRangeTest, ChecksTheRangeShowsAtMostOneBoxAndStillDraws)
{
    const RangeCase& c = GetParam();
    SetInputs("6", "4", c.min, c.max);
    Plot();
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const kit::MessageRequest& box : boxes) {
        EXPECT_EQ(box.caption, kit::kDefaultBoxTitle);
        EXPECT_EQ(box.icon, kit::MessageIcon::None);
    }
    EXPECT_EQ(Perithlasi1->Edit3->Text(), c.minAfter);
    EXPECT_EQ(Perithlasi1->Edit4->Text(), c.maxAfter);

    kit::Canvas* canvas = Perithlasi1->Canvas();
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, kLeft - canvas->TextWidth(c.firstLabel) / 2, kBottom + 12, c.firstLabel));
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, kRight - canvas->TextWidth(c.lastLabel) / 2, kBottom + 12, c.lastLabel));
    EXPECT_EQ(NavyAt(kLeft + 1, kTop), c.startsAtTop);
}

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
    ASSERT_GT(PixelsOf(Perithlasi1, kClearLeft, kit::kWhite), 0);
    SetInputs(c.d, c.lambda, c.min, c.max);
    Plot();
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(boxes.back().caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes.back().icon, kit::MessageIcon::None);
    EXPECT_EQ(PixelsOf(Perithlasi1, kClearLeft, kit::kWhite), 0) << "no panel, axis or curve";
    EXPECT_GT(PixelsOtherThan(Perithlasi1, kClearLeft, kit::kNavy), 0) << "the message";
    EXPECT_EQ(Perithlasi1->Edit3->Text(), c.min) << "no range check on input that cannot be used";
}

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

TEST_F(SingleSlitWindowTest, ConversionErrorStopsBeforeTheRangeIsChecked)
{
    SetInputs("abc", "4", "30", "30");
    Plot();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Το d πρέπει να είναι αριθμός· δόθηκε «abc»."});
    EXPECT_EQ(Perithlasi1->Edit3->Text(), "30");
}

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
    Perithlasi1->Show();
    ProcessEvents();
    const int width = Perithlasi1->Width();
    const int height = Perithlasi1->Height();
    if (c.setWidth)
        Perithlasi1->SetWidth(c.requested);
    else
        Perithlasi1->SetHeight(c.requested);
    EXPECT_EQ(Perithlasi1->Width(), c.setWidth ? c.result : width);
    EXPECT_EQ(Perithlasi1->Height(), c.setWidth ? height : c.result);
    EXPECT_TRUE(boxes.empty());

    // The chart panel follows the new client: its right outline at XR + 59,
    // its bottom outline at YB + 59.
    const int outlineX = Perithlasi1->ClientWidth() - 75 + 59;
    const int outlineY = static_cast<int>(0.6 * Perithlasi1->ClientHeight() - 40) + 59;
    EXPECT_TRUE(WhiteAt(outlineX - 1, 100));
    EXPECT_TRUE(NavyAt(outlineX, 100));
    EXPECT_TRUE(WhiteAt(300, outlineY - 1));
    EXPECT_TRUE(NavyAt(300, outlineY));
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleSlitSizeTest,
                         ::testing::Values(SizeCase{"NarrowSnapsTo650", true, 500, 650},
                                           SizeCase{"OnePixelTooNarrow", true, 649, 650},
                                           SizeCase{"ExactlyTheMinimum", true, 650, 650},
                                           SizeCase{"LowSnapsTo400", false, 300, 400},
                                           SizeCase{"WiderStays", true, 800, 800},
                                           SizeCase{"HigherStays", false, 700, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleSlitWindowTest, SpinningDrawsNothingUntilTheNextPass)
{
    Plot();
    const QImage before = Perithlasi1->Surface().copy();
    Perithlasi1->UpDown2->Step(+1);
    EXPECT_EQ(Perithlasi1->Edit2->Text(), "5");
    EXPECT_EQ(Perithlasi1->Surface(), before);
    Plot();
    EXPECT_NE(Perithlasi1->Surface(), before);
    // λ 5 with d 6: the first minima move out to ±56.4 degrees.
    EXPECT_FALSE(NavyAt(368, kBottom - 1));
}

TEST_F(SingleSlitWindowTest, OpeningFromTheMenuPaintsAndExitGivesTheMenuBack)
{
    Arxiki_Forma->Button1->Click();
    ProcessEvents();
    ASSERT_TRUE(Perithlasi1->Visible());
    EXPECT_TRUE(WhiteAt(400, 40));
    EXPECT_TRUE(NavyAt(473, kTop));
    EXPECT_FALSE(Arxiki_Forma->Button1->Enabled());

    Perithlasi1->Button2->Click();
    EXPECT_FALSE(Perithlasi1->Visible());
    for (kit::Button* button : Arxiki_Forma->MenuButtons())
        EXPECT_TRUE(button->Enabled());
}

TEST_F(SingleSlitWindowTest, ReopeningShowsTheEditsAsTheyWereLeft)
{
    Arxiki_Forma->Button1->Click();
    ProcessEvents();
    SetInputs("7", "3", "-45", "50");
    Perithlasi1->Button2->Click();
    Arxiki_Forma->Button1->Click();
    ProcessEvents();
    EXPECT_EQ(Perithlasi1->Edit1->Text(), "7");
    EXPECT_EQ(Perithlasi1->Edit2->Text(), "3");
    EXPECT_EQ(Perithlasi1->Edit3->Text(), "-45");
    EXPECT_EQ(Perithlasi1->Edit4->Text(), "50");
    kit::Canvas* canvas = Perithlasi1->Canvas();
    EXPECT_TRUE(TextDrawnAt(Perithlasi1, kLeft - canvas->TextWidth("-45.0") / 2, kBottom + 12, "-45.0"));
}

} // namespace
