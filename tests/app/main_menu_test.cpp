/*
 * Checks the main menu against the five simulation windows it opens: start-up state, exact layout
 * and tab order, the lock on the menu while a window is open, and creation of the windows after
 * the menu. The tests share the global form pointers and one helper that compares the state of the
 * whole set of menu buttons. The parameterised test runs the same open, close and reopen cycle for
 * each simulation. The last fixture turns off the usual creation of the forms and starts them
 * itself, so its tests begin with null window pointers.
 */
#include <QElapsedTimer>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"

namespace {

class MenuTest : public GuiTest {
protected:
    // True only if no button differs from the given state. A mixed menu fails for both true and
    // false, so a false result for one state does not prove the other.
    bool AllMenuButtonsEnabled(bool enabled) const
    {
        for (kit::Button* button : mainMenu->MenuButtons())
            if (button->Enabled() != enabled)
                return false;
        return true;
    }
};

TEST_F(MenuTest, StartUpCreatesEachWindowOnceWithTheMenuAsMainWindow)
{
    EXPECT_EQ(kit::App()->MainForm(), mainMenu);
    for (kit::Form* window : std::initializer_list<kit::Form*>{singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow}) {
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Visible());
    }
    EXPECT_TRUE(AllMenuButtonsEnabled(true));
}

TEST_F(MenuTest, LayoutGivesThePolarizationEntryItsOwnRow)
{
    EXPECT_EQ(mainMenu->Caption(), "Velorin  -  Αρχική Φόρμα");
    EXPECT_EQ(mainMenu->ClientWidth(), 591);
    // The height is 489, which the status bar checked below fills to the bottom edge: 470 + 19 =
    // 489.
    EXPECT_EQ(mainMenu->ClientHeight(), 425 + 64);
    // Two columns at 48 and 312, then single entries centred in the client: (591 - 225) / 2 = 183.
    // The last two rows are 64 apart, 312 and 376.
    const struct {
        kit::Button* button;
        int left, top;
        const char* caption;
    } expected[] = {{mainMenu->ButtonOf("single-slit"), 48, 168, "Περίθλαση από απλή σχισμή"},
                    {mainMenu->ButtonOf("double-slit"), 48, 240, "Περίθλαση από διπλή σχισμή"},
                    {mainMenu->ButtonOf("standing-waves"), 312, 168, "Στάσιμα κύματα"},
                    {mainMenu->ButtonOf("radar"), 312, 240, "Radar Doppler"},
                    {mainMenu->ButtonOf("polarization"), 183, 312, "Πόλωση"},
                    {mainMenu->exitButton, 183, 376, "ΕΞΟΔΟΣ"}};
    for (const auto& e : expected) {
        EXPECT_EQ(e.button->Widget()->geometry(), QRect(e.left, e.top, 225, 41)) << e.caption;
        EXPECT_EQ(e.button->Caption(), e.caption);
        EXPECT_TRUE(e.button->Visible());
        EXPECT_EQ(e.button->Font().name, "Times New Roman");
    }
    EXPECT_EQ(mainMenu->statusBar->Widget()->geometry(), QRect(0, 470, 591, 19));
    // Keyboard order: the four simulations, polarization, exit.
    EXPECT_EQ(mainMenu->ButtonOf("single-slit")->Widget()->nextInFocusChain(), mainMenu->ButtonOf("double-slit")->Widget());
    EXPECT_EQ(mainMenu->ButtonOf("radar")->Widget()->nextInFocusChain(), mainMenu->ButtonOf("polarization")->Widget());
    EXPECT_EQ(mainMenu->ButtonOf("polarization")->Widget()->nextInFocusChain(), mainMenu->exitButton->Widget());
    // «Σχετικά» on ΕΞΟΔΟΣ's row, flush with the right column, after it in the keyboard's order.
    EXPECT_EQ(mainMenu->aboutButton->Widget()->geometry(), QRect(312 + 225 - 105, 376, 105, 41));
    EXPECT_EQ(mainMenu->aboutButton->Caption(), "Σχετικά");
    EXPECT_EQ(mainMenu->exitButton->Widget()->nextInFocusChain(), mainMenu->aboutButton->Widget());
}

class MenuOpensWindow : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuOpensWindow, DisablesEveryMenuButtonUntilTheWindowCloses)
{
    // One index picks both the button and its window, so the two arrays below must keep the same
    // order.
    const int index = GetParam();
    kit::Button* buttons[] = {mainMenu->ButtonOf("single-slit"), mainMenu->ButtonOf("double-slit"), mainMenu->ButtonOf("polarization"), mainMenu->ButtonOf("standing-waves"),
                          mainMenu->ButtonOf("radar")};
    kit::Form* windows[] = {singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow};
    buttons[index]->Click();
    EXPECT_TRUE(windows[index]->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
    ProcessEvents();
    windows[index]->Close(); // the title bar's close box
    EXPECT_FALSE(windows[index]->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(true));

    // A second round through the same pointers: closing must leave the form alive and able to be
    // shown again, not only hide it once.
    buttons[index]->Click();
    EXPECT_TRUE(windows[index]->Visible());
    ProcessEvents();
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
}

// The values are the indices of the two arrays in the test body; a new simulation needs an entry
// in both and a further value here.
INSTANTIATE_TEST_SUITE_P(EachSimulation, MenuOpensWindow, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(MenuTest, ExitButtonClosesTheMenu)
{
    mainMenu->Show();
    mainMenu->exitButton->Click();
    EXPECT_FALSE(mainMenu->Visible());
}

// The program's own start: the menu at once, the other windows once it is on the screen.
class MenuFirstTest : public MenuTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after it, and the flag has to be in
    // place by then.
    MenuFirstTest() { createForms_ = false; }
    void SetUp() override
    {
        MenuTest::SetUp();
        // The pointers are globals, so they are cleared before the forms are created; a null
        // afterwards then means that this start has not made the window yet.
        singleSlitWindow = nullptr;
        doubleSlitWindow = nullptr;
        polarizationWindow = nullptr;
        standingWavesWindow = nullptr;
        radarWindow = nullptr;
        CreateVelorinForms(FormCreation::AfterFirstFrame);
    }
    // Reads the globals at the moment of the call. A list taken before the windows exist keeps its
    // nulls, so the tests call this again after creation.
    static std::vector<kit::Form*> Simulations()
    {
        return {singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow};
    }
};

TEST_F(MenuFirstTest, TheOtherWindowsAreMadeHiddenOnceTheMenuHasBeenPainted)
{
    EXPECT_EQ(kit::App()->MainForm(), mainMenu);
    for (kit::Form* window : Simulations())
        EXPECT_EQ(window, nullptr);
    mainMenu->Show();
    QElapsedTimer timer;
    timer.start();
    // Events are pumped until the radar window exists, at which point the other four must exist
    // too. The ten-second limit turns a window that never comes into a failed check below, not a
    // hang.
    while (radarWindow == nullptr && timer.elapsed() < 10000)
        ProcessEvents();
    for (kit::Form* window : Simulations()) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Visible());
    }
    EXPECT_TRUE(mainMenu->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(true));
}

TEST_F(MenuFirstTest, AClickThatComesFirstOpensItsWindowAllTheSame)
{
    // The menu is neither shown nor given events first, so the click itself has to bring about the
    // creation of all five windows before it returns.
    mainMenu->ButtonOf("polarization")->Click();
    for (kit::Form* window : Simulations())
        ASSERT_NE(window, nullptr);
    EXPECT_TRUE(polarizationWindow->Visible());
    EXPECT_FALSE(singleSlitWindow->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
}

} // namespace
