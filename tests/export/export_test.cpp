// Picture and data export from every window: the files match what the window
// drew, and a failed write is reported and damages nothing.
#include <cmath>
#include <cstdlib>
#include <functional>
#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app/system.h"
#include "export/chart_export.h"
#include "export/export_formats.h"
#include "export/save_dialog.h"
#include "sims/common/measured_points.h"
#include "sims/double_slit/double_slit_model.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_model.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_model.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/export/export_checks.h"
#include "tests/support/gui_fixture.h"

namespace {

using export_checks::ReadCsv;

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell them apart has to check for the file itself.
QByteArray ReadAllOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One window as the export tests see it: how to bring it to a drawn picture,
// its export, the colour of its curves and the samples it must export.
struct WindowCase {
    // Used for more than messages: it names the files written, and FigureFileTest expects it as
    // the window name in the record and after "export" in the command. Changing it here breaks
    // those tests.
    const char* name;
    // Has to run before the chart is described or written, because the other members look at what
    // the window last drew.
    std::function<kit::Form*()> draw;
    std::function<ChartExport*()> chart;
    kit::Color curve;
    // Called after draw and before any further tick, as the animated windows answer from their
    // current samples.
    std::function<std::vector<SampleColumn>()> expected;
};

// Turns name and sample pairs into export columns. The doubles flag goes into each column and
// later decides whether ExpectCsvHolds reads the cells back as double or as float.
std::vector<SampleColumn> Columns(std::initializer_list<std::pair<const char*, std::vector<long double>>> columns,
                                  bool doubles)
{
    std::vector<SampleColumn> result;
    for (const auto& [name, values] : columns)
        result.push_back({name, values, doubles});
    return result;
}

// Widens the samples to long double, which holds each float and double exactly, so no digits are
// lost before the comparison.
template <class Range>
std::vector<long double> Values(const Range& range)
{
    return {std::begin(range), std::end(range)};
}

// The list is built once and kept for the whole run, but its lambdas look up the window pointers
// each time they are called. That is why the same list still works after a test has destroyed the
// forms and made them again.
const std::vector<WindowCase>& Cases()
{
    static const std::vector<WindowCase> cases = {
        {"single-slit",
         [] {
             singleSlitWindow->calculateButton->Click();
             return static_cast<kit::Form*>(singleSlitWindow);
         },
         [] { return singleSlitWindow->chartExport; }, kit::kNavy,
         [] {
             // Computes the curve straight from the model with the values the untouched window is
             // expected to hold, slit 6 and wavelength 4. A change of the window's initial values
             // has to be followed here.
             const auto pattern = single_slit::ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
             return Columns({{"theta_deg", Values(pattern.angles)}, {"intensity", Values(pattern.intensities)}},
                            false);
         }},
        {"double-slit",
         [] {
             doubleSlitWindow->calculateButton->Click();
             return static_cast<kit::Form*>(doubleSlitWindow);
         },
         [] { return doubleSlitWindow->chartExport; }, kit::kNavy,
         [] {
             const auto pattern = double_slit::ComputePattern({-80.0f, 80.0f}, {5.0f, 10.0f, 3.0f});
             return Columns({{"theta_deg", Values(pattern.angles)}, {"intensity", Values(pattern.intensities)}},
                            false);
         }},
        {"polarization",
         [] {
             polarizationWindow->calculateButton->Click();
             return static_cast<kit::Form*>(polarizationWindow);
         },
         [] { return polarizationWindow->chartExport; }, kit::kNavy,
         [] {
             // Only the samples on the 0-180° axis: the first one lies left of it.
             const auto curve = polarization::ComputeCurve(0.0f);
             std::vector<long double> angles;
             std::vector<long double> intensities;
             // Both limits are inclusive, so samples at exactly 0 and 180 stay. Angle and
             // intensity are pushed together to keep the two columns aligned.
             for (std::size_t i = 0; i < curve.angles.size(); ++i) {
                 if (curve.angles[i] >= 0.0f && curve.angles[i] <= 180.0f) {
                     angles.push_back(curve.angles[i]);
                     intensities.push_back(curve.intensities[i]);
                 }
             }
             // Guards the filter itself: exactly one sample may fall outside the axis. If the
             // model began to give more of them, the expected columns would shrink unnoticed
             // without this check.
             EXPECT_EQ(angles.size(), curve.angles.size() - 1);
             return Columns({{"theta_deg", angles}, {"intensity", intensities}}, false);
         }},
        {"standing-waves",
         [] {
             standingWavesWindow->startButton->Click();
             // Start alone leaves the panels empty, so some ticks are needed before there is a
             // frame to export.
             for (int i = 0; i < 5; ++i)
                 standingWavesWindow->animationTimer->Tick();
             return static_cast<kit::Form*>(standingWavesWindow);
         },
         [] { return standingWavesWindow->chartExport; }, kit::kPurple,
         [] {
             // The samples are taken from the window itself and not computed again, so this checks
             // the writing of the frame and not the physics behind it.
             const auto& a = standingWavesWindow->Animation();
             return Columns({{"x_m", Values(a.xSamples)},
                             {"travelling", Values(a.yTravelling)},
                             {"reflected", Values(a.yReflected)},
                             {"standing", Values(a.yStanding)}},
                            false);
         }},
        {"radar",
         [] {
             // The speed and length are set before the ticks, so the seven steps run with them. In
             // this state the resultant is expected with its own x column, which makes five
             // columns instead of the four after a restart.
             radarWindow->speedSpinner->SetPosition(300);
             radarWindow->length100kmRadio->SetChecked(true);
             for (int i = 0; i < 7; ++i)
                 radarWindow->animationTimer->Tick();
             return static_cast<kit::Form*>(radarWindow);
         },
         [] { return radarWindow->chartExport; }, kit::kMaroon,
         [] {
             const auto& s = radarWindow->State();
             return Columns({{"x_m", Values(s.xEmitted)},
                             {"emitted", Values(s.yEmitted)},
                             {"reflected", Values(s.yEcho)},
                             {"resultant_x_m", Values(s.xResultant)},
                             {"resultant", Values(s.yResultant)}},
                            false);
         }},
    };
    return cases;
}

// Runs export commands without a real save dialog. Each request for a name is recorded in requests
// and answered from answers or answer, so a test sets the answer first, triggers the command and
// then looks at the requests, the message boxes and the files in a folder of its own.
class ExportTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        RememberSaveFolder(QString()); // each test starts as a fresh run
        // The order inside matters: the request is recorded first, then whileAsking changes the
        // world as if the dialog were open, and only then is a name returned. The lambda holds
        // this, so it must not outlive the fixture.
        previousNames_ = SetSaveNameSink([this](const SaveNameRequest& request) {
            requests.push_back(request);
            if (whileAsking)
                whileAsking();
            // Queued answers are used up from the front. Once they are gone each further request
            // gets answer, which stays the same until the test changes it.
            if (!answers.empty()) {
                const QString next = answers.front();
                answers.erase(answers.begin());
                return next;
            }
            return answer;
        });
    }
    void TearDown() override
    {
        // Put back before the fixture goes away, since the installed sink points into it.
        SetSaveNameSink(previousNames_);
        GuiTest::TearDown();
    }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    // Hidden files are listed too, so a temporary file with a leading dot that was left behind
    // would show up. Subfolders are not listed.
    QStringList FilesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    std::vector<SaveNameRequest> requests;
    QString answer; // what the save dialog answers; empty: cancelled
    std::vector<QString> answers; // answered first, one per request, before `answer`
    std::function<void()> whileAsking; // what happens while the dialog is open

private:
    // googletest builds a new fixture for each test, so every test starts with an empty folder,
    // and QTemporaryDir removes it with its contents at the end.
    QTemporaryDir folder_;
    SaveNameSink previousNames_;
};

// The picture on the surface, cut out at device pixels.
QImage SurfaceCut(const kit::Form* form, QRect rect)
{
    // Describe gives the rectangle in the form's own units while the surface is stored in device
    // pixels. At ratio 2 a picture at (242, 10) of 441 x 474 is cut at (484, 20) with 882 x 948
    // pixels.
    const int scale = qRound(form->Surface().devicePixelRatio());
    return form->Surface().copy(QRect(rect.topLeft() * scale, rect.size() * scale));
}

TEST_F(ExportTest, SingleSlitPictureIsBothWhitePanelsWithTheGapBetween)
{
    singleSlitWindow->calculateButton->Click();
    // A QRect made from two corners includes both of them, so this picture is 682 - 242 + 1 = 441
    // wide and 483 - 10 + 1 = 474 high.
    EXPECT_EQ(singleSlitWindow->chartExport->Describe().picture, QRect(QPoint(242, 10), QPoint(682, 483)));
    EXPECT_EQ(singleSlitWindow->chartExport->Describe().fileStem, "single_slit_lambda4_d6");
}

TEST_F(ExportTest, PictureHoldsExactlyTheWhitePanels)
{
    for (const WindowCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        kit::Form* form = c.draw();
        const QRect picture = c.chart()->Describe().picture;
        // An empty rectangle would put the corner checks below on meaningless points, so the test
        // ends here in that case.
        ASSERT_FALSE(picture.isEmpty());
        // The panels' one-pixel outline is the picture's edge: white just inside, background just outside.
        for (const QPoint corner : {picture.topLeft() + QPoint(1, 1), picture.topRight() + QPoint(-1, 1),
                                    picture.bottomLeft() + QPoint(1, -1), picture.bottomRight() + QPoint(-1, -1)})
            EXPECT_EQ(Pixel(form, corner.x(), corner.y()), kit::kWhite) << corner.x() << "," << corner.y();
        // The point beyond each of two opposite corners is enough to show that the rectangle is
        // not too small on any side: together they lie beyond all four edges.
        for (const QPoint outside : {picture.topLeft() - QPoint(1, 1), picture.bottomRight() + QPoint(1, 1)})
            EXPECT_EQ(Pixel(form, outside.x(), outside.y()), form->Color()) << outside.x() << "," << outside.y();
    }
}

TEST_F(ExportTest, PngHoldsTheSurfacePixels)
{
    for (const WindowCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        kit::Form* form = c.draw();
        const QString path = PathOf(QString::fromLatin1(c.name) + ".png");
        // WriteTo returns the error as text, and an empty text means the file was written.
        ASSERT_EQ(c.chart()->WriteTo(path), "");
        const QImage written(path);
        ASSERT_FALSE(written.isNull());
        // Pictures of different sizes also count as differing, so zero proves the size as well as
        // the colours.
        EXPECT_EQ(export_checks::DifferingPixels(written, SurfaceCut(form, c.chart()->Describe().picture)), 0);
    }
}

TEST_F(ExportTest, CsvReadsBackToTheSamplesOfThePass)
{
    for (const WindowCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.draw();
        const QString path = PathOf(QString::fromLatin1(c.name) + ".csv");
        ASSERT_EQ(c.chart()->WriteTo(path), "");
        // Nothing ticks between the write and this call, so the animated windows still hold the
        // samples that were written.
        export_checks::ExpectCsvHolds(path, c.expected());
    }
}

TEST_F(ExportTest, CsvKeepsThePointWhateverTheDecimalSeparator)
{
    // With a comma as decimal separator a value written the user's way would split into two cells,
    // since the cells are separated by commas too.
    kit::SetDecimalSeparator(',');
    singleSlitWindow->wavelengthEdit->SetText("4,5");
    singleSlitWindow->calculateButton->Click();
    // No message box means that "4,5" was accepted as a number; otherwise the file could hold
    // nothing of the new wavelength.
    ASSERT_TRUE(boxes.empty());
    const QString path = PathOf("comma.csv");
    ASSERT_EQ(singleSlitWindow->chartExport->WriteTo(path), "");
    const auto pattern = single_slit::ComputePattern({-60.0f, 60.0f}, 6.0f, 4.5f);
    export_checks::ExpectCsvHolds(
        path, Columns({{"theta_deg", Values(pattern.angles)}, {"intensity", Values(pattern.intensities)}}, false));
    // The file name keeps the point as well, although the box shows a comma.
    EXPECT_EQ(singleSlitWindow->chartExport->Describe().fileStem, "single_slit_lambda4.5_d6");
}

TEST_F(ExportTest, SvgIsAVectorDrawingWithTheCurveWhereThePngHasIt)
{
    for (const WindowCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        kit::Form* form = c.draw();
        // Kept from before the export, as the comparison below needs the surface as the window
        // drew it.
        const QImage before = form->Surface();
        const QString path = PathOf(QString::fromLatin1(c.name) + ".svg");
        ASSERT_EQ(c.chart()->WriteTo(path), "");
        // Drawing the vector copy leaves the picture on screen as it was.
        EXPECT_EQ(export_checks::DifferingPixels(form->Surface(), before), 0);

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        EXPECT_FALSE(svg.contains("<image")) << "a bitmap inside the SVG";
        EXPECT_TRUE(svg.contains("<polyline")) << "no lines";
        EXPECT_TRUE(svg.contains("<text")) << "no texts";

        const QImage png = SurfaceCut(form, c.chart()->Describe().picture);
        // Rendered at the PNG's size, so the same coordinates mean the same place in both pictures
        // and the search one pixel around is enough.
        const QImage drawn = export_checks::RenderSvg(path, png.size());
        // Curve pixels of the PNG have the curve's colour next to them in the SVG's rendering, and back.
        EXPECT_GE(export_checks::ShareNearColour(png, drawn, c.curve), 0.97);
        // The first direction finds curve parts missing from the SVG, this one finds lines the PNG
        // does not have. A picture with no curve pixels gives a share of 0, so an empty drawing
        // fails too. The limit is lower here because the smoothed rendering is the source.
        EXPECT_GE(export_checks::ShareNearColour(drawn, png, c.curve), 0.9);
    }
}

TEST_F(ExportTest, AnimatedWindowsExportOnlyTheFrameOnScreen)
{
    // Before the first tick the panels are empty: nothing to export as data.
    standingWavesWindow->startButton->Click();
    // Starting clears the way for the animation but draws no frame, and the description has to say
    // so by having no columns.
    EXPECT_TRUE(standingWavesWindow->chartExport->Describe().columns.empty());
    // Here a text is wanted back: the refusal must be reported, and the next line checks that it
    // left no empty file.
    EXPECT_NE(standingWavesWindow->chartExport->WriteTo(PathOf("none.csv")), "");
    EXPECT_FALSE(QFile::exists(PathOf("none.csv")));
    standingWavesWindow->animationTimer->Tick();
    standingWavesWindow->animationTimer->Tick();
    EXPECT_EQ(standingWavesWindow->chartExport->Describe().fileStem, "standing_waves_lambda1_t0.14");
    // The radar's resultant shares the x column while it spans the same 0.5 m.
    radarWindow->OnRestart();
    radarWindow->animationTimer->Tick();
    std::vector<std::string> names;
    // Only the names are compared. After a restart the resultant needs no x column of its own,
    // whereas the radar case in the list above, at speed 300, has a fifth column resultant_x_m.
    for (const SampleColumn& column : radarWindow->chartExport->Describe().columns)
        names.push_back(column.name);
    EXPECT_EQ(names, (std::vector<std::string>{"x_m", "emitted", "reflected", "resultant"}));
}

TEST_F(ExportTest, ContextMenuOpensOnlyOnTheDrawingArea)
{
    // The window has to be on screen, since visibility of the menu is part of what is checked.
    singleSlitWindow->Show();
    singleSlitWindow->calculateButton->Click();
    ChartExport* chart = singleSlitWindow->chartExport;
    // The result tells whether the menu was opened, and the visibility check after it confirms
    // that a refusal really left the menu closed.
    EXPECT_FALSE(chart->OpenMenuAt(QPoint(100, 200))); // on the control column
    EXPECT_FALSE(chart->Menu()->isVisible());
    EXPECT_TRUE(chart->OpenMenuAt(QPoint(500, 200)));
    EXPECT_TRUE(chart->Menu()->isVisible());
    chart->Menu()->hide();

    // The rows stand in the menu's order and a row with empty text is a separator. A new command
    // needs a row here and a change to the count and to the separator positions below.
    const struct {
        const char* text;
        QKeySequence keys;
    } items[] = {
        {"Αποθήκευση εικόνας…", QKeySequence("Ctrl+S")},
        {"Αντιγραφή εικόνας", QKeySequence("Ctrl+Shift+C")},
        {"Εξαγωγή δεδομένων…", QKeySequence("Ctrl+E")},
        {"", QKeySequence()}, // the window's own commands stand apart
        {"Κράτηση καμπύλης", QKeySequence("Ctrl+K")},
        {"Καθαρισμός", QKeySequence("Ctrl+Shift+K")},
        {"", QKeySequence()},
        {"Φόρτωση μετρήσεων…", QKeySequence("Ctrl+O")},
        {"Προσαρμογή", QKeySequence("Ctrl+F")},
        {"Καθαρισμός μετρήσεων", QKeySequence("Ctrl+Shift+O")},
        {"", QKeySequence()},
        {"Αρχικές τιμές", QKeySequence()},
        {"", QKeySequence()},
        {"Μεγέθυνση", QKeySequence("Ctrl++")},
        {"Σμίκρυνση", QKeySequence("Ctrl+-")},
        {"Κανονικό μέγεθος", QKeySequence("Ctrl+0")},
        {"", QKeySequence()},
        {"Βοήθεια", QKeySequence("F1")}, // last, every window's
    };
    const QList<QAction*> actions = chart->Menu()->actions();
    // An assertion and not an expectation, because the lines below index the list up to 17.
    ASSERT_EQ(actions.size(), 18);
    EXPECT_EQ(actions[0], chart->SavePictureAction());
    EXPECT_EQ(actions[1], chart->CopyPictureAction());
    EXPECT_EQ(actions[2], chart->ExportDataAction());
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_TRUE(actions[6]->isSeparator());
    EXPECT_TRUE(actions[10]->isSeparator());
    EXPECT_TRUE(actions[12]->isSeparator());
    EXPECT_TRUE(actions[16]->isSeparator());
    // Separators go through the same comparison: they have neither text nor shortcut, which is
    // what their empty rows hold.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(actions[i]->text().toStdString(), items[i].text);
        EXPECT_EQ(actions[i]->shortcut(), items[i].keys);
    }
}

// The animated windows' own commands take no shortcut: Space and the arrows
// are the chart's alone, where a window-wide one would take them from buttons and boxes.
TEST_F(ExportTest, TheAnimatedWindowsMenusHaveTheirStepsWithoutShortcuts)
{
    // Same layout as the list in the test before, but only the texts are written down, since the
    // shortcuts follow from the text.
    const struct {
        const char* name;
        std::function<ChartExport*()> chart;
        std::vector<std::string> texts;
    } windows[] = {
        {"radar", [] { return radarWindow->chartExport; },
         {"Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Παύση", "Βήμα εμπρός", "Βήμα πίσω", "",
          "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "",
          "Βοήθεια"}},
        {"standing waves", [] { return standingWavesWindow->chartExport; },
         {"Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Βήμα εμπρός", "Βήμα πίσω", "",
          "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "",
          "Βοήθεια"}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const QList<QAction*> actions = w.chart()->Menu()->actions();
        // Equal lengths are required first, because the loop uses one index for both lists.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(w.texts.size()));
        EXPECT_TRUE(actions[3]->isSeparator());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->text().toStdString(), w.texts[static_cast<std::size_t>(i)]);
            const std::string& text = w.texts[static_cast<std::size_t>(i)];
            // The steps and the designed values: the chart's keys, no window-wide shortcut; the zoom's and help's are.
            if (i > 3) {
                EXPECT_EQ(actions[i]->shortcut(), text == "Βοήθεια"            ? QKeySequence("F1")
                                                  : text == "Μεγέθυνση"        ? QKeySequence("Ctrl++")
                                                  : text == "Σμίκρυνση"        ? QKeySequence("Ctrl+-")
                                                  : text == "Κανονικό μέγεθος" ? QKeySequence("Ctrl+0")
                                                                                : QKeySequence())
                    << text;
            }
            // Checks both ways at once: an empty text must be a separator, and a command with a
            // text must not be one.
            EXPECT_EQ(actions[i]->isSeparator(), w.texts[static_cast<std::size_t>(i)].empty());
        }
    }
}

TEST_F(ExportTest, ShortcutsWorkWhereverTheWindowIsActive)
{
    polarizationWindow->Show();
    polarizationWindow->calculateButton->Click();
    polarizationWindow->ClientWidget()->activateWindow();
    // Shortcuts fire only in the active window, and a test run may have no window manager to
    // activate one, so the application is told directly.
    QApplication::setActiveWindow(polarizationWindow->ClientWidget());
    // From the edit box too: Ctrl+E there exports, it does not move the cursor.
    QTest::keyClick(polarizationWindow->detectorAngleEdit->Widget(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].suggestedPath.endsWith("/polarization_detector0.csv"));
    // Sent to the window itself this time, so the two key presses cover a focused edit box and the
    // window around it.
    QTest::keyClick(polarizationWindow->ClientWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].suggestedPath.endsWith("/polarization_detector0.png"));
    // No answer was set, so both dialogs were cancelled, and a cancelled dialog must not bring up
    // a message.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportTest, DialogsStartInThePicturesAndDocumentsFolders)
{
    singleSlitWindow->calculateButton->Click();
    // The answer is empty, so each trigger only records the path that the dialog would have
    // started with.
    singleSlitWindow->chartExport->SavePictureAction()->trigger();
    singleSlitWindow->chartExport->ExportDataAction()->trigger();
    ASSERT_EQ(requests.size(), 2u);
    // The plain default folder is expected only because SetUp made the program forget the folder
    // used last.
    EXPECT_EQ(requests[0].suggestedPath, QDir(DefaultPictureFolder()).filePath("single_slit_lambda4_d6.png"));
    EXPECT_EQ(requests[0].filters.size(), 2);
    EXPECT_EQ(requests[1].suggestedPath, QDir(DefaultDataFolder()).filePath("single_slit_lambda4_d6.csv"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that does not exist, and then the home folder is
    // expected in its place.
    if (QDir(pictures).exists())
        EXPECT_EQ(DefaultPictureFolder(), pictures);
    else
        EXPECT_EQ(DefaultPictureFolder(), QDir::homePath());
}

TEST_F(ExportTest, SaveFromTheMenuWritesTheChosenFormat)
{
    doubleSlitWindow->calculateButton->Click();
    // The extension picks the format whatever its case, and a name without one gets .png added.
    // The hex escape ends before the P, because P is not a hexadecimal digit.
    const struct {
        const char* answer;
        const char* written;
        const char* magic;
    } rows[] = {
        {"figure.png", "figure.png", "\x89PNG"},
        {"figure.SVG", "figure.SVG", "<?xml"},
        {"noextension", "noextension.png", "\x89PNG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        answer = PathOf(row.answer);
        doubleSlitWindow->chartExport->SavePictureAction()->trigger();
        QFile file(PathOf(row.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Five bytes are read because the longest of the beginnings, "<?xml", has five; startsWith
        // lets the four bytes of the PNG beginning match as well.
        EXPECT_TRUE(file.read(5).startsWith(row.magic));
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportTest, CancelledDialogWritesNothing)
{
    singleSlitWindow->calculateButton->Click();
    answer.clear();
    singleSlitWindow->chartExport->SavePictureAction()->trigger();
    singleSlitWindow->chartExport->ExportDataAction()->trigger();
    // Both dialogs were really opened, so the empty folder is the result of cancelling and not of
    // commands that did nothing.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportTest, CopyPutsThePictureOnTheClipboard)
{
    polarizationWindow->calculateButton->Click();
    // Emptied first, so a picture left there earlier cannot pass for the one copied now.
    QGuiApplication::clipboard()->clear();
    polarizationWindow->chartExport->CopyPictureAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(export_checks::DifferingPixels(copied, SurfaceCut(polarizationWindow, polarizationWindow->chartExport->Describe().picture)), 0);
}

TEST_F(ExportTest, FailedWritesAreReportedAndLeaveNoFile)
{
    singleSlitWindow->calculateButton->Click();
    // A folder that carries the name of a picture file makes the second row fail although the name
    // looks valid.
    QDir(PathOf("")).mkdir("taken.png");
    // Each row answers the dialog with a path that fails for a different reason, and the reason
    // must appear in the message. The last two use names that suit the other command, so the
    // extension is judged by what is being saved.
    const struct {
        const char* name;
        QString path;
        std::function<void()> trigger;
        const char* reason;
    } rows[] = {
        {"missing folder", PathOf("no/such/folder/a.png"), [] { singleSlitWindow->chartExport->SavePictureAction()->trigger(); },
         "δεν υπάρχει"},
        {"name of a folder", PathOf("taken.png"), [] { singleSlitWindow->chartExport->SavePictureAction()->trigger(); },
         "υπάρχει φάκελος με αυτό το όνομα"},
        {"picture with a data extension", PathOf("a.csv"),
         [] { singleSlitWindow->chartExport->SavePictureAction()->trigger(); }, "η κατάληξη πρέπει να είναι .png ή .svg"},
        {"data with a picture extension", PathOf("a.png"), [] { singleSlitWindow->chartExport->ExportDataAction()->trigger(); },
         "η κατάληξη πρέπει να είναι .csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        answer = row.path;
        row.trigger();
        ASSERT_EQ(boxes.size(), 1u);
        // The message has to show the full path the user chose, written with the separators of the
        // system, along with the reason checked below.
        EXPECT_NE(boxes[0].text.find(QDir::toNativeSeparators(row.path).toStdString()), std::string::npos)
            << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(row.reason), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].icon, kit::MessageIcon::Error);
    }
    // The folder taken.png does not appear in this list, which holds files only, so it has to be
    // empty.
    EXPECT_EQ(FilesInFolder(), QStringList());
}

// A per-process file-size limit is a POSIX feature.
#if defined(__unix__) || defined(__APPLE__)
TEST_F(ExportTest, SizeLimitKeepsTheOldFileExactly)
{
    // Writing past the limit sends the process SIGXFSZ, which ends it by default. This call
    // therefore has to come before any limit is lowered.
    KeepRunningAtFileSizeLimit();
    // A file smaller than Qt's write buffer reaches the disk only when it is
    // flushed at the end; a larger one is written straight through.
    const struct {
        const char* name;
        rlim_t limit;
        std::function<void()> trigger;
    } rows[] = {
        {"old.png", 4 * 1024, [] { singleSlitWindow->chartExport->SavePictureAction()->trigger(); }},
        {"old.svg", 16 * 1024, [] { singleSlitWindow->chartExport->SavePictureAction()->trigger(); }},
        {"old.csv", 1024, [] { polarizationWindow->chartExport->ExportDataAction()->trigger(); }},
        {"big.csv", 16 * 1024, [] { singleSlitWindow->chartExport->ExportDataAction()->trigger(); }},
    };
    // Both windows are drawn before the loop, so only the export runs under the lowered limit.
    singleSlitWindow->calculateButton->Click();
    polarizationWindow->calculateButton->Click();
    QStringList names;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = PathOf(row.name);
        names << row.name;
        {
            // The inner block closes the file, which puts its bytes on disk before the limit
            // changes.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file");
        }
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Only the soft limit is changed. A process may raise that again up to the hard limit
        // without special rights, so the old value can be restored below.
        rlimit small = saved;
        small.rlim_cur = row.limit; // below the file, above "the old file"
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        boxes.clear();
        answer = path;
        row.trigger();
        // Restored before the first check, because a failing ASSERT leaves the test at once and
        // the rest of the run would be stuck with the small limit.
        setrlimit(RLIMIT_FSIZE, &saved);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(row.name), std::string::npos);
        EXPECT_NE(boxes[0].text.find("ξεπερνά το επιτρεπόμενο μέγεθος"), std::string::npos) << boxes[0].text;
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The export may not touch the old file until the new one is complete: opening the target
        // for writing directly would already have emptied it.
        EXPECT_EQ(old.readAll(), QByteArray("the old file"));
    }
    // The directory listing comes sorted by name, so the expected names are sorted before the
    // comparison.
    names.sort();
    EXPECT_EQ(FilesInFolder(), names); // no temporary file left behind
}
#endif

TEST_F(ExportTest, DataOfAFailedPassIsRefused)
{
    singleSlitWindow->slitWidthEdit->SetText("abc");
    singleSlitWindow->calculateButton->Click();
    // The failed calculation has put up a box of its own; it is removed so that the count below
    // sees only the export's message.
    boxes.clear();
    // A usable path is ready on purpose: if the dialog opened after all, a file would appear and
    // the last check would catch it.
    answer = PathOf("x.csv");
    singleSlitWindow->chartExport->ExportDataAction()->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Δεν υπάρχουν δεδομένα"), std::string::npos);
    EXPECT_TRUE(requests.empty()); // no dialog for nothing to save
    EXPECT_FALSE(QFile::exists(PathOf("x.csv")));
}

TEST(RoundTripTextTest, ValuesReadBackExactly)
{
    // The list includes the largest float, the smallest normal one and 1e-45f, which becomes the
    // smallest subnormal, as well as values with no exact decimal form.
    const float floats[] = {0.0f, -60.0f, 0.1f, 1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -0.039125405f};
    for (const float value : floats) {
        const std::string text = RoundTripText(value, false);
        // Compared for exact equality and not approximately, since the exported text must give
        // back the same bits of value.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(text.find(','), std::string::npos);
    }
    // Doubles with their own shortest digits, the same on every system.
    const std::pair<double, const char*> doubles[] = {
        {0.0, "0"}, {0.1, "0.1"}, {1e-11, "1e-11"}, {1.0 / 3.0, "0.3333333333333333"},
        {-16.775688022892211, "-16.77568802289221"}, {1.7976931348623157e308, "1.7976931348623157e+308"}};
    for (const auto& [value, expected] : doubles) {
        const std::string text = RoundTripText(value, true);
        // Compared as text too, which fixes the digits: -16.775688022892211 is written here with
        // 17 digits but needs only 16 to read back as the same double.
        EXPECT_EQ(text, expected);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(CsvTest, HeaderThenOneRowPerSampleShortColumnsLeftEmpty)
{
    const std::vector<SampleColumn> columns = {{"a_deg", {1.5L, 2.0L, 3.25L}, false}, {"b", {-1.0L}, false}};
    // The longest column sets the number of rows, here three. The short column leaves its cell
    // empty but keeps the comma, so each row has as many cells as the header, and the last row
    // also ends with a newline.
    EXPECT_EQ(CsvOfColumns(columns), QByteArray("a_deg,b\n1.5,-1\n2,\n3.25,\n"));
}

} // namespace

namespace {

// Adds nothing to the fixture; it only groups these tests under a suite name of their own.
class ExportMomentTest : public ExportTest {};

TEST_F(ExportMomentTest, AnimatedWindowsExportTheMomentTheDialogOpened)
{
    // The animation runs on behind the dialog; the file holds what was on
    // screen when it opened, under the name it suggested.
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<void()> tick;
        ChartExport* chart;
        kit::Form* form;
    } rows[] = {
        {"standing-waves",
         [] {
             standingWavesWindow->startButton->Click();
             standingWavesWindow->animationTimer->Tick();
         },
         [] { standingWavesWindow->animationTimer->Tick(); }, standingWavesWindow->chartExport, standingWavesWindow},
        {"radar",
         [] {
             radarWindow->OnRestart();
             radarWindow->animationTimer->Tick();
         },
         [] { radarWindow->animationTimer->Tick(); }, radarWindow->chartExport, radarWindow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.start();
        // Runs inside the name request, before the answer is given, so by the time the file is
        // written the window is five ticks further on.
        whileAsking = [&row] {
            for (int i = 0; i < 5; ++i)
                row.tick();
        };
        for (const char* extension : {"png", "svg", "csv"}) {
            SCOPED_TRACE(extension);
            // Name, picture and contents are taken just before the command, as they are the moment
            // the file has to hold. Afterwards the window shows a later frame and could no longer
            // supply them.
            const std::string stem = row.chart->Describe().fileStem;
            const QImage picture = row.chart->Picture();
            const QByteArray data = row.chart->DataCsv();
            const QByteArray svg = row.chart->PictureSvg();
            requests.clear();
            answer = PathOf(QString(row.name) + "." + extension);
            if (QString(extension) == "csv")
                row.chart->ExportDataAction()->trigger();
            else
                row.chart->SavePictureAction()->trigger();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_TRUE(requests[0].suggestedPath.contains(QString::fromStdString(stem + ".")));
            // Without this the test would prove nothing: if the ticks had changed nothing, an
            // export of the later frame would look the same as the right one.
            ASSERT_NE(row.chart->Describe().fileStem, stem); // it did run on
            // The PNG is decoded and compared by pixels, while the CSV and SVG must match byte for
            // byte.
            if (QString(extension) == "png")
                EXPECT_EQ(export_checks::DifferingPixels(QImage(answer), picture), 0);
            else if (QString(extension) == "csv")
                EXPECT_EQ(ReadAllOf(answer), data);
            else
                EXPECT_EQ(ReadAllOf(answer), svg);
        }
        // Taken out because the lambda refers to this row, which is gone when the test ends.
        whileAsking = nullptr;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportMomentTest, PicturesAreTheLastDrawingNotWhatTheFieldsSayNow)
{
    // Text changed after the pass (a spinner click, a typing slip, a range the
    // pass would refuse) is not drawn yet: the exports hold the chart on screen.
    const struct {
        const char* name;
        // These lambdas use the window pointer at the time of the call, as they must, since each
        // row destroys the windows and makes new ones.
        std::function<void()> change;
        std::function<kit::Edit*()> watched;
    } rows[] = {
        {"spinner click", [] { singleSlitWindow->wavelengthSpinner->SetPosition(5); },
         [] { return singleSlitWindow->wavelengthEdit; }},
        {"bad text", [] { singleSlitWindow->slitWidthEdit->SetText("abc"); },
         [] { return singleSlitWindow->slitWidthEdit; }},
        {"min above max",
         [] {
             singleSlitWindow->minAngleEdit->SetText("-20");
             singleSlitWindow->maxAngleEdit->SetText("-40");
         },
         [] { return singleSlitWindow->maxAngleEdit; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // New windows bring back the designed values, so a text typed in one row cannot reach the
        // next. All pointers into the old windows are void after this, which is why the chart is
        // fetched again below.
        kit::App()->DestroyForms();
        CreateVelorinForms();
        singleSlitWindow->calculateButton->Click();
        ChartExport* chart = singleSlitWindow->chartExport;
        // Both are taken after the calculation and before the change, so they show the chart as
        // last drawn; the deep copy stays as it is whatever is painted later.
        const QByteArray svg = chart->PictureSvg();
        const QImage surface = singleSlitWindow->Surface().copy();
        row.change();
        // Read after the change and compared at the end, to show that exporting neither corrects
        // nor restores what is in the box.
        const std::string typed = row.watched()->Text();
        boxes.clear();
        requests.clear();
        answer = PathOf("figure.svg");
        chart->SavePictureAction()->trigger();
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
        ASSERT_EQ(requests.size(), 1u);
        // The suggested name still has wavelength 4 and slit 6, the drawn values, whatever the
        // boxes say. It ends in .png, while the answer's .svg decides the format written.
        EXPECT_TRUE(requests[0].suggestedPath.endsWith("/single_slit_lambda4_d6.png"));
        EXPECT_EQ(ReadAllOf(answer), svg);
        EXPECT_TRUE(ReadAllOf(answer).contains("single_slit_lambda4_d6"));
        EXPECT_EQ(singleSlitWindow->Surface(), surface);
        EXPECT_EQ(row.watched()->Text(), typed); // nothing reset behind the user's back
    }
}

TEST_F(ExportMomentTest, AnInputErrorOnScreenIsNotExported)
{
    const struct {
        const char* name;
        // Each one first draws a good chart and then fails, so an older picture and older samples
        // exist that must not be exported in place of the error on screen.
        std::function<void()> fail;
        ChartExport* chart;
    } rows[] = {
        {"single-slit",
         [] {
             singleSlitWindow->calculateButton->Click();
             singleSlitWindow->wavelengthEdit->SetText("4x");
             singleSlitWindow->calculateButton->Click();
         },
         singleSlitWindow->chartExport},
        {"polarization",
         [] {
             polarizationWindow->calculateButton->Click();
             polarizationWindow->detectorAngleEdit->SetText("");
             polarizationWindow->calculateButton->Click();
         },
         polarizationWindow->chartExport},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.fail();
        // Built anew for each window, since the actions belong to its chart. Copying is refused
        // with the same words as saving.
        const struct {
            QAction* action;
            const char* said;
        } commands[] = {
            {row.chart->SavePictureAction(), "Δεν υπάρχει εικόνα για αποθήκευση"},
            {row.chart->CopyPictureAction(), "Δεν υπάρχει εικόνα για αποθήκευση"},
            {row.chart->ExportDataAction(), "Δεν υπάρχουν δεδομένα για εξαγωγή"},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command.action->text().toStdString());
            // For the first command this also removes the box that the failed calculation showed,
            // so the count below belongs to the command.
            boxes.clear();
            requests.clear();
            answer = PathOf("x.png");
            command.action->trigger();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find(command.said), std::string::npos) << boxes[0].text;
            EXPECT_TRUE(requests.empty()); // no dialog for nothing to save
        }
        // The direct call is refused as well, without a dialog. Position 0 means that the returned
        // text begins with this reason.
        EXPECT_EQ(row.chart->WriteTo(PathOf("x.svg")).find("Δεν υπάρχει εικόνα"), 0u);
    }
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(ExportMomentTest, AnAddedExtensionDoesNotReplaceAFileUnasked)
{
    polarizationWindow->calculateButton->Click();
    {
        // The inner block closes the file, so its text is on disk before the export looks at that
        // name.
        QFile existing(PathOf("figure.png"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    // "figure" means figure.png, which exists: the dialog opens again on that
    // name; cancelling there keeps the file.
    answers = {PathOf("figure"), QString()};
    polarizationWindow->chartExport->SavePictureAction()->trigger();
    ASSERT_EQ(requests.size(), 2u);
    // The second question already carries the added extension, so the user sees the name that
    // would be replaced.
    EXPECT_EQ(requests[1].suggestedPath, PathOf("figure.png"));
    EXPECT_EQ(ReadAllOf(PathOf("figure.png")), QByteArray("keep me"));

    // A new name takes the extension with no second question.
    requests.clear();
    // Only one answer is queued and the fallback is a cancel, so a second question would be
    // recorded as another request and no file would be written.
    answers = {PathOf("other")};
    answer = QString();
    polarizationWindow->chartExport->SavePictureAction()->trigger();
    EXPECT_EQ(requests.size(), 1u);
    // Loading the file shows that it is a readable picture and not merely present under that name.
    EXPECT_TRUE(QImage(PathOf("other.png")).size().isValid());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportMomentTest, TheDialogStartsInTheFolderUsedLast)
{
    singleSlitWindow->calculateButton->Click();
    answer = QString(); // cancelled: remembers nothing
    singleSlitWindow->chartExport->SavePictureAction()->trigger();
    ASSERT_TRUE(QDir(PathOf("")).mkdir("report"));
    // This is the only save that goes through, so it is the only one that may change the folder
    // suggested later.
    answer = PathOf("report/a.png");
    singleSlitWindow->chartExport->SavePictureAction()->trigger();
    // The remaining dialogs are cancelled; the test needs only the paths they start with.
    answer = QString();
    singleSlitWindow->chartExport->ExportDataAction()->trigger();
    polarizationWindow->calculateButton->Click();
    polarizationWindow->chartExport->SavePictureAction()->trigger();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].suggestedPath, QDir(DefaultPictureFolder()).filePath("single_slit_lambda4_d6.png"));
    // A cancelled dialog leaves the suggestion unchanged. The next two checks show that the folder
    // of a successful save carries over from pictures to data and from one window to another.
    EXPECT_EQ(requests[1].suggestedPath, requests[0].suggestedPath);
    EXPECT_EQ(requests[2].suggestedPath, PathOf("report/single_slit_lambda4_d6.csv"));
    EXPECT_EQ(requests[3].suggestedPath, PathOf("report/polarization_detector0.png"));
}

} // namespace

namespace {

// The tests here change the program's language and remake the windows, so the fixture adds a
// helper for both and returns to Greek at the end.
class FigureFileTest : public ExportTest {
protected:
    void TearDown() override
    {
        // The language belongs to the whole process and not to a window, so leaving it changed
        // would make later tests meet English texts.
        kit::SetLanguage(kit::Language::Greek);
        ExportTest::TearDown();
    }
    // The windows made again in `language`, as a start in it would make them.
    static void MakeWindowsIn(kit::Language language)
    {
        // The language has to be set before the windows are made. A failing ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(kit::SetLanguage(language));
        kit::App()->DestroyForms();
        CreateVelorinForms();
    }
};

// The SVG's own title, description and the metadata's window and command.
struct SvgRecord {
    QString title, desc, window, command, time;
    // Stays false when the file cannot be opened, so an unreadable file is not mistaken for one
    // with an empty record.
    bool wellFormed = false;
};

// Walks through the SVG once and picks elements by namespace as well as name, because the
// drawing's own elements and the figure's metadata share the document. A name found twice keeps
// its last value.
SvgRecord ReadSvgRecord(const QString& path)
{
    QFile file(path);
    SvgRecord read;
    if (!file.open(QIODevice::ReadOnly))
        return read;
    QXmlStreamReader xml(&file);
    const QString svg = QStringLiteral("http://www.w3.org/2000/svg");
    const QString figure = QStringLiteral("urn:velorin:figure");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // readElementText also moves past the closing tag and by default reports an error on a
        // nested element, so a title whose markup was not escaped ends as not well formed.
        if (xml.namespaceUri() == svg && xml.name() == QLatin1String("title"))
            read.title = xml.readElementText();
        else if (xml.namespaceUri() == svg && xml.name() == QLatin1String("desc"))
            read.desc = xml.readElementText();
        else if (xml.namespaceUri() == figure && xml.name() == QLatin1String("figure")) {
            read.window = xml.attributes().value("window").toString();
            read.time = xml.attributes().value("time").toString();
        } else if (xml.namespaceUri() == figure && xml.name() == QLatin1String("command"))
            read.command = xml.readElementText();
    }
    // The loop ends at the end of the document but also at the first error, so only this check
    // tells the two apart.
    read.wellFormed = !xml.hasError();
    return read;
}

TEST_F(FigureFileTest, EveryWindowsPngAndSvgSayWhatTheyShowInEitherLanguage)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        // Every window pointer is new after this. The cases still work because their lambdas look
        // the pointers up when called.
        MakeWindowsIn(language);
        const std::string code = kit::LanguageCode(language);
        for (const WindowCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + " in " + code);
            kit::Form* form = c.draw();
            ChartExport* chart = c.chart();
            // Described once and used for both formats, so both files are held to the same state
            // of the window.
            const ChartDescription description = chart->Describe();
            // Only these two cases change with time, so only they may have a time in the
            // description; for the others it has to be empty.
            const bool animated = std::string(c.name) == "standing-waves" || std::string(c.name) == "radar";
            EXPECT_EQ(description.time.empty(), !animated);
            const double ratio = form->Canvas()->DeviceRatio();
            // The expected command is put together from parts: this beginning, then the inputs,
            // then size, scale and output name. The inputs between are checked through the
            // comparison with FigureCommand.
            const std::string begins = "velorin --language " + code + " export " + c.name + " --set ";
            const std::string size = " --size " + std::to_string(form->ClientWidth()) + "x" +
                                     std::to_string(form->ClientHeight());
            // The scale appears in the command only when it is not the usual one, so at ratio 1
            // nothing may stand between the size and -o.
            const std::string scale = ratio == 2 ? " --scale 2" : "";

            const QString png = PathOf(QString::fromLatin1(c.name) + ".png");
            ASSERT_EQ(chart->WriteTo(png), "");
            QImageReader reader(png);
            // The record depends on the format, because the command in it ends with the name of a
            // .png or an .svg file.
            const FigureRecord pngRecord = chart->Figure(description, ExportFormat::Png);
            const std::string command = reader.text("Source").toStdString();
            EXPECT_EQ(command, FigureCommand(pngRecord));
            // rfind with position 0 looks at the start only, so 0 means that the command begins
            // with this text.
            EXPECT_EQ(command.rfind(begins, 0), 0u) << command;
            EXPECT_NE(command.find(size + scale + " -o " + description.fileStem + ".png"), std::string::npos)
                << command;
            // As Qt reads a PNG's text: white space simplified ("Στάσιμα  Κύματα" has two).
            EXPECT_EQ(reader.text("Title"), QString::fromStdString(form->Caption()).simplified());
            EXPECT_EQ(reader.text("Description"), QString::fromStdString(FigureSummary(pngRecord)).simplified());
            EXPECT_EQ(reader.text("Software"), "Velorin " + QString::fromStdString(pngRecord.version));
            EXPECT_EQ(reader.text("Velorin.window"), QString::fromLatin1(c.name));
            EXPECT_EQ(reader.text("Velorin.language").toStdString(), code);
            EXPECT_EQ(reader.text("Velorin.scale").toDouble(), ratio);
            EXPECT_EQ(reader.text("Velorin.time").toStdString(), description.time);
            // Each input has a text key of its own, so the values can be read without taking the
            // command apart.
            for (const FigureInput& input : description.inputs)
                EXPECT_EQ(reader.text(QString::fromStdString("Velorin.input." + input.name)).toStdString(),
                          input.value);
            // The picture itself is unchanged by its text.
            EXPECT_EQ(export_checks::DifferingPixels(reader.read(), SurfaceCut(form, description.picture)), 0);

            const QString svg = PathOf(QString::fromLatin1(c.name) + ".svg");
            ASSERT_EQ(chart->WriteTo(svg), "");
            const SvgRecord read = ReadSvgRecord(svg);
            const FigureRecord svgRecord = chart->Figure(description, ExportFormat::Svg);
            ASSERT_TRUE(read.wellFormed);
            // XML keeps the caption's white space as it is, so here it is compared unsimplified,
            // unlike the PNG's title above.
            EXPECT_EQ(read.title.toStdString(), form->Caption());
            EXPECT_EQ(read.desc.toStdString(), FigureSummary(svgRecord));
            EXPECT_EQ(read.window, QString::fromLatin1(c.name));
            EXPECT_EQ(read.time.toStdString(), description.time);
            EXPECT_EQ(read.command.toStdString(), FigureCommand(svgRecord));
            EXPECT_TRUE(read.command.endsWith(QString::fromStdString(" -o " + description.fileStem + ".svg")));
            // Written once more, the files are the same: the record holds no moment of the clock.
            EXPECT_EQ(chart->WriteTo(PathOf("again.svg")), "");
            // The two paths differ, so equal bytes also show that the file does not record where
            // it was saved; the -o name in it comes from the description.
            EXPECT_EQ(ReadAllOf(PathOf("again.svg")), ReadAllOf(svg));
        }
    }
}

TEST_F(FigureFileTest, TheRecordIsOfTheDrawingNotOfTheFieldsAndKeptCurvesAreInIt)
{
    singleSlitWindow->wavelengthEdit->SetText("2.5");
    singleSlitWindow->minAngleEdit->SetText("-30");
    singleSlitWindow->calculateButton->Click();
    // Keeps the curve with wavelength 2.5 and slit 6. The next calculation changes both, so the
    // kept and the current values cannot be confused in the command.
    singleSlitWindow->OnKeepCurve();
    singleSlitWindow->wavelengthEdit->SetText("5");
    singleSlitWindow->slitWidthEdit->SetText("7");
    singleSlitWindow->calculateButton->Click();
    singleSlitWindow->wavelengthEdit->SetText("9"); // typed, not drawn
    ASSERT_TRUE(boxes.empty());
    // The kept curve is listed by wavelength and slit only, while the angle range is given once
    // through min and max. The 9 typed last must not appear, and 5 must.
    const std::string command =
        "velorin --language el export single-slit --set lambda=5 --set d=7 --set min=-30 --set max=60 "
        "--keep lambda=2.5,d=6 --size " +
        std::to_string(singleSlitWindow->ClientWidth()) + "x" + std::to_string(singleSlitWindow->ClientHeight());
    const double ratio = singleSlitWindow->Canvas()->DeviceRatio();
    const std::string scale = ratio == 2 ? " --scale 2" : "";
    EXPECT_EQ(singleSlitWindow->chartExport->Picture().text("Source").toStdString(),
              command + scale + " -o single_slit_lambda5_d7.png");
    // The menu writes what the command names: the same code under both.
    answer = PathOf("menu.png");
    singleSlitWindow->chartExport->SavePictureAction()->trigger();
    EXPECT_EQ(QImageReader(PathOf("menu.png")).text("Source").toStdString(),
              command + scale + " -o single_slit_lambda5_d7.png");
    // Kept curves are numbered from 1 in the PNG's texts.
    EXPECT_EQ(QImageReader(PathOf("menu.png")).text("Velorin.kept.1"), "lambda=2.5,d=6");
    // The clipboard's picture carries it too.
    singleSlitWindow->chartExport->CopyPicture();
    EXPECT_EQ(QGuiApplication::clipboard()->image().text("Velorin.window"), "single-slit");

    // The angle as typed, beyond a turn, and the kept curve its own.
    polarizationWindow->detectorAngleEdit->SetText("-12.5");
    polarizationWindow->calculateButton->Click();
    polarizationWindow->OnKeepCurve();
    polarizationWindow->detectorAngleEdit->SetText("400");
    polarizationWindow->calculateButton->Click();
    const ChartDescription polarization = polarizationWindow->chartExport->Describe();
    ASSERT_EQ(polarization.inputs.size(), 1u);
    // The angle stays 400 as typed and is not reduced to 40, while the kept curve below still has
    // its own -12.5.
    EXPECT_EQ(polarization.inputs[0].value, "400");
    ASSERT_EQ(polarization.kept.size(), 1u);
    EXPECT_EQ(polarization.kept[0].at(0).value, "-12.5");

    // Nothing drawn: a picture with no record of inputs.
    standingWavesWindow->startButton->Click();
    // After Start without a tick there is no frame, so there are no inputs to record and the
    // picture carries no command.
    EXPECT_TRUE(standingWavesWindow->chartExport->Describe().inputs.empty());
    EXPECT_TRUE(standingWavesWindow->chartExport->Picture().text("Source").isEmpty());
}

// Points loaded from a file are drawn but no command brings them back: the
// files name the file and the count, and the description says so.
TEST_F(FigureFileTest, MeasuredPointsAreNamedAsWhatTheCommandCannotRemake)
{
#ifdef _WIN32
    // Windows allows no < > or " in a file's name; & and ' still need escaping.
    const QString name = QStringLiteral("run 1 & 'two'.txt");
#else
    // These characters have a meaning in XML, so the name comes back whole from the SVG only if it
    // was escaped when written.
    const QString name = QStringLiteral("run <1> & \"2\".txt");
#endif
    QFile table(PathOf(name));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // One heading line and five points; the heading must not be counted, as the record is expected
    // to say 5.
    table.write("angle I\n-10 0.2\n-5 0.6\n0 1\n5 0.6\n10 0.2\n");
    // Closed here so that the table is complete on disk before the window loads it.
    table.close();
    const OpenNameSink previous = SetOpenNameSink([this, name](const QString&) { return PathOf(name); });
    singleSlitWindow->calculateButton->Click();
    singleSlitWindow->OnLoadMeasurements();
    // Put back before the next assertion can leave the test, since the sink holds a pointer to
    // this fixture.
    SetOpenNameSink(previous);
    ASSERT_TRUE(boxes.empty());
    ChartExport* chart = singleSlitWindow->chartExport;
    const QImage picture = chart->Picture();
    EXPECT_EQ(picture.text("Velorin.measured.file"), name);
    EXPECT_EQ(picture.text("Velorin.measured.points"), "5");
    // The description has to name the file and the count together in one phrase, with the file
    // name unescaped in the PNG's text.
    EXPECT_NE(picture.text("Description").indexOf("«" + name + "» (5 σημεία)"), -1)
        << picture.text("Description").toStdString();
    ASSERT_EQ(chart->WriteTo(PathOf("measured.svg")), "");
    QFile svg(PathOf("measured.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QString file;
    // Reads to the end even after the attribute is found, so the error check below covers the
    // whole document.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("figure"))
            file = xml.attributes().value("measured-file").toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(file, name);
    // Cleared, the record says nothing of them.
    singleSlitWindow->OnClearMeasurements();
    EXPECT_TRUE(chart->Picture().text("Velorin.measured.file").isEmpty());
}

TEST_F(FigureFileTest, ATitleOfMarkupCharactersStaysTextInBothFiles)
{
    // Holds a tag, an entity, both kinds of quotes and "]]>", which XML does not allow as plain
    // text. The "&amp;" must come back as those five characters and not as a single ampersand.
    const std::string caption = "Slit <b>&amp; \"one\" & 'two'</b> ]]>";
    singleSlitWindow->SetCaption(caption);
    singleSlitWindow->calculateButton->Click();
    ASSERT_EQ(singleSlitWindow->chartExport->WriteTo(PathOf("odd.svg")), "");
    ASSERT_EQ(singleSlitWindow->chartExport->WriteTo(PathOf("odd.png")), "");
    const SvgRecord read = ReadSvgRecord(PathOf("odd.svg"));
    ASSERT_TRUE(read.wellFormed);
    EXPECT_EQ(read.title.toStdString(), caption);
    // The description starts with the caption and a colon, so it passes through the same escaping
    // as the title and must also come back unchanged.
    EXPECT_EQ(read.desc.toStdString().rfind(caption + ": ", 0), 0u) << read.desc.toStdString();
    EXPECT_EQ(read.window, "single-slit");
    // The caption has single spaces only, so the simplifying of white space on reading a PNG's
    // text leaves it equal.
    EXPECT_EQ(QImageReader(PathOf("odd.png")).text("Title").toStdString(), caption);
    // Still a drawing a renderer reads.
    EXPECT_TRUE(QSvgRenderer(PathOf("odd.svg")).isValid());
}

} // namespace
