/*
 * Draws on the canvas of a form and reads the pixels back, to fix exactly which ones lines,
 * dashes, boxes, text cells and rows of boxes may touch. The fixture's form gives a white surface
 * of 200 by 120 pixels, and most checks count a colour over that whole surface, so a stray pixel
 * fails them as surely as a missing one. Pen and brush are state on the canvas: a test sets them
 * before the call that uses them, and one that draws several cases on the same form paints it
 * white in between. The last test compares two whole surfaces instead of counting.
 */
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "tests/platform/platform_fixture.h"

namespace {

struct LineCase {
    int x0, y0, x1, y1;
};

class CanvasLineTest : public PlatformTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CanvasLineTest, LineToLeavesOutItsEndPointInEveryDirection)
{
    const LineCase c = GetParam();
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    canvas->MoveTo(c.x0, c.y0);
    canvas->LineTo(c.x1, c.y1);
    EXPECT_EQ(Pixel(form.get(), c.x0, c.y0), kit::kNavy) << "start point drawn";
    EXPECT_EQ(Pixel(form.get(), c.x1, c.y1), kit::kWhite) << "end point left out";
    // One pixel is set per step along the longer axis: (5,50) to (60,30) is 55 across and 20 up,
    // so 55 pixels.
    EXPECT_EQ(CountPixels(kit::kNavy), std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
    // The pen stops on the point left undrawn, so a following LineTo begins by drawing it and
    // joined lines have no gap.
    EXPECT_EQ(canvas->PenPos(), QPoint(c.x1, c.y1));
}

INSTANTIATE_TEST_SUITE_P(Directions, CanvasLineTest,
                         ::testing::Values(LineCase{10, 10, 50, 10},  // rightwards
                                           LineCase{50, 10, 10, 10},  // leftwards
                                           LineCase{20, 5, 20, 60},   // downwards
                                           LineCase{20, 60, 20, 5},   // upwards
                                           LineCase{10, 10, 40, 40},  // diagonal
                                           LineCase{40, 40, 10, 10},  // diagonal back
                                           LineCase{5, 50, 60, 30},   // shallow, up-right
                                           LineCase{60, 5, 50, 80})); // steep, down-left

TEST_F(PlatformTest, LineToOfZeroLengthDrawsNothing)
{
    form->Canvas()->MoveTo(30, 30);
    form->Canvas()->LineTo(30, 30);
    // Start and end are the same point and the end is left out, so no pixel remains to draw.
    EXPECT_EQ(CountPixels(kit::kWhite), 200 * 120);
}

TEST_F(PlatformTest, LinesAreNeverAntialiased)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    canvas->MoveTo(3, 7);
    canvas->LineTo(171, 93);
    // A blended shade would fall in neither count and leave the sum short of 24000.
    EXPECT_EQ(CountPixels(kit::kNavy) + CountPixels(kit::kWhite), 200 * 120);
}

// A pattern is counted along the line and goes on from one LineTo to the next,
// so a curve of short segments shows it as evenly as one long line; a move
// starts it again. A wider pen is as many pixels thick.
TEST_F(PlatformTest, DashedPensKeepTheirPatternAcrossSegmentsAndStartAgainAfterAMove)
{
    kit::Canvas* canvas = form->Canvas();
    const struct {
        kit::Dash dash;
        const char* row; // the first 24 pixels from the start, '#' drawn
    } cases[] = {
        {kit::Dash::Solid, "########################"},
        {kit::Dash::Dashed, "########....########...."},
        {kit::Dash::Dotted, "##...##...##...##...##.."},
        {kit::Dash::DashDot, "########...##...########"},
    };
    auto rowAt = [this](int y) {
        // Columns 10 to 33 lie within every line drawn to x = 40, so a '.' is a gap in the pattern
        // and not the end of the line.
        std::string row;
        for (int x = 10; x < 34; ++x)
            row += Pixel(form.get(), x, y) == kit::kNavy ? '#' : '.';
        return row;
    };
    for (const auto& c : cases) {
        canvas->pen = {kit::kWhite, 1, kit::Dash::Solid};
        canvas->brush.color = kit::kWhite;
        // The box overlaps the surface by a pixel on each side, so its fill wipes out the rows of
        // the case before.
        canvas->Rectangle(-1, -1, 201, 121);
        canvas->pen = {kit::kNavy, 1, c.dash};
        canvas->MoveTo(10, 20); // one line
        canvas->LineTo(40, 20);
        canvas->MoveTo(10, 30); // a segment per pixel
        // Each call draws a single pixel. If the pattern began again with each one, every pixel
        // would be the first of a dash and the row would come out solid.
        for (int x = 11; x <= 40; ++x)
            canvas->LineTo(x, 30);
        // Segments of three, through the device calls (a pattern scales with the density).
        canvas->DeviceMoveTo(canvas->ToDevice(10), canvas->ToDevice(40));
        // The segments don't line up with the pattern: a dash of 8 ends inside the third one,
        // which covers pixels 6 to 8.
        for (int x = 13; x <= 40; x += 3)
            canvas->DeviceLineTo(canvas->ToDevice(x), canvas->ToDevice(40));
        canvas->pen.width = 2;
        canvas->MoveTo(10, 50);
        canvas->LineTo(40, 50);
        EXPECT_EQ(rowAt(20), c.row);
        EXPECT_EQ(rowAt(30), c.row);
        EXPECT_EQ(rowAt(40), c.row);
        // The wider pen thickens the line downwards, to rows 50 and 51, but doesn't stretch the
        // pattern along it.
        EXPECT_EQ(rowAt(50), c.row);
        EXPECT_EQ(rowAt(51), c.row) << "two pixels thick";
        EXPECT_EQ(rowAt(52), std::string(24, '.'));
        // Broken off by a move: the pattern starts again where the pen lands.
        canvas->pen.width = 1;
        canvas->MoveTo(10, 60);
        canvas->LineTo(16, 60);
        // The pen is already at this point, yet the move must still count. Without a restart the
        // dashed row would go on with the last 2 pixels of its dash and then a gap, where a full
        // dash of 8 is expected.
        canvas->MoveTo(16, 60);
        canvas->LineTo(40, 60);
        EXPECT_EQ(rowAt(60).substr(6, 8), std::string(c.row).substr(0, 8));
    }

    // Measured along a slope, as along a row: 8 pixels of dash are 6 diagonal
    // steps (8 / √2), the gap of 4 three; one line or many segments alike.
    auto diagonal = [this](int x0, int y0) {
        std::string steps;
        for (int i = 0; i < 12; ++i)
            steps += Pixel(form.get(), x0 + i, y0 + i) == kit::kNavy ? '#' : '.';
        return steps;
    };
    canvas->pen = {kit::kNavy, 1, kit::Dash::Dashed};
    canvas->MoveTo(50, 10);
    canvas->LineTo(80, 40);
    canvas->MoveTo(100, 10);
    for (int i = 2; i <= 30; i += 2)
        canvas->LineTo(100 + i, 10 + i);
    // Step i lies i * √2 along the line: step 5 at 7.07 is still in the dash, step 6 at 8.49 is in
    // the gap, and step 9 at 12.73 is past the period of 12 and drawn again.
    EXPECT_EQ(diagonal(50, 10), "######...###");
    EXPECT_EQ(diagonal(100, 10), "######...###");
    canvas->pen = {};
}

TEST_F(PlatformTest, LinesReachingFarOffTheSurfaceAreClipped)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    canvas->MoveTo(-100000000, 50);
    canvas->LineTo(100000000, 50);
    EXPECT_EQ(CountPixels(kit::kNavy), 200);
    canvas->MoveTo(-5000, -5000);
    canvas->LineTo(-10, -3000); // entirely off the surface
    EXPECT_EQ(CountPixels(kit::kNavy), 200);
}

TEST_F(PlatformTest, RectangleIsHalfOpenOutlinedAndFilledWhicheverCornersAreGiven)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kYellow;
    canvas->Rectangle(50, 40, 10, 10); // corners given the other way round
    for (int x = 10; x < 50; ++x) {
        EXPECT_EQ(Pixel(form.get(), x, 10), kit::kNavy);
        EXPECT_EQ(Pixel(form.get(), x, 39), kit::kNavy);
        EXPECT_EQ(Pixel(form.get(), x, 40), kit::kWhite) << "bottom edge left out";
    }
    for (int y = 10; y < 40; ++y) {
        EXPECT_EQ(Pixel(form.get(), 10, y), kit::kNavy);
        EXPECT_EQ(Pixel(form.get(), 49, y), kit::kNavy);
        EXPECT_EQ(Pixel(form.get(), 50, y), kit::kWhite) << "right edge left out";
    }
    // The box is 40 by 30; an outline one pixel thick leaves 38 by 28 inside.
    EXPECT_EQ(CountPixels(kit::kYellow), 38 * 28);
    // The corners are counted with the top and bottom rows, so each side adds 28 and not 30.
    // Together with the inside that makes 40 * 30.
    EXPECT_EQ(CountPixels(kit::kNavy), 2 * 40 + 2 * 28);
}

TEST_F(PlatformTest, RectangleOfZeroWidthOrHeightDrawsNothing)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    // Pen and brush share a colour, so either an outline or a fill drawn by mistake would show in
    // the count.
    canvas->brush.color = kit::kNavy;
    canvas->Rectangle(20, 10, 20, 90);
    canvas->Rectangle(10, 30, 90, 30);
    EXPECT_EQ(CountPixels(kit::kNavy), 0);
    canvas->Rectangle(20, 10, 21, 90); // one column wide: just the outline
    EXPECT_EQ(CountPixels(kit::kNavy), 80);
}

TEST_F(PlatformTest, RectangleBeyondTheSurfaceIsClipped)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kNavy;
    canvas->Rectangle(150, 0, 1000000, 1000000);
    // Columns 150 to 199 on all 120 rows are what is left of the box.
    EXPECT_EQ(CountPixels(kit::kNavy), 50 * 120);
}

TEST_F(PlatformTest, WriteTextFillsItsCellWithTheBrushFromTheTopLeftCorner)
{
    kit::Canvas* canvas = form->Canvas();
    canvas->brush.color = kit::kYellow;
    const std::string text = "θ σε μοίρες";
    const int w = canvas->TextWidth(text);
    const int h = canvas->TextHeight(text);
    // A cell smaller than this would make the pixel counts below meaningless, so the test stops
    // here.
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 8);
    canvas->WriteText(30, 40, text);
    int background = 0, ink = 0;
    for (int y = 0; y < form->ClientHeight(); ++y) {
        for (int x = 0; x < form->ClientWidth(); ++x) {
            const bool inCell = x >= 30 && x < 30 + w && y >= 40 && y < 40 + h;
            const kit::Color c = Pixel(form.get(), x, y);
            if (!inCell)
                EXPECT_EQ(c, kit::kWhite) << "outside the cell at " << x << "," << y;
            else if (c == kit::kYellow)
                ++background;
            else
                ++ink;
        }
    }
    EXPECT_GT(background, w * h / 2);
    EXPECT_GT(ink, 10);
    EXPECT_EQ(Pixel(form.get(), 30, 40), kit::kYellow) << "the cell starts at the point, not at the baseline";
}

TEST_F(PlatformTest, CanvasTextFollowsTheFormFont)
{
    const int before = form->Canvas()->TextWidth("ΕΞΟΔΟΣ");
    form->SetFont(kit::Font{"Times New Roman", 22, true, kit::kWindowText});
    // The font is set on the form alone; the canvas has to pick it up for its next measurement.
    EXPECT_GT(form->Canvas()->TextWidth("ΕΞΟΔΟΣ"), before);
    EXPECT_GE(form->Canvas()->TextHeight("x"), 22);
}

} // namespace

namespace {

// A row of boxes drawn at once must leave the pixels of the same boxes drawn
// one by one, wherever the row lies on or off the surface.
TEST_F(PlatformTest, BoxRowDrawsThePixelsOfItsBoxesOneByOne)
{
    // Box i runs from edges[i] to edges[i + 1], so n edges make n - 1 boxes, all between y1 and
    // y2. Edges may repeat or go back, and y1 may be the larger.
    struct Case {
        const char* name;
        std::vector<int> edges;
        int y1, y2;
    };
    const Case cases[] = {
        {"SideBySide", {10, 11, 12, 15, 40}, 20, 60},
        {"EmptyBoxesBetween", {10, 10, 11, 11, 30}, 60, 20},
        {"OffBothSides", {-30, -5, 3, 150, 260}, -10, 40},
        {"BelowTheSurface", {20, 30, 40}, 100, 300},
        {"EdgesGoingBack", {50, 40, 60, 45}, 5, 25},
    };
    // There must be at least one colour per box: the span below takes edges.size() - 1 of them, so
    // a case of more than six edges needs a longer array.
    const kit::Color colours[] = {kit::kNavy, kit::kYellow, 0x404040, kit::kPurple, 0x808080};
    for (const Case& c : cases) {
        // A new form for each case holds the expected picture. Its size and background have to
        // match the shared form's, as the surfaces are compared whole.
        kit::Form literal;
        literal.SetColor(kit::kWhite);
        literal.SetDesignedBounds(0, 0, 200, 120);
        kit::Canvas* one = literal.Canvas();
        const std::span<const kit::Color> used(colours, c.edges.size() - 1);
        for (std::size_t i = 0; i < used.size(); ++i) {
            // With pen and brush alike a box is one solid colour, as a box in the row is.
            one->pen.color = used[i];
            one->brush.color = used[i];
            one->DeviceRectangle(c.edges[i], c.y1, c.edges[i + 1], c.y2);
        }
        form->Canvas()->pen.color = kit::kWhite; // the shared form back to white
        form->Canvas()->brush.color = kit::kWhite;
        form->Canvas()->Rectangle(-1, -1, 300, 300);
        form->Canvas()->DeviceBoxRow(c.edges, used, c.y1, c.y2);
        EXPECT_TRUE(form->Surface() == literal.Surface()) << c.name;
        // Two blank surfaces would also be equal, so this makes sure that something was drawn.
        EXPECT_LT(CountPixels(kit::kWhite), 200 * 120) << c.name << " drew nothing";
    }
}

} // namespace
