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
    bool AllMenuButtonsEnabled(bool enabled) const
    {
        for (kit::Button* button : Arxiki_Forma->MenuButtons())
            if (button->Enabled() != enabled)
                return false;
        return true;
    }
};

TEST_F(MenuTest, StartUpCreatesEachWindowOnceWithTheMenuAsMainWindow)
{
    EXPECT_EQ(kit::App()->MainForm(), Arxiki_Forma);
    for (kit::Form* window : std::initializer_list<kit::Form*>{Perithlasi1, Perithlasi2, Polosi, Stasima_Kymata, Radar_Doppler}) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Visible());
    }
    EXPECT_TRUE(AllMenuButtonsEnabled(true));
}

TEST_F(MenuTest, LayoutGivesThePolarizationEntryItsOwnRow)
{
    EXPECT_EQ(Arxiki_Forma->Caption(), "Velorin  -  Αρχική Φόρμα");
    EXPECT_EQ(Arxiki_Forma->ClientWidth(), 591);
    EXPECT_EQ(Arxiki_Forma->ClientHeight(), 425 + 64);
    const struct {
        kit::Button* button;
        int left, top;
        const char* caption;
    } expected[] = {{Arxiki_Forma->Button1, 48, 168, "Περίθλαση από απλή σχισμή"},
                    {Arxiki_Forma->Button2, 48, 240, "Περίθλαση από διπλή σχισμή"},
                    {Arxiki_Forma->Button4, 312, 168, "Στάσιμα κύματα"},
                    {Arxiki_Forma->Button5, 312, 240, "Radar Doppler"},
                    {Arxiki_Forma->Button3, 183, 312, "Πόλωση"},
                    {Arxiki_Forma->Button6, 183, 376, "ΕΞΟΔΟΣ"}};
    for (const auto& e : expected) {
        EXPECT_EQ(e.button->Widget()->geometry(), QRect(e.left, e.top, 225, 41)) << e.caption;
        EXPECT_EQ(e.button->Caption(), e.caption);
        EXPECT_TRUE(e.button->Visible());
        EXPECT_EQ(e.button->Font().name, "Times New Roman");
    }
    EXPECT_EQ(Arxiki_Forma->StatusBar1->Widget()->geometry(), QRect(0, 470, 591, 19));
    // Keyboard order: the four simulations, polarization, exit.
    EXPECT_EQ(Arxiki_Forma->Button1->Widget()->nextInFocusChain(), Arxiki_Forma->Button2->Widget());
    EXPECT_EQ(Arxiki_Forma->Button5->Widget()->nextInFocusChain(), Arxiki_Forma->Button3->Widget());
    EXPECT_EQ(Arxiki_Forma->Button3->Widget()->nextInFocusChain(), Arxiki_Forma->Button6->Widget());
}

class MenuOpensWindow : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuOpensWindow, DisablesEveryMenuButtonUntilTheWindowCloses)
{
    const int index = GetParam();
    kit::Button* buttons[] = {Arxiki_Forma->Button1, Arxiki_Forma->Button2, Arxiki_Forma->Button3, Arxiki_Forma->Button4,
                          Arxiki_Forma->Button5};
    kit::Form* windows[] = {Perithlasi1, Perithlasi2, Polosi, Stasima_Kymata, Radar_Doppler};
    buttons[index]->Click();
    EXPECT_TRUE(windows[index]->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
    ProcessEvents();
    windows[index]->Close(); // the title bar's close box
    EXPECT_FALSE(windows[index]->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(true));

    buttons[index]->Click();
    EXPECT_TRUE(windows[index]->Visible());
    ProcessEvents();
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
}

INSTANTIATE_TEST_SUITE_P(EachSimulation, MenuOpensWindow, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(MenuTest, ExitButtonClosesTheMenu)
{
    Arxiki_Forma->Show();
    Arxiki_Forma->Button6->Click();
    EXPECT_FALSE(Arxiki_Forma->Visible());
}

// The program's own start: the menu at once, the other windows once it is on the screen.
class MenuFirstTest : public MenuTest {
protected:
    MenuFirstTest() { createForms_ = false; }
    void SetUp() override
    {
        MenuTest::SetUp();
        Perithlasi1 = nullptr;
        Perithlasi2 = nullptr;
        Polosi = nullptr;
        Stasima_Kymata = nullptr;
        Radar_Doppler = nullptr;
        CreateVelorinForms(FormCreation::AfterFirstFrame);
    }
    static std::vector<kit::Form*> Simulations()
    {
        return {Perithlasi1, Perithlasi2, Polosi, Stasima_Kymata, Radar_Doppler};
    }
};

TEST_F(MenuFirstTest, TheOtherWindowsAreMadeHiddenOnceTheMenuHasBeenPainted)
{
    EXPECT_EQ(kit::App()->MainForm(), Arxiki_Forma);
    for (kit::Form* window : Simulations())
        EXPECT_EQ(window, nullptr);
    Arxiki_Forma->Show();
    QElapsedTimer timer;
    timer.start();
    while (Radar_Doppler == nullptr && timer.elapsed() < 10000)
        ProcessEvents();
    for (kit::Form* window : Simulations()) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Visible());
    }
    EXPECT_TRUE(Arxiki_Forma->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(true));
}

TEST_F(MenuFirstTest, AClickThatComesFirstOpensItsWindowAllTheSame)
{
    Arxiki_Forma->Button3->Click();
    for (kit::Form* window : Simulations())
        ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Polosi->Visible());
    EXPECT_FALSE(Perithlasi1->Visible());
    EXPECT_TRUE(AllMenuButtonsEnabled(false));
}

} // namespace
