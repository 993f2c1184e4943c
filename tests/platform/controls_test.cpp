/*
 * Drives the kit's controls by calls, clicks, keys and wheel events and checks the state of the Qt
 * widgets beneath them. SpinnerTest joins a spinner to an edit box, with a range of 0 to 500 in
 * steps of 10; a step takes its start from the box's text or the last position, writes the new
 * text back, and so raises the edit's OnChange. The PlatformTest cases build their controls
 * directly on the fixture's form and compare geometry, palette, focus or handler calls. Events are
 * sent synchronously, so a result can be read on the next line; the timer test alone has to run
 * the event loop.
 */
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/platform/platform_fixture.h"

namespace {

class SpinnerTest : public PlatformTest {
protected:
    void SetUp() override
    {
        // The base goes first because both controls are built on its form.
        PlatformTest::SetUp();
        edit = new kit::Edit(form.get());
        spinner = new kit::Spinner(form.get());
        spinner->SetRange(0, 500);
        spinner->SetIncrement(10);
        spinner->SetAssociate(edit);
        // Attached last, so text written while the spinner is being joined to the edit is not
        // counted and a test starts with changes at 0.
        edit->OnChange = [this]() { ++changes; };
    }
    void TearDown() override
    {
        // The reverse of SetUp: the spinner goes before the edit it is associated with, and both
        // go before the base's TearDown.
        delete spinner;
        delete edit;
        PlatformTest::TearDown();
    }
    kit::Edit* edit = nullptr;
    kit::Spinner* spinner = nullptr;
    int changes = 0;
};

TEST_F(SpinnerTest, WritesItsPositionAsIntegerTextIntoTheEdit)
{
    EXPECT_EQ(edit->Text(), "0");
    spinner->Step(+1);
    spinner->Step(+1);
    EXPECT_EQ(edit->Text(), "20");
    EXPECT_EQ(spinner->Position(), 20);
    EXPECT_EQ(changes, 2);
    spinner->Step(-1);
    EXPECT_EQ(edit->Text(), "10");
}

TEST_F(SpinnerTest, StopsAtBothEndsUnlessItWraps)
{
    spinner->SetPosition(500);
    spinner->Step(+1);
    EXPECT_EQ(edit->Text(), "500");
    spinner->SetPosition(0);
    spinner->Step(-1);
    EXPECT_EQ(edit->Text(), "0");
    // Wrapping lands on the opposite end itself and does not carry the excess over: 0 - 10 gives
    // 500, and 500 + 10 gives 0.
    spinner->SetWrap(true);
    spinner->Step(-1);
    EXPECT_EQ(edit->Text(), "500");
    spinner->Step(+1);
    EXPECT_EQ(edit->Text(), "0");
}

TEST_F(SpinnerTest, TakesTypedTextAsItsPositionOnlyWhenAWholeNumberInRange)
{
    // Typed text counts when it is a whole number from 0 to 500; otherwise the step starts from
    // the 120 set before it. So "900" is not clamped to 500 but ignored, giving 130. The row "499"
    // shows that accepted text is used: 499 + 10 stops at 500.
    struct Case {
        const char* typed;
        const char* afterUp;
    } cases[] = {{"120", "130"}, {"abc", "130"}, {"12.5", "130"}, {"900", "130"}, {"-5", "130"}, {"499", "500"}};
    for (const Case& c : cases) {
        // Restores the fallback position, which the previous row's step has moved.
        spinner->SetPosition(120);
        edit->SetText(c.typed);
        spinner->Step(+1);
        EXPECT_EQ(edit->Text(), c.afterUp) << "typed " << c.typed;
    }
}

TEST_F(SpinnerTest, ArrowButtonsStepThroughTheSameRule)
{
    // The test relies on the order of the children: the first button steps up, the second down.
    // The count is asserted because both are indexed below.
    const auto arrows = spinner->Widget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    arrows[0]->click();
    EXPECT_EQ(edit->Text(), "10");
    arrows[1]->click();
    EXPECT_EQ(edit->Text(), "0");
}

// The spinner is no tab stop of its own: its edit takes the keys.
TEST_F(SpinnerTest, ArrowAndPageKeysInItsEditStepWithinTheRange)
{
    // Even with a tab order of its own, the spinner must not gain tab focus.
    spinner->SetTabOrder(0);
    EXPECT_FALSE(spinner->Widget()->focusPolicy() & Qt::TabFocus);
    // A page key moves ten increments, 250 to 350, and stops at the ends: 480 + 100 gives 500 and
    // 30 - 100 gives 0. The event for A carries no text, so the box stays at "250".
    const struct {
        int from;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {250, Qt::Key_Up, "260"},       {250, Qt::Key_Down, "240"},     {250, Qt::Key_PageUp, "350"},
        {250, Qt::Key_PageDown, "150"}, {480, Qt::Key_PageUp, "500"},   {500, Qt::Key_Up, "500"},
        {30, Qt::Key_PageDown, "0"},    {0, Qt::Key_Down, "0"},         {250, Qt::Key_Left, "250"},
        {250, Qt::Key_A, "250"},
    };
    for (const auto& c : cases) {
        spinner->SetPosition(c.from);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Widget(), &press);
        EXPECT_EQ(edit->Text(), c.after) << "key " << c.key << " from " << c.from;
        // Text and position must agree after a key, including the keys that do not step.
        EXPECT_EQ(spinner->Position(), std::stoi(c.after));
    }

    spinner->SetPosition(250);
    QKeyEvent keypadUp(QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier);
    QCoreApplication::sendEvent(edit->Widget(), &keypadUp);
    EXPECT_EQ(edit->Text(), "260") << "the keypad's Up, NumLock off";
    QKeyEvent shiftUp(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
    QCoreApplication::sendEvent(edit->Widget(), &shiftUp);
    EXPECT_EQ(edit->Text(), "260") << "Shift+Up is another key";

    spinner->SetEnabled(false);
    // SetPosition still writes the text while the spinner is disabled, so the box starts at a
    // known 250 and a step would show as "260".
    spinner->SetPosition(250);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(edit->Widget(), &press);
    EXPECT_EQ(edit->Text(), "250") << "a disabled spinner does not step";
    spinner->SetEnabled(true);
    edit->SetReadOnly(true);
    QCoreApplication::sendEvent(edit->Widget(), &press);
    EXPECT_EQ(edit->Text(), "250") << "a box that only shows its value does not step";
}

// A window recalculates on OnStep: after every step that changed something,
// whichever way it came, and never on typing.
TEST_F(SpinnerTest, OnStepFollowsEveryChangingStepAndNoTyping)
{
    int steps = 0;
    std::vector<bool> stepping;
    spinner->OnStep = [&] { ++steps; };
    // Replaces the counter from SetUp. It records what Stepping() says at the moment the edit
    // reports a change, which is how a handler can tell a step from typing.
    edit->OnChange = [&] { stepping.push_back(spinner->Stepping()); };
    const auto arrows = spinner->Widget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    auto key = [this](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Widget(), &press);
    };
    // Qt gives the wheel's turn in eighths of a degree, and a usual notch of 15 degrees is 120.
    auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(edit->Widget(), &event);
    };
    // The rows run as one sequence, each going on from the text the row before left, so their
    // order matters and steps is a running total. Half a notch is kept until the other half
    // completes it: 60 + 60 moves 100 to 110. Two notches in one event move 120 to 100 with a
    // single OnStep call.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* text;
        int steps; // OnStep calls, from the start
    } cases[] = {
        {"the up arrow", [&] { arrows[0]->click(); }, "10", 1},
        {"the down arrow", [&] { arrows[1]->click(); }, "0", 2},
        {"at the bottom already", [&] { arrows[1]->click(); }, "0", 2},
        {"Up", [&] { key(Qt::Key_Up); }, "10", 3},
        {"Page Up", [&] { key(Qt::Key_PageUp); }, "110", 4},
        {"a wheel notch up", [&] { wheel(120); }, "120", 5},
        {"two notches down", [&] { wheel(-240); }, "100", 6},
        {"half a notch", [&] { wheel(60); }, "100", 6},
        {"the other half", [&] { wheel(60); }, "110", 7},
        {"typing", [&] { edit->SetText("250"); }, "250", 7},
        {"a step after typing", [&] { spinner->Step(+1); }, "260", 8},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(edit->Text(), c.text) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
    }
    // The edit heard each step's text as a step, and the typing as typing.
    EXPECT_EQ(stepping.size(), 9u);
    // Eight steps and one typing make the nine changes; the click at the bottom and the first half
    // notch changed no text.
    EXPECT_EQ(std::count(stepping.begin(), stepping.end(), false), 1);
    EXPECT_FALSE(spinner->Stepping());

    // A disabled spinner, or a box that only shows its value, takes no wheel.
    spinner->SetEnabled(false);
    // Each wheel event meets one obstacle alone: first a disabled spinner with an editable box,
    // then an enabled spinner with a read-only box.
    wheel(120);
    edit->SetReadOnly(true);
    spinner->SetEnabled(true);
    wheel(120);
    EXPECT_EQ(edit->Text(), "260");
    EXPECT_EQ(steps, 8);
}

// A screen reader announces each control by its role; a bare QWidget reads as "filler".
TEST_F(SpinnerTest, ScreenReadersReadEachControlByItsRoleAndName)
{
    // The edit's hint is the name expected for both the edit and its spinner.
    edit->SetHint("Μήκος κύματος");
    form->ApplyTabOrder();
    kit::Panel panel(form.get());
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    } cases[] = {
        {form->ClientWidget(), QAccessible::Window, QStringLiteral("Πόλωση")},
        {spinner->Widget(), QAccessible::SpinBox, QStringLiteral("Μήκος κύματος")},
        {edit->Widget(), QAccessible::EditableText, QStringLiteral("Μήκος κύματος")},
        {panel.Widget(), QAccessible::Grouping, QString()},
    };
    form->SetCaption("Πόλωση");
    for (const auto& c : cases) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(c.widget);
        // Asserted, not just expected, because the pointer is dereferenced next.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(read->text(QAccessible::Name), c.name) << int(c.role);
    }
}

// With no buttons in it the group has nothing to focus, yet the number it was given must still be
// readable.
TEST_F(PlatformTest, EmptyRadioGroupKeepsItsTabOrderButTakesNoFocus)
{
    kit::RadioGroup group(form.get());
    group.SetTabOrder(5);
    EXPECT_EQ(group.TabOrder(), 5);
    EXPECT_EQ(group.Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(PlatformTest, ControlsSitExactlyAtTheirDesignedPlaces)
{
    kit::Button button(form.get());
    button.SetBounds(40, 392 - 300, 177, 49);
    EXPECT_EQ(button.Widget()->geometry(), QRect(40, 92, 177, 49));
    kit::StatusBar bar(form.get());
    EXPECT_EQ(bar.Widget()->geometry(), QRect(0, 120 - 19, 200, 19));
    // Width() is the outer width, but the frame stays the same, so 50 more outside is 50 more
    // inside: the bar grows from 200 to 250.
    form->SetWidth(form->Width() + 50);
    EXPECT_EQ(bar.Widget()->geometry(), QRect(0, 120 - 19, 250, 19)) << "the bar follows the bottom edge";
}

TEST_F(PlatformTest, DisabledButtonIgnoresClicks)
{
    kit::Button button(form.get());
    int clicks = 0;
    button.OnClick = [&]() { ++clicks; };
    // The click while enabled shows that the handler is connected, so a count of 1 means the
    // second click was ignored.
    button.Click();
    button.SetEnabled(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlatformTest, RadioButtonsOfOneFormAreExclusiveAndReportCheckingAsAClick)
{
    kit::RadioButton a(form.get()), b(form.get());
    // Checked before the handlers are attached, so this is not recorded. Checking b from code then
    // reports a click for b, while a, which is unchecked by it, reports none.
    a.SetChecked(true);
    std::vector<std::string> clicked;
    a.OnClick = [&]() { clicked.push_back("a"); };
    b.OnClick = [&]() { clicked.push_back("b"); };
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_EQ(clicked, std::vector<std::string>{"b"});
}

TEST_F(PlatformTest, TimerIntervalHasAOneFrameFloorAndDisablingStopsItAtOnce)
{
    kit::Timer timer(form.get());
    timer.SetInterval(1);
    int ticks = 0;
    timer.OnTimer = [&]() { ++ticks; };
    // Finds the kit timer's QTimer as a child of the client widget, so the test needs the form to
    // hold no other QTimer.
    const QTimer* qtimer = form->ClientWidget()->findChild<QTimer*>();
    ASSERT_NE(qtimer, nullptr);
    EXPECT_EQ(qtimer->interval(), kit::Timer::kMinimumInterval);
    EXPECT_TRUE(qtimer->isActive());
    timer.SetEnabled(false);
    EXPECT_FALSE(qtimer->isActive());
    QTimer wait;
    wait.setSingleShot(true);
    // Runs the loop for 60 ms so that a tick already due would show up; none may arrive after
    // disabling.
    wait.start(60);
    while (wait.isActive())
        ProcessEvents();
    EXPECT_EQ(ticks, 0);
}

} // namespace

namespace {

TEST_F(PlatformTest, LabelGrowsToItsCaptionRatherThanCuttingIt)
{
    kit::Label label(form.get());
    label.SetFont(kit::Font{"Times New Roman", 16, false, kit::kYellow});
    label.SetBounds(122, 68, 10, 19);
    label.SetCaption("km/h");
    // Measured with the label's own font, so the check holds whatever font the name resolves to.
    const int needed = label.Widget()->fontMetrics().horizontalAdvance("km/h");
    EXPECT_GE(label.Width(), needed);
    label.SetBounds(122, 68, 200, 19);
    EXPECT_EQ(label.Width(), 200) << "a wide enough label keeps its designed width";
}

TEST_F(PlatformTest, RadioButtonBackgroundTakesItsColour)
{
    kit::RadioButton radio(form.get());
    radio.SetColor(kit::kNavy);
    const QWidget* widget = radio.Widget();
    EXPECT_EQ(widget->palette().color(widget->backgroundRole()), kit::ToQColor(kit::kNavy));
    // The palette colour alone is not enough: Qt fills a child widget's background from it when
    // this flag is set.
    EXPECT_TRUE(widget->autoFillBackground());
}

} // namespace
