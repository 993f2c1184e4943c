// Measured points in the plotting windows: loaded from the chart's menu, drawn
// over the curve, fitted into the fields, in every export and description,
// and nothing changed by a file or a fit that cannot be used.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <random>

#include "export/chart_export.h"
#include "platform/convert.h"
#include "platform/translation.h"
#include "readout/chart_readout.h"
#include "sims/common/measured_points.h"
#include "sims/diffraction/slit_fit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_fit.h"
#include "sims/polarization/polarization_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/support/gui_fixture.h"

namespace {

using measurements::Placement;

// Fixture for loading and fitting measured points with no dialog on screen. It puts its own
// functions in place of the open-file and screen-distance questions, and these answer from `next_`
// and `distance_`. A test sets those members, usually through `Write`, then picks menu commands as
// a user would and reads the result from the fields, the readout, the export's description or the
// recorded boxes.
class MeasuredPointsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        // The function reads `next_` when it is called, not when it is installed, so a test may
        // change the file between two loads. The setter hands back the previous sink, which is
        // kept for `TearDown`.
        previousOpen_ = SetOpenNameSink([this](const QString&) { return next_; });
        // The count goes up before the answer is given, so a question that is then cancelled
        // counts too.
        previousDistance_ = SetScreenDistanceSink([this] {
            ++distanceAsked_;
            return distance_;
        });
    }
    void TearDown() override
    {
        // Both installed functions capture `this`, so they have to be replaced before the fixture
        // is destroyed; a later call would otherwise reach a dead object.
        SetOpenNameSink(previousOpen_);
        SetScreenDistanceSink(previousDistance_);
        GuiTest::TearDown();
        // The polarization test ends in English, while the other tests look up menu commands by
        // their Greek texts. The language is put back here, even after a test that stopped early.
        kit::SetLanguage(kit::Language::Greek);
    }

    // The file the next «Φόρτωση μετρήσεων…» gets.
    QString Write(const QString& name, const std::string& text)
    {
        const QString path = QDir(folder_.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        // Writing a file also chooses it: the next load gets the file written last, unless the
        // test sets `next_` itself.
        next_ = path;
        return path;
    }

    // Points of `shape` at `truth` (shape's, peak, background, centre) with noise, as a table.
    static std::string Table(const char* heading, const measurements::FitShape& shape, Placement placement,
                             double screen, const std::vector<double>& truth, double from, double to, int count,
                             double noise, unsigned seed)
    {
        // With a fixed seed the scatter is the same on each run. The standard leaves the algorithm
        // of `normal_distribution` to the library, so expected values need a tolerance and not
        // exact digits.
        std::mt19937 random(seed);
        std::normal_distribution<double> scatter(0.0, noise);
        std::string text = std::string(heading) + "\n";
        for (int i = 0; i < count; ++i) {
            // Dividing by `count - 1` puts the first point at `from` and the last at `to`, so
            // `count` must be at least 2. For 241 points from -40 to 40 the step is 80 / 240, a
            // third of a degree.
            const double x = from + (to - from) * i / (count - 1);
            const double y = measurements::ModelIntensity(shape, placement, screen, truth, x) + scatter(random);
            text += RoundTripText(x, true) + "\t" + RoundTripText(y, true) + "\n";
        }
        return text;
    }

    static void Pick(ChartExport* chart, const std::string& text)
    {
        // Commands are matched by the text shown, so `text` must be in the current language.
        // `trigger` runs the command's directly connected handlers before it returns. An unknown
        // text fails the test without stopping it.
        for (QAction* action : chart->Menu()->actions())
            if (action->text().toStdString() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no command " << text;
    }

    static std::vector<std::string> ColumnNames(ChartExport* chart)
    {
        std::vector<std::string> names;
        for (const SampleColumn& column : chart->Describe().columns)
            names.push_back(column.name);
        return names;
    }

    // The pointer leads into `d`, so the caller must keep the description in a variable for as
    // long as it uses the column. Null when no column has that name.
    static const SampleColumn* Column(const ChartDescription& d, const std::string& name)
    {
        for (const SampleColumn& column : d.columns)
            if (column.name == name)
                return &column;
        return nullptr;
    }

    // Black pixels inside the chart's white panel: the markers' outlines and the axes' texts.
    static int BlackIn(const kit::Form* form, int left, int top, int right, int bottom)
    {
        // Only exact black counts, with the right and bottom edges left out. As axis texts are
        // black too, a count means something only as the difference between two counts of the same
        // rectangle.
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += Pixel(form, x, y) == kit::kBlack;
        return count;
    }

    // The text goes through the kit's own parser, so fields written with a decimal comma are read
    // as well.
    static double Number(const std::string& text) { return static_cast<double>(kit::ParseFloat(text)); }

    QTemporaryDir folder_;
    QString next_;
    // Empty stands for a cancelled question.
    std::optional<ScreenDistance> distance_ = ScreenDistance{1000, measurements::LengthUnit::Millimetre};
    int distanceAsked_ = 0;
    OpenNameSink previousOpen_;
    ScreenDistanceSink previousDistance_;
};

// λ = 4 as in the field, a slit of 7 where the field says 6: the fit finds 7.
TEST_F(MeasuredPointsTest, SingleSlitLoadsDrawsAndFitsTheSlitWidth)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    // The shape is built with the wavelength, so λ is not among the values fitted. The four in the
    // table's list are d = 7, peak 50, background 2 and centre 0.5.
    const diffraction::SingleSlitShape shape(4);
    Write("single.tsv", Table("theta_deg\tI", shape, Placement::Angle, 1, {7, 50, 2, 0.5}, -40, 40, 241, 0.3, 1));

    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    // The streamed message is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_EQ(distanceAsked_, 0) << "angles need no screen distance";
    // The range follows the points, a little wider, at a round step.
    EXPECT_LE(Number(w->minAngleEdit->Text()), -39.5);
    EXPECT_GE(Number(w->minAngleEdit->Text()), -50);
    EXPECT_GE(Number(w->maxAngleEdit->Text()), 40.5);
    EXPECT_LE(Number(w->maxAngleEdit->Text()), 50);
    EXPECT_NE(w->readout->Description().find("Μετρήσεις από το «single.tsv»: 241 σημεία."), std::string::npos)
        << w->readout->Description();
    EXPECT_EQ(ColumnNames(w->chartExport),
              (std::vector<std::string>{"theta_deg", "intensity", "measured_theta_deg", "measured_intensity"}));
    // Counted before the readout is moved and before the fit, to be compared with the same
    // rectangle once the points are cleared.
    const int withPoints = BlackIn(w, 250, 12, 680, 320);
    // The readout reads the nearest point too: at the range's ends, the first and the
    // last, their angles less the centre (near 0.5°) the points give.
    w->readout->MoveToEnd(false);
    const std::string reading = w->readout->Text();
    EXPECT_NE(reading.find("μέτρηση: θ = −40.5°"), std::string::npos) << reading;
    w->readout->MoveToEnd(true);
    EXPECT_NE(w->readout->Text().find("μέτρηση: θ = 39.5°"), std::string::npos) << w->readout->Text();
    // Puts the readout away again before the second count of black pixels, as the first was taken
    // before it was moved.
    w->readout->Hide();

    Pick(w->chartExport, "Προσαρμογή");
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_NEAR(Number(w->slitWidthEdit->Text()), 7, 0.02) << w->slitWidthEdit->Text();
    EXPECT_EQ(w->wavelengthEdit->Text(), "4") << "λ is held";
    const std::string description = w->readout->Description();
    EXPECT_NE(description.find("Προσαρμογή: d = "), std::string::npos) << description;
    EXPECT_NE(description.find("χ²ᵣ = "), std::string::npos) << description;
    // Kept in a variable because the column pointers below lead into it.
    const ChartDescription data = w->chartExport->Describe();
    const SampleColumn* residual = Column(data, "residual");
    ASSERT_NE(residual, nullptr);
    ASSERT_NE(Column(data, "fitted_intensity"), nullptr);
    ASSERT_EQ(residual->values.size(), 241u);
    double worst = 0;
    // Residuals are in the units of the intensity, not divided by the noise: with a scatter of
    // 0.3, five deviations make the 1.5 allowed below.
    for (const long double r : residual->values)
        worst = std::max(worst, std::abs(static_cast<double>(r)));
    EXPECT_LT(worst, 1.5) << "five standard deviations of the noise at most";

    // Clearing the points takes the fit with it: the fitted and residual columns go as well as the
    // two measured ones.
    Pick(w->chartExport, "Καθαρισμός μετρήσεων");
    EXPECT_EQ(ColumnNames(w->chartExport), (std::vector<std::string>{"theta_deg", "intensity"}));
    EXPECT_EQ(w->readout->Description().find("Μετρήσεις"), std::string::npos);
    // The axis texts cancel in the subtraction, which leaves more than 1928 pixels for the 241
    // markers.
    EXPECT_GT(withPoints - BlackIn(w, 250, 12, 680, 320), 241 * 8) << "each point a hollow square";
}

// A screen 1 m away, positions in mm: L is asked once for the window's run and
// the double slit's d and D come out of the fit.
TEST_F(MeasuredPointsTest, DoubleSlitPositionsAskForTheScreenDistanceOnce)
{
    DoubleSlitWindow* w = doubleSlitWindow;
    w->Show();
    // Has to come before the fields are filled, since the values below are typed with a comma.
    kit::SetDecimalSeparator(',');
    w->wavelengthEdit->SetText("0,0006328");
    w->slitWidthEdit->SetText("0,045");
    w->slitSeparationEdit->SetText("0,26");
    w->calculateButton->Click();
    ASSERT_EQ(ColumnNames(w->chartExport).size(), 2u) << "drawn";
    // The same wavelength as in the field, in millimetres: 632.8e-6 is 0.0006328. The fields' d
    // and D start near the table's 0.04 and 0.25 but not on them, so the fit has to move both.
    const diffraction::DoubleSlitShape shape(632.8e-6);
    const std::string table =
        Table("Position (mm) Run #1\tLight Intensity (%) Run #1", shape, Placement::Position, 1000,
              {0.04, 0.25, 60, 2, -0.3}, -20, 20, 801, 0.4, 2);

    // An empty distance plays the user cancelling the question.
    distance_.reset();
    Write("cancelled.txt", table);
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    EXPECT_EQ(distanceAsked_, 1) << (boxes.empty() ? "" : boxes.front().text);
    EXPECT_EQ(ColumnNames(w->chartExport).size(), 2u) << "a cancelled L loads nothing";

    // The table was made for a screen at 1000 mm and the answer is 1 m, so d and D come out right
    // only if the unit is converted.
    distance_ = ScreenDistance{1, measurements::LengthUnit::Metre};
    Write("run.txt", table);
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    // The second load must not ask: the count goes from 1 to 2 over both loads, not to 3.
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    EXPECT_EQ(distanceAsked_, 2) << "asked again after the cancel, then kept";
    Pick(w->chartExport, "Προσαρμογή");
    ASSERT_TRUE(boxes.empty()) << BoxTexts().front();
    EXPECT_NEAR(Number(w->slitWidthEdit->Text()), 0.04, 0.002) << w->slitWidthEdit->Text();
    EXPECT_NEAR(Number(w->slitSeparationEdit->Text()), 0.25, 0.002) << w->slitSeparationEdit->Text();
    EXPECT_NE(w->slitWidthEdit->Text().find(','), std::string::npos) << "the locale's decimal mark";
    const std::string description = w->readout->Description();
    EXPECT_NE(description.find("Προσαρμογή: d = "), std::string::npos) << description;
    EXPECT_NE(description.find("; D = "), std::string::npos) << description;
}

TEST_F(MeasuredPointsTest, UnusableFilesSayWhyAndChangeNothing)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    const diffraction::SingleSlitShape shape(4);
    Write("good.csv", Table("angle,I", shape, Placement::Angle, 1, {6, 1, 0, 0}, -30, 30, 61, 0.01, 3));
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    ASSERT_TRUE(boxes.empty());
    // The range as the good file left it, compared as text after each refused file.
    const std::string range = w->minAngleEdit->Text() + " " + w->maxAngleEdit->Text();

    const QString big = QDir(folder_.path()).filePath("huge.txt");
    {
        // The inner block closes the file before it is loaded. `resize` makes it one byte over the
        // limit without the test building that much text.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(static_cast<qint64>(measurements::kMaxTableBytes) + 1));
    }
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {Write("empty.txt", ""), "Το αρχείο «empty.txt» δεν έχει γραμμές με αριθμούς."},
        {Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)), "Το αρχείο «picture.png» δεν είναι αρχείο κειμένου."},
        {Write("one.txt", "1\n2\n3\n"), "Το αρχείο «one.txt» έχει μία στήλη αριθμών"},
        {Write("nan.txt", "angle I\n1 2\n2 nan\n"), "Η γραμμή 3 του «nan.txt» έχει τιμή που δεν είναι αριθμός."},
        {big, "Το αρχείο «huge.txt» είναι μεγαλύτερο από 32 MB"},
        {QDir(folder_.path()).filePath("missing.txt"), "Το αρχείο «missing.txt» δεν διαβάζεται: δεν υπάρχει."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        next_ = c.path;
        Pick(w->chartExport, "Φόρτωση μετρήσεων…");
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        // `rfind` from position 0 asks whether the text starts with the message; more may follow
        // it.
        EXPECT_EQ(boxes.front().text.rfind(c.message, 0), 0u) << boxes.front().text;
        EXPECT_NE(w->readout->Description().find("«good.csv»: 61 σημεία"), std::string::npos) << "the loaded points stay";
        EXPECT_EQ(w->minAngleEdit->Text() + " " + w->maxAngleEdit->Text(), range);
    }
}

TEST_F(MeasuredPointsTest, AFitThatCannotDecideSaysSoAndChangesNothing)
{
    SingleSlitWindow* w = singleSlitWindow;
    w->Show();
    Pick(w->chartExport, "Προσαρμογή");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Δεν έχουν φορτωθεί μετρήσεις για προσαρμογή."}));

    // Every point at one angle: the peak cannot be told from the background.
    boxes.clear();
    // Seven points are more than the four free parameters, so the fit is not refused for their
    // number but for what they cannot determine.
    Write("same.txt", "angle I\n5 1\n5 1.1\n5 0.9\n5 1\n5 1.05\n5 0.95\n5 1\n");
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    Pick(w->chartExport, "Προσαρμογή");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().text.find("δεν αρκούν για να προσδιοριστεί"), std::string::npos) << boxes.front().text;
    EXPECT_EQ(w->slitWidthEdit->Text(), "6");

    // Three points, four free parameters.
    boxes.clear();
    // The free parameters are d, peak, background and centre; three points fall short of them.
    Write("three.txt", "angle I\n-5 1\n0 2\n5 1\n");
    Pick(w->chartExport, "Φόρτωση μετρήσεων…");
    Pick(w->chartExport, "Προσαρμογή");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Τα σημεία (3) δεν είναι περισσότερα από τις ελεύθερες παραμέτρους (4)· τίποτα δεν άλλαξε."}));
    EXPECT_EQ(w->slitWidthEdit->Text(), "6");
    EXPECT_EQ(w->readout->Description().find("Προσαρμογή:"), std::string::npos);
}

// The analyser's angles; the detector angle comes out of the fit, in English too.
TEST_F(MeasuredPointsTest, PolarizationFitsTheDetectorAngleInEitherLanguage)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        // The old forms go before the language changes and new ones are created after it, so the
        // window pointer has to be read again in each pass.
        kit::App()->DestroyForms();
        ASSERT_TRUE(kit::SetLanguage(language));
        CreateVelorinForms();
        PolarizationWindow* w = polarizationWindow;
        w->Show();
        const polarization::AnalyserShape shape;
        // A heading that names no angle: the analyser's column is one all the same.
        Write("malus.txt", Table("x I", shape, Placement::Angle, 1, {35, 80, 1, 0}, 0, 175, 36, 0.5, 4));
        Pick(w->chartExport, language == kit::Language::Greek ? "Φόρτωση μετρήσεων…" : "Load Measurements…");
        EXPECT_EQ(distanceAsked_, 0);
        ASSERT_TRUE(boxes.empty()) << BoxTexts().front();
        Pick(w->chartExport, language == kit::Language::Greek ? "Προσαρμογή" : "Fit");
        ASSERT_TRUE(boxes.empty()) << BoxTexts().front();
        EXPECT_NEAR(Number(w->detectorAngleEdit->Text()), 35, 1) << w->detectorAngleEdit->Text();
        const std::string description = w->readout->Description();
        const std::string expected = language == kit::Language::Greek ? "Προσαρμογή: θd = " : "Fit: θd = ";
        EXPECT_NE(description.find(expected), std::string::npos) << description;
        // One column of numbers is refused, which checks that the error message follows the
        // language too.
        Write("one.txt", "1\n2\n");
        Pick(w->chartExport, language == kit::Language::Greek ? "Φόρτωση μετρήσεων…" : "Load Measurements…");
        ASSERT_EQ(boxes.size(), 1u);
        const std::string message = language == kit::Language::Greek ? "Το αρχείο «one.txt» έχει μία στήλη"
                                                                      : "The file “one.txt” has one column";
        EXPECT_EQ(boxes.front().text.rfind(message, 0), 0u) << boxes.front().text;
        // The expected box must not be left for the next pass, which requires an empty list after
        // loading.
        boxes.clear();
    }
}

TEST(FittedValueText, ShowsTheDigitsItsUncertaintyLeaves)
{
    // The expected texts use a point, and a test that ran earlier may have set a comma.
    kit::SetDecimalSeparator('.');
    // In these cases the text goes one decimal past the uncertainty's first digit: 0.00021 starts
    // at the fourth decimal, so five are shown, and 0.0123 at the second, so three.
    EXPECT_EQ(FittedValueText(0.0400123, 0.00021), "0.04001");
    EXPECT_EQ(FittedValueText(7.00412, 0.0123), "7.004");
    EXPECT_EQ(FittedValueText(35.27, 0.8), "35.27") << "three significant figures at least";
    // Digits before the decimal mark stay, even where the uncertainty is larger than they are.
    EXPECT_EQ(FittedValueText(123456, 250), "123456");
    // A zero uncertainty has no first digit to go by; the value still gets a finite number of
    // decimals.
    EXPECT_EQ(FittedValueText(2.5, 0), "2.500");
}

} // namespace
