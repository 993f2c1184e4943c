// The canvas on surfaces of every common density, fractional ones included:
// logical x falls on device pixel floor(x * ratio + 0.5) and every line is
// max(1, round(ratio)) device pixels thick.
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "tests/platform/platform_fixture.h"

namespace {

class CanvasRatioTest : public PlatformTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        ratio = GetParam();
        weight = std::max(1, static_cast<int>(std::lround(ratio)));
        surface = QImage(static_cast<int>(std::ceil(200 * ratio)), static_cast<int>(std::ceil(120 * ratio)),
                         QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
        surface.fill(Qt::white);
        canvas = std::make_unique<kit::Canvas>(&surface, &font);
    }
    int D(int logical) const { return static_cast<int>(std::floor(logical * ratio + 0.5)); }
    // Device pixels of `rgb` inside [x1, x2) x [y1, y2), and in the whole surface.
    int Count(QRgb rgb, int x1, int y1, int x2, int y2) const
    {
        int count = 0;
        for (int y = std::max(0, y1); y < std::min(y2, surface.height()); ++y)
            for (int x = std::max(0, x1); x < std::min(x2, surface.width()); ++x)
                count += surface.pixel(x, y) == rgb;
        return count;
    }
    int Count(QRgb rgb) const { return Count(rgb, 0, 0, surface.width(), surface.height()); }

    double ratio = 1;
    int weight = 1;
    kit::Font font;
    QImage surface;
    std::unique_ptr<kit::Canvas> canvas;
};

constexpr QRgb kNavy = 0xFF000080u, kYellow = 0xFFFFFF00u;

TEST_P(CanvasRatioTest, StraightLinesCoverTheirDevicePixelsAtOneWeight)
{
    EXPECT_EQ(canvas->LineWeight(), weight);
    canvas->pen.color = kit::kNavy;
    canvas->MoveTo(10, 21); // rightwards: columns of 10..49, rows from 21's
    canvas->LineTo(50, 21);
    EXPECT_EQ(Count(kNavy, D(10), D(21), D(50), D(21) + weight), (D(50) - D(10)) * weight);
    EXPECT_EQ(Count(kNavy), (D(50) - D(10)) * weight) << "nothing outside";
    canvas->MoveTo(73, 90); // upwards: rows of 90 down to 31, columns from 73's
    canvas->LineTo(73, 30);
    EXPECT_EQ(Count(kNavy, D(73), D(31), D(73) + weight, D(91)), (D(91) - D(31)) * weight);
    EXPECT_EQ(Count(kNavy), (D(50) - D(10) + D(91) - D(31)) * weight) << "nothing outside";
}

TEST_P(CanvasRatioTest, BoxOutlinesLieInsideTheBoxAtOneWeight)
{
    canvas->pen.color = kit::kNavy;
    canvas->brush.color = kit::kYellow;
    canvas->Rectangle(11, 13, 61, 47);
    const int x1 = D(11), y1 = D(13), x2 = D(61), y2 = D(47);
    EXPECT_EQ(Count(kYellow), (x2 - x1 - 2 * weight) * (y2 - y1 - 2 * weight)) << "the inside";
    EXPECT_EQ(Count(kYellow, x1 + weight, y1 + weight, x2 - weight, y2 - weight), Count(kYellow));
    EXPECT_EQ(Count(kNavy), (x2 - x1) * (y2 - y1) - Count(kYellow)) << "the outline, all inside the box";
    EXPECT_EQ(Count(kNavy, x1, y1, x2, y2), Count(kNavy));
    // A box one pixel wide is all outline.
    canvas->Rectangle(100, 10, 101, 30);
    EXPECT_EQ(Count(kNavy, D(100), D(10), D(101), D(30)), (D(101) - D(100)) * (D(30) - D(10)));
    EXPECT_EQ(Count(kNavy, D(101), 0, surface.width(), surface.height()), 0);
}

TEST_P(CanvasRatioTest, DeviceLinesStepBySingleDevicePixelsAndReachTheVectorTargetInLogicalPixels)
{
    canvas->pen.color = kit::kNavy;
    // A shallow line: one device row per step along it, `weight` rows thick.
    canvas->DeviceMoveTo(D(10), D(20));
    canvas->DeviceLineTo(D(10) + 100, D(20) + 7);
    EXPECT_EQ(Count(kNavy), 100 * weight);
    for (int x = D(10); x < D(10) + 100; ++x)
        EXPECT_EQ(Count(kNavy, x, 0, x + 1, surface.height()), weight) << "device column " << x;
    EXPECT_EQ(canvas->PenPos(), QPoint(static_cast<int>(std::floor((D(10) + 100) / ratio + 0.5)),
                                       static_cast<int>(std::floor((D(20) + 7) / ratio + 0.5))));

    // Vector only: a horizontal device line lands on the logical row it lies in.
    QImage vector(200, 120, QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
        QPainter painter(&vector);
        kit::VectorTargetScope scope(canvas.get(), &painter, false);
        canvas->DeviceMoveTo(D(20), D(60));
        canvas->DeviceLineTo(D(120), D(60));
    }
    int onRow = 0;
    for (int x = 0; x < 200; ++x)
        onRow += vector.pixel(x, 60) == kNavy;
    EXPECT_GE(onRow, 99) << "logical columns 20 to 119, at ratio " << ratio;
    EXPECT_LE(onRow, 101);
    EXPECT_EQ(Count(kNavy), 100 * weight) << "the surface left alone";
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasRatioTest, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 3.0));

} // namespace
