// Pictures on screens of any density. This program runs once per ratio (see
// CMakeLists.txt: 1, 1.25, 1.5, 1.75, 2 and 3); every check works out what it
// expects from the ratio the windows really have: a logical coordinate x falls
// on device pixel floor(x * ratio + 0.5), and every line is max(1, round(ratio))
// device pixels thick.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "app/main_menu.h"
#include "export/chart_export.h"
#include "readout/chart_readout.h"
#include "charts/axes.h"
#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "sims/single_slit/single_slit_model.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/missing_setup.h"

namespace {

// kit::Color is 0x00BBGGRR, the surface's pixels 0xAARRGGBB.
QRgb SurfaceRgb(kit::Color colour)
{
    return 0xFF000000u | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

class ScreenScale : public GuiTest {
protected:
    double ratio = 1;
    int weight = 1;

    void SetUp() override
    {
        GuiTest::SetUp();
        ratio = singleSlitWindow->Surface().devicePixelRatio();
        weight = std::max(1, static_cast<int>(std::lround(ratio)));
    }

    int D(int logical) const { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

    // Length of the run of `colour` from device pixel (x, y) in direction (dx, dy).
    static int Run(const QImage& image, int x, int y, int dx, int dy, kit::Color colour)
    {
        int length = 0;
        while (image.valid(x, y) && image.pixel(x, y) == SurfaceRgb(colour)) {
            ++length;
            x += dx;
            y += dy;
        }
        return length;
    }

    // A line of `colour` starting exactly at device pixel (x, y), crossed in
    // direction (dx, dy): the pixel before it is not the line's, and it is
    // `weight` pixels thick.
    void ExpectLine(const QImage& image, int x, int y, int dx, int dy, kit::Color colour, const std::string& what) const
    {
        EXPECT_NE(image.pixel(x - dx, y - dy), SurfaceRgb(colour)) << what << " starts later at ratio " << ratio;
        EXPECT_EQ(Run(image, x, y, dx, dy, colour), weight) << what << " at ratio " << ratio;
    }
};

TEST_F(ScreenScale, TheSurfaceHoldsEveryDevicePixelOfTheClientArea)
{
    const QWidget* client = singleSlitWindow->ClientWidget();
    EXPECT_EQ(singleSlitWindow->Surface().devicePixelRatio(), client->devicePixelRatioF());
    EXPECT_EQ(singleSlitWindow->Surface().width(), static_cast<int>(std::ceil(singleSlitWindow->ClientWidth() * ratio)));
    EXPECT_EQ(singleSlitWindow->Surface().height(), static_cast<int>(std::ceil(singleSlitWindow->ClientHeight() * ratio)));
    EXPECT_EQ(singleSlitWindow->Canvas()->LineWeight(), weight);
}

// A window dragged from one screen to another of a different ratio (a laptop
// and a projector) draws at the new ratio. Only the run given two_screens.json
// runs these (CMakeLists.txt); a single ratio there means the screens were not set up.
class AcrossScreens : public ScreenScale {};

TEST_F(AcrossScreens, AWindowMovedToAScreenOfAnotherRatioDrawsAtThatRatio)
{
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != ratio)
            other = screen;
    if (!other) {
        if (MissingSetupFails())
            FAIL() << "every screen has ratio " << ratio << ": two_screens.json was not set up";
        GTEST_SKIP() << "a single screen ratio here: two_screens.json was not set up (a failure under CI=true or test.sh)";
    }
    singleSlitWindow->Show();
    ProcessEvents();
    const double newRatio = other->devicePixelRatio();
    singleSlitWindow->ClientWidget()->move(other->geometry().topLeft() + QPoint(50, 50));
    for (int i = 0; i < 5; ++i)
        ProcessEvents();
    ASSERT_EQ(singleSlitWindow->ClientWidget()->devicePixelRatioF(), newRatio);
    const QImage& surface = singleSlitWindow->Surface();
    EXPECT_EQ(surface.devicePixelRatio(), newRatio);
    EXPECT_EQ(surface.width(), static_cast<int>(std::ceil(singleSlitWindow->ClientWidth() * newRatio)));
    // Drawn afresh: the horizontal axis's top tick, max(1, round(ratio)) rows thick at the new ratio.
    ratio = newRatio;
    weight = std::max(1, static_cast<int>(std::lround(ratio)));
    ExpectLine(surface, D(322 - 5), D(70), 0, 1, kit::kNavy, "top tick after the move");
}

// The single-slit window at its designed size: chart from column 322 to 623
// and row 267 up to 70, strip rows 474 up to 347.
constexpr int kLeft = 322, kRight = 623, kBottom = 267, kTop = 70, kStripBottom = 474, kStripTop = 347;

class SingleSlitAtScale : public ScreenScale {
protected:
    void SetUp() override
    {
        ScreenScale::SetUp();
        singleSlitWindow->slitWidthEdit->SetText("6");
        singleSlitWindow->wavelengthEdit->SetText("4");
        singleSlitWindow->minAngleEdit->SetText("-60");
        singleSlitWindow->maxAngleEdit->SetText("60");
        singleSlitWindow->calculateButton->Click();
        ASSERT_TRUE(boxes.empty());
        image = singleSlitWindow->Surface();
        pattern = single_slit::ComputePattern({-60, 60}, 6, 4);
    }
    QImage image;
    diffraction::Pattern pattern;
};

TEST_F(SingleSlitAtScale, AxisLinesAndEveryTickAreEquallyThick)
{
    // The vertical axis between its two top ticks, crossed left to right.
    ExpectLine(image, D(kLeft), D(90), 1, 0, kit::kNavy, "vertical axis");
    // The horizontal axis, crossed downwards from its first row (nothing lies below it).
    EXPECT_EQ(Run(image, D(kLeft + 25), D(kBottom), 0, 1, kit::kNavy), weight) << "horizontal axis at ratio " << ratio;
    for (int i = 0; i <= 5; ++i) {
        const int y = ValueToPixel<float>(0.2f * i, 0, 1, kBottom, kTop);
        ExpectLine(image, D(kLeft - 5), D(y), 0, 1, kit::kNavy, "vertical axis tick " + std::to_string(i));
    }
    for (int i = 0; i <= 6; ++i) {
        const int x = ValueToPixel<float>(-60 + 20.0f * i, -60, 60, kLeft, kRight);
        ExpectLine(image, D(x), D(kBottom + 5), 1, 0, kit::kNavy, "horizontal axis tick " + std::to_string(i));
    }
}

TEST_F(SingleSlitAtScale, TheCurvePassesThroughEverySampleAtDeviceResolution)
{
    const int left = D(kLeft), right = D(kRight), bottom = D(kBottom), top = D(kTop);
    auto point = [&](std::size_t i) {
        return QPoint(ValueToPixel<float>(pattern.angles[i], -60, 60, left, right),
                      ValueToPixel<float>(pattern.intensities[i], 0, 1, bottom, top));
    };
    // Every line leaves out its end point: the last one is not drawn.
    const QPoint end = point(pattern.angles.size() - 1);
    int missed = 0;
    for (std::size_t i = 0; i < pattern.angles.size(); ++i)
        missed += point(i) != end && image.pixel(point(i)) != SurfaceRgb(kit::kNavy);
    EXPECT_EQ(missed, 0) << "of " << pattern.angles.size() << " samples at ratio " << ratio;
}

TEST_F(SingleSlitAtScale, TheCurveClimbsBySingleDeviceRows)
{
    // Registered for the runs at 2 and 3 only: below 2 device pixels per pixel
    // a logical step is already at most one device row.
    ASSERT_GE(ratio, 2) << "run at 2 device pixels per pixel or more";
    // The topmost curve pixel of every device column right of the vertical axis.
    std::vector<int> topmost;
    for (int x = D(kLeft) + weight; x < D(kRight); ++x) {
        int y = D(kTop) - weight;
        while (y < D(kBottom) && image.pixel(x, y) != SurfaceRgb(kit::kNavy))
            ++y;
        topmost.push_back(y);
    }
    int singleSteps = 0, oddRows = 0;
    for (std::size_t i = 1; i < topmost.size(); ++i)
        singleSteps += std::abs(topmost[i] - topmost[i - 1]) == 1;
    for (const int y : topmost)
        oddRows += (y - D(kTop)) % weight != 0;
    // A picture stretched from logical pixels climbs in steps of `weight` rows.
    EXPECT_GT(singleSteps, 50) << "at ratio " << ratio;
    EXPECT_GT(oddRows, 50) << "rows between the logical ones, at ratio " << ratio;
}

TEST_F(SingleSlitAtScale, TheStripHasOneGreyPerDeviceColumn)
{
    const int left = D(kLeft), right = D(kRight);
    const int row = D((kStripBottom + kStripTop) / 2);
    std::vector<int> expected(right - left, -1);
    int xPrev = ValueToPixel<float>(pattern.angles[0], -60, 60, left, right);
    for (std::size_t i = 1; i < pattern.angles.size(); ++i) {
        const int x = ValueToPixel<float>(pattern.angles[i], -60, 60, left, right);
        for (int column = xPrev; column < x; ++column)
            expected[column - left] = StripLevel(pattern.intensities[i]);
        xPrev = x;
    }
    for (int x = left; x < right; ++x)
        ASSERT_EQ(image.pixel(x, row), qRgb(expected[x - left], expected[x - left], expected[x - left]))
            << "device column " << x << " at ratio " << ratio;
}

TEST_F(SingleSlitAtScale, TheExportedPictureIsTheScreensPicture)
{
    const QRect area = singleSlitWindow->chartExport->Describe().picture;
    const QRect device(QPoint(D(area.left()), D(area.top())),
                       QPoint(D(area.left() + area.width()) - 1, D(area.top() + area.height()) - 1));
    const QImage picture = singleSlitWindow->chartExport->Picture();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), device.size());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), image.copy(device)) << "at ratio " << ratio;
    EXPECT_EQ(picture.dotsPerMeterX(), qRound(96 * ratio / 0.0254));
}

// The readout's marker line, drawn over the chart on screen, as thick as the chart's lines.
TEST_F(SingleSlitAtScale, TheReadoutMarkerLineHasTheChartsLineWeight)
{
    ChartReadout* readout = singleSlitWindow->readout;
    ASSERT_NE(readout, nullptr);
    QWidget* overlay = readout->Widget();
    const QPoint at((kLeft + kRight) / 2 + 7, (kTop + kBottom) / 2);
    const QPointF local = QPointF(at) - QPointF(overlay->pos());
    QMouseEvent move(QEvent::MouseMove, local, overlay->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
    ASSERT_TRUE(readout->Marker());
    // The chart but for the line's ends.
    const QImage shown =
        singleSlitWindow->ClientWidget()->grab(QRect(kLeft, kTop + 3, kRight - kLeft, kBottom - kTop - 6)).toImage();
    // Rows crossed by the marker line alone have `weight` pixels of its red.
    // Rows through the label or the smoothed edge of the dot, which lie over
    // the line, are left out.
    std::map<int, int> rowsWithWidth;
    for (int y = 0; y < shown.height(); ++y) {
        int red = 0, other = 0;
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            red += pixel == qRgb(200, 0, 0);
            other += pixel == qRgb(255, 255, 225) || pixel == qRgb(64, 64, 64) ||
                     (pixel != qRgb(200, 0, 0) && qRed(pixel) > qGreen(pixel) + 40);
        }
        if (other == 0)
            ++rowsWithWidth[red];
    }
    EXPECT_GT(rowsWithWidth[weight], shown.height() / 2) << "at ratio " << ratio;
    for (const auto& [width, rows] : rowsWithWidth)
        if (width > 0 && width < weight) {
            ADD_FAILURE() << rows << " rows with " << width << " red pixels at ratio " << ratio;

        }
}

// A bare form with one wave panel as the animated windows draw it.
class PanelAtScale : public ScreenScale {
protected:
    void SetUp() override
    {
        ScreenScale::SetUp();
        form = MakeForm();
        canvas = form->Canvas();
    }
    void TearDown() override
    {
        form.reset();
        ScreenScale::TearDown();
    }
    static std::unique_ptr<kit::Form> MakeForm()
    {
        auto made = std::make_unique<kit::Form>();
        made->SetColor(kit::kWhite);
        made->SetDesignedBounds(0, 0, 804, 553);
        DrawPanelsBackground(made->Canvas(), {.left = 240, .outerWidth = 804, .outerHeight = 553}, kit::kMaroon,
                             {{250, 30, 760, 160}});
        return made;
    }
    std::unique_ptr<kit::Form> form;
    kit::Canvas* canvas = nullptr;
};

// Panel columns 298 to 729, rows 139 (-2) up to 45 (+2); the zero line at row 92.
constexpr RectLTRB kPanel{.left = 298, .top = 45, .right = 729, .bottom = 139};

TEST_F(PanelAtScale, OutlineAxisTicksAndZeroLineAreEquallyThick)
{
    DrawWavePanel(canvas, {.columns = {400, 420}, .newRows = {60, 62}, .oldRows = {60, 62}}, kPanel);
    const QImage image = form->Surface();
    ExpectLine(image, D(600), D(30), 0, 1, kit::kMaroon, "outline, top");
    ExpectLine(image, D(250), D(100), 1, 0, kit::kMaroon, "outline, left");
    ExpectLine(image, D(600), D(160) - 1, 0, -1, kit::kMaroon, "outline, bottom");
    ExpectLine(image, D(760) - 1, D(100), -1, 0, kit::kMaroon, "outline, right");
    ExpectLine(image, D(298), D(110), 1, 0, kit::kMaroon, "amplitude axis");
    ExpectLine(image, D(500), D(92), 0, 1, kit::kMaroon, "zero line");
    for (const int y : {139, 116, 92, 69, 45})
        ExpectLine(image, D(293), D(y), 0, 1, kit::kMaroon, "tick at row " + std::to_string(y));
    // The segment, crossed downwards at a column of its x-major run.
    int y = D(45);
    while (y < D(92) && image.pixel(D(410), y) != SurfaceRgb(kit::kMaroon))
        ++y;
    EXPECT_EQ(Run(image, D(410), y, 0, 1, kit::kMaroon), weight) << "segment at ratio " << ratio;
    EXPECT_EQ(DevicePanelBounds(canvas, kPanel).top, D(45));
}

// The whole-frame shortcuts against the literal calls, on device-resolution frames.
TEST_F(PanelAtScale, FastAndRedrawnFramesMatchTheLiteralCalls)
{
    const std::unique_ptr<kit::Form> literal = MakeForm();
    const QImage blank = form->Surface().copy();
    const RectLTRB device = DevicePanelBounds(canvas, kPanel);
    std::mt19937 random(20261217);
    const int n = 300;
    std::vector<int> columns(n), oldRows(n, (device.top + device.bottom) / 2), newRows(n);
    for (int i = 0; i < n; ++i)
        columns[i] = ValueToPixel<float>(5.0f * i / (n - 1), 0, 5, device.left, device.right);
    std::uniform_int_distribution<int> row(device.top, device.bottom);
    for (int frameIndex = 0; frameIndex < 6; ++frameIndex) {
        for (int i = 0; i < n; ++i)
            newRows[i] = frameIndex % 2 == 0 ? row(random) : (newRows[i] + 3 * i) % (device.bottom - device.top + 1) +
                                                                   device.top;
        const PanelFrame frame{columns, oldRows, newRows, kPanel};
        DrawWavePanelFrame(canvas, frame, "Στάσιμο Κύμα", PanelDrawing::Fast);
        DrawWavePanelFrame(literal->Canvas(), frame, "Στάσιμο Κύμα", PanelDrawing::Literal);
        ASSERT_EQ(form->Surface(), literal->Surface()) << "frame " << frameIndex << " at ratio " << ratio;
        EXPECT_EQ(canvas->PenPos(), literal->Canvas()->PenPos());
        // The same frame on a blank panel, as the picture export draws it.
        const PanelFrame alone{columns, newRows, newRows, kPanel};
        kit::Font font = form->Font();
        QImage fastCopy = blank.copy(), redrawCopy = blank.copy();
        kit::Canvas fastCanvas(&fastCopy, &font), redrawCanvas(&redrawCopy, &font);
        fastCanvas.brush.color = redrawCanvas.brush.color = kit::kWhite;
        DrawWavePanelFrame(&fastCanvas, alone, PanelDrawing::Fast);
        DrawWavePanelFrame(&redrawCanvas, alone, PanelDrawing::Redraw);
        ASSERT_EQ(redrawCopy, fastCopy) << "frame " << frameIndex << " at ratio " << ratio;
        oldRows = newRows;
    }
}

} // namespace
