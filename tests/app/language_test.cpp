// The language a person reads: the system's first language Velorin has, else
// Greek; every window in English or Greek, its layout whole in both; Qt's own
// dialogs and menus in Greek under Greek.
#include <set>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/language.h"
#include "app/main_menu.h"
#include "export/save_dialog.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/layout_checks.h"

namespace {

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

TEST(LanguageChoice, FillReplacesEachPlaceholderOnce)
{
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
    void SetUp() override
    {
        createForms_ = false;
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        kit::SetLanguage(kit::Language::Greek);
    }

    // Makes the windows anew in `language`.
    static void OpenIn(kit::Language language)
    {
        kit::App()->DestroyForms();
        ASSERT_TRUE(kit::SetLanguage(language)) << "the translation is built into the program";
        CreateVelorinForms();
    }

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
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(mainMenu->exitButton->Caption(), c.menuExit);
        EXPECT_EQ(singleSlitWindow->calculateButton->Caption(), c.calculate);
        EXPECT_EQ(kit::Tr("MainMenu", "ΕΞΟΔΟΣ"), c.menuExit);
    }
}

TEST_F(LanguageTest, EnglishMessagesAndHintsAreEnglish)
{
    OpenIn(kit::Language::English);
    singleSlitWindow->Show();
    singleSlitWindow->wavelengthEdit->SetText("abc");
    singleSlitWindow->calculateButton->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "λ must be a number; “abc” was given.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(singleSlitWindow->wavelengthEdit->Hint(), "Wavelength of the radiation");
}

// A control's caption is cut where the control is narrower than its text.
bool CaptionCut(const kit::Control* control)
{
    const QWidget* widget = control->Widget();
    if (!widget->isVisibleTo(widget->window()))
        return false;
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->fontMetrics().horizontalAdvance(button->text()) + 6 > button->width();
    bool centred = false;
    return CaptionWidth(control, &centred) > widget->width();
}

// The visible controls that overlap, as pairs of their indices in Controls().
std::set<std::pair<std::size_t, std::size_t>> Overlaps(const kit::Form* form)
{
    const std::vector<kit::Control*>& controls = form->Controls();
    auto box = [form](const kit::Control* control) {
        const QWidget* widget = control->Widget();
        return QRect(widget->mapTo(form->ClientWidget(), QPoint(0, 0)), widget->size());
    };
    auto shown = [](const kit::Control* control) {
        return control->Widget()->isVisibleTo(control->Widget()->window());
    };
    std::set<std::pair<std::size_t, std::size_t>> overlaps;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // A panel holds the controls inside it.
            const bool nested = controls[i]->Widget()->isAncestorOf(controls[j]->Widget()) ||
                                controls[j]->Widget()->isAncestorOf(controls[i]->Widget());
            if (shown(controls[i]) && shown(controls[j]) && !nested && box(controls[i]).intersects(box(controls[j])))
                overlaps.insert({i, j});
        }
    return overlaps;
}

TEST_F(LanguageTest, TheDesignedLayoutHoldsInBothLanguages)
{
    std::vector<std::set<std::pair<std::size_t, std::size_t>>> greekOverlaps;
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        OpenIn(language);
        const std::vector<kit::Form*> windows = AllWindows();
        for (std::size_t w = 0; w < windows.size(); ++w) {
            kit::Form* window = windows[w];
            window->Show();
            ProcessEvents();
            for (const kit::Control* control : window->Controls())
                EXPECT_FALSE(CaptionCut(control))
                    << window->Caption() << ": " << control->Widget()->metaObject()->className() << " at "
                    << control->Left() << "," << control->Top();
            const auto overlaps = Overlaps(window);
            if (language == kit::Language::Greek) {
                greekOverlaps.push_back(overlaps);
            } else {
                for (const auto& [i, j] : overlaps)
                    EXPECT_TRUE(greekOverlaps[w].count({i, j}))
                        << window->Caption() << ": controls " << i << " and " << j
                        << " overlap in English only";
            }
            window->Close();
            ProcessEvents();
        }
    }
}

// The texts of a widget tree's buttons and labels, accelerators dropped.
QStringList TextsIn(const QWidget* root)
{
    QStringList texts;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        texts << button->text().remove('&');
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text().remove('&');
    return texts;
}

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
        ASSERT_TRUE(kit::SetLanguage(c.language));
        const std::unique_ptr<QFileDialog> dialog =
            MakeSaveDialog({QStringLiteral("x"), QDir::tempPath() + QStringLiteral("/x.png"), {"PNG (*.png)"}});
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        ProcessEvents();
        const QStringList texts = TextsIn(dialog.get());
        for (const QString& expected : c.dialogTexts)
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join('|').toStdString();
        dialog->hide();

        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList menuTexts = MenuTexts(menu.get());
        for (const QString& expected : c.menuTexts) {
            bool found = false;
            for (const QString& text : menuTexts)
                found = found || text.startsWith(expected);
            EXPECT_TRUE(found) << expected.toStdString() << " in " << menuTexts.join('|').toStdString();
        }
    }
}

} // namespace
