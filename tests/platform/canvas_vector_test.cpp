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
void DrawSample(TCanvas* canvas)
{
    canvas->Pen.Color = clNavy;
    canvas->Brush.Color = clWhite;
    canvas->Rectangle(10, 10, 150, 100);
    canvas->MoveTo(20, 90);
    for (int i = 1; i <= 12; ++i)
        canvas->LineTo(20 + 10 * i, 90 - (i * i) % 70);
    canvas->Pen.Color = clMaroon;
    canvas->Brush.Color = clMaroon;
    canvas->Rectangle(160, 10, 161, 80);
    canvas->Pen.Color = clPurple;
    canvas->Brush.Color = clYellow;
    canvas->Rectangle(165, 20, 190, 40);
    canvas->Brush.Color = clWhite;
    canvas->TextOut(30, 15, "θ 1.0");
}

class CanvasVectorTest : public PlatformTest {
protected:
    // The sample drawn with a plain painter on an image as the vector target.
    QImage DrawnOnImage(bool surfaceToo)
    {
        QImage image(form->ClientWidth(), form->ClientHeight(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            VectorTargetScope scope(form->Canvas(), &painter, surfaceToo);
            DrawSample(form->Canvas());
        }
        return image;
    }
};

TEST_F(CanvasVectorTest, SurfaceGetsTheSamePixelsWithTheVectorTargetAttached)
{
    DrawSample(form->Canvas());
    const QImage alone = form->Surface().copy();
    form->SetColor(clWhite);
    DrawnOnImage(true);
    EXPECT_EQ(form->Surface(), alone);
}

TEST_F(CanvasVectorTest, VectorOnlyLeavesTheSurfaceAndTheCanvasStateAlone)
{
    form->Canvas()->Pen.Color = clGreen;
    form->Canvas()->Brush.Color = clAqua;
    form->Canvas()->MoveTo(7, 8);
    const QImage before = form->Surface().copy();
    DrawnOnImage(false);
    EXPECT_EQ(form->Surface(), before);
    EXPECT_FALSE(form->Canvas()->TakeDirty());
    EXPECT_EQ(form->Canvas()->Pen.Color, clGreen);
    EXPECT_EQ(form->Canvas()->Brush.Color, clAqua);
    EXPECT_EQ(form->Canvas()->PenPos(), QPoint(7, 8));
}

TEST_F(CanvasVectorTest, VectorTargetDrawsTheShapesWhereTheSurfaceHasThem)
{
    const QImage vector = DrawnOnImage(true);
    // Solid shapes match pixel for pixel; a slanted line may round to the next
    // pixel, so its pixels are matched within one.
    const struct {
        const char* what;
        QPoint at;
        TColor colour;
    } probes[] = {
        {"box outline", {10, 50}, clNavy},      {"box outline bottom", {80, 99}, clNavy},
        {"box inside", {100, 50}, clWhite},     {"one-pixel solid box", {160, 40}, clMaroon},
        {"outlined box edge", {165, 30}, clPurple}, {"outlined box inside", {177, 30}, clYellow},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(Pixel(form.get(), probe.at.x(), probe.at.y()), probe.colour);
        EXPECT_EQ(QColor(vector.pixel(probe.at)), ToQColor(probe.colour));
    }
    int curve = 0, matched = 0;
    for (int y = 30; y < 99; ++y)
        for (int x = 21; x < 149; ++x)
            if (Pixel(form.get(), x, y) == clNavy) {
                ++curve;
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        found = found || QColor(vector.pixel(x + dx, y + dy)) == ToQColor(clNavy);
                matched += found;
            }
    EXPECT_GT(curve, 100);
    EXPECT_EQ(matched, curve);
}

TEST_F(CanvasVectorTest, JoinedSegmentsOfOneColourBecomeOnePolyline)
{
    const struct {
        const char* what;
        std::function<void(TCanvas*)> draw;
        int polylines;
    } rows[] = {
        {"one run", [](TCanvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->LineTo(20, 0); c->LineTo(30, 5); }, 1},
        {"colour change", [](TCanvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->Pen.Color = clMaroon; c->LineTo(20, 0); }, 2},
        {"jump", [](TCanvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->MoveTo(50, 50); c->LineTo(60, 60); }, 2},
        {"box between", [](TCanvas* c) { c->MoveTo(0, 0); c->LineTo(10, 10); c->Rectangle(40, 40, 45, 45); c->LineTo(20, 0); }, 2},
        {"zero length only", [](TCanvas* c) { c->MoveTo(5, 5); c->LineTo(5, 5); }, 0},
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
            VectorTargetScope scope(form->Canvas(), &painter, false);
            form->Canvas()->Pen.Color = clNavy;
            row.draw(form->Canvas());
        }
        EXPECT_EQ(svg.count("<polyline"), row.polylines);
    }
}

} // namespace
