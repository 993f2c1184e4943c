// Curves kept to compare against, in the three plotting windows: kept from the
// menu or its keys, drawn under the live curve with a legend, three at most,
// cleared, following a new range on their own inputs, and in every export.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "sims/common/kept_curves.h"

#include "export/chart_export.h"
#include "readout/chart_readout.h"
#include "readout/curve_analysis.h"
#include "sims/double_slit/double_slit_model.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_model.h"
#include "sims/polarization/polarization_window.h"
#include "sims/single_slit/single_slit_model.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/export/export_checks.h"
#include "tests/support/gui_fixture.h"

namespace {

// The kept curves' pens: vermillion, green, purple.
constexpr kit::Color kFirstPen = 0x005ED5;
constexpr kit::Color kSecondPen = 0x6A8600;
constexpr kit::Color kThirdPen = 0x8A50B0;

// A logical pixel of a surface (its top-left device pixel).
QRgb At(const QImage& surface, int x, int y)
{
    const int scale = qRound(surface.devicePixelRatio());
    return surface.pixel(x * scale, y * scale);
}

// The texts of an SVG, its runs of one text joined.
std::string SvgText(const QByteArray& svg)
{
    QString text = QString::fromUtf8(svg);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QLatin1Char('\n'));
    return text.toStdString();
}

class KeptCurvesTest : public GuiTest {
protected:
    static int CountColour(const kit::Form* form, kit::Color colour)
    {
        int count = 0;
        for (int y = 0; y < form->ClientHeight(); ++y)
            for (int x = 0; x < form->ClientWidth(); ++x)
                count += Pixel(form, x, y) == colour;
        return count;
    }
    static std::vector<std::string> ColumnNames(ChartExport* chart)
    {
        std::vector<std::string> names;
        for (const SampleColumn& column : chart->Describe().columns)
            names.push_back(column.name);
        return names;
    }
    static void CalculateSingle(const char* lambda, const char* d = "6")
    {
        singleSlitWindow->wavelengthEdit->SetText(lambda);
        singleSlitWindow->slitWidthEdit->SetText(d);
        singleSlitWindow->calculateButton->Click();
    }
    // The menu command, by its text, as a user picks it.
    static void Pick(ChartExport* chart, const char* text)
    {
        for (QAction* action : chart->Menu()->actions())
            if (action->text().toStdString() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no command " << text;
    }
};

TEST_F(KeptCurvesTest, CtrlKKeepsTheCurveUnderTheLiveOneWhichMovesOn)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    CalculateSingle("4");
    EXPECT_EQ(CountColour(w, kFirstPen), 0);
    // From the λ field, where Ctrl+K would otherwise cut to the end of the line.
    w->ClientWidget()->activateWindow();
    QApplication::setActiveWindow(w->ClientWidget());
    QTest::keyClick(w->wavelengthEdit->Widget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(w->wavelengthEdit->Text(), "4");
    EXPECT_EQ(ColumnNames(w->chartExport),
              (std::vector<std::string>{"theta_deg", "intensity", "intensity_lambda4_d6"}));
    // Kept at λ 4, which the live curve covers until λ changes.
    CalculateSingle("8");
    EXPECT_GT(CountColour(w, kFirstPen), 200) << "the kept curve shows beside the live one";
    const std::string description = w->readout->Description();
    EXPECT_NE(description.find(" Κρατημένη καμπύλη για σύγκριση: λ = 4, d = 6."), std::string::npos) << description;

    // It stays on its own inputs: its values are λ 4's, at the live curve's angles.
    const ChartReadings& readings = w->readout->Readings();
    ASSERT_EQ(readings.curves.size(), 2u);
    EXPECT_EQ(readings.curves[1].name, "I (λ = 4, d = 6)");
    const diffraction::Pattern expected = single_slit::ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
    ASSERT_EQ(readings.curves[1].values.size(), expected.intensities.size());
    for (std::size_t i = 0; i < expected.intensities.size(); i += 997)
        EXPECT_EQ(readings.curves[1].values[i], expected.intensities[i]) << "sample " << i;
    // The readout at a sample names both values.
    const std::string line = ReadoutText(readings, 7000);
    EXPECT_NE(line.find("   I (λ = 4, d = 6) = "), std::string::npos) << line;
}

// Curves that read close together each keep a label of their own, whole and
// inside the chart, wherever the marker stands.
TEST_F(KeptCurvesTest, ReadoutLabelsOfCloseCurvesStackInsteadOfCovering)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    for (const char* lambda : {"4", "4.1", "4.2"}) {
        CalculateSingle(lambda);
        w->OnKeepCurve();
    }
    CalculateSingle("4.3");
    ChartReadout* readout = w->readout;
    readout->MoveToEnd(false);
    const RectLTRB box = readout->Readings().curves.front().box;
    int stacked = 0;
    for (int i = 0; i < 10001; i += 250) {
        const std::vector<QRect> labels = readout->LabelAreas();
        ASSERT_EQ(labels.size(), 4u);
        for (std::size_t a = 0; a < labels.size(); ++a) {
            EXPECT_TRUE(labels[a].left() >= box.left && labels[a].right() <= box.right && labels[a].top() >= box.top &&
                        labels[a].bottom() <= box.bottom)
                << "sample " << i << ", label " << a;
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                EXPECT_FALSE(labels[a].intersects(labels[b])) << "sample " << i << ", labels " << a << " and " << b;
                stacked += labels[a].left() == labels[b].left();
            }
        }
        readout->MoveBy(250);
    }
    EXPECT_GT(stacked, 0) << "close curves' labels were stacked somewhere";
}

TEST_F(KeptCurvesTest, ThreeAtMostTheOldestDroppedAndClearingDropsThemAll)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    CalculateSingle("5");
    const QImage alone = w->Surface().copy();
    for (const char* lambda : {"1", "2", "2", "3", "4"}) {
        CalculateSingle(lambda);
        Pick(w->chartExport, "Κράτηση καμπύλης");
    }
    // λ 2 twice is kept once; λ 1 went when λ 4 came.
    EXPECT_EQ(ColumnNames(w->chartExport),
              (std::vector<std::string>{"theta_deg", "intensity", "intensity_lambda2_d6", "intensity_lambda3_d6",
                                        "intensity_lambda4_d6"}));
    CalculateSingle("5");
    EXPECT_NE(w->Surface(), alone);
    for (const kit::Color kept : {kFirstPen, kSecondPen, kThirdPen})
        EXPECT_GT(CountColour(w, kept), 50) << std::hex << kept;

    Pick(w->chartExport, "Καθαρισμός");
    EXPECT_EQ(ColumnNames(w->chartExport), (std::vector<std::string>{"theta_deg", "intensity"}));
    EXPECT_EQ(w->Surface(), alone) << "nothing of the kept curves or their legend is left";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KeptCurvesTest, ANewRangeRedrawsTheKeptCurvesOverItOnTheirOwnInputs)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    CalculateSingle("4");
    w->OnKeepCurve();
    w->minAngleEdit->SetText("-30");
    w->maxAngleEdit->SetText("20");
    CalculateSingle("7", "9");
    const ChartDescription description = w->chartExport->Describe();
    ASSERT_EQ(description.columns.size(), 3u);
    const diffraction::Pattern expected = single_slit::ComputePattern({-30.0f, 20.0f}, 6.0f, 4.0f);
    EXPECT_EQ(description.columns[2].name, "intensity_lambda4_d6");
    ASSERT_EQ(description.columns[2].values.size(), expected.intensities.size());
    for (std::size_t i = 0; i < expected.intensities.size(); ++i)
        ASSERT_EQ(description.columns[2].values[i], expected.intensities[i]) << "sample " << i;
    EXPECT_EQ(description.columns[0].values.front(), -30.0f);
}

TEST_F(KeptCurvesTest, ASpinnerStepMovesTheLiveCurveAndLeavesTheKeptOne)
{
    DoubleSlitWindow* w = doubleSlitWindow;
    w->Show();
    w->calculateButton->Click();
    w->OnKeepCurve();
    w->wavelengthSpinner->Step(+1);
    EXPECT_EQ(w->wavelengthEdit->Text(), "4");
    EXPECT_EQ(ColumnNames(w->chartExport),
              (std::vector<std::string>{"theta_deg", "intensity", "intensity_lambda3_d5_D10"}));
    const ChartReadings& readings = w->readout->Readings();
    ASSERT_EQ(readings.curves.size(), 2u);
    double_slit::Slits slits;
    slits.width = 5;
    slits.separation = 10;
    slits.wavelength = 3;
    const diffraction::Pattern kept = double_slit::ComputePattern({-80.0f, 80.0f}, slits);
    EXPECT_EQ(readings.curves[1].values[1234], kept.intensities[1234]);
    EXPECT_NE(readings.curves[0].values[1234], kept.intensities[1234]);
}

// PNG and SVG show the kept curves and the legend as on screen, CSV has a
// column for each; in every plotting window.
TEST_F(KeptCurvesTest, ExportsCarryTheKeptCurves)
{
    const struct {
        const char* name;
        kit::Form* window;
        ChartExport* chart;
        std::function<void()> keepOneAndMoveOn;
        const char* column;
        const char* legend;
    } cases[] = {
        {"single slit", singleSlitWindow, singleSlitWindow->chartExport,
         [] {
             singleSlitWindow->calculateButton->Click();
             singleSlitWindow->OnKeepCurve();
             CalculateSingle("9");
         },
         "intensity_lambda4_d6", "λ = 4, d = 6"},
        {"double slit", doubleSlitWindow, doubleSlitWindow->chartExport,
         [] {
             doubleSlitWindow->calculateButton->Click();
             doubleSlitWindow->OnKeepCurve();
             doubleSlitWindow->slitSeparationEdit->SetText("20");
             doubleSlitWindow->calculateButton->Click();
         },
         "intensity_lambda3_d5_D10", "λ = 3, d = 5, D = 10"},
        {"polarization", polarizationWindow, polarizationWindow->chartExport,
         [] {
             polarizationWindow->calculateButton->Click();
             polarizationWindow->OnKeepCurve();
             polarizationWindow->detectorAngleSpinner->Step(+30);
         },
         "intensity_detector0", "γωνία ανιχνευτή 0°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        c.keepOneAndMoveOn();
        ASSERT_TRUE(boxes.empty());
        EXPECT_GT(CountColour(c.window, kFirstPen), 100);

        const QImage png = QImage::fromData(c.chart->Encode(ExportFormat::Png), "PNG");
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), c.chart->Picture().convertToFormat(QImage::Format_RGB32))
            << "the PNG is the picture on screen";
        int vermillion = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                vermillion += (png.pixel(x, y) & 0xFFFFFF) == 0xD55E00;
        EXPECT_GT(vermillion, 100);

        const QByteArray svg = c.chart->Encode(ExportFormat::Svg);
        // The curve and the legend's sample: two dashed lines in the kept pen.
        EXPECT_GE(svg.count("stroke=\"#d55e00\""), 2) << "the kept curve and its legend's sample";
        EXPECT_GE(svg.count("stroke-dasharray=\"8,4\""), 2);
        EXPECT_NE(SvgText(svg).find(c.legend), std::string::npos) << "the legend names the kept curve";

        const QByteArray csv = c.chart->Encode(ExportFormat::Csv);
        const QByteArray header = csv.left(csv.indexOf('\n'));
        EXPECT_EQ(header, QByteArray("theta_deg,intensity,") + c.column);
        // Every row, the header too, has three cells: the kept curve's value in each.
        EXPECT_EQ(csv.count(','), 2 * csv.count('\n'));
        c.window->Close();
    }
}

// A curve keeps its pen while it is kept; a new one takes the pen left free.
TEST(KeepNewest, AKeptCurveKeepsItsPenAndTheNewestTakesTheFreeOne)
{
    struct Curve {
        std::string inputsStem;
        std::size_t pen = 0;
    };
    std::vector<Curve> kept;
    auto keep = [&kept](const char* stem) { KeepNewest(kept, Curve{stem}); };
    auto state = [&kept] {
        std::string text;
        for (const Curve& curve : kept)
            text += curve.inputsStem + std::to_string(curve.pen) + " ";
        return text;
    };
    keep("a");
    keep("b");
    keep("c");
    EXPECT_EQ(state(), "a0 b1 c2 ");
    keep("d"); // the oldest goes, its pen with it
    EXPECT_EQ(state(), "b1 c2 d0 ");
    keep("b"); // kept again: once, as the newest, in the pen it leaves free
    EXPECT_EQ(state(), "c2 d0 b1 ");
    keep("e");
    EXPECT_EQ(state(), "d0 b1 e2 ");
}

// At the smallest size and with long values, the legend stays in the margin
// above the axes: the top tick's label and everything right of the panel untouched.
TEST_F(KeptCurvesTest, TheLegendStaysInItsBandAtTheSmallestSize)
{
    DoubleSlitWindow* w = doubleSlitWindow;
    w->Show();
    w->SetWidth(650);
    w->SetHeight(400);
    const diffraction::Geometry g = diffraction::ComputeGeometry({.clientWidth = w->ClientWidth(),
                                                                  .clientHeight = w->ClientHeight(),
                                                                  .exitButtonLeft = w->exitButton->Left(),
                                                                  .exitButtonWidth = w->exitButton->Width(),
                                                                  .statusBarHeight = w->statusBar->Height()});
    w->calculateButton->Click();
    const QImage before = w->Surface().copy();
    for (const char* lambda : {"3.14159", "2.71828", "1.41421"}) {
        w->wavelengthEdit->SetText(lambda);
        w->slitWidthEdit->SetText("5.55555");
        w->slitSeparationEdit->SetText("10.12345");
        w->calculateButton->Click();
        w->OnKeepCurve();
    }
    w->wavelengthEdit->SetText("3");
    w->slitWidthEdit->SetText("5");
    w->slitSeparationEdit->SetText("10");
    w->calculateButton->Click();
    ASSERT_TRUE(boxes.empty());
    // The rows between the legend and the axes, and the column of the top tick's label.
    for (int y = g.chartTop - 7; y < g.chartTop; ++y)
        for (int x = g.chartPanel.left; x < g.chartPanel.right; ++x)
            ASSERT_EQ(At(w->Surface(), x, y), At(before, x, y)) << x << "," << y;
    for (int y = g.chartPanel.top; y < g.chartTop; ++y)
        for (int x = g.chartPanel.right - 10; x <= g.chartPanel.right; ++x)
            ASSERT_EQ(At(w->Surface(), x, y), At(before, x, y)) << x << "," << y;
    EXPECT_GT(CountColour(w, kThirdPen), 50);
}

TEST_F(KeptCurvesTest, ClosingTheWindowDropsThemAndNothingDrawnKeepsNothing)
{
    PolarizationWindow* w = polarizationWindow;
    w->detectorAngleEdit->SetText("abc");
    w->Show();
    w->calculateButton->Click();
    boxes.clear();
    w->OnKeepCurve(); // the field's message stands where the chart would be
    w->detectorAngleEdit->SetText("45");
    w->calculateButton->Click();
    EXPECT_EQ(ColumnNames(w->chartExport), (std::vector<std::string>{"theta_deg", "intensity"}));

    w->OnKeepCurve();
    EXPECT_EQ(ColumnNames(w->chartExport),
              (std::vector<std::string>{"theta_deg", "intensity", "intensity_detector45"}));
    EXPECT_NE(w->readout->Description().find("γωνία ανιχνευτή 45°"), std::string::npos);
    w->exitButton->Click();
    w->Show();
    w->calculateButton->Click();
    EXPECT_EQ(ColumnNames(w->chartExport), (std::vector<std::string>{"theta_deg", "intensity"}));
    EXPECT_EQ(CountColour(w, kFirstPen), 0);

    // The same in a slit window.
    singleSlitWindow->Show();
    singleSlitWindow->calculateButton->Click();
    singleSlitWindow->OnKeepCurve();
    singleSlitWindow->exitButton->Click();
    singleSlitWindow->Show();
    singleSlitWindow->calculateButton->Click();
    EXPECT_EQ(ColumnNames(singleSlitWindow->chartExport), (std::vector<std::string>{"theta_deg", "intensity"}));
}

} // namespace
