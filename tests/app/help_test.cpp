// Help in every window and «Σχετικά» in the menu: F1 and the chart menu's
// «Βοήθεια» open the window's own page, in the chosen language, beside the
// window and never modal over it; one page window however often asked;
// selectable text that takes the keyboard; Escape closes it.
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/main_menu.h"
#include "app/simulations.h"
#include "platform/page_window.h"
#include "sims/common/simulation.h"
#include "tests/support/gui_fixture.h"

#ifndef VELORIN_EXPECTED_VERSION
#error "the test needs CMake's project version"
#endif

namespace {

// Checks the help pages and the about page through the same routes a user has: F1, menu actions,
// buttons and real clicks. A test first calls OpenIn, which remakes the windows in one language,
// then Open, which shows and activates a window so that keys reach it. Pages are looked up by
// owner window and key: HelpOf finds the one page of a simulation, while PagesShown counts visible
// top-level windows by object name and so would reveal a duplicate. The language is shared by the
// whole process, so TearDown sets it back to Greek.
class HelpTest : public GuiTest {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, because the tests make the windows themselves in OpenIn,
        // once a language is chosen.
        createForms_ = false;
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        // A test may end in English; without this the next test in the same process would start in
        // that language.
        kit::SetLanguage(kit::Language::Greek);
    }

    // The order matters: old windows go first, and the new ones are made only after the language
    // is set, since they take their texts from it when made. ASSERT_TRUE returns from this helper
    // alone, so a failed language change is reported and no windows are made.
    static void OpenIn(kit::Language language)
    {
        kit::App()->DestroyForms();
        ASSERT_TRUE(kit::SetLanguage(language));
        CreateVelorinForms();
    }

    // Gives the key a simulation's page is looked up by: "single-slit" becomes "help-single-slit".
    // The size is passed along with the data, so the name needs no terminating zero.
    static QString KeyOf(const Simulation& simulation)
    {
        return QStringLiteral("help-") + QString::fromUtf8(simulation.Name().data(), qsizetype(simulation.Name().size()));
    }
    // Null until the page has first been asked for. A page that was hidden or closed is still
    // found here, so tests check isVisible() to learn whether it is open.
    static QWidget* HelpOf(const Simulation& simulation)
    {
        return kit::PageWindow(simulation.Window()->ClientWidget()->window(), KeyOf(simulation));
    }
    // Every top-level window showing a page of this name.
    static int PagesShown(const QString& key)
    {
        int shown = 0;
        // Each comparison yields a bool that adds 0 or 1; a hidden page with the right name adds
        // nothing.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            shown += widget->objectName() == key && widget->isVisible();
        return shown;
    }
    // The window shown with its focus, as a user would have it before F1.
    static void Open(const Simulation& simulation)
    {
        simulation.Window()->Show();
        ProcessEvents();
        // Activated explicitly, after the show has been processed, so that focus and the F1
        // shortcut act on this window whatever the desktop does.
        QApplication::setActiveWindow(simulation.Window()->ClientWidget());
    }
    // Matches the whole text of the action, so the caller passes the word in the current language.
    // Null when no action has it.
    static QAction* HelpAction(const Simulation& simulation, const std::string& text)
    {
        for (QAction* action : simulation.Export()->Menu()->actions())
            if (action->text().toStdString() == text)
                return action;
        return nullptr;
    }
};

// What each page must say, in each language: the formula the window draws
// (first, and on no other window's page), its inputs as their labels read, their units.
struct PageCase {
    std::string_view simulation;
    // Neither list may be empty: the first entry is read by index as the formula that must be
    // missing from the other pages.
    std::vector<std::string> greek, english;
};
const std::vector<PageCase>& PageCases()
{
    // The comma closing the single-slit formula is part of the match. Without it the text would
    // also be found inside a line such as "I/I₀ = (ημ β / β)² · συν² γ", and the double-slit page
    // would seem to carry the wrong formula.
    static const std::vector<PageCase> cases = {
        {"single-slit",
         {"I/I₀ = (ημ β / β)²,", "β = π d ημ θ / λ", "λ =", "d =", "min =", "max =", "σε μοίρες", "ίδια μονάδα"},
         {"I/I₀ = (sin β / β)²,", "β = π d sin θ / λ", "λ =", "d =", "min =", "max =", "in degrees", "same unit"}},
        {"double-slit",
         {"(ημ β / β)² · συν² γ", "γ = π D ημ θ / λ", "D =", "d =", "λ =", "λείπει", "ίδια μονάδα"},
         {"(sin β / β)² · cos² γ", "γ = π D sin θ / λ", "D =", "d =", "λ =", "missing", "same unit"}},
        {"standing-waves",
         {"y = y₁ + y₂ = −2 ημ(kx) συν(ωt)", "k = 2π/λ", "λ/2", "λ =", "Παύση"},
         {"y = y₁ + y₂ = −2 sin(kx) cos(ωt)", "k = 2π/λ", "λ/2", "λ =", "Pause"}},
        {"radar",
         {"f' = f · (1 + 2υ/c)", "f (c + υ)/(c − υ)", "c/(f' − f)", "διακρότημα", "υ =", "km/h", "GHz", "100 km"},
         {"f' = f · (1 + 2v/c)", "f (c + v)/(c − v)", "c/(f' − f)", "beat", "v =", "km/h", "GHz", "100 km"}},
        {"polarization",
         {"ημ²Θ · ημ²(Θ − θd)", "αναλυτή", "ανιχνευτή", "ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ", "μοίρες"},
         {"sin²Θ · sin²(Θ − θd)", "analyser", "detector", "DETECTOR ANGLE", "degrees"}},
    };
    return cases;
}

TEST_F(HelpTest, F1AndTheChartMenuOpenTheWindowsOwnPageInEitherLanguage)
{
    // Each case is looked up by name below, so with distinct names equal counts mean that no
    // window is left without a case.
    ASSERT_EQ(PageCases().size(), Simulations().size()) << "a page case for every window";
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        OpenIn(language);
        const bool greek = language == kit::Language::Greek;
        for (const PageCase& c : PageCases()) {
            SCOPED_TRACE(std::string(c.simulation) + (greek ? " in Greek" : " in English"));
            const Simulation* simulation = SimulationNamed(c.simulation);
            ASSERT_NE(simulation, nullptr);
            Open(*simulation);
            // Holds in the second language too, as OpenIn has made new windows and a page belongs
            // to its owner window.
            ASSERT_EQ(HelpOf(*simulation), nullptr) << "no page before it is asked for";

            QTest::keyClick(simulation->Window()->ClientWidget(), Qt::Key_F1);
            QWidget* page = HelpOf(*simulation);
            ASSERT_NE(page, nullptr) << "F1 opens the page";
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(page->isWindow()) << "a window of its own";
            const QString title = page->windowTitle();
            EXPECT_TRUE(title.contains(QString::fromStdString(simulation->Title()))) << title.toStdString();
            EXPECT_TRUE(title.startsWith(greek ? QStringLiteral("Βοήθεια") : QStringLiteral("Help")));
            QTextBrowser* text = kit::PageText(page);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->accessibleName(), title) << "a screen reader names the text by the page's title";
            const QString plain = text->toPlainText();
            for (const std::string& needed : greek ? c.greek : c.english)
                EXPECT_TRUE(plain.contains(QString::fromStdString(needed))) << "names " << needed;
            // The page is this window's: no other window's formula on it.
            for (const PageCase& other : PageCases()) {
                if (other.simulation != c.simulation) {
                    EXPECT_FALSE(plain.contains(QString::fromStdString((greek ? other.greek : other.english)[0])))
                        << other.simulation << "'s formula";
                }
            }

            // The chart menu's «Βοήθεια», last and apart, shows the same window again.
            page->hide();
            // The page was hidden just before, so its being visible after the trigger can only
            // come from the action.
            QAction* action = HelpAction(*simulation, greek ? "Βοήθεια" : "Help");
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action, simulation->Export()->Menu()->actions().back());
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F1));
            action->trigger();
            EXPECT_EQ(HelpOf(*simulation), page) << "the same page window, not a second one";
            EXPECT_TRUE(page->isVisible());
            // Pressed while the page is already showing, the case in which a second window could
            // appear.
            QTest::keyClick(simulation->Window()->ClientWidget(), Qt::Key_F1);
            EXPECT_EQ(PagesShown(KeyOf(*simulation)), 1) << "asked twice, one page shows";
            page->close();
            simulation->Window()->Close();
        }
    }
}

TEST_F(HelpTest, ThePageIsNeverModalTakesTheKeyboardIsSelectableAndClosesWithEscape)
{
    OpenIn(kit::Language::Greek);
    for (const Simulation* simulation : Simulations()) {
        SCOPED_TRACE(std::string(simulation->Name()));
        Open(*simulation);
        // The pass runs before help is asked for, so the check for message boxes below covers
        // both.
        simulation->Pass();
        QWidget* page = ShowHelp(*simulation);
        ASSERT_TRUE(page->isVisible());
        EXPECT_EQ(page->windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Asked at window level as well as widget level, since Qt tracks modal widgets and modal
        // windows separately.
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        EXPECT_TRUE(simulation->Window()->ClientWidget()->isEnabled());
        EXPECT_TRUE(boxes.empty()) << "no message box either";

        QTextBrowser* text = kit::PageText(page);
        EXPECT_EQ(page->focusWidget(), text) << "the text takes the keyboard";
        const QAccessibleInterface* readAs = QAccessible::queryAccessibleInterface(page);
        ASSERT_NE(readAs, nullptr);
        EXPECT_EQ(readAs->role(), QAccessible::Window) << "a screen reader announces a window";
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // Only the sizes are compared: selectedText() separates paragraphs with U+2029 where
        // toPlainText() has a newline, one character each, so the lengths agree though the strings
        // differ.
        EXPECT_EQ(text->textCursor().selectedText().size(), text->toPlainText().size()) << "Ctrl+A selects it all";
        // Keeps the comparison above from passing on an empty page, where both sizes would be 0.
        EXPECT_GT(text->textCursor().selectedText().size(), 100);

        // A key other than Escape leaves it open; Escape closes it, the window it explains stays.
        QTest::keyClick(text, Qt::Key_Down);
        EXPECT_TRUE(page->isVisible());
        QTest::keyClick(text, Qt::Key_Escape);
        EXPECT_FALSE(page->isVisible()) << "Escape closes the page";
        EXPECT_TRUE(simulation->Window()->Visible()) << "and only the page";

        // Closing the window closes its page: none is left about a window no longer there.
        ShowHelp(*simulation);
        // The pointer from the first ShowHelp is used again, which relies on Escape having hidden
        // the page without destroying it.
        ASSERT_TRUE(page->isVisible());
        simulation->Window()->Close();
        ProcessEvents();
        EXPECT_FALSE(simulation->Window()->Visible());
        EXPECT_FALSE(page->isVisible());
    }
}

// A real click, which Qt drops on a window a modal one blocks, still reaches
// the window while its page is open.
TEST_F(HelpTest, TheWindowTakesClicksWhileItsPageIsOpen)
{
    OpenIn(kit::Language::Greek);
    const Simulation* simulation = SimulationNamed("single-slit");
    Open(*simulation);
    simulation->Pass();
    QWidget* page = ShowHelp(*simulation);
    ASSERT_TRUE(page->isVisible());
    simulation->Enter("lambda", "5");
    simulation->Enter("d", "7");
    auto* calculate = qobject_cast<QPushButton*>(simulation->Window()->DefaultButton()->Widget());
    ASSERT_NE(calculate, nullptr);
    // The new inputs are entered but not yet calculated, so the export still describes the earlier
    // pass. This makes the same name after the click proof that the click arrived.
    EXPECT_NE(simulation->Export()->Describe().fileStem, "single_slit_lambda5_d7");
    // Through the window system, where Qt drops input to a window a modal one blocks.
    QWindow* window = calculate->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    // The click goes to the top-level window, so the button's centre is converted from the
    // button's coordinates to the window's.
    QTest::mouseClick(window, Qt::LeftButton, {}, calculate->mapTo(calculate->window(), calculate->rect().center()));
    EXPECT_EQ(simulation->Export()->Describe().fileStem, "single_slit_lambda5_d7") << "the click ran the pass";
    EXPECT_TRUE(page->isVisible()) << "and the page stays open beside it";
    page->close();
}

TEST_F(HelpTest, AboutShowsCMakesVersionAndTheLicencesFromTheButtonAndF1)
{
    const struct {
        kit::Language language;
        const char* button;
        std::vector<std::string> needed;
    } cases[] = {
        {kit::Language::Greek, "Σχετικά", {"Velorin", "LGPLv3", "Liberation", "MinGW", "δίκτυο"}},
        {kit::Language::English, "About", {"Velorin", "LGPLv3", "Liberation", "MinGW", "network"}},
    };
    for (const auto& c : cases) {
        OpenIn(c.language);
        SCOPED_TRACE(c.button);
        mainMenu->Show();
        ProcessEvents();
        QApplication::setActiveWindow(mainMenu->ClientWidget());
        EXPECT_EQ(mainMenu->aboutButton->Caption(), c.button);
        QWidget* owner = mainMenu->ClientWidget()->window();
        // The owner was made anew for this language, so no about page can be left over from the
        // previous round.
        ASSERT_EQ(kit::PageWindow(owner, QStringLiteral("about")), nullptr);

        mainMenu->aboutButton->Click();
        QWidget* page = kit::PageWindow(owner, QStringLiteral("about"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        const QString plain = kit::PageText(page)->toPlainText();
        // The macro must expand to a string literal, as QStringLiteral works on it at compile
        // time.
        EXPECT_TRUE(plain.contains(QStringLiteral(VELORIN_EXPECTED_VERSION))) << plain.toStdString();
        for (const std::string& needed : c.needed)
            EXPECT_TRUE(plain.contains(QString::fromStdString(needed))) << needed;
        EXPECT_EQ(kit::PageText(page)->accessibleName(), page->windowTitle());
        EXPECT_EQ(page->windowModality(), Qt::NonModal);

        // While it is open a simulation still opens from the menu.
        mainMenu->ButtonOf("polarization")->Click();
        EXPECT_TRUE(SimulationNamed("polarization")->Window()->Visible());
        SimulationNamed("polarization")->Window()->Close();

        QTest::keyClick(kit::PageText(page), Qt::Key_Escape);
        EXPECT_FALSE(page->isVisible());
        // A simulation and the page have both been open since the menu was last active, so it is
        // activated again before F1 is sent to it.
        QApplication::setActiveWindow(mainMenu->ClientWidget());
        QTest::keyClick(mainMenu->ClientWidget(), Qt::Key_F1);
        // The same pointer as before Escape: the closed page is kept and shown again.
        EXPECT_EQ(kit::PageWindow(owner, QStringLiteral("about")), page) << "F1 shows the same page again";
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(PagesShown(QStringLiteral("about")), 1);
        page->close();
    }
}

} // namespace
