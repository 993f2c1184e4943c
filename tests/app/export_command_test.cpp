// The `velorin` command line, run as a separate process: `velorin export`
// writes what the window exports for the same inputs, and refuses or fails
// with its exit code, one line on stderr and no file written or damaged.
#include <clocale>
#include <functional>
#include <utility>

#include <random>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "export/chart_export.h"
#include "platform/convert.h"
#include "sims/common/measured_points.h"
#include "sims/diffraction/slit_fit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/export/export_checks.h"
#include "tests/support/gui_fixture.h"

namespace {

// What one run of the program leaves behind. The exit code stays at -1 when the process did not
// start, did not end in time or crashed, so such a run fails a comparison with 0, 1 or 2, and its
// output stays empty.
struct ProcessRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The locale the program runs in: C, or the one this run of the tests names.
QString CommandLocale() { return qEnvironmentVariable("VELORIN_COMMAND_LOCALE", QStringLiteral("C")); }

// Runs the program with no display, as over ssh, in CommandLocale().
ProcessRun Velorin(const QStringList& arguments, const QString& folder, const QString& shellPrefix = {})
{
    // The child inherits the host's environment apart from the changes below. A test that needs
    // one of the removed variables sets it again through shellPrefix, which the shell runs after
    // this clean-up.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The language too is the test's: a host's LANGUAGE would outweigh the locale.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "LANGUAGE"})
        environment.remove(name);
    // LC_ALL outweighs LANG and the separate LC_ variables, so a host's own LC_NUMERIC cannot
    // change how the child writes numbers.
    environment.insert("LC_ALL", CommandLocale());
    environment.insert("LANG", CommandLocale());
    process.setProcessEnvironment(environment);
    // A relative name after -o or --data is looked up here, which is the folder that PathOf()
    // resolves against in the tests.
    process.setWorkingDirectory(folder);
    // Without a prefix the program starts directly and its arguments pass through no shell, so
    // spaces and special characters need no care.
    if (shellPrefix.isEmpty()) {
        process.start(VELORIN_BINARY, arguments);
    } else {
        // A shell runs the program under a limit set first (ulimit).
        QStringList quoted;
        // Single quotes keep spaces and shell characters as they are. An argument must hold no
        // single quote of its own, since that would end the quoting early.
        for (const QString& argument : arguments)
            quoted << "'" + argument + "'";
        // With exec the program takes the shell's place, so the exit code and any fatal signal
        // read below are its own. For example: ulimit -f 16; exec 'PROGRAM' 'export' 'single-slit'
        // '-o' 'old.svg'. The semicolon lets the program run whether or not the prefix succeeds.
        process.start("/bin/sh", {"-c", shellPrefix + "; exec '" VELORIN_BINARY "' " + quoted.join(' ')});
    }
    ProcessRun run;
    // A run gets 60 seconds. On a timeout, a failed start or a crash the default result goes back,
    // with exit code -1 and no captured text; a process still running is killed when the QProcess
    // is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Gives empty bytes for a file that cannot be opened, the same as for an empty file. Two missing
// files would therefore compare equal, so check the exit code before comparing two results of this
// function.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One stderr line: text and a single newline at its end.
bool OneLine(const QByteArray& err) { return err.endsWith('\n') && err.count('\n') == 1; }

// GoogleTest makes a new fixture object for each test, so each one starts with an empty temporary
// folder that is removed with the object. The child process works in that folder and the test
// reads the results back through PathOf().
class ExportCommandTest : public GuiTest {
protected:
    // A fatal assertion here keeps the test's body from running, so a missing folder or locale
    // shows up as that one failure and not as many odd ones later.
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A locale that is not installed would quietly run the program in C.
        const std::string locale = CommandLocale().toStdString();
        // The name is copied into a string because the next setlocale call may overwrite the
        // buffer that the returned pointer refers to.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        // setlocale returns null and changes nothing when the locale is unknown. This is only a
        // probe: the line after it puts the test process back in the locale it had.
        const bool installed = std::setlocale(LC_ALL, locale.c_str()) != nullptr;
        std::setlocale(LC_ALL, before.c_str());
        ASSERT_TRUE(installed) << "locale " << locale << " is not installed (tools/setup.sh generates it)";
        // The windows compared with write numbers as the program does there.
        kit::SetDecimalSeparator(QLocale(CommandLocale()).decimalPoint().front().toLatin1());
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Hidden files are listed too, so a temporary file left behind under a dotted name counts as a
    // file written. Folders are not listed. The names come sorted, which lists compared with this
    // result must match.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir folder;
};

// The same picture and data in the window, with the inputs typed in.
struct SameAsWindow {
    // Shown in the failure trace, since the rows run in a loop inside one test.
    const char* name;
    QStringList arguments; // after `velorin export`, without -o
    // Enters the row's inputs in the open window, draws, and returns that window's export. It
    // expects a newly made window, because it sets only the fields the row changes and relies on
    // start values for the rest.
    std::function<ChartExport*()> window;
};

// The rows are built once and shared by the two tests that walk them. The lambdas capture nothing
// and read the window pointers when they are called, so they still work after the forms have been
// destroyed and made again.
const std::vector<SameAsWindow>& WindowRows()
{
    static const std::vector<SameAsWindow> rows = {
        {"single slit, start values", {"single-slit"},
         [] {
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->chartExport;
         }},
        {"single slit, every input, the last value of a name counts",
         {"single-slit", "--set", "lambda=3", "--set", "lambda=5", "--set", "d=8.5", "--set=min=-30", "--set", "max=45"},
         [] {
             // The arguments give lambda as 3 and then as 5, so the window gets 5. They also spell
             // one option as --set=min=-30, where the value holds an equals sign of its own.
             singleSlitWindow->wavelengthEdit->SetText("5");
             singleSlitWindow->slitWidthEdit->SetText("8.5");
             singleSlitWindow->minAngleEdit->SetText("-30");
             singleSlitWindow->maxAngleEdit->SetText("45");
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->chartExport;
         }},
        {"single slit, fractions both sides of 0",
         {"single-slit", "--set", "lambda=4.5", "--set", "min=-0.5", "--set", "max=0.5"},
         [] {
             singleSlitWindow->wavelengthEdit->SetText("4.5");
             singleSlitWindow->minAngleEdit->SetText("-0.5");
             singleSlitWindow->maxAngleEdit->SetText("0.5");
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->chartExport;
         }},
        {"single slit, two curves kept, each from the entered inputs",
         {"single-slit", "--set", "lambda=8", "--keep", "lambda=4", "--keep", "lambda=6,d=4", "--set", "min=-30"},
         [] {
             // The arguments set min after both --keep options, yet the kept curves must use it as
             // well, so here it is typed before the first curve is drawn.
             SingleSlitWindow* w = singleSlitWindow;
             w->minAngleEdit->SetText("-30");
             // The first --keep names only lambda=4, so its d is the entered one, 6. The second
             // names both, 6 and 4. Keeping follows each calculation, because it is the drawn
             // curve that is kept.
             for (const auto& [lambda, d] : {std::pair{"4", "6"}, std::pair{"6", "4"}}) {
                 w->wavelengthEdit->SetText(lambda);
                 w->slitWidthEdit->SetText(d);
                 w->calculateButton->Click();
                 w->OnKeepCurve();
             }
             // The final curve uses the --set values, not those of the last kept curve. The loop
             // left lambda at 6 and d at 4, so both are typed again as 8 and 6.
             w->wavelengthEdit->SetText("8");
             w->slitWidthEdit->SetText("6");
             w->calculateButton->Click();
             return w->chartExport;
         }},
        {"polarization, a curve kept", {"polarization", "--keep", "detector=30", "--set", "detector=60"},
         [] {
             // The kept curve is drawn first, at 30, and the current one after it, at 60. In the
             // arguments --keep only happens to stand before --set.
             polarizationWindow->detectorAngleEdit->SetText("30");
             polarizationWindow->calculateButton->Click();
             polarizationWindow->OnKeepCurve();
             polarizationWindow->detectorAngleEdit->SetText("60");
             polarizationWindow->calculateButton->Click();
             return polarizationWindow->chartExport;
         }},
        {"single slit, larger", {"single-slit", "--size", "900x640"},
         [] {
             // The last two numbers are the width and height that the arguments give as 900x640.
             singleSlitWindow->SetDesignedBounds(267, 109, 900, 640);
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->chartExport;
         }},
        {"double slit", {"double-slit", "--set", "D=7", "--set", "lambda=2"},
         [] {
             doubleSlitWindow->slitSeparationEdit->SetText("7");
             doubleSlitWindow->wavelengthEdit->SetText("2");
             doubleSlitWindow->calculateButton->Click();
             return doubleSlitWindow->chartExport;
         }},
        {"polarization", {"polarization", "--set", "detector=30"},
         [] {
             polarizationWindow->detectorAngleEdit->SetText("30");
             polarizationWindow->calculateButton->Click();
             return polarizationWindow->chartExport;
         }},
        {"standing waves, first frame", {"standing-waves"},
         [] {
             // The start button sets the animation going and the first tick draws. Without --time
             // the command exports that first frame, so one tick is enough here.
             standingWavesWindow->startButton->Click();
             standingWavesWindow->animationTimer->Tick();
             return standingWavesWindow->chartExport;
         }},
        {"standing waves, later frame", {"standing-waves", "--set", "lambda=2", "--time", "0.7"},
         [] {
             standingWavesWindow->wavelengthEdit->SetText("2");
             standingWavesWindow->startButton->Click();
             // One tick moves the time by 0.07, so --time 0.7 is 0.7 / 0.07 = 10 ticks.
             for (int i = 0; i < 10; ++i)
                 standingWavesWindow->animationTimer->Tick();
             return standingWavesWindow->chartExport;
         }},
        // The command goes straight to the frame; the window ticks its way there.
        {"standing waves, a thousand ticks on", {"standing-waves", "--set", "lambda=3.5", "--time", "70"},
         [] {
             standingWavesWindow->wavelengthEdit->SetText("3.5");
             standingWavesWindow->startButton->Click();
             // 70 / 0.07 = 1000 ticks. Small errors from adding the step again and again would
             // show here as a difference from the frame the command computes directly.
             for (int i = 0; i < 1000; ++i)
                 standingWavesWindow->animationTimer->Tick();
             return standingWavesWindow->chartExport;
         }},
        {"radar, far on", {"radar", "--set", "speed=120", "--set", "length=1000km", "--time", "7.77e-9"},
         [] {
             radarWindow->speedSpinner->SetPosition(120);
             radarWindow->length1000kmRadio->SetChecked(true);
             radarWindow->OnRestart();
             // The radar's step is 1e-11, so 7.77e-9 / 1e-11 = 777 ticks.
             for (int i = 0; i < 777; ++i)
                 radarWindow->animationTimer->Tick();
             return radarWindow->chartExport;
         }},
        {"radar", {"radar", "--set", "speed=300", "--set", "length=100km", "--time", "7e-11"},
         [] {
             radarWindow->speedSpinner->SetPosition(300);
             radarWindow->length100kmRadio->SetChecked(true);
             radarWindow->OnRestart();
             // 7e-11 / 1e-11 = 7 ticks. The restart comes after the inputs are set, so that the
             // count begins from them.
             for (int i = 0; i < 7; ++i)
                 radarWindow->animationTimer->Tick();
             return radarWindow->chartExport;
         }},
    };
    return rows;
}

// Runs the command once for each row and format, then repeats the inputs in the window of this
// process and compares the two results. The window is the reference: a change to drawing or data
// must reach both paths.
TEST_F(ExportCommandTest, WritesWhatTheWindowExportsForTheSameInputs)
{
    for (const SameAsWindow& row : WindowRows()) {
        SCOPED_TRACE(row.name);
        for (const char* extension : {"png", "csv", "svg"}) {
            SCOPED_TRACE(extension);
            const QString file = QString("out.") + extension;
            QStringList arguments{"export"};
            arguments << row.arguments << "-o" << file;
            const ProcessRun run = Velorin(arguments, folder.path());
            // A fatal check, because without a file the comparisons below would only add noise to
            // the real reason, which is on stderr.
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out + run.err, QByteArray()); // success prints nothing
            ChartExport* chart = row.window();
            if (QString(extension) == "png") {
                // PNG files are compared by their decoded pixels, so the compressed bytes need not
                // agree. The CSV and SVG below must match byte for byte.
                EXPECT_EQ(export_checks::DifferingPixels(QImage(PathOf(file)), chart->Picture()), 0);
            } else if (QString(extension) == "csv") {
                EXPECT_EQ(ReadAll(PathOf(file)), chart->DataCsv());
            } else {
                EXPECT_EQ(ReadAll(PathOf(file)), chart->PictureSvg());
            }
            EXPECT_TRUE(boxes.empty());
            // The next format calls the same lambda again and needs the start state. Without new
            // forms the row with two kept curves would add two more to them, and the animations
            // would go on from their last tick. The chart pointer must not be used after this.
            kit::App()->DestroyForms();
            CreateVelorinForms();
        }
    }
}

// The command an SVG's metadata names.
QString SvgCommand(const QByteArray& svg)
{
    // Reads forward to the first command element in Velorin's own namespace and returns its text.
    // Broken XML also ends the loop, and the empty string that results then fails the caller's
    // check on the number of words.
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == QLatin1String("urn:velorin:figure") &&
            xml.name() == QLatin1String("command"))
            return xml.readElementText();
    return {};
}

// A figure found in a report is made again from what its file says: the
// command in its record, run as it stands, writes the same picture, which
// says the same of itself. In both languages; at scale 2 too (ctest runs this
// once more on a high-density screen).
TEST_F(ExportCommandTest, ThePicturesOwnCommandMakesTheSamePictureAgain)
{
    // The destructor sets Greek again even when a fatal assertion leaves the test early, so that
    // the language chosen here does not leak into later tests.
    struct GreekBack {
        ~GreekBack() { kit::SetLanguage(kit::Language::Greek); }
    } greekBack;
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        ASSERT_TRUE(kit::SetLanguage(language));
        // The windows are made again after the language changes, so that they are built in that
        // language.
        kit::App()->DestroyForms();
        CreateVelorinForms();
        for (const SameAsWindow& row : WindowRows()) {
            for (const bool png : {true, false}) {
                SCOPED_TRACE(std::string(row.name) + (png ? ", png, " : ", svg, ") + kit::LanguageCode(language));
                // The picture is taken and its command read before the child runs. The command
                // must describe this state of the window completely, since it is all the child
                // gets.
                ChartExport* chart = row.window();
                QImage picture;
                QByteArray svg;
                QString command;
                if (png) {
                    picture = chart->Picture();
                    // A PNG carries its command in the text entry named Source, an SVG in its
                    // metadata element.
                    command = picture.text("Source");
                } else {
                    svg = chart->PictureSvg();
                    command = SvgCommand(svg);
                }
                const QStringList words = command.split(' ');
                // The checks below need the program's name, --language with its code, and a last
                // word that is the output file. An empty command splits into a single word and
                // stops here.
                ASSERT_GE(words.size(), 4) << command.toStdString();
                // Plain words: nothing here needs a shell's quotes.
                ASSERT_FALSE(command.contains('\'')) << command.toStdString();
                EXPECT_EQ(words.front(), "velorin");
                EXPECT_EQ(words.mid(1, 2), QStringList({"--language", kit::LanguageCode(language)}));
                const QString output = words.last();
                // The first word, the program's name, is dropped because Velorin() supplies the
                // binary. The command ends with its output file, so that last word is also where
                // the result is read back.
                const ProcessRun run = Velorin(words.mid(1), folder.path());
                ASSERT_EQ(run.exitCode, 0) << command.toStdString() << "\n" << run.err.toStdString();
                if (png) {
                    EXPECT_EQ(export_checks::DifferingPixels(QImage(PathOf(output)), picture), 0);
                    // Pixels say nothing about the record, so the new file's command is compared
                    // separately. For an SVG the comparison of bytes below covers drawing and
                    // record together.
                    EXPECT_EQ(QImageReader(PathOf(output)).text("Source"), command);
                } else {
                    EXPECT_EQ(ReadAll(PathOf(output)), svg);
                }
                EXPECT_TRUE(boxes.empty());
                kit::App()->DestroyForms();
                CreateVelorinForms();
            }
        }
    }
}

TEST_F(ExportCommandTest, ALateFrameComesWithoutDrawingTheOnesBefore)
{
    // A hundred thousand ticks: drawn one by one this took most of a minute.
    QElapsedTimer clock;
    // The clock starts before the process does, so the measured milliseconds include launching it
    // and writing the PNG.
    clock.start();
    const ProcessRun run = Velorin({"export", "standing-waves", "--time", "7000", "-o", "late.png"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_LT(clock.elapsed(), 10000); // generous: sanitizers, a busy machine
    EXPECT_FALSE(QImage(PathOf("late.png")).isNull());
}

TEST_F(ExportCommandTest, ScaleSetsThePixelDensityOfThePng)
{
    const ProcessRun run = Velorin({"export", "single-slit", "--scale", "2", "-o", "x2.png"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage picture(PathOf("x2.png"));
    // The picture is 441 x 474 at scale 1, so 882 x 948 is expected here.
    EXPECT_EQ(picture.size(), QSize(441, 474) * 2);
    // Scale 2 doubles 96 dots per inch to 192. PNG stores dots per metre: 192 / 0.0254 is about
    // 7559.06, rounded to 7559.
    EXPECT_EQ(picture.dotsPerMeterX(), qRound(192 / 0.0254));
    // The curve's peak at client (473, 70) covers a whole 2 x 2 block.
    const QPoint peak = (QPoint(473, 70) - QPoint(242, 10)) * 2;
    // (473, 70) less the picture's corner at (242, 10) is (231, 60), doubled to (462, 120). The
    // four offsets cover columns 462 and 463 and rows 120 and 121. The mask drops the alpha byte,
    // so only the colour is compared.
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        EXPECT_EQ(picture.pixel(peak + offset) & 0xFFFFFF, 0x000080u);
}

TEST_F(ExportCommandTest, RefusesWithExitTwoOneLineAndNoFile)
{
    // No row names a language, so the Greek messages are expected. Some refusals come from the
    // command's own reading of its arguments, others from the window's check of its inputs, and
    // both must end with the same exit code.
    const struct {
        QStringList arguments;
        const char* said; // part of the line, or the whole line of a window's message
        // False unless a row says otherwise. True asks for equality with the complete line, so
        // that nothing is added to the window's message besides the prefix in the expected text.
        bool whole = false;
    } rows[] = {
        {{"export", "triple-slit", "-o", "a.png"}, "άγνωστο παράθυρο «triple-slit»"},
        {{"export", "-o", "a.png"}, "λείπει το παράθυρο"},
        {{"import", "single-slit", "-o", "a.png"}, "άγνωστη εντολή «import»"},
        {{"export", "single-slit", "--colour", "red", "-o", "a.png"}, "άγνωστη επιλογή «colour»"},
        {{"export", "single-slit", "--set", "D=3", "-o", "a.png"}, "δεν έχει είσοδο «D»"},
        {{"export", "single-slit", "--set", "lambda", "-o", "a.png"}, "ΟΝΟΜΑ=ΤΙΜΗ"},
        {{"export", "single-slit", "--set", "lambda=abc", "-o", "a.png"}, "«abc» δεν είναι αριθμός"},
        {{"export", "single-slit", "--set", "lambda=4,5", "-o", "a.png"}, "«4,5» δεν είναι αριθμός"},
        {{"export", "single-slit", "--set", "lambda=inf", "-o", "a.png"}, "δεν είναι αριθμός"},
        {{"export", "single-slit", "--set", "lambda=1e400", "-o", "a.png"}, "lambda: «1e400» είναι πολύ μεγάλος αριθμός"},
        {{"export", "single-slit", "--set", "d=-1e400", "-o", "a.png"}, "d: «-1e400» είναι πολύ μεγάλος αριθμός"},
        {{"export", "single-slit", "--set", "d=1e-400", "-o", "a.png"}, "d: «1e-400» είναι πολύ κοντά στο 0"},
        // Within the command's range, but 0 in the window's single precision.
        {{"export", "single-slit", "--set", "d=1e-310", "-o", "a.png"}, "velorin: Το d πρέπει να είναι μεγαλύτερο από το 0.", true},
        {{"export", "single-slit", "--set", "min=30", "--set", "max=30", "-o", "a.png"},
         "velorin: Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!", true},
        {{"export", "double-slit", "--set", "min=-100", "-o", "a.csv"},
         "velorin: Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!", true},
        {{"export", "standing-waves", "--set", "lambda=9", "-o", "a.svg"},
         "velorin: Το λ πρέπει να είναι στο διάστημα 0.5 - 5.0 για να φαίνονται σωστά τα κύματα", true},
        {{"export", "single-slit", "--set", "lambda=0", "-o", "a.png"}, "velorin: Το λ πρέπει να είναι μεγαλύτερο από το 0.", true},
        {{"export", "radar", "--set", "speed=505", "-o", "a.png"}, "speed: πρέπει να είναι ακέραιος από 0 έως 500"},
        {{"export", "radar", "--set", "speed=12.5", "-o", "a.png"}, "speed: πρέπει να είναι ακέραιος"},
        {{"export", "radar", "--set", "length=2km", "-o", "a.png"}, "length: «2km»"},
        {{"export", "single-slit", "-o", "a.txt"}, "άγνωστη κατάληξη αρχείου «a.txt»"},
        {{"export", "single-slit", "-o", "noextension"}, "άγνωστη κατάληξη"},
        {{"export", "single-slit"}, "λείπει το αρχείο εξόδου"},
        {{"export", "single-slit", "--time", "1", "-o", "a.png"}, "--time: το παράθυρο single-slit δεν έχει κίνηση"},
        {{"export", "radar", "--time", "-1e-11", "-o", "a.png"}, "--time: πρέπει να είναι από 1e-11 (το πρώτο καρέ)"},
        {{"export", "standing-waves", "--time", "1e9", "-o", "a.png"}, "--time: πρέπει να είναι από 0.07"},
        // Before the first frame: the panels would be empty.
        {{"export", "radar", "--time", "0", "-o", "a.png"}, "--time: πρέπει να είναι από 1e-11"},
        {{"export", "standing-waves", "--time", "0.03", "-o", "a.csv"}, "--time: πρέπει να είναι από 0.07"},
        {{"export", "single-slit", "--size", "640", "-o", "a.png"}, "ΠΛΑΤΟΣxΥΨΟΣ"},
        {{"export", "single-slit", "--size", "300x200", "-o", "a.png"}, "το μικρότερο μέγεθος"},
        // The least size holds the controls above the status bar, more than the designed 792x526.
        {{"export", "radar", "--size", "700x500", "-o", "a.png"}, "792x584"},
        {{"export", "single-slit", "--size", "700x400", "-o", "a.png"}, "642x464"},
        {{"export", "single-slit", "--size", "5000x4000", "--scale", "2", "-o", "a.png"}, "8192"},
        {{"export", "single-slit", "--scale", "0", "-o", "a.png"}, "--scale: πρέπει να είναι ακέραιος από 1 έως 4"},
        {{"export", "single-slit", "--scale", "1.5", "-o", "a.png"}, "--scale"},
        {{"export", "radar", "--keep", "speed=30", "-o", "a.png"}, "--keep: στο παράθυρο radar δεν κρατιούνται καμπύλες"},
        {{"export", "single-slit", "--keep", "min=-30", "-o", "a.png"},
         "--keep: μια κρατημένη καμπύλη του single-slit δέχεται μόνο lambda, d, όχι «min»"},
        {{"export", "single-slit", "--keep", "lambda=4,lambda=5", "-o", "a.png"},
         "--keep: το «lambda» δίνεται δύο φορές στην ίδια καμπύλη"},
        {{"export", "double-slit", "--keep", "lambda=2,D", "-o", "a.png"}, "--keep: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «D»"},
        {{"export", "single-slit", "--keep", "d=abc", "-o", "a.png"}, "d: «abc» δεν είναι αριθμός"},
        {{"export", "single-slit", "--keep", "d=0", "-o", "a.png"}, "velorin: --keep d=0: Το d πρέπει να είναι μεγαλύτερο από το 0.", true},
        // Negative lengths are refused as 0 is, wherever they are given.
        {{"export", "single-slit", "--set", "lambda=-4", "-o", "a.png"}, "velorin: Το λ πρέπει να είναι μεγαλύτερο από το 0.", true},
        {{"export", "double-slit", "--set", "D=-10", "-o", "a.png"}, "velorin: Το D πρέπει να είναι μεγαλύτερο από το 0.", true},
        {{"export", "double-slit", "--set", "D=4", "-o", "a.png"},
         "velorin: Το D πρέπει να είναι τουλάχιστον ίσο με το d, αλλιώς οι σχισμές επικαλύπτονται· δόθηκε D = 4, d = 5.", true},
        {{"export", "polarization", "--keep", "detector=1", "--keep", "detector=2", "--keep", "detector=3", "--keep",
          "detector=4", "-o", "a.png"},
         "--keep: το πολύ 3 καμπύλες"},
    };
    // The rows share one folder. A file left by a refused command therefore fails its own row and
    // the ones after it, so look at the first failure.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const ProcessRun run = Velorin(row.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(OneLine(run.err)) << run.err.toStdString();
        // The expected text holds no line end, so the newline is added for the exact comparison.
        if (row.whole)
            EXPECT_EQ(run.err.toStdString(), std::string(row.said) + "\n");
        else
            EXPECT_NE(run.err.toStdString().find(row.said), std::string::npos) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(Files(), QStringList());
    }
}

TEST_F(ExportCommandTest, FailedWriteExitsOneAndKeepsTheOldFile)
{
    // A folder with the name of a picture makes the write fail although the name looks valid.
    // Files() does not list it, so the last check of this test needs no entry for it.
    QDir(folder.path()).mkdir("taken.png");
    // In alphabetical order, since the list is compared with the sorted one from Files().
    const QStringList oldFiles = {"old.csv", "old.png", "old.svg"};
    // Each file is closed, and so written out, when its QFile goes out of scope at the end of the
    // pass, before a command runs.
    for (const QString& name : oldFiles) {
        QFile old(PathOf(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    const struct {
        const char* name;
        QStringList arguments;
        // A shell line for Velorin(), or empty to start the program directly. ulimit -f counts
        // blocks of 512 bytes in a POSIX shell: 8 is 4 KB and 16 is 8 KB.
        QString limit;
        const char* reason;
    } rows[] = {
        {"missing folder", {"export", "single-slit", "-o", "no/such/a.png"}, {}, "δεν υπάρχει"},
        {"name of a folder", {"export", "polarization", "-o", "taken.png"}, {}, "υπάρχει φάκελος με αυτό το όνομα"},
        // The folder exists but takes no file: the system's reason, not a missing folder.
        {"a folder that makes no files", {"export", "single-slit", "-o", "/proc/velorin.csv"}, {},
         "ο φάκελος δεν δέχεται νέο αρχείο"},
        {"file size limit", {"export", "single-slit", "-o", "old.svg"}, "ulimit -f 16", "ξεπερνά το επιτρεπόμενο μέγεθος"},
        // Files that fit in Qt's write buffer: only the final flush fails (4 KB).
        {"small picture at the limit", {"export", "single-slit", "-o", "old.png"}, "ulimit -f 8",
         "ξεπερνά το επιτρεπόμενο μέγεθος"},
        {"small data at the limit", {"export", "standing-waves", "-o", "old.csv"}, "ulimit -f 8",
         "ξεπερνά το επιτρεπόμενο μέγεθος"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Exit code 1 means that the request was valid but could not be carried out; 2, in the
        // test above, means that the request itself was refused.
        const ProcessRun run = Velorin(row.arguments, folder.path(), row.limit);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(OneLine(run.err)) << run.err.toStdString();
        // The line must name the output file as the user typed it, which is the last argument in
        // each row.
        EXPECT_NE(run.err.toStdString().find(row.arguments.last().toStdString()), std::string::npos)
            << run.err.toStdString();
        EXPECT_NE(run.err.toStdString().find(row.reason), std::string::npos) << run.err.toStdString();
    }
    // The old content must survive in full, even where the write failed halfway through the new
    // one. The file list then shows that no partial or temporary file stayed beside it.
    for (const QString& name : oldFiles)
        EXPECT_EQ(ReadAll(PathOf(name)), QByteArray("the old file")) << name.toStdString();
    EXPECT_EQ(Files(), oldFiles);
}

// The language: --language, else the first of the system's languages that
// Velorin has, else Greek; Qt's own wording of a refusal follows it too.
TEST_F(ExportCommandTest, MessagesFollowTheLanguage)
{
    // The window names in the brackets are words of the command line and stay the same in both
    // languages; the sentence and its quotation marks change.
    const QByteArray unknownEnglish =
        "velorin: unknown window “nowhere” (single-slit, double-slit, polarization, standing-waves, radar)\n";
    const QByteArray unknownGreek =
        "velorin: άγνωστο παράθυρο «nowhere» (single-slit, double-slit, polarization, standing-waves, radar)\n";
    const struct {
        QStringList arguments;
        // Velorin() removes LANGUAGE from the inherited environment, so this line is its only
        // source. With en_GB:el the regional form of English already counts as English; with fr:de
        // neither fits and Greek is used; --language=el wins over LANGUAGE=en.
        QString system; // a shell line setting the system's languages
        QByteArray err;
    } cases[] = {
        {{"--language", "en", "export", "nowhere"}, {}, unknownEnglish},
        {{"--language=el", "export", "nowhere"}, "export LANGUAGE=en", unknownGreek},
        {{"export", "nowhere"}, "export LANGUAGE=en_GB:el", unknownEnglish},
        {{"export", "nowhere"}, "export LANGUAGE=fr:de", unknownGreek},
        {{"export", "nowhere", "--language", "en"}, {}, unknownEnglish},
        {{"--language", "fr", "export", "nowhere"}, {}, "velorin: --language: άγνωστη γλώσσα «fr» (el, en)\n"},
        {{"--language", "en", "export", "single-slit", "--set"}, {}, "velorin: Missing value after '--set'.\n"},
        {{"--language", "el", "export", "single-slit", "--set"}, {}, "velorin: Λείπει τιμή μετά από «--set».\n"},
        {{"--language", "en", "export", "single-slit", "--set", "lambda=abc", "-o", "x.png"},
         {},
         "velorin: lambda: “abc” is not a number\n"},
        // The window's own check, as its message box would say it.
        {{"--language", "en", "export", "single-slit", "--set", "d=0", "-o", "x.png"}, {},
         "velorin: d must be greater than 0.\n"},
        {{"--language", "el", "export", "single-slit", "--set", "d=0", "-o", "x.png"},
         {},
         "velorin: Το d πρέπει να είναι μεγαλύτερο από το 0.\n"},
        {{"--language", "en", "export", "double-slit", "--keep", "lambda=2,d=-3", "-o", "x.png"}, {},
         "velorin: --keep lambda=2,d=-3: d must be greater than 0.\n"},
    };
    // The whole of stderr is compared, so a wrong language, an extra line or a missing newline
    // fails alike.
    for (const auto& c : cases) {
        const ProcessRun run = Velorin(c.arguments, folder.path(), c.system);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString()) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(PathOf("x.png")));
    }

    const ProcessRun help = Velorin({"--language", "en", "--help"}, folder.path());
    // Help that was asked for is a success and goes to stdout, unlike the refusals above.
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage:\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("velorin export WINDOW [--set NAME=VALUE]"));

    // Only --language: the windows would open, in English, but there is no display.
    const ProcessRun program = Velorin({"--language", "en"}, folder.path());
    // The arguments are valid and only the display is missing, so the code is 1 and not 2. The
    // message is in English, which shows that the language is set before the display is looked
    // for.
    EXPECT_EQ(program.exitCode, 1);
    EXPECT_TRUE(program.err.startsWith("velorin: a graphical display is needed")) << program.err.toStdString();

    // The data are the same in either language: numbers follow the locale, not the language.
    ASSERT_EQ(Velorin({"--language", "en", "export", "single-slit", "-o", "en.csv"}, folder.path()).exitCode, 0);
    // Both exports must succeed before the files are compared, because ReadAll() gives the same
    // empty bytes for two missing files.
    ASSERT_EQ(Velorin({"--language", "el", "export", "single-slit", "-o", "el.csv"}, folder.path()).exitCode, 0);
    EXPECT_EQ(ReadAll(PathOf("en.csv")), ReadAll(PathOf("el.csv")));
}

// Measured double-slit positions on a screen 1 m away, in millimetres.
QByteArray SlitTable()
{
    // The wavelength is in millimetres like the other lengths: 632.8e-6 mm is 632.8 nm, the same
    // value as the lambda=0.0006328 given to the fit.
    const diffraction::DoubleSlitShape shape(632.8e-6);
    // The first three are d, D and the peak, which the test looks for again in the result. The
    // order is the one ModelIntensity() reads, so it must not be changed on its own.
    const std::vector<double> truth = {0.04, 0.25, 60, 2, -0.3};
    // A fixed seed gives the same noise each time the test is run, so the fit does not pass or
    // fail by chance.
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 0.4);
    QByteArray text = "Position (mm)\tIntensity\n";
    for (int i = 0; i < 400; ++i) {
        // 400 evenly spaced positions with both ends included: i = 0 gives -20 and i = 399 gives
        // 20, about 0.1 mm apart.
        const double x = -20 + 40.0 * i / 399;
        // 1000 is the screen distance of 1 m in millimetres, and must agree with the 1m that the
        // test passes to --screen-distance.
        const double y = measurements::ModelIntensity(shape, measurements::Placement::Position, 1000, truth, x);
        // Seventeen digits carry a double through text without loss. QByteArray::number writes a
        // point in any locale, so the table is the same wherever the test runs.
        text += QByteArray::number(x, 'g', 17) + '\t' + QByteArray::number(y + noise(random), 'g', 17) + '\n';
    }
    return text;
}

TEST_F(ExportCommandTest, FitPrintsWhatTheWindowFitsAndRefusesWhatItCannotUse)
{
    QFile table(PathOf("slits.txt"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(SlitTable());
    table.close();
    // d and D start a little off the values behind the table, 0.045 for 0.04 and 0.26 for 0.25, so
    // a fit that left them unmoved could not pass unnoticed as easily as one started at the
    // answer.
    const QStringList fit = {"fit", "double-slit", "--data", "slits.txt", "--screen-distance", "1m",
                             "--set", "lambda=0.0006328", "--set", "d=0.045", "--set", "D=0.26"};

    const ProcessRun json = Velorin(fit + QStringList{"--format", "json", "-o", "fit.csv"}, folder.path());
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // Text that is not JSON gives an empty object here, whose numbers read as 0, so the check on
    // the uncertainty fails instead of the test crashing.
    const QJsonObject result = QJsonDocument::fromJson(json.out).object();
    const QJsonObject parameters = result["parameters"].toObject();
    for (const auto& [name, truth] : {std::pair{"d", 0.04}, std::pair{"D", 0.25}, std::pair{"peak", 60.0}}) {
        const QJsonObject p = parameters[name].toObject();
        // Checked first because the uncertainty is also the tolerance of the next line.
        EXPECT_GT(p["uncertainty"].toDouble(), 0) << name;
        // Four times the uncertainty leaves room for the noise in the table while still tying the
        // result to the true value.
        EXPECT_NEAR(p["value"].toDouble(), truth, 4 * p["uncertainty"].toDouble()) << name;
    }
    // All the rows of data are used, and the heading line is not counted as a point.
    EXPECT_EQ(result["points"].toInt(), 400);
    EXPECT_TRUE(ReadAll(PathOf("fit.csv")).startsWith("theta_deg,intensity,measured_theta_deg,measured_intensity,"
                                                      "fitted_intensity,residual\n"));

    // The text in the locale's numbers, d as the window's field then reads.
    const ProcessRun text = Velorin(fit, folder.path());
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // These two stand in for the dialogs that would ask for the file and the distance. Each call
    // returns the sink that was set before, which is put back below once the window has been used.
    const OpenNameSink files = SetOpenNameSink([this](const QString&) { return PathOf("slits.txt"); });
    const ScreenDistanceSink distances =
        SetScreenDistanceSink([] { return ScreenDistance{1, measurements::LengthUnit::Metre}; });
    DoubleSlitWindow* w = doubleSlitWindow;
    // The window reads numbers with the locale's mark, while the command was given a point: where
    // the mark is a comma, the field gets 0,0006328.
    const std::string mark(1, kit::DecimalSeparator());
    w->wavelengthEdit->SetText("0" + mark + "0006328");
    w->slitWidthEdit->SetText("0" + mark + "045");
    w->slitSeparationEdit->SetText("0" + mark + "26");
    // Loading uses both sinks, so they must be in place by now. Fitting then starts from the three
    // fields typed above, the same start values as the command's.
    w->OnLoadMeasurements();
    w->OnFitMeasurements();
    ASSERT_TRUE(boxes.empty()) << BoxTexts().front();
    // "d = 0,040012 ± 0,000054": the value the field then holds, within a tenth of its uncertainty.
    for (const auto& [name, field] : {std::pair{"d", w->slitWidthEdit}, std::pair{"D", w->slitSeparationEdit}}) {
        // Without the multiline option ^ matches only the start of the text, so a newline is
        // accepted as well to find a later line. The match is case-sensitive, which keeps d apart
        // from D, and the number may use either decimal mark.
        const QRegularExpression line(QStringLiteral("(?:^|\\n)%1 = ([-0-9.,]+) ± ([0-9.,]+)\\n").arg(name));
        // The program writes UTF-8, in which the ± sign takes two bytes, so the output is decoded
        // before the match.
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text.out));
        ASSERT_TRUE(match.hasMatch()) << name << ": " << text.out.toStdString();
        const double printed = static_cast<double>(kit::ParseFloat(match.captured(1).toStdString()));
        const double uncertainty = static_cast<double>(kit::ParseFloat(match.captured(2).toStdString()));
        // Text and field may be rounded differently, so they need not be equal. With an
        // uncertainty of 0,000054 they may differ by 0,0000054.
        EXPECT_NEAR(printed, static_cast<double>(kit::ParseFloat(field->Text())), uncertainty / 10) << name;
    }
    SetOpenNameSink(files);
    SetScreenDistanceSink(distances);

    // Six readings at the single angle 5, scattered around 1. The column holds angles, so this
    // table needs no screen distance, and the file reads well: it is the fit itself that must
    // fail.
    QFile same(PathOf("same.txt"));
    ASSERT_TRUE(same.open(QIODevice::WriteOnly));
    same.write("angle I\n5 1\n5 1.1\n5 0.9\n5 1\n5 1.05\n5 0.95\n");
    same.close();
    const struct {
        QStringList arguments;
        // 2 where the arguments or the file cannot be used, 1 where the fit was tried and gave no
        // answer.
        int exitCode;
        // Only the beginning of the line, because the last row's message goes on with a
        // parameter's name that is not fixed. The check for a single line covers the rest.
        const char* err;
    } refused[] = {
        {{"--language", "en", "fit", "double-slit", "--screen-distance", "1m"}, 2,
         "velorin: fit: the file of measurements is missing (--data FILE)\n"},
        {{"--language", "en", "fit", "double-slit", "--data", "slits.txt"}, 2,
         "velorin: fit: the measurements are positions on the screen; give the slit-screen distance too "
         "(--screen-distance, e.g. 1000mm)\n"},
        {{"--language", "en", "fit", "double-slit", "--data", "slits.txt", "--screen-distance", "1000"}, 2,
         "velorin: --screen-distance: a number greater than 0 with a unit of mm, cm or m expected, “1000” given\n"},
        {{"--language", "en", "fit", "double-slit", "--data", "slits.txt", "--free", "d,lambda"}, 2,
         "velorin: --free: the window double-slit fits only d, D, not “lambda”\n"},
        {{"--language", "en", "fit", "radar", "--data", "slits.txt"}, 2,
         "velorin: fit: the window radar takes no measurements (single-slit, double-slit, polarization)\n"},
        {{"--language", "en", "fit", "polarization", "--data", "slits.txt", "--format", "xml"}, 2,
         "velorin: --format: “xml” is not one of text, json\n"},
        {{"--language", "en", "export", "single-slit", "--data", "slits.txt", "-o", "x.png"}, 2,
         "velorin: export: the option --data is for velorin fit only\n"},
        {{"--language", "en", "fit", "single-slit", "--data", "nowhere.txt"}, 2,
         "velorin: The file “nowhere.txt” cannot be read: it does not exist.\n"},
        // Every point at one angle: which parameter is named depends on the arithmetic.
        {{"--language", "el", "fit", "single-slit", "--data", "same.txt"}, 1,
         "velorin: Οι μετρήσεις δεν αρκούν για να προσδιοριστεί "},
    };
    for (const auto& c : refused) {
        const ProcessRun run = Velorin(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.err) && OneLine(run.err)) << run.err.toStdString();
        // A refused fit prints no partial result, so a script that reads stdout does not take one
        // for an answer.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(PathOf("x.png")));
}

TEST_F(ExportCommandTest, HelpVersionAndNoDisplay)
{
    // No language is given and LANGUAGE is removed, so the help comes in Greek. The window names
    // are command words and are not translated.
    const ProcessRun help = Velorin({"--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("velorin export ΠΑΡΑΘΥΡΟ"));
    for (const char* window : {"single-slit", "double-slit", "polarization", "standing-waves", "radar"})
        EXPECT_TRUE(help.out.contains(window)) << window;
    EXPECT_EQ(help.err, QByteArray());

    const ProcessRun version = Velorin({"--version"}, folder.path());
    EXPECT_EQ(version.exitCode, 0);
    // The complete output, so this line has to change together with the program's version.
    EXPECT_EQ(version.out, QByteArray("velorin 0.1.0\n"));

    // Started as a new user would over ssh: no display, no platform chosen.
    const ProcessRun program = Velorin({}, folder.path());
    EXPECT_EQ(program.exitCode, 1);
    EXPECT_TRUE(OneLine(program.err)) << program.err.toStdString();
    // The message points to the command that works without a display.
    EXPECT_TRUE(program.err.contains("velorin export"));
    // Qt's own complaint about its platform plugin must not reach the user.
    EXPECT_FALSE(program.err.contains("plugin"));

    // A display named but not there (a closed ssh forwarding, a stale
    // variable; no server can have this number): one line, no abort. The
    // export needs no display whatever the variable says.
    const QString staleDisplay = "export DISPLAY=:65000";
    // Velorin() takes DISPLAY out of the environment, and the shell line puts this one back just
    // before the program starts.
    const ProcessRun stale = Velorin({}, folder.path(), staleDisplay);
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_TRUE(OneLine(stale.err)) << stale.err.toStdString();
    // The display is named in the message, so that the user can see which value of the variable is
    // out of date.
    EXPECT_TRUE(stale.err.contains("δεν ήταν δυνατό να ανοίξει η οθόνη «:65000»")) << stale.err.toStdString();
    EXPECT_TRUE(stale.err.contains("velorin export"));
    // The same variable is set for this run, and the picture must still be written and load as an
    // image.
    const ProcessRun exported = Velorin({"export", "polarization", "-o", "p.png"}, folder.path(), staleDisplay);
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_FALSE(QImage(PathOf("p.png")).isNull());
}

} // namespace
