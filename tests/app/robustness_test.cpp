// Whole-program robustness: random use, long runs, idle windows.
#include <random>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/main_menu.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/missing_setup.h"
#include "tests/support/resident_memory.h"

namespace {

std::vector<kit::Form*> SimulationWindows()
{
    return {singleSlitWindow, doubleSlitWindow, polarizationWindow, standingWavesWindow, radarWindow};
}

// Returns the first visible window in list order, or null when only the menu is in use. It cannot
// reveal that two are open; the count below does that.
kit::Form* ShownSimulation()
{
    for (kit::Form* window : SimulationWindows())
        if (window->Visible())
            return window;
    return nullptr;
}

int ShownSimulationCount()
{
    int shown = 0;
    for (kit::Form* window : SimulationWindows())
        shown += window->Visible();
    return shown;
}

// Collects each top-level widget and, as findChildren searches recursively, all its descendants. A
// window that has a parent can appear twice, which does not upset a comparison of two counts taken
// the same way. The pointers hold only while the objects live, so use the list before anything is
// destroyed.
std::vector<QObject*> LiveQtObjects()
{
    std::vector<QObject*> objects;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        objects.push_back(top);
        for (QObject* child : top->findChildren<QObject*>())
            objects.push_back(child);
    }
    return objects;
}

class RobustnessTest : public GuiTest {
protected:
    // The sink stands in for the user in front of a box. One time in three it calls RandomEvent
    // before it returns, so a box raised by that nested event arrives while openBoxes is still 1
    // and lifts it to 2.
    void SetUp() override
    {
        GuiTest::SetUp();
        // Boxes count how many are open at once; a user may go on clicking while one waits.
        kit::SetMessageSink([this](const kit::MessageRequest& request) {
            boxes.push_back(request);
            ++openBoxes;
            // The peak is kept because openBoxes has fallen back to 0 by the time RunMonkey looks
            // at it.
            maxOpenBoxes = std::max(maxOpenBoxes, openBoxes);
            if (userActsDuringBoxes && random() % 3 == 0)
                RandomEvent();
            --openBoxes;
        });
    }

    // Performs one weighted random action. With a window open, out of 100 draws 8 click a menu
    // entry, 47 use a control, 15 resize, 15 tick the timers, 5 close the window and 10 pump
    // events. With none open, each draw clicks a menu entry, since the other branches need a
    // window.
    void RandomEvent()
    {
        // Mixes plain numbers with empty and non-numeric text, a decimal comma, padding,
        // non-finite values and magnitudes far outside the range of a float.
        static const char* const texts[] = {"4", "-60", "60", "0", "", "abc", "1e300", "-1e300", "0.5", "5.01",
                                            "0,5", " 7 ", "1e-40", "90", "-90", "100", "NaN", "inf", "3", "-0",
                                            "1e38", "0.0001", "12345678901234567890", "-95"};
        kit::Form* shown = ShownSimulation();
        const int choice = static_cast<int>(random() % 100);
        if (choice < 8 || !shown) {
            kit::Button* entries[] = {mainMenu->ButtonOf("single-slit"), mainMenu->ButtonOf("double-slit"), mainMenu->ButtonOf("polarization"),
                                  mainMenu->ButtonOf("standing-waves"), mainMenu->ButtonOf("radar")};
            entries[random() % 5]->Click(); // a disabled button ignores the click
        } else if (choice < 55) {
            const auto& controls = shown->Controls();
            kit::Control* control = controls[random() % controls.size()];
            // The first matching type decides the action. A read-only or disabled edit gets no
            // text, and a control of any other kind is left alone, so some events do nothing.
            if (auto* button = dynamic_cast<kit::Button*>(control))
                button->Click();
            else if (auto* edit = dynamic_cast<kit::Edit*>(control); edit && !edit->ReadOnly() && edit->Enabled())
                edit->SetText(texts[random() % std::size(texts)]);
            else if (auto* spinner = dynamic_cast<kit::Spinner*>(control))
                spinner->Step(random() % 2 ? +1 : -1);
            else if (auto* radio = dynamic_cast<kit::RadioButton*>(control))
                radio->SetChecked(true);
        } else if (choice < 70) {
            if (random() % 2)
                shown->SetWidth(static_cast<int>(100 + random() % 1400));
            else
                shown->SetHeight(static_cast<int>(100 + random() % 1000));
        } else if (choice < 85) {
            // Both timers are ticked whichever window is shown, so ticks are also sent to the
            // timer of a hidden window.
            standingWavesWindow->animationTimer->Tick();
            radarWindow->animationTimer->Tick();
        } else if (choice < 90) {
            shown->Close();
        } else {
            ProcessEvents();
        }
    }

    // Runs the events from a fixed seed and checks the rules after each one, so a failure names
    // the first event that broke them. The assertions only leave this helper, so the caller must
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void RunMonkey(unsigned seed, int events)
    {
        SCOPED_TRACE(::testing::Message() << "monkey seed " << seed);
        random.seed(seed);
        for (int i = 0; i < events; ++i) {
            RandomEvent();
            ASSERT_LE(ShownSimulationCount(), 1) << "event " << i;
            const bool idle = ShownSimulationCount() == 0;
            // The menu is enabled exactly when no simulation is shown; one button out of step
            // fails.
            for (kit::Button* button : mainMenu->MenuButtons())
                ASSERT_EQ(button->Enabled(), idle) << "event " << i;
            ASSERT_LE(maxOpenBoxes, 1) << "event " << i;
            const std::pair<kit::Form*, kit::Timer*> animated[] = {{standingWavesWindow, standingWavesWindow->animationTimer},
                                                          {radarWindow, radarWindow->animationTimer}};
            for (const auto& [window, timer] : animated) {
                // Checked in one direction only: a visible window may have its timer running or
                // stopped.
                if (!window->Visible()) {
                    ASSERT_FALSE(timer->Enabled()) << window->Caption() << " ticks while hidden, event " << i;
                }
            }
        }
    }

    std::mt19937 random;
    int openBoxes = 0;
    int maxOpenBoxes = 0;
    bool userActsDuringBoxes = true;
};

TEST_F(RobustnessTest, RandomUseKeepsTheMenuContractAndNeverStacksBoxes)
{
    mainMenu->Show();
    // The windows are not reset between seeds, so the second and third runs start from whatever
    // state the one before left.
    for (unsigned seed : {20261217u, 7u, 4242u})
        ASSERT_NO_FATAL_FAILURE(RunMonkey(seed, 1500));
    EXPECT_FALSE(boxes.empty()) << "the random texts must have reached the checks";
}

TEST_F(RobustnessTest, LongRunsKeepMemoryAndQtObjectsFlat)
{
    // AddressSanitizer's quarantine makes resident memory meaningless; the
    // live Qt objects are still counted there.
#if defined(__SANITIZE_ADDRESS__)
    const bool countMemory = false;
#else
    const bool countMemory = true;
    // A negative result means that no reading is available; MissingSetupFails decides whether that
    // fails the test or skips it.
    if (ResidentBytes() < 0) {
        if (MissingSetupFails())
            FAIL() << "this system does not report resident memory";
        GTEST_SKIP() << "this system does not report resident memory";
    }
#endif
    mainMenu->Show();
    long long baselineBytes = 0;
    std::size_t baselineObjects = 0;
    constexpr int kRounds = 20, kTicksPerRound = 1000;
    for (int round = 0; round < kRounds; ++round) {
        mainMenu->ButtonOf("radar")->Click();
        ProcessEvents();
        for (int tick = 0; tick < kTicksPerRound; ++tick) {
            // Four steps a round, at ticks 0, 250, 500 and 750, upwards in even rounds and
            // downwards in odd ones, so the speed does not drift one way over the run.
            if (tick % 250 == 0)
                radarWindow->speedSpinner->Step(round % 2 ? -1 : +1);
            // Ticks 0 and 800 choose the half-metre length and tick 400 the 100 km one, so each
            // round switches between the two.
            if (tick % 400 == 0)
                (tick % 800 ? radarWindow->length100kmRadio : radarWindow->lengthHalfMetreRadio)->SetChecked(true);
            // Calling the handler directly runs the thousand ticks without waiting for the clock.
            radarWindow->OnTick();
        }
        radarWindow->Close();
        mainMenu->ButtonOf("standing-waves")->Click();
        ProcessEvents();
        for (int tick = 0; tick < kTicksPerRound; ++tick) {
            if (tick == kTicksPerRound / 2) {
                standingWavesWindow->pauseButton->Click();
                standingWavesWindow->startButton->Click();
            }
            standingWavesWindow->OnTick();
        }
        standingWavesWindow->Close();
        ProcessEvents();
        // The baseline is taken after one full round, so what the first use of each window
        // allocates does not count as growth. The remaining 19 rounds are measured.
        if (round == 0) {
            baselineBytes = ResidentBytes();
            baselineObjects = LiveQtObjects().size();
        }
    }
    const long long grownBytes = ResidentBytes() - baselineBytes;
    std::printf("[ soak     ] %d ticks per window; resident memory grew by %lld bytes; %zu live Qt objects\n",
                kRounds * kTicksPerRound, grownBytes, LiveQtObjects().size());
    if (countMemory) {
        // The 2 MiB allowance covers 19,000 ticks per window, about 110 kB a round. The object
        // count below has no allowance.
        EXPECT_LE(grownBytes, 2LL * 1024 * 1024);
    }
    EXPECT_EQ(LiveQtObjects().size(), baselineObjects);
}

TEST_F(RobustnessTest, ClosedWindowsMakeNoTimerWakeUps)
{
    // Each window is opened and closed once first, so that any timer it starts has had the chance
    // to run and must have been stopped again.
    mainMenu->Show();
    for (kit::Button* entry : {mainMenu->ButtonOf("single-slit"), mainMenu->ButtonOf("double-slit"), mainMenu->ButtonOf("polarization"),
                           mainMenu->ButtonOf("standing-waves"), mainMenu->ButtonOf("radar")}) {
        entry->Click();
        ProcessEvents();
        ShownSimulation()->Close();
        ProcessEvents();
    }
    ASSERT_EQ(ShownSimulationCount(), 0);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QObject* object : LiveQtObjects()) {
        // Asks the dispatcher for timers of any origin, including those started with
        // QObject::startTimer, which the QTimer check below would not see.
        EXPECT_TRUE(dispatcher->registeredTimers(object).isEmpty())
            << object->metaObject()->className() << " " << object->objectName().toStdString();
        if (auto* timer = qobject_cast<QTimer*>(object)) {
            EXPECT_FALSE(timer->isActive());
        }
    }
}

} // namespace
