/*
 * Checks how values become pixel positions and how wave panels are painted from those positions.
 * The mapping tests compare plain calls with worked numbers, with the library's floor and with
 * each other, while the panel tests draw on a white form made for each test and read pixels or
 * texts back from it. The last two tests paint the same frames through both drawing modes on two
 * forms prepared alike and require identical surfaces, so any change to the fixture's form must be
 * repeated on the second one.
 */
#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/text_probe.h"

namespace {

// Columns 298 to 729, rows 45 (+2) down to 139 (-2).
constexpr RectLTRB kPanel{.left = 298, .top = 45, .right = 729, .bottom = 139};

// The canvas is borrowed from the form, so nothing may use it once TearDown has released the form.
class WavePanelTest : public GuiTest {
protected:
    // Set in the constructor because googletest calls SetUp only afterwards, so the flag is in
    // place when the base SetUp runs.
    WavePanelTest() { createForms_ = false; }
    void SetUp() override
    {
        GuiTest::SetUp();
        form = std::make_unique<kit::Form>();
        form->SetColor(kit::kWhite);
        form->SetDesignedBounds(0, 0, 804, 553);
        canvas = form->Canvas();
        canvas->brush.color = kit::kWhite;
    }
    void TearDown() override
    {
        form.reset();
        GuiTest::TearDown();
    }
    std::unique_ptr<kit::Form> form;
    kit::Canvas* canvas = nullptr;
};

TEST(ValueToPixel, MapsLinearlyWithHalvesRoundingUp)
{
    EXPECT_EQ(ValueToPixel<float>(-2, -2, 2, 139, 45), 139);
    EXPECT_EQ(ValueToPixel<float>(2, -2, 2, 139, 45), 45);
    // Halfway: (0 + 2) * (45 - 139) / 4 + 139 = 92. Rows grow downwards, so the low value is given
    // the larger pixel.
    EXPECT_EQ(ValueToPixel<float>(0, -2, 2, 139, 45), 92);
    EXPECT_EQ(ValueToPixel<float>(0, -2, 2, 140, 45), 93) << "92.5 rounds up";
    EXPECT_EQ(ValueToPixel<float>(0, 0, 5, 298, 729), 298);
    EXPECT_EQ(ValueToPixel<float>(5, 0, 5, 298, 729), 729);
    // 0.25 is half of the range, so 266 + 451 / 2 = 491.5, which rounds up to 492.
    EXPECT_EQ(ValueToPixel<long double>(0.25L, 0, 0.5L, 266, 717), 492);
    EXPECT_EQ(ValueToPixel<double>(1e300, 0, 1, 0, 100), 100000000) << "far values are clamped, not undefined";
}

// The map rounds with its own floor: it must agree with the library's on
// negative fractions, exact integers and values just beside them.
TEST(ValueToPixel, RoundsAsTheLibraryFloorOnBothSidesOfZero)
{
    struct Case {
        double value, valueA, valueB;
        int pixelA, pixelB;
    };
    const Case cases[] = {
        {-0.5, 0, 1, 0, 1},           // -0.0: floor(0.0)
        {-0.6, 0, 1, 0, 1},           // -0.1 -> -1
        {-1.5, 0, 1, 0, 1},           // -1.0 exactly
        {-1.5000000001, 0, 1, 0, 1},  // just below -1
        {2.4999999999, 0, 1, 0, 1},   // just below 3
        {0.3, 0, 1, 139, 45},
        {-2.7, -2, 2, 139, -45},      // a map through negative pixels
        {-1e8 + 0.25, 0, 1, 0, 1},    // beside the clamp
        {1e8 - 0.75, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        // The reference is worked out in double with the multiplication before the division. For
        // 0.3 on 139..45 it gives 110.8 + 0.5, and the floor is 111.
        const double wide = std::floor((c.value - c.valueA) * (c.pixelB - c.pixelA) / (c.valueB - c.valueA) +
                                       c.pixelA + 0.5);
        EXPECT_EQ(ValueToPixel<double>(c.value, c.valueA, c.valueB, c.pixelA, c.pixelB), static_cast<int>(wide))
            << c.value;
    }
    // The step is a power of two, so the float loop hits each value exactly and ends on 3. It runs
    // one unit past both ends of the range, where the map must go on linearly.
    for (float v = -3.0f; v <= 3.0f; v += 0.0625f)
        EXPECT_EQ(ValueToPixel<float>(v, -2, 2, 139, 45),
                  static_cast<int>(std::floor((static_cast<double>(v) + 2) * -94 / 4 + 139 + 0.5)))
            << v;
}

TEST(ValuesToPixels, GivesThePixelsOfTheSingleMap)
{
    // 1.0000001f is the next float above 1. 3e7f passes the clamp on the unit range but not on
    // -80..80, where it maps to about 5.5e7, so both outcomes are compared.
    const std::vector<float> values = {-2.0f, -1.9999f, -0.3f, 0.0f, 0.1f, 0.7f, 1.0f, 1.0000001f, 2.0f, 3e7f, -3e38f};
    struct Range {
        float a, b;
        int pixelA, pixelB;
    };
    // A unit range takes a path of its own; a reversed pixel span and far values too.
    for (const Range r : {Range{0.0f, 1.0f, 267, 70}, Range{-2.0f, 2.0f, 139, 45}, Range{-80.0f, 80.0f, 330, 623},
                          Range{0.5f, 1.5f, -10, 10}}) {
        // Sized beforehand, since the output is passed as an existing buffer with one pixel for
        // each value.
        std::vector<int> pixels(values.size());
        ValuesToPixels<float>(std::span<const float>(values), r.a, r.b, r.pixelA, r.pixelB, pixels);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(pixels[i], ValueToPixel<float>(values[i], r.a, r.b, r.pixelA, r.pixelB))
                << values[i] << " on " << r.a << ".." << r.b;
    }
}

TEST_F(WavePanelTest, ScaleTicksAndZeroLineOfAPanel)
{
    // The wave lies on the zero line at row 92, so it adds no pixels that could hide a missing
    // tick or a tick that is too long.
    DrawWavePanel(canvas, {.columns = {400, 401}, .newRows = {92, 92}, .oldRows = {92, 92}}, kPanel, "Οδεύων Κύμα");
    for (int row : {139, 116, 92, 69, 45}) {
        // A tick is ten pixels long and ends on the axis column 298. The rows of -1 and 1 come
        // from 115.5 and 68.5, rounded up to 116 and 69.
        for (int x = 289; x <= 298; ++x)
            EXPECT_EQ(Pixel(form.get(), x, row), kit::kPurple) << x << "," << row;
        EXPECT_EQ(Pixel(form.get(), 288, row), kit::kWhite);
    }
    for (int x = 298; x < 729; ++x)
        EXPECT_EQ(Pixel(form.get(), x, 92), kit::kPurple) << "zero line at " << x;
    EXPECT_EQ(Pixel(form.get(), 729, 92), kit::kWhite) << "zero line ends before its end point";
    const char* labels[] = {"-2.0", "-1.0", "0.0", "1.0", "2.0"};
    const int rows[] = {139, 116, 92, 69, 45};
    // Each label ends 12 pixels left of the axis and is centred on its tick, so its place depends
    // on the measured text size.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(TextDrawnAt(form.get(), 298 - 12 - canvas->TextWidth(labels[i]),
                                rows[i] - canvas->TextHeight(labels[i]) / 2, labels[i]))
            << labels[i];
}

TEST_F(WavePanelTest, TitleCellEndsFivePixelsAboveThePanelAndIsCentred)
{
    const std::string title = "Ανακλώμενο Κύμα";
    DrawWavePanel(canvas, {.columns = {400, 401}, .newRows = {92, 92}, .oldRows = {92, 92}}, kPanel, title);
    const int w = canvas->TextWidth(title), h = canvas->TextHeight(title);
    // The centre is 1027 / 2 = 513 in whole pixels, and the cell's last row is 39.
    EXPECT_TRUE(TextDrawnAt(form.get(), (298 + 729) / 2 - w / 2, 45 - h - 5, title));
}

TEST_F(WavePanelTest, RadarVariantIsMaroonAndUntitled)
{
    DrawWavePanel(canvas, {.columns = {400, 410}, .newRows = {60, 70}, .oldRows = {60, 70}},
                  {.left = 266, .top = 45, .right = 717, .bottom = 147});
    EXPECT_EQ(Pixel(form.get(), 266, 100), kit::kMaroon);
    // Row 96 is the middle of 45..147, so this pixel belongs to the zero line; the wave itself
    // stays in rows 60 to 70.
    EXPECT_EQ(Pixel(form.get(), 400, 96), kit::kMaroon);
    // Rows 0 to 39 are where a title would end. ASSERT stops at the first stray pixel instead of
    // reporting thousands.
    for (int y = 0; y < 40; ++y)
        for (int x = 266; x < 717; ++x)
            ASSERT_EQ(Pixel(form.get(), x, y), kit::kWhite) << "no title above the panel";
}

TEST_F(WavePanelTest, SegmentWhoseOldAndNewPositionsCoincideStaysVisible)
{
    // Erasing the old segment after drawing the new one would wipe it out here. The line runs at
    // 45 degrees, so it passes through (410, 70).
    DrawWavePanel(canvas, {.columns = {400, 420}, .newRows = {60, 80}, .oldRows = {60, 80}}, kPanel, "Στάσιμο Κύμα");
    EXPECT_EQ(Pixel(form.get(), 400, 60), kit::kPurple);
    EXPECT_EQ(Pixel(form.get(), 410, 70), kit::kPurple);
}

// Random frames in both variants: the fast frame must leave every pixel as
// the literal calls do, frame after frame over the previous frame.
TEST_F(WavePanelTest, FastFrameDrawsTheSamePixelsAsTheLiteralCalls)
{
    kit::Form literalForm;
    literalForm.SetColor(kit::kWhite);
    literalForm.SetDesignedBounds(0, 0, 804, 553);
    literalForm.Canvas()->brush.color = kit::kWhite;
    // The fixed seed makes a failing frame come back on the next run.
    std::mt19937 random(20261217);
    const int n = 200;
    std::vector<int> columns(n), oldRows(n, 92), newRows(n);
    for (int i = 0; i < n; ++i)
        columns[i] = ValueToPixel<float>(5.0f * i / (n - 1), 0, 5, 298, 729);
    for (int frameIndex = 0; frameIndex < 12; ++frameIndex) {
        std::uniform_int_distribution<int> row(45, 139);
        // Every third frame is random; the others shift point i by i rows and wrap within the 95
        // rows 45..139. Row 100 at i = 30 becomes 130 % 95 + 45 = 80.
        for (int i = 0; i < n; ++i)
            newRows[i] = (frameIndex % 3 == 0) ? row(random) : (newRows[i] + i) % 95 + 45;
        // The old rows come before the new ones here, the reverse of the order in the
        // DrawWavePanel calls above.
        const PanelFrame frame{columns, oldRows, newRows, kPanel};
        const bool titled = frameIndex % 2 == 0;
        if (titled) {
            DrawWavePanelFrame(canvas, frame, "Στάσιμο Κύμα", PanelDrawing::Fast);
            DrawWavePanelFrame(literalForm.Canvas(), frame, "Στάσιμο Κύμα", PanelDrawing::Literal);
        } else {
            DrawWavePanelFrame(canvas, frame, PanelDrawing::Fast);
            DrawWavePanelFrame(literalForm.Canvas(), frame, PanelDrawing::Literal);
        }
        // A difference would be carried into the later frames, so the test stops at the first one.
        ASSERT_EQ(form->Surface(), literalForm.Surface()) << "frame " << frameIndex;
        EXPECT_EQ(canvas->PenPos(), literalForm.Canvas()->PenPos());
        EXPECT_EQ(canvas->pen.color, literalForm.Canvas()->pen.color);
        // The next frame must be told what is now on the surface, or it would erase the wrong
        // line.
        oldRows = newRows;
    }
}

TEST_F(WavePanelTest, PointsOutsideThePanelFallBackToTheLiteralCalls)
{
    kit::Form literalForm;
    literalForm.SetColor(kit::kWhite);
    literalForm.SetDesignedBounds(0, 0, 804, 553);
    literalForm.Canvas()->brush.color = kit::kWhite;
    const std::vector<int> columns = {298, 250, 400}; // left of the axis, under the labels
    const std::vector<int> oldRows = {92, 92, 92};
    // Row 30 is above the panel's top at 45, so the middle point is outside in both directions.
    const std::vector<int> newRows = {92, 30, 139};
    const PanelFrame frame{columns, oldRows, newRows, kPanel};
    DrawWavePanelFrame(canvas, frame, "τ", PanelDrawing::Fast);
    DrawWavePanelFrame(literalForm.Canvas(), frame, "τ", PanelDrawing::Literal);
    EXPECT_EQ(form->Surface(), literalForm.Surface());
}

} // namespace
