// The language a person reads: the system's first language Velorin has, else
// Greek; every window in English or Greek, its layout whole in both; Qt's own
// dialogs and menus in Greek under Greek.
#include <set>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/language.h"
#include "app/main_menu.h"
#include "app/simulations.h"
#include "sims/common/simulation.h"
#include "export/save_dialog.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/layout_checks.h"

namespace {

// Each row is a system preference list, best first. The list is walked until a tag names English
// or Greek, so {"de-DE", "fr", "en-GB"} passes over two entries and gives English. The region
// plays no part, and both "en-GB" and "en_GB" count as English. An empty list ends up at Greek
// like a list with no match.
TEST(LanguageChoice, TheFirstSystemLanguageVelorinHasElseGreek)
{
    using kit::Language;
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"en-US", "en", "el-GR"}, Language::English},
        {{"el-GR", "en-US"}, Language::Greek},
        {{"de-DE", "fr", "en-GB"}, Language::English}, // the first one it has, not the first one
        {{"de-AT", "el"}, Language::Greek},
        {{"en_GB"}, Language::English},
        {{"fr-FR", "de"}, Language::Greek}, // none it has
        {{"C"}, Language::Greek},
        {{}, Language::Greek},
        {{"eng", "ell"}, Language::Greek}, // three-letter codes are other languages' codes here
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFor(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
}

// Placeholders count from 1 and may come in any order or be repeated. A percent sign with no digit
// after it, as in "100% of", is ordinary text.
TEST(LanguageChoice, FillReplacesEachPlaceholderOnce)
{
    // The arrays behind the `args` lists live as long as `cases` itself. A row copied to outlive
    // the table would keep pointers to arrays that are gone.
    const struct {
        const char* pattern;
        std::initializer_list<std::string> args;
        const char* expected;
    } cases[] = {
        {"%1: «%2»", {"λ", "abc"}, "λ: «abc»"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1", {"%2"}, "%2"}, // a replacement is not read again
        {"100% of %1", {"I"}, "100% of I"},
        {"%3 stays", {"a"}, "%3 stays"}, // no argument for it
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::Fill(c.pattern, c.args), c.expected) << c.pattern;
}

class LanguageTest : public GuiTest {
protected:
    // The flag is set before the base set-up runs, so that it already holds there. Tests that need
    // windows make them through OpenIn, after choosing a language.
    void SetUp() override
    {
        createForms_ = false;
        GuiTest::SetUp();
    }
    // The chosen language outlasts a test, so it goes back to Greek here, once the base class has
    // cleaned up. Without this, later tests would depend on which language ran last.
    void TearDown() override
    {
        GuiTest::TearDown();
        kit::SetLanguage(kit::Language::Greek);
    }

    // Makes the windows anew in `language`.
    static void OpenIn(kit::Language language)
    {
        // The order matters: old windows go first, then the language changes, then new windows are
        // made, because captions follow the language in force when a window is created.
        kit::App()->DestroyForms();
        // ASSERT_TRUE returns from the function it stands in, so this helper must return void. On
        // failure no windows are made.
        ASSERT_TRUE(kit::SetLanguage(language)) << "the translation is built into the program";
        CreateVelorinForms();
    }

    // The order is relied on: the expected titles are listed in it, and the layout test matches
    // windows across languages by index. Call this again after each OpenIn, which destroys the
    // windows that earlier pointers refer to.
    static std::vector<kit::Form*> AllWindows()
    {
        return {mainMenu, singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow};
    }
};

TEST_F(LanguageTest, WindowsSpeakTheLanguageChosenBeforeTheyAreMade)
{
    const struct {
        kit::Language language;
        std::vector<std::string> titles;
        std::string menuExit, calculate;
    } cases[] = {
        {kit::Language::English,
         {"Velorin  -  Main Menu", "Single-slit diffraction", "Double-slit diffraction", "Polarization",
          "Standing Waves", "Radar Doppler"},
         "EXIT",
         "New Calculation"},
        {kit::Language::Greek,
         {"Velorin  -  Αρχική Φόρμα", "Περίθλαση από απλή σχισμή", "Περίθλαση από διπλή σχισμή", "Πόλωση",
          "Στάσιμα  Κύματα", "Radar Doppler"},
         "ΕΞΟΔΟΣ",
         "Νέος Υπολογισμός"},
    };
    for (const auto& c : cases) {
        OpenIn(c.language);
        std::vector<std::string> titles;
        for (const kit::Form* window : AllWindows())
            titles.push_back(window->Caption());
        // Comparing whole vectors checks order and number too. "Radar Doppler" is the same in both
        // languages, so the other titles are what tell them apart.
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(mainMenu->exitButton->Caption(), c.menuExit);
        EXPECT_EQ(singleSlitWindow->calculateButton->Caption(), c.calculate);
        // The Greek text is itself the lookup key: under Greek it comes back unchanged, under
        // English as "EXIT".
        EXPECT_EQ(kit::Tr("MainMenu", "ΕΞΟΔΟΣ"), c.menuExit);
    }
}

TEST_F(LanguageTest, EnglishMessagesAndHintsAreEnglish)
{
    OpenIn(kit::Language::English);
    singleSlitWindow->Show();
    singleSlitWindow->wavelengthEdit->SetText("abc");
    singleSlitWindow->calculateButton->Click();
    // Fatal, because the next lines read boxes[0]. Exactly one message must come from the click.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "λ must be a number; “abc” was given.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(singleSlitWindow->wavelengthEdit->Hint(), "Wavelength of the radiation");
}

// What a screen reader hears, in English: sentences built from patterns, lists joined the English way.
TEST_F(LanguageTest, ChartDescriptionsAreEnglishSentences)
{
    OpenIn(kit::Language::English);
    doubleSlitWindow->Show();
    doubleSlitWindow->calculateButton->Click();
    const std::string text = doubleSlitWindow->readout->Description();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // means the text begins with the sentence.
    EXPECT_EQ(text.rfind("θ from −80.0° to 80.0°. Maximum I = 1.000 at 0.0°.", 0), 0u) << text;
    for (const char* part : {"Interference maxima (D·sinθ = mλ) for m = 0 at 0.0°", " and ",
                             "The central diffraction lobe, up to ±36.9°, holds"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // Word stems such as "μέγιστ" catch any ending. Greek letters as such can't be banned, since
    // the English text keeps symbols like θ and λ.
    for (const char* greek : {"και", "στις", "από", "μέγιστ", "ελάχιστ"})
        EXPECT_EQ(text.find(greek), std::string::npos) << greek << " in " << text;
}

// A control's caption is cut where the control is narrower than its text, or
// (a label that wraps) lower than its lines.
bool CaptionCut(const kit::Control* control)
{
    const QWidget* widget = control->Widget();
    // Six pixels are kept for the button's edges: a 95-pixel text needs 101, so it counts as cut
    // on a button 100 wide.
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->fontMetrics().horizontalAdvance(button->text()) + 6 > button->width();
    // A wrapping label grows downwards, so its height is what counts: text needing 45 pixels at
    // the present width is cut in a label 40 high.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    // CaptionWidth takes this as an output argument; only the width it returns matters here.
    bool centred = false;
    return CaptionWidth(control, &centred) > widget->width();
}

// What could spoil a window's layout, each named by the controls' indices in
// Controls(): a caption cut, two controls overlapping, a control reaching out
// of its parent (window or panel) or into the drawing area.
std::set<std::string> LayoutFaults(const kit::Form* form, int drawingLeft)
{
    const std::vector<kit::Control*>& controls = form->Controls();
    // Positions are mapped to the form's client area, so that controls in different panels can be
    // compared. A widget's own geometry is relative to its parent.
    auto box = [form](const kit::Control* control) {
        const QWidget* widget = control->Widget();
        return QRect(widget->mapTo(form->ClientWidget(), QPoint(0, 0)), widget->size());
    };
    // Asks whether the control shows whenever its window does, so one inside a hidden panel is
    // left out as well.
    auto shown = [](const kit::Control* control) {
        return control->Widget()->isVisibleTo(control->Widget()->window());
    };
    std::set<std::string> faults;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!shown(controls[i]))
            continue;
        const QWidget* widget = controls[i]->Widget();
        // Built from index and class, not caption, so that the same fault has the same name in
        // both languages and the sets can be compared.
        const std::string name = std::to_string(i) + " (" + widget->metaObject()->className() + ")";
        if (CaptionCut(controls[i]))
            faults.insert("cut " + name);
        if (!QRect(QPoint(0, 0), widget->parentWidget()->size()).contains(widget->geometry()))
            faults.insert("outside its parent: " + name);
        // QRect's right() is the last pixel inside: a control at 10 with width 90 ends at 99,
        // which is clear of a drawing area starting at 100. A drawingLeft of 0 turns the check
        // off.
        if (drawingLeft > 0 && box(controls[i]).right() >= drawingLeft)
            faults.insert("into the drawing area: " + name);
        // Starting at i + 1 visits each pair once, lower index first, so an overlap has a single
        // name.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // A panel holds the controls inside it.
            const bool nested = widget->isAncestorOf(controls[j]->Widget()) ||
                                controls[j]->Widget()->isAncestorOf(widget);
            if (shown(controls[j]) && !nested && box(controls[i]).intersects(box(controls[j])))
                faults.insert("overlap " + name + " and " + std::to_string(j));
        }
    }
    return faults;
}

// The left edge of a window's drawing area; 0 for the menu, which has none.
int DrawingLeft(const kit::Form* form)
{
    // The table reads every chart window's chartExport on each call, so all five windows must
    // exist, even when asking about the menu.
    const std::vector<std::pair<const kit::Form*, const ChartExport*>> charts = {
        {singleSlitWindow, singleSlitWindow->chartExport},     {doubleSlitWindow, doubleSlitWindow->chartExport},
        {polarizationWindow, polarizationWindow->chartExport}, {standingWavesWindow, standingWavesWindow->chartExport},
        {radarWindow, radarWindow->chartExport},
    };
    for (const auto& [window, chart] : charts)
        if (window == form)
            return chart->Describe().drawingLeft;
    return 0;
}

TEST_F(LanguageTest, TheDesignedLayoutHoldsInBothLanguages)
{
    // Filled in the Greek round and read in the English one by window index, so Greek must come
    // first in the loop.
    std::vector<std::set<std::string>> greekFaults;
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        OpenIn(language);
        const std::vector<kit::Form*> windows = AllWindows();
        for (std::size_t w = 0; w < windows.size(); ++w) {
            kit::Form* window = windows[w];
            window->Show();
            // Lets the pending show and layout events run, so that final sizes are measured.
            ProcessEvents();
            const std::set<std::string> faults = LayoutFaults(window, DrawingLeft(window));
            // A cut caption fails in either language: "cut 3 (QLabel)" gives 0 here, not npos.
            // Other faults, such as an overlap, pass this check in Greek but are held against the
            // Greek set in English.
            for (const std::string& fault : faults)
                EXPECT_EQ(fault.rfind("cut ", 0), std::string::npos) << window->Caption() << ": " << fault;
            if (language == kit::Language::Greek) {
                greekFaults.push_back(faults);
            } else {
                // The design's own quirks may stay; English adds none.
                for (const std::string& fault : faults)
                    EXPECT_TRUE(greekFaults[w].count(fault)) << window->Caption() << ": " << fault << " in English only";
            }
            window->Close();
            ProcessEvents();
        }
    }
}

// The texts of a widget tree's buttons and labels, accelerators dropped.
QStringList TextsIn(const QWidget* root)
{
    // text() returns a copy, so dropping the ampersands leaves the widget as it was: "&Save" is
    // listed as "Save". The search covers all descendants, not just direct children.
    QStringList texts;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        texts << button->text().remove('&');
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text().remove('&');
    return texts;
}

// Lists the menu's own actions only, without going into submenus; a separator normally adds an
// empty string.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().remove('&');
    return texts;
}

TEST_F(LanguageTest, QtsOwnDialogAndMenusFollowTheLanguage)
{
    const struct {
        kit::Language language;
        QStringList dialogTexts, menuTexts;
    } cases[] = {
        {kit::Language::Greek, {"Αποθήκευση", "Άκυρο", "Όνομα αρχείου:"}, {"Αναίρεση", "Επικόλληση", "Επιλογή όλων"}},
        {kit::Language::English, {"Save", "Cancel", "File name:"}, {"Undo", "Paste", "Select All"}},
    };
    for (const auto& c : cases) {
        // No Velorin windows are needed, so the language is set directly. It must precede the
        // dialog and the menu, which take their texts when made.
        ASSERT_TRUE(kit::SetLanguage(c.language));
        const std::unique_ptr<QFileDialog> dialog =
            MakeSaveDialog({QStringLiteral("x"), QDir::tempPath() + QStringLiteral("/x.png"), {"PNG (*.png)"}});
        // A native dialog has no Qt buttons or labels for TextsIn to find. The option has to be
        // set before the dialog is shown.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        ProcessEvents();
        const QStringList texts = TextsIn(dialog.get());
        for (const QString& expected : c.dialogTexts)
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join('|').toStdString();
        dialog->hide();

        QLineEdit field;
        // The caller owns this menu, though the field is its parent. Declared after the field, it
        // is destroyed first; the other way round it would be deleted twice.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList menuTexts = MenuTexts(menu.get());
        for (const QString& expected : c.menuTexts) {
            bool found = false;
            // Only the start is compared, because Qt may append a shortcut to the action's text,
            // as in "Undo" followed by a tab and Ctrl+Z.
            for (const QString& text : menuTexts)
                found = found || text.startsWith(expected);
            EXPECT_TRUE(found) << expected.toStdString() << " in " << menuTexts.join('|').toStdString();
        }
    }
}

} // namespace

// Made as small as it will go, in either language, a window still shows
// every control whole, inside its client area and above its status bar.
TEST_F(LanguageTest, TheSmallestWindowHoldsEveryControlAboveItsStatusBar)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        OpenIn(language);
        for (const Simulation* simulation : Simulations()) {
            SCOPED_TRACE(std::string(simulation->Name()) + (language == kit::Language::Greek ? " el" : " en"));
            kit::Form* form = simulation->Window();
            form->Show();
            ProcessEvents();
            form->SetWidth(100);
            form->SetHeight(100);
            simulation->Pass();
            ProcessEvents();
            int statusTop = form->ClientHeight();
            for (const kit::Control* control : form->Controls())
                if (dynamic_cast<const kit::StatusBar*>(control))
                    statusTop = control->Top();
            for (const kit::Control* control : form->Controls()) {
                if (dynamic_cast<const kit::StatusBar*>(control) ||
                    control->Widget()->parentWidget() != form->ClientWidget() || !control->Widget()->isVisible())
                    continue;
                const QRect bounds = control->Widget()->geometry();
                EXPECT_LE(bounds.bottom() + 1, statusTop) << control->Widget()->accessibleName().toStdString();
                EXPECT_LE(bounds.right() + 1, form->ClientWidth()) << control->Widget()->accessibleName().toStdString();
            }
            form->Close();
            ProcessEvents();
        }
    }
}

// In Greek the file dialog's columns are as wide as what they hold: a file's
// size ("185 KiB"), type and date are shown whole, not cut short with "...".
TEST_F(LanguageTest, TheFileDialogsColumnsHoldTheirGreekTexts)
{
    ASSERT_TRUE(kit::SetLanguage(kit::Language::Greek));
    struct LocaleBack {
        QLocale previous;
        ~LocaleBack() { QLocale::setDefault(previous); }
    } localeBack;
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Sizes of many digits in large units and types with long Greek names, as
    // wide as these columns get. The files are sparse: they take no disk space.
    const struct {
        const char* name;
        qint64 size;
    } files[] = {
        {"μετρήσεις_διπλής_σχισμής.png", 185 * 1024},
        {"πόλωση.csv", qint64(987654) * 1024 * 1024},
        {"σημειώσεις.odt", qint64(123456) * 1024 * 1024 * 1024 / 100},
        {"παρουσίαση.pptx", qint64(9876) * 1024 * 1024 * 1024 / 10},
        {"φύλλο.xlsx", qint64(456789) * 1024},
        {"δίσκος.iso", qint64(3333) * 1024 * 1024 * 1024},
    };
    for (const auto& f : files) {
        QFile file(folder.filePath(QString::fromUtf8(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.name;
        ASSERT_TRUE(file.resize(f.size)) << f.name << ": " << file.errorString().toStdString();
    }
    // Qt's own widths, from a dialog made without Velorin's widening.
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    plain.setViewMode(QFileDialog::Detail);
    auto* plainDetails = plain.findChild<QTreeView*>();
    ASSERT_NE(plainDetails, nullptr);

    const std::unique_ptr<QFileDialog> dialog =
        MakeSaveDialog({QStringLiteral("x"), folder.filePath(QStringLiteral("x.png")), {"PNG (*.png)", "* (*)"}});
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(QFileDialog::Detail);
    // The PNG filter would hide the other files.
    dialog->selectNameFilter(QStringLiteral("* (*)"));
    // Tall enough that every file has a row in view.
    dialog->resize(900, 700);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    // Shown, not exec'd: a test never waits on a modal dialog.
    dialog->show();
    // The folder is read on another thread: wait until this folder (not a parent) is in.
    const QString wanted = QFileInfo(folder.path()).canonicalFilePath();
    const auto folderLoaded = [&] {
        for (const QList<QVariant>& arguments : loaded)
            if (QFileInfo(arguments.value(0).toString()).canonicalFilePath() == wanted)
                return true;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (!folderLoaded() && waited.elapsed() < 5000) {
        ProcessEvents();
        QThread::msleep(5);
    }
    ASSERT_TRUE(folderLoaded()) << "the folder was never read";
    ProcessEvents();
    auto* details = dialog->findChild<QTreeView*>();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(QFileInfo(model->filePath(details->rootIndex())).canonicalFilePath(), wanted);

    // The style's item delegate elides a text wider than its cell less this margin on each side.
    constexpr int kTypeColumn = 2; // QFileSystemModel's: name, size, type, date
    const int margin = details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1;
    const QRect viewport = details->viewport()->rect();
    const QAbstractItemModel* shown = details->model();
    bool typeWiderThanQtGivesIt = false;
    int rowsShown = 0;
    for (int row = 0; row < shown->rowCount(details->rootIndex()); ++row) {
        const QModelIndex first = shown->index(row, 0, details->rootIndex());
        if (details->isRowHidden(row, details->rootIndex()) || !viewport.intersects(details->visualRect(first)))
            continue;
        ++rowsShown;
        for (int column = 1; column < shown->columnCount(details->rootIndex()); ++column) {
            if (details->isColumnHidden(column))
                continue;
            const QModelIndex cell = shown->index(row, column, details->rootIndex());
            const QString text = cell.data(Qt::DisplayRole).toString();
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : details->font());
            const int needed = metrics.horizontalAdvance(text) + 2 * margin;
            if (column == kTypeColumn && needed > plainDetails->columnWidth(column))
                typeWiderThanQtGivesIt = true;
            EXPECT_GE(details->columnWidth(column), needed)
                << first.data().toString().toStdString() << ", "
                << shown->headerData(column, Qt::Horizontal).toString().toStdString() << ": \""
                << text.toStdString() << "\" cut short";
        }
    }
    EXPECT_EQ(rowsShown, static_cast<int>(std::size(files))) << "every file has a row in view";
    // Else the check above would hold at Qt's own widths and prove nothing. The
    // long Greek types always are; how wide a size is depends on the font.
    EXPECT_TRUE(typeWiderThanQtGivesIt) << "no type wider than Qt's width for its column";
    dialog->hide();
}
