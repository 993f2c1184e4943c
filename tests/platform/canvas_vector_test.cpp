// The canvas's second target: a vector painter that gets the same primitives
// as the surface, without changing a pixel the surface gets.
#include <functional>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "tests/platform/platform_fixture.h"

namespace {

// Lines, boxes (outlined and solid, one pixel wide too) and a text, in several colours.
void DrawSample(kit::Canvas* canvas)
{
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kWhite;
    canvas->Rectangle(10, 10, 150, 100);
    canvas->MoveTo(20, 90);
    // x advances by 10 a step, from 30 to 140, while i * i wraps at 70: step 8 climbs to y = 90 -
    // 64 = 26 and step 9 drops back to 90 - 81 % 70 = 79. The joined line thus has gentle, steep
    // and falling parts.
    for (int i = 1; i <= 12; ++i)
        canvas->LineTo(20 + 10 * i, 90 - (i * i) % 70);
    canvas->pen.color = kit::kMaroon;
    canvas->brush.color = kit::kMaroon;
    canvas->Rectangle(160, 10, 161, 80);
    canvas->pen.color = kit::kPurple;
    canvas->brush.color = kit::kYellow;
    canvas->Rectangle(165, 20, 190, 40);
    canvas->brush.color = kit::kWhite;
    canvas->WriteText(30, 15, "θ 1.0");
}

class CanvasVectorTest : public PlatformTest {
protected:
    // The sample drawn with a plain painter on an image as the vector target.
    QImage DrawnOnImage(bool surfaceToo)
    {
        // The image has the client's size, so a point has the same coordinates in both targets. A
        // new QImage holds arbitrary bits until it is filled.
        QImage image(form->ClientWidth(), form->ClientHeight(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // Declared before the scope, so the painter outlives it: the scope ends first, then
            // the painting, and the image is returned after both.
            QPainter painter(&image);
            kit::VectorTargetScope scope(form->Canvas(), &painter, surfaceToo);
            DrawSample(form->Canvas());
        }
        return image;
    }
};

TEST_F(CanvasVectorTest, SurfaceGetsTheSamePixelsWithTheVectorTargetAttached)
{
    DrawSample(form->Canvas());
    const QImage alone = form->Surface().copy();
    // Wipes the first sample; without this the comparison would pass even if the second drawing
    // did not reach the surface.
    form->SetColor(kit::kWhite);
    DrawnOnImage(true);
    EXPECT_EQ(form->Surface(), alone);
}

TEST_F(CanvasVectorTest, VectorOnlyLeavesTheSurfaceAndTheCanvasStateAlone)
{
    form->Canvas()->pen.color = kit::kGreen;
    form->Canvas()->brush.color = kit::kAqua;
    form->Canvas()->MoveTo(7, 8);
    const QImage before = form->Surface().copy();
    // The sample sets its own pen, brush and pen position, so the values set above survive only if
    // the scope puts them back.
    DrawnOnImage(false);
    EXPECT_EQ(form->Surface(), before);
    EXPECT_FALSE(form->Canvas()->TakeDirty());
    EXPECT_EQ(form->Canvas()->pen.color, kit::kGreen);
    EXPECT_EQ(form->Canvas()->brush.color, kit::kAqua);
    EXPECT_EQ(form->Canvas()->PenPos(), QPoint(7, 8));
}

TEST_F(CanvasVectorTest, VectorTargetDrawsTheShapesWhereTheSurfaceHasThem)
{
    const QImage vector = DrawnOnImage(true);
    // Solid shapes match pixel for pixel; a slanted line may round to the next
    // pixel, so its pixels are matched within one.
    const struct {
        // A box's right and bottom are exclusive: Rectangle(10, 10, 150, 100) has its last row at
        // 99, and the box from 160 to 161 covers column 160 alone.
        const char* what;
        QPoint at;
        kit::Color colour;
    } probes[] = {
        {"box outline", {10, 50}, kit::kNavy},      {"box outline bottom", {80, 99}, kit::kNavy},
        {"box inside", {100, 50}, kit::kWhite},     {"one-pixel solid box", {160, 40}, kit::kMaroon},
        {"outlined box edge", {165, 30}, kit::kPurple}, {"outlined box inside", {177, 30}, kit::kYellow},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(Pixel(form.get(), probe.at.x(), probe.at.y()), probe.colour);
        EXPECT_EQ(QColor(vector.pixel(probe.at)), kit::ToQColor(probe.colour));
    }
    int curve = 0, matched = 0;
    // The scan stays inside the box's outline, at columns 10 and 149 and rows 10 and 99, so that
    // navy is not counted as curve.
    for (int y = 30; y < 99; ++y)
        for (int x = 21; x < 149; ++x)
            if (Pixel(form.get(), x, y) == kit::kNavy) {
                ++curve;
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        found = found || QColor(vector.pixel(x + dx, y + dy)) == kit::ToQColor(kit::kNavy);
                matched += found;
            }
    // Without this a curve missing from the surface would pass, as 0 matched equals 0 counted.
    EXPECT_GT(curve, 100);
    EXPECT_EQ(matched, curve);
}

TEST_F(CanvasVectorTest, JoinedSegmentsOfOneColourBecomeOnePolyline)
{
    // The last field is the number of polyline elements expected. Segments join while the colour
    // and the pen position carry on; a colour change, a jump or a box drawn between starts a
    // second element, and a line of zero length adds none.
    const struct {
        const char* what;
        std::function<void(kit::Canvas*)> draw;
        int polylines;
    } rows[] = {
        {"one run", [](kit::Canvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->LineTo(20, 0); c->LineTo(30, 5); }, 1},
        {"colour change", [](kit::Canvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->pen.color = kit::kMaroon; c->LineTo(20, 0); }, 2},
        {"jump", [](kit::Canvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->MoveTo(50, 50); c->LineTo(60, 60); }, 2},
        {"box between", [](kit::Canvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->Rectangle(40, 40, 45, 45); c->LineTo(20, 0); }, 2},
        {"zero length only", [](kit::Canvas* c) { c->MoveTo(5, 5); c->LineTo(5, 5); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        {
            QPainter painter(&generator);
            kit::VectorTargetScope scope(form->Canvas(), &painter, false);
            // Set again for each row, so the maroon of the colour-change row is a real change.
            form->Canvas()->pen.color = kit::kNavy;
            row.draw(form->Canvas());
        }
        // Counted after the block has ended the scope and the painter, since the generator
        // finishes the document when painting ends.
        EXPECT_EQ(svg.count("<polyline"), row.polylines);
    }
}

} // namespace
