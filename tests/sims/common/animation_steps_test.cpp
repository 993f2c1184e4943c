// Pausing and stepping the two animated windows: on the chart's keys and in
// its menu, in both languages; the frame, the readout and the exports follow
// the time stepped to, which is the model's at that tick.
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/translation.h"
#include "readout/chart_readout.h"
#include "sims/common/animation_steps.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"

namespace rd = radar_doppler;
namespace sw = standing_waves;

namespace {

void Press(ChartReadout* readout, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(readout->Widget(), &press);
}

// What the tests need of an animated window, the same for both.
struct Animated {
    const char* name;
    std::function<void()> open;  // shown and running, nothing ticked by the loop since
    std::function<void()> pause; // as a person pauses it: Space on the radar's chart, Παύση in standing waves
    std::function<void()> tick;  // one timer tick
    std::function<bool()> paused;
    std::function<std::uint64_t()> ticks; // the model's ticks since the start
    std::function<double()> time;
    // Whether the window's current samples are the model's own at `ticks` from the start, exactly.
    std::function<bool(std::uint64_t ticks)> samplesAre;
    std::function<kit::Form*()> form;
    std::function<ChartReadout*()> readout;
    std::function<ChartExport*()> chart;
    std::function<kit::Timer*()> timer;
};

const std::vector<Animated>& Windows()
{
    static const std::vector<Animated> windows = {
        {
            .name = "radar",
            .open =
                [] {
                    radarWindow->Show();
                    kit::App()->ProcessMessages();
                    if (radarWindow->Paused())
                        radarWindow->OnPauseOrResume();
                    radarWindow->OnRestart();
                },
            .pause = [] { Press(radarWindow->readout, Qt::Key_Space); },
            .tick = [] { radarWindow->OnTick(); },
            .paused = [] { return radarWindow->Paused(); },
            .ticks = [] { return radarWindow->State().stepCount; },
            .time = [] { return static_cast<double>(radarWindow->State().simTime); },
            .samplesAre =
                [](std::uint64_t ticks) {
                    const rd::RadarState& shown = radarWindow->State();
                    auto model = std::make_unique<rd::RadarState>();
                    model->resultantSpan = shown.resultantSpan;
                    model->SetWaveParameters(rd::ComputeDoppler(radarWindow->speedSpinner->Position()));
                    model->ResetAndSample();
                    model->Skip(ticks);
                    return model->simTime == shown.simTime && model->yEmitted == shown.yEmitted &&
                           model->yEcho == shown.yEcho && model->yResultant == shown.yResultant;
                },
            .form = [] { return static_cast<kit::Form*>(radarWindow); },
            .readout = [] { return radarWindow->readout; },
            .chart = [] { return radarWindow->chartExport; },
            .timer = [] { return radarWindow->animationTimer; },
        },
        {
            .name = "standing waves",
            .open =
                [] {
                    standingWavesWindow->Show();
                    kit::App()->ProcessMessages();
                    standingWavesWindow->OnStart();
                },
            .pause = [] { standingWavesWindow->pauseButton->Click(); },
            .tick = [] { standingWavesWindow->OnTick(); },
            .paused = [] { return standingWavesWindow->Paused(); },
            .ticks = [] { return standingWavesWindow->Animation().clock.Tick(); },
            .time = [] { return static_cast<double>(standingWavesWindow->Animation().simTime); },
            .samplesAre =
                [](std::uint64_t ticks) {
                    const sw::AnimationState& shown = standingWavesWindow->Animation();
                    sw::AnimationState model;
                    model.Start(shown.wavelength);
                    model.Skip(static_cast<long long>(ticks));
                    return model.simTime == shown.simTime && model.yTravelling == shown.yTravelling &&
                           model.yReflected == shown.yReflected && model.yStanding == shown.yStanding;
                },
            .form = [] { return static_cast<kit::Form*>(standingWavesWindow); },
            .readout = [] { return standingWavesWindow->readout; },
            .chart = [] { return standingWavesWindow->chartExport; },
            .timer = [] { return standingWavesWindow->animationTimer; },
        },
    };
    return windows;
}

class AnimationStepsTest : public GuiTest {
protected:
    void TearDown() override
    {
        GuiTest::TearDown();
        kit::SetLanguage(kit::Language::Greek);
    }

    static void Ticks(const Animated& w, int count)
    {
        for (int i = 0; i < count; ++i)
            w.tick();
    }

    // The menu's commands as they read when it opens.
    static std::vector<std::string> MenuTexts(ChartExport* chart, bool enabledOnly)
    {
        QMenu* menu = chart->Menu();
        emit menu->aboutToShow();
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && (!enabledOnly || action->isEnabled()))
                texts.push_back(action->text().toStdString());
        return texts;
    }

    static void Pick(ChartExport* chart, const std::string& text)
    {
        emit chart->Menu()->aboutToShow();
        for (QAction* action : chart->Menu()->actions())
            if (action->text().toStdString() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no command " << text;
    }
};

} // namespace

// Paused, the time stands; Right and Left, on the chart or in the menu, go one
// tick on and back; the frame is the model's at the tick reached, in both languages.
TEST_F(AnimationStepsTest, PausedTheTimeStandsAndEachStepIsOneTickOfTheModel)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        const bool greek = language == kit::Language::Greek;
        MakeFormsIn(language);
        const std::string forward = greek ? "Βήμα εμπρός" : "Step Forward";
        const std::string back = greek ? "Βήμα πίσω" : "Step Back";
        for (const Animated& w : Windows()) {
            SCOPED_TRACE(std::string(w.name) + (greek ? ", el" : ", en"));
            w.open();
            Ticks(w, 5);
            ASSERT_FALSE(w.paused());
            w.pause();
            ASSERT_TRUE(w.paused());
            EXPECT_FALSE(w.timer()->Enabled());
            const std::uint64_t at = w.ticks();
            const double time = w.time();
            const QImage frame = w.form()->Surface().copy();
            Ticks(w, 3); // ticks already queued when the timer stopped
            kit::App()->ProcessMessages();
            EXPECT_EQ(w.ticks(), at) << "paused, no tick moves the time";
            EXPECT_EQ(w.time(), time);
            EXPECT_EQ(w.form()->Surface(), frame) << "nor the picture";

            const struct {
                const char* how;
                std::function<void()> step;
                int ticks;
            } steps[] = {
                {"Right", [&] { Press(w.readout(), Qt::Key_Right); }, +1},
                {"Right again", [&] { Press(w.readout(), Qt::Key_Right); }, +1},
                {"Left", [&] { Press(w.readout(), Qt::Key_Left); }, -1},
                {"the menu's step back", [&] { Pick(w.chart(), back); }, -1},
                {"the menu's step back again", [&] { Pick(w.chart(), back); }, -1},
                {"the menu's step forward", [&] { Pick(w.chart(), forward); }, +1},
                {"Right on the keypad", [&] { Press(w.readout(), Qt::Key_Right, Qt::KeypadModifier); }, +1},
            };
            std::uint64_t expected = at;
            for (const auto& s : steps) {
                SCOPED_TRACE(s.how);
                const QImage before = w.form()->Surface().copy();
                s.step();
                expected = static_cast<std::uint64_t>(static_cast<long long>(expected) + s.ticks);
                EXPECT_EQ(w.ticks(), expected);
                EXPECT_TRUE(w.samplesAre(expected)) << "the model's frame at tick " << expected;
                EXPECT_NE(w.form()->Surface(), before) << "the frame is drawn";
                EXPECT_TRUE(w.paused());
            }
            // A tick away and back: the same picture to the pixel.
            const QImage here = w.form()->Surface().copy();
            Press(w.readout(), Qt::Key_Right);
            Press(w.readout(), Qt::Key_Left);
            EXPECT_EQ(w.form()->Surface(), here);
        }
    }
}

// Paused, a tick's frame is one picture however the tick was reached: paused
// there, stepped back to it or on to it. It is the animation's own frame at that
// tick made whole: it differs only where the tick's erasing of the frame before
// left white gaps in the curves.
TEST_F(AnimationStepsTest, AFramePausedAtATickIsOnePictureHoweverTheTickWasReached)
{
    for (const Animated& w : Windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        Ticks(w, 7);
        const QImage ticked = w.form()->Surface().copy();
        w.pause();
        ASSERT_EQ(w.ticks(), 7u);
        const QImage paused = w.form()->Surface().copy();
        int gaps = 0;
        for (int y = 0; y < paused.height(); ++y)
            for (int x = 0; x < paused.width(); ++x)
                if (paused.pixel(x, y) != ticked.pixel(x, y)) {
                    ++gaps;
                    EXPECT_EQ(ticked.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                }
        EXPECT_LT(gaps, paused.width()) << "a few pixels, not a different picture";

        const struct {
            const char* name;
            int ticksBefore; // run before the pause
            int key;         // then one step to tick 7
        } ways[] = {{"stepped back to it", 8, Qt::Key_Left}, {"stepped on to it", 6, Qt::Key_Right}};
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            w.open();
            Ticks(w, way.ticksBefore);
            w.pause();
            Press(w.readout(), way.key);
            ASSERT_EQ(w.ticks(), 7u);
            EXPECT_TRUE(w.samplesAre(7));
            EXPECT_EQ(w.form()->Surface(), paused);
        }
    }
}

// Running, the arrows keep moving the marker; paused, the plain arrows step
// the time and the marker stays on its sample, while Ctrl+arrow moves it by
// one sample and Shift+arrow by a hundredth of the samples, as ever.
TEST_F(AnimationStepsTest, TheArrowsMoveTheMarkerWhileRunningAndStepWhilePaused)
{
    const struct {
        const char* name;
        bool paused;
        int key;
        Qt::KeyboardModifiers modifiers;
        int markerMoves; // in hundredths of the samples where `hundredths`
        bool hundredths;
        int ticks;
    } cases[] = {
        {"Right, running", false, Qt::Key_Right, Qt::NoModifier, +1, false, 0},
        {"Left, running", false, Qt::Key_Left, Qt::NoModifier, -1, false, 0},
        {"Shift+Right, running", false, Qt::Key_Right, Qt::ShiftModifier, +1, true, 0},
        {"Right, paused", true, Qt::Key_Right, Qt::NoModifier, 0, false, +1},
        {"Left, paused", true, Qt::Key_Left, Qt::NoModifier, 0, false, -1},
        {"Ctrl+Right, paused", true, Qt::Key_Right, Qt::ControlModifier, +1, false, 0},
        {"Ctrl+Left, paused", true, Qt::Key_Left, Qt::ControlModifier, -1, false, 0},
        {"Shift+Left, paused", true, Qt::Key_Left, Qt::ShiftModifier, -1, true, 0},
    };
    for (const Animated& w : Windows()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.name);
            w.open();
            Ticks(w, 4);
            if (c.paused)
                w.pause();
            ChartReadout* readout = w.readout();
            readout->MoveToEnd(false);
            const std::size_t samples = readout->Readings().axes.front().positions.size();
            ASSERT_GE(samples, 200u);
            readout->MoveBy(static_cast<int>(samples / 2)); // in the middle, where either way is free
            const std::size_t marker = *readout->Marker();
            const std::uint64_t ticks = w.ticks();
            const std::string reading = readout->Text();
            Press(readout, c.key, c.modifiers);
            const long long step = c.hundredths ? std::lround((samples - 1) / 100.0) : 1;
            ASSERT_TRUE(readout->Marker());
            EXPECT_EQ(static_cast<long long>(*readout->Marker()), static_cast<long long>(marker) + c.markerMoves * step);
            EXPECT_EQ(static_cast<long long>(w.ticks()), static_cast<long long>(ticks) + c.ticks);
            EXPECT_NE(readout->Text(), reading) << "a new sample or a new moment";
            EXPECT_EQ(w.paused(), c.paused);
        }
    }
}

// The readout reads the frame shown: stepped back, the marker reads what it read at that tick.
TEST_F(AnimationStepsTest, TheReadoutFollowsTheSteppedFrame)
{
    for (const Animated& w : Windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        Ticks(w, 3);
        ChartReadout* readout = w.readout();
        readout->MoveToEnd(false);
        readout->MoveBy(37);
        const std::string atThree = readout->Text();
        Ticks(w, 1);
        const std::string atFour = readout->Text();
        ASSERT_NE(atThree, atFour);
        w.pause();
        EXPECT_EQ(readout->Text(), atFour);
        Press(readout, Qt::Key_Left);
        EXPECT_EQ(readout->Text(), atThree);
        Press(readout, Qt::Key_Right);
        EXPECT_EQ(readout->Text(), atFour);
    }
}

// An export while paused takes the frame shown: its moment in the name, its samples in the data.
TEST_F(AnimationStepsTest, AnExportWhilePausedTakesTheFrameShown)
{
    for (const Animated& w : Windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        Ticks(w, 6);
        w.pause();
        const QByteArray atSix = w.chart()->DataCsv();
        const QByteArray svgAtSix = w.chart()->PictureSvg();
        const QImage pictureAtSix = w.chart()->Picture();
        const std::string stemAtSix = w.chart()->Describe().fileStem;
        Press(w.readout(), Qt::Key_Left);
        Press(w.readout(), Qt::Key_Left);
        ASSERT_EQ(w.ticks(), 4u);
        const ChartDescription d = w.chart()->Describe();
        EXPECT_EQ(d.fileStem.substr(d.fileStem.rfind("_t")), "_t" + RoundTripText(w.time(), false));
        EXPECT_NE(d.fileStem, stemAtSix);
        EXPECT_NE(w.chart()->DataCsv(), atSix);
        EXPECT_NE(w.chart()->PictureSvg(), svgAtSix);
        EXPECT_NE(w.chart()->Picture(), pictureAtSix);
        // And a step on again gives the data it gave at that tick before.
        Press(w.readout(), Qt::Key_Right);
        Press(w.readout(), Qt::Key_Right);
        EXPECT_EQ(w.chart()->DataCsv(), atSix);
        EXPECT_EQ(w.chart()->PictureSvg(), svgAtSix);
        EXPECT_EQ(w.chart()->Picture(), pictureAtSix);
        EXPECT_EQ(w.chart()->Describe().fileStem, stemAtSix);
    }
}

// Back from t = 0 stays at t = 0, drawn, and a step on from there is the first tick.
TEST_F(AnimationStepsTest, StepBackFromTheStartStaysAtTimeZero)
{
    for (const Animated& w : Windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        Ticks(w, 1);
        w.pause();
        for (int i = 0; i < 3; ++i)
            Press(w.readout(), Qt::Key_Left);
        EXPECT_EQ(w.ticks(), 0u);
        EXPECT_EQ(w.time(), 0.0);
        EXPECT_TRUE(w.samplesAre(0));
        EXPECT_FALSE(w.chart()->Describe().columns.empty()) << "the frame at t = 0 is drawn and exported";
        Press(w.readout(), Qt::Key_Right);
        EXPECT_EQ(w.ticks(), 1u);
        EXPECT_TRUE(w.samplesAre(1));
    }
}

// Space on the radar's chart, or its menu's command, pauses and resumes: the
// time runs on from the frame shown. The menu says which it does, and offers
// the steps only while paused. Standing waves pauses by its button, so its
// chart leaves Space alone.
TEST_F(AnimationStepsTest, SpaceOrTheMenuPausesAndResumesTheRadarWhereItStands)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        const bool greek = language == kit::Language::Greek;
        SCOPED_TRACE(greek ? "el" : "en");
        MakeFormsIn(language);
        const std::string pause = greek ? "Παύση" : "Pause", resume = greek ? "Συνέχεια" : "Resume";
        const std::string forward = greek ? "Βήμα εμπρός" : "Step Forward", back = greek ? "Βήμα πίσω" : "Step Back";
        const std::string designed = greek ? "Αρχικές τιμές" : "Initial Values", help = greek ? "Βοήθεια" : "Help";
        const std::vector<std::string> zoom = {greek ? "Μεγέθυνση" : "Zoom In", greek ? "Σμίκρυνση" : "Zoom Out",
                                               greek ? "Κανονικό μέγεθος" : "Actual Size"};
        const Animated& radar = Windows()[0];
        radar.open();
        Ticks(radar, 3);
        EXPECT_EQ(MenuTexts(radar.chart(), true), (std::vector<std::string>{
                                                      greek ? "Αποθήκευση εικόνας…" : "Save Picture…",
                                                      greek ? "Αντιγραφή εικόνας" : "Copy Picture",
                                                      greek ? "Εξαγωγή δεδομένων…" : "Export Data…", pause,
                                                      designed, zoom[0], zoom[1], zoom[2], help}))
            << "running: no steps";
        const struct {
            const char* how;
            std::function<void()> toggle;
        } toggles[] = {
            {"Space", [] { Press(radarWindow->readout, Qt::Key_Space); }},
            {"the menu", [&] { Pick(radarWindow->chartExport, MenuTexts(radarWindow->chartExport, true)[3]); }},
        };
        for (const auto& t : toggles) {
            SCOPED_TRACE(t.how);
            t.toggle();
            EXPECT_TRUE(radar.paused());
            EXPECT_FALSE(radar.timer()->Enabled());
            const std::vector<std::string> paused = MenuTexts(radar.chart(), true);
            EXPECT_EQ(std::vector<std::string>(paused.end() - 8, paused.end()),
                      (std::vector<std::string>{resume, forward, back, designed, zoom[0], zoom[1], zoom[2], help}));
            Press(radar.readout(), Qt::Key_Right);
            const std::uint64_t at = radar.ticks();
            t.toggle();
            EXPECT_FALSE(radar.paused());
            EXPECT_TRUE(radar.timer()->Enabled());
            EXPECT_EQ(MenuTexts(radar.chart(), false).end()[-6], back);
            EXPECT_EQ(MenuTexts(radar.chart(), true).end()[-6], pause);
            Ticks(radar, 1);
            EXPECT_EQ(radar.ticks(), at + 1) << "on from the frame shown";
            EXPECT_TRUE(radar.samplesAre(at + 1));
        }
        // Shift+Space is no pause.
        Press(radar.readout(), Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_FALSE(radar.paused());

        const Animated& standing = Windows()[1];
        standing.open();
        Ticks(standing, 2);
        Press(standing.readout(), Qt::Key_Space);
        EXPECT_FALSE(standing.paused());
        EXPECT_TRUE(standing.timer()->Enabled());
        EXPECT_EQ(MenuTexts(standing.chart(), false).end()[-6], back);
    }
}

// Paused, the radar drawn again for a paint, a showing, a new size, speed or
// length stays paused at the same moment, the frame the model's there with the new values.
TEST_F(AnimationStepsTest, PausedTheRadarRedrawsTheSameMomentWithItsNewValues)
{
    const Animated& radar = Windows()[0];
    const struct {
        const char* name;
        std::function<void()> redraw;
    } triggers[] = {
        {"paint", [] { radarWindow->OnPaint(); }},
        {"show", [] { radarWindow->OnShow(); }},
        {"resize", [] { radarWindow->SetWidth(radarWindow->Width() + 20); }},
        {"typed speed", [] { radarWindow->speedEdit->SetText("40"); }},
        {"spinner step", [] { radarWindow->speedSpinner->Step(+1); }},
        {"length", [] { radarWindow->lengthHalfMetreRadio->SetChecked(true); }},
    };
    for (const auto& t : triggers) {
        SCOPED_TRACE(t.name);
        // Over 1000 km a new speed shows in the beats; over half a metre it moves no pixel.
        radarWindow->length1000kmRadio->SetChecked(true);
        radar.open();
        Ticks(radar, 5);
        radar.pause();
        Press(radar.readout(), Qt::Key_Left);
        const QImage before = radar.form()->Surface().copy();
        t.redraw();
        EXPECT_TRUE(radar.paused());
        EXPECT_FALSE(radar.timer()->Enabled());
        EXPECT_EQ(radar.ticks(), 4u);
        EXPECT_TRUE(radar.samplesAre(4));
        const std::string name = t.name;
        if (name == "typed speed" || name == "spinner step" || name == "length") {
            EXPECT_NE(radar.form()->Surface(), before) << "the new values are drawn";
        } else if (name != "resize") {
            EXPECT_EQ(radar.form()->Surface(), before);
        }
    }
}
