// What the keys do on a form's controls: Return and Enter act, Escape leaves,
// and the focused control shows it.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "tests/platform/platform_fixture.h"
#include "tests/support/focus_checks.h"

namespace {

// Delivers both events synchronously, so their effects are complete on return. The release matters
// because a Qt button clicks on the release of Space. Text fields insert the event's text and not
// its key code, which is why typed characters can be sent with key 0.
void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Puts three buttons and a field on a shown form, each button with its own click counter. The
// field sits at the top right, beside the plain button; the default and cancel buttons share the
// row below.
class KeyboardTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The order of these calls sets the tab order: each button takes the number of controls
        // made so far, giving 0, 1 and 2, and the field then takes 3.
        button = MakeButton(10, 10, &buttonClicks);
        defaultButton = MakeButton(10, 50, &defaultClicks);
        cancelButton = MakeButton(110, 50, &cancelClicks);
        edit = new kit::Edit(form.get());
        made_.push_back(edit);
        edit->SetBounds(110, 10, 80, 21);
        edit->SetTabOrder(3);
        form->SetDefaultButton(defaultButton);
        form->SetCancelButton(cancelButton);
        form->ApplyTabOrder();
        form->Show();
        ProcessEvents();
    }
    void TearDown() override
    {
        // The controls were built on the form and are owned here, so they are deleted before the
        // base class resets the form.
        for (kit::Control* control : made_)
            delete control;
        PlatformTest::TearDown();
    }
    kit::Button* MakeButton(int left, int top, int* clicks)
    {
        auto* b = new kit::Button(form.get());
        b->SetBounds(left, top, 80, 30);
        b->SetCaption("b");
        b->SetTabOrder(static_cast<int>(made_.size()));
        // Captures the pointer by value, so the counter it points to has to outlive the button;
        // the counters are fixture members for that reason.
        b->OnClick = [clicks] { ++*clicks; };
        made_.push_back(b);
        return b;
    }

    kit::Button* button = nullptr;
    kit::Button* defaultButton = nullptr;
    kit::Button* cancelButton = nullptr;
    kit::Edit* edit = nullptr;
    int buttonClicks = 0, defaultClicks = 0, cancelClicks = 0;

private:
    // Owns the controls, and its size supplies the next button's tab order.
    std::vector<kit::Control*> made_;
};

TEST_F(KeyboardTest, SpaceReturnAndKeypadEnterClickAFocusedButtonOtherKeysDoNot)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int clicks;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, " ", 1},
        {Qt::Key_Return, Qt::NoModifier, "\r", 1},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 1},
        {Qt::Key_A, Qt::NoModifier, "a", 0},
        {Qt::Key_F2, Qt::NoModifier, "", 0},
    };
    for (const auto& c : cases) {
        // Each row starts from zero, so an expected count of 1 means exactly one click from this
        // key.
        buttonClicks = defaultClicks = 0;
        button->Widget()->setFocus();
        Press(button->Widget(), c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(buttonClicks, c.clicks) << "key " << c.key;
        EXPECT_EQ(defaultClicks, 0) << "key " << c.key << ": only the focused button acts";
    }
    // The last row, F2, left buttonClicks at 0, so the check below sees only the press on the
    // disabled button.
    button->SetEnabled(false);
    Press(button->Widget(), Qt::Key_Return);
    EXPECT_EQ(buttonClicks, 0) << "a disabled button";
}

TEST_F(KeyboardTest, ReturnInAFieldRunsItsOwnActionElseTheDefaultButton)
{
    edit->Widget()->setFocus();
    Press(edit->Widget(), Qt::Key_Return, Qt::NoModifier, "\r");
    Press(edit->Widget(), Qt::Key_Enter, Qt::KeypadModifier, "\r");
    // One click for Return and one for the keypad's Enter. The count has to stay at 2 through the
    // rest of the test.
    EXPECT_EQ(defaultClicks, 2);
    EXPECT_EQ(cancelClicks, 0);

    int entered = 0;
    edit->OnEnter = [&] { ++entered; };
    Press(edit->Widget(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(defaultClicks, 2) << "a field with its own action does not also calculate";

    // With the field's own action removed, being read-only is all that keeps Return from reaching
    // the default button.
    edit->OnEnter = nullptr;
    edit->SetReadOnly(true);
    Press(edit->Widget(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(defaultClicks, 2) << "a box that only shows a value calculates nothing";
}

TEST_F(KeyboardTest, EscapeThatNothingTookClicksTheCancelButton)
{
    edit->Widget()->setFocus();
    Press(edit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    Press(button->Widget(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(cancelClicks, 1) << "Shift+Escape is another key";
    cancelButton->SetEnabled(false);
    Press(edit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1) << "a disabled cancel button";
    // Unset before the button is enabled again, so the last press meets a usable button that is no
    // longer the form's cancel button.
    form->SetCancelButton(nullptr);
    cancelButton->SetEnabled(true);
    Press(edit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1) << "a form without one, like the menu, ignores Escape";
    EXPECT_TRUE(form->Visible());
}

// Focus is chosen when the form is shown, so each stage closes it, disables more controls and
// shows it again. The field comes first although its tab order, 3, is the highest; then the button
// at the top left, and finally the cancel button once the other three are disabled.
TEST_F(KeyboardTest, ShowFocusesTheFirstStopThatCanTakeItNeverTheCancelButton)
{
    // Reading order: the field (top 10, an input) before the buttons.
    EXPECT_EQ(QApplication::focusWidget(), edit->Widget());
    form->Close();
    edit->SetEnabled(false);
    form->Show();
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), button->Widget()) << "the first enabled stop";
    form->Close();
    button->SetEnabled(false);
    defaultButton->SetEnabled(false);
    form->Show();
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), cancelButton->Widget()) << "the cancel button only when nothing else can";
}

TEST_F(KeyboardTest, FieldsAreNamedByTheirLabelThenTheirHint)
{
    // The equals sign is left out of the spoken name: with no hint, this label yields just "λ". A
    // non-empty spoken text replaces the caption altogether, as in the "Θ min" row.
    kit::Label label(form.get());
    label.SetCaption("λ =");
    const struct {
        const char* hint;
        const char* spoken;
        const char* name;
    } cases[] = {
        {"Μήκος κύματος", "", "λ — Μήκος κύματος"},
        {"Ελάχιστη γωνία", "Θ min", "Θ min — Ελάχιστη γωνία"},
        {"", "", "λ"},
        // A hint that only repeats the label, in capitals and without accents, is said once.
        {"Λ", "", "Λ"},
    };
    for (const auto& c : cases) {
        kit::Edit field(form.get());
        field.SetHint(c.hint);
        field.SetLabel(&label, c.spoken);
        EXPECT_EQ(field.Widget()->accessibleName().toStdString(), c.name);
        EXPECT_TRUE(field.Widget()->accessibleDescription().isEmpty()) << "the hint is said once, in the name";
    }
    // When label and hint differ only in capitals and accents, the hint's spelling is the one
    // kept.
    kit::Label capitals(form.get());
    capitals.SetCaption("ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ");
    kit::Edit angle(form.get());
    angle.SetHint("Γωνία Ανιχνευτή");
    angle.SetLabel(&capitals);
    EXPECT_EQ(angle.Widget()->accessibleName().toStdString(), "Γωνία Ανιχνευτή");
}

TEST_F(KeyboardTest, WholeNumberFieldTakesOnlyDigitsUpToItsMaximum)
{
    edit->SetText("");
    edit->AcceptWholeNumbersUpTo(500);
    edit->Widget()->setFocus();
    // The text grows to 5 and 50; 1 would make 501 and is refused, as are the sign, the letter and
    // the comma, and the last 0 makes 500. A refused key leaves the earlier text as it was.
    for (const char* typed : {"5", "0", "1", "-", "x", ",", "0"})
        Press(edit->Widget(), 0, Qt::NoModifier, QString::fromUtf8(typed));
    EXPECT_EQ(edit->Text(), "500") << "501 would leave the range; no sign, letter or decimal mark";
    for (int i = 0; i < 3; ++i)
        Press(edit->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "") << "empty while retyping";
    Press(edit->Widget(), 0, Qt::NoModifier, "7");
    EXPECT_EQ(edit->Text(), "7");
}

TEST_F(KeyboardTest, TheRealMessageBoxAnswersInGreek)
{
    kit::SetMessageSink({}); // the real box; the fixture puts its recorder back
    std::vector<std::string> buttons;
    // Has to be queued before ShowMessage, which blocks in the box's own event loop. The timer
    // fires inside that loop, and the click below is what lets ShowMessage return.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible())
                continue;
            // The captions are read before the click, while the box is still open.
            for (QAbstractButton* b : box->buttons())
                buttons.push_back(b->text().toStdString());
            box->buttons().front()->click();
        }
    });
    kit::ShowMessage("Δοκιμή");
    EXPECT_EQ(buttons, std::vector<std::string>{"Εντάξει"});
}

// Every focused control draws a ring that differs from its unfocused look by
// at least 3:1 in contrast, all round it.
TEST_F(KeyboardTest, AFocusedControlShowsARingOfAtLeastThreeToOneContrast)
{
    // A local control, so it is destroyed at the end of the test, before TearDown resets the form
    // it was built on.
    kit::RadioButton radio(form.get());
    radio.SetBounds(10, 90, 80, 17);
    radio.SetCaption("0,5 m");
    radio.SetColor(kit::kNavy);
    radio.SetTabOrder(5);
    const std::vector<kit::Control*> controls = {button, edit, &radio};
    for (kit::Control* control : controls) {
        SCOPED_TRACE(control->Widget()->metaObject()->className());
        EXPECT_GE(PixelsTheFocusChangesPlainly(control->Widget(), cancelButton->Widget()),
                  PlainFocusRingPixels(control->Widget()));
    }
}

} // namespace
