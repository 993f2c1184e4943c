/*
 * Draws chart axes and intensity strips onto an off-screen form and compares single pixels and
 * text positions with figures worked out by hand. The fixture builds a bare form, sets its font,
 * pen and brush, and lends its canvas to the tests; a test calls a drawing routine on that canvas,
 * then reads the result back through the form. Expected columns and rows follow from the plot
 * rectangle, so a change to it means working them out again. The strip tests use the same canvas
 * with rectangles of their own, while the grey scale is checked without a form.
 */
#include <array>
#include <vector>

#include "charts/axes.h"
#include "charts/pixel_map.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/text_probe.h"

namespace {

// The plotting windows' chart at their designed size: the axes meet at (322, 267).
constexpr RectLTRB kPlot{.left = 322, .top = 70, .right = 623, .bottom = 267};

// A white 698 x 513 drawing area with the plotting windows' font and navy pen.
class AxesTest : public GuiTest {
protected:
    // The constructor runs before SetUp, so the flag is already cleared when GuiTest::SetUp
    // starts.
    AxesTest() { createForms_ = false; }
    void SetUp() override
    {
        GuiTest::SetUp();
        form = std::make_unique<kit::Form>();
        form->SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
        form->SetColor(kit::kWhite);
        form->SetDesignedBounds(0, 0, 698, 513);
        canvas = form->Canvas();
        canvas->pen.color = kit::kNavy;
        canvas->brush.color = kit::kWhite;
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, the reverse of SetUp. The canvas
        // pointer came from this form and must not be used afterwards.
        form.reset();
        GuiTest::TearDown();
    }
    // Half the width is an integer division: a text 25 pixels wide starts 12 left of its tick. The
    // font must be the one the label was drawn with, since the width is measured afresh here.
    bool XLabelAt(int tickX, int bottom, const std::string& text)
    {
        return TextDrawnAt(form.get(), tickX - canvas->TextWidth(text) / 2, bottom + 12, text);
    }
    std::unique_ptr<kit::Form> form;
    kit::Canvas* canvas = nullptr;
};

TEST_F(AxesTest, HorizontalTicksFallOnTheNearestPixelAndPointTenPixelsDown)
{
    DrawXAxis(canvas, kPlot, {.vmin = -60, .vmax = 60, .title = "θ σε μοίρες", .style = TickLabelStyle::Fixed});
    // Six steps over 301 pixels are 50.17 each: tick 1 at 372.17 goes to 372, tick 4 at 522.67 to
    // 523. The middle one, exactly 472.5, goes up to 473.
    for (int x : {322, 372, 422, 473, 523, 573, 623}) {
        for (int y = 267; y < 277; ++y)
            EXPECT_EQ(Pixel(form.get(), x, y), kit::kNavy) << x << "," << y;
        EXPECT_EQ(Pixel(form.get(), x, 277), kit::kWhite) << "tick end left out at " << x;
    }
    EXPECT_EQ(Pixel(form.get(), 400, 267), kit::kNavy);
    EXPECT_EQ(Pixel(form.get(), 623, 267), kit::kNavy) << "the tick at the right end covers the axis end";
    EXPECT_EQ(Pixel(form.get(), 624, 267), kit::kWhite);
}

TEST_F(AxesTest, VerticalTicksFallOnTheNearestPixelAndPointTenPixelsLeft)
{
    DrawYAxis(canvas, kPlot, {.vmin = 0, .vmax = 1, .title = "I(θ)", .titleOffset = 60});
    // Five steps over 197 rows are 39.4 each, counted upwards from 267: 227.6 gives 228, 188.2
    // gives 188, 148.8 gives 149, 109.4 gives 109.
    for (int y : {267, 228, 188, 149, 109, 70}) {
        for (int x = 313; x <= 322; ++x)
            EXPECT_EQ(Pixel(form.get(), x, y), kit::kNavy) << x << "," << y;
        EXPECT_EQ(Pixel(form.get(), 312, y), kit::kWhite);
    }
    // Starts at 71 because row 70 of this column was already checked as part of the top tick.
    for (int y = 71; y <= 267; ++y)
        EXPECT_EQ(Pixel(form.get(), 322, y), kit::kNavy);
}

// One range and what its seven ticks must show; labels and columns are matched by index, left to
// right.
struct XLabelCase {
    float vmin, vmax;
    TickLabelStyle style;
    std::array<const char*, 7> labels;
    std::array<int, 7> columns; // worked out by hand on the frame 322..623
};

class XAxisLabels : public AxesTest, public ::testing::WithParamInterface<XLabelCase> {};

TEST_P(XAxisLabels, StandCentredTwelvePixelsBelowTheirTicks)
{
    const XLabelCase c = GetParam();
    DrawXAxis(canvas, kPlot, {.vmin = c.vmin, .vmax = c.vmax, .title = "θ", .style = c.style});
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(XLabelAt(c.columns[i], 267, c.labels[i])) << c.labels[i];
        // Row 270 is below the axis line at 267, so navy here can come from the tick but not from
        // the axis.
        EXPECT_EQ(Pixel(form.get(), c.columns[i], 270), kit::kNavy) << "tick " << i;
    }
}

// An inexact step: the middle tick is the whole sum vmin + 3 step, a tiny
// negative number (-0.0000019 for -80..80) that lands just left of the
// exact half pixel, so the tick and its "0.0" stand at 472, not 473.
INSTANTIATE_TEST_SUITE_P(
    Ranges, XAxisLabels,
    ::testing::Values(
        XLabelCase{-60, 60, TickLabelStyle::Fixed, {"-60.0", "-40.0", "-20.0", "0.0", "20.0", "40.0", "60.0"},
                   {322, 372, 422, 473, 523, 573, 623}},
        XLabelCase{-80, 80, TickLabelStyle::Fixed, {"-80.0", "-53.3", "-26.7", "0.0", "26.7", "53.3", "80.0"},
                   {322, 372, 422, 472, 523, 573, 623}},
        XLabelCase{-20, 20, TickLabelStyle::Fixed, {"-20.0", "-13.3", "-6.7", "0.0", "6.7", "13.3", "20.0"},
                   {322, 372, 422, 472, 523, 573, 623}},
        XLabelCase{-90, 40, TickLabelStyle::Fixed, {"-90.0", "-68.3", "-46.7", "-25.0", "-3.3", "18.3", "40.0"},
                   {322, 372, 422, 472, 523, 573, 623}},
        XLabelCase{0, 180, TickLabelStyle::General, {"0", "30", "60", "90", "120", "150", "180"},
                   {322, 372, 422, 473, 523, 573, 623}},
        // One digit cannot tell these ticks apart: as many digits as it takes, the same on every label.
        XLabelCase{0, 0.001f, TickLabelStyle::Fixed,
                   {"0.0000", "0.0002", "0.0003", "0.0005", "0.0007", "0.0008", "0.0010"},
                   {322, 372, 422, 473, 523, 573, 623}},
        XLabelCase{10, 10.3f, TickLabelStyle::Fixed, {"10.00", "10.05", "10.10", "10.15", "10.20", "10.25", "10.30"},
                   {322, 372, 422, 472, 523, 573, 623}}));

// The vertical axis too; a range whose ticks are all one value keeps one digit.
TEST_F(AxesTest, VerticalLabelsShowTheDigitsThatTellTicksApart)
{
    DrawYAxis(canvas, kPlot, {.vmin = 0, .vmax = 0.001f, .title = "I", .titleOffset = 60});
    // The step is 0.0002, so three digits would print 0.000 for both of the lowest ticks; four
    // keep all six apart.
    const std::pair<int, const char*> labels[] = {{267, "0.0000"}, {228, "0.0002"}, {188, "0.0004"},
                                                  {149, "0.0006"}, {109, "0.0008"}, {70, "0.0010"}};
    for (const auto& [y, text] : labels)
        EXPECT_TRUE(TextDrawnAt(form.get(), 322 - 12 - canvas->TextWidth(text), y - canvas->TextHeight(text) / 2, text))
            << text;
}

// The axis is 293 pixels wide, which puts its middle at 476.5. The summed value falls a hair below
// zero, so the tick goes to 476 where an exact zero would round up to 477.
TEST_F(AxesTest, MiddleTickOfAnInexactStepStandsLeftOfTheHalfPixel)
{
    // The double-slit chart at its designed size: 330..623, -80..80.
    DrawXAxis(canvas, {.left = 330, .top = 70, .right = 623, .bottom = 267},
              {.vmin = -80, .vmax = 80, .title = "θ", .style = TickLabelStyle::Fixed});
    EXPECT_EQ(Pixel(form.get(), 476, 272), kit::kNavy);
    EXPECT_EQ(Pixel(form.get(), 477, 272), kit::kWhite);
    EXPECT_TRUE(XLabelAt(476, 267, "0.0"));
    for (int x : {330, 379, 428, 525, 574, 623})
        EXPECT_EQ(Pixel(form.get(), x, 272), kit::kNavy) << x;
}

// Labels end at column 310 whatever their width, clear of the ticks, which reach left to 313.
TEST_F(AxesTest, VerticalLabelsAreRightAlignedAndCentredOnTheirTicks)
{
    DrawYAxis(canvas, kPlot, {.vmin = 0, .vmax = 1, .title = "I(θ)", .titleOffset = 60});
    const char* labels[] = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    const int rows[] = {267, 228, 188, 149, 109, 70};
    for (int i = 0; i < 6; ++i) {
        const int x = 322 - 12 - canvas->TextWidth(labels[i]);
        EXPECT_TRUE(TextDrawnAt(form.get(), x, rows[i] - canvas->TextHeight(labels[i]) / 2, labels[i])) << labels[i];
    }
    // The halving is done on the negative height and truncates towards zero: -197 / 2 is -98,
    // giving row 169. Writing it as (267 + 70) / 2 would give 168 and miss the title by a row.
    const int titleY = 267 + (70 - 267) / 2 - canvas->TextHeight("I(θ)") / 2;
    EXPECT_TRUE(TextDrawnAt(form.get(), 322 - 60, titleY, "I(θ)"));
}

TEST_F(AxesTest, LabelsUseTheUsersDecimalSeparator)
{
    // Set before drawing, because the label text is made while the axis is drawn.
    kit::SetDecimalSeparator(',');
    DrawXAxis(canvas, kPlot, {.vmin = -80, .vmax = 80, .title = "θ", .style = TickLabelStyle::Fixed});
    EXPECT_TRUE(XLabelAt(372, 267, "-53,3"));
}

TEST_F(AxesTest, TitleWiderThanTheAxisIsStillCentredOnItsMidpoint)
{
    const std::string title = "ένας πολύ μακρύς τίτλος άξονα που ξεπερνά τον άξονα";
    // Guards the premise: with a title over 100 pixels on a 50 pixel axis, the text must start at
    // column 275 or further left, well outside 300..350.
    ASSERT_GT(canvas->TextWidth(title), 100);
    DrawXAxis(canvas, {.left = 300, .top = 70, .right = 350, .bottom = 267},
              {.vmin = -60, .vmax = 60, .title = title, .style = TickLabelStyle::Fixed});
    EXPECT_TRUE(TextDrawnAt(form.get(), 325 - canvas->TextWidth(title) / 2, 267 + 35, title));
}

TEST_F(AxesTest, AxisRoutinesLeaveThePenAndBrushAsTheyFoundThem)
{
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kWhite;
    DrawXAxis(canvas, kPlot, {.vmin = -60, .vmax = 60, .title = "θ", .style = TickLabelStyle::Fixed});
    DrawYAxis(canvas, kPlot, {.vmin = 0, .vmax = 1, .title = "I", .titleOffset = 60});
    EXPECT_EQ(canvas->pen.color, kit::kNavy);
    EXPECT_EQ(canvas->brush.color, kit::kWhite);
}

// Inputs outside 0..1 are held at the ends: 1.5 gives 255 and -0.5 gives 0. In between, the scale
// lifts faint light strongly, a tenth of full intensity already reaching 132.
TEST(StripLevel, FollowsTheLogarithmicScaleAndStaysAByte)
{
    const struct {
        float intensity;
        int level;
    } cases[] = {{0, 0}, {0.01f, 38}, {0.1f, 132}, {0.5f, 217}, {1, 255}, {1.5f, 255}, {-0.5f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StripLevel(c.intensity), c.level) << c.intensity;
}

TEST_F(AxesTest, StripColumnsAreGreyFromThePreviousSampleAndEndWithBlackPenWhiteBrush)
{
    // Three samples: the first only fixes where the first column starts.
    const std::vector<float> positions = {0, 50, 100};
    // The 0.5 of the first sample would be grey 217, yet it appears nowhere: columns 100..199 take
    // sample 1 and 200..299 take sample 2.
    const std::vector<float> intensities = {0.5f, 1, 0};
    // Start colours differ from the black and white expected at the end, so the last two checks
    // fail if the strip leaves the pen or brush alone.
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kYellow;
    DrawIntensityStrip(canvas, {.left = 100, .top = 350, .right = 300, .bottom = 400},
                       {.positions = positions, .intensities = intensities, .vmin = 0, .vmax = 100});
    EXPECT_EQ(Pixel(form.get(), 100, 360), kit::kWhite) << "sample 1 (intensity 1) fills from sample 0's column";
    EXPECT_EQ(Pixel(form.get(), 199, 399), kit::kWhite);
    EXPECT_EQ(Pixel(form.get(), 200, 360), kit::kBlack) << "sample 2 (intensity 0) is black";
    EXPECT_EQ(Pixel(form.get(), 299, 350), kit::kBlack);
    EXPECT_EQ(Pixel(form.get(), 300, 360), kit::kWhite) << "right edge of the last column left out";
    EXPECT_EQ(Pixel(form.get(), 150, 400), kit::kWhite) << "bottom row left out";
    EXPECT_EQ(canvas->pen.color, kit::kBlack);
    EXPECT_EQ(canvas->brush.color, kit::kWhite);
}

TEST_F(AxesTest, StripGreyLevelMatchesTheIntensity)
{
    const std::vector<float> positions = {0, 1};
    const std::vector<float> intensities = {0, 0.1f};
    DrawIntensityStrip(canvas, {.left = 10, .top = 20, .right = 50, .bottom = 60},
                       {.positions = positions, .intensities = intensities, .vmin = 0, .vmax = 1});
    // Multiplying by 0x010101 copies the level into all three colour bytes, 132 becoming 0x848484,
    // so the order of red and blue does not matter.
    EXPECT_EQ(Pixel(form.get(), 30, 40), 132u * 0x010101u);
}

} // namespace
