// The real message box: which window it belongs to and how it holds that
// window. Each test answers the box from a timer, so none waits on a person.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

#include "tests/platform/platform_fixture.h"

namespace {

// What the open box looked like when it was answered.
struct SeenBox {
    bool found = false;
    QWidget* owner = nullptr; // the window it is transient for, or nullptr
    Qt::WindowModality modality = Qt::NonModal;
    bool ownerRefusesFocus = false; // a click on the owner cannot take the keyboard from the box
};

class RealBoxTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        kit::SetMessageSink({}); // the real box; the fixture puts its recorder back
    }

    // Runs `raise`, which opens a box and waits for it: the box is looked at
    // and answered as soon as the event loop it waits in runs.
    static SeenBox Answer(const std::function<void()>& raise)
    {
        SeenBox seen;
        QTimer::singleShot(0, [&seen] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible())
                    continue;
                seen.found = true;
                seen.owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                seen.modality = box->windowModality();
                seen.ownerRefusesFocus = seen.owner && seen.owner->windowHandle() &&
                                         seen.owner->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
                box->buttons().front()->click();
            }
        });
        raise();
        return seen;
    }

    // A second form, shown and made the active window.
    static std::unique_ptr<kit::Form> ActiveForm()
    {
        auto other = std::make_unique<kit::Form>();
        other->SetDesignedBounds(400, 100, 200, 120);
        other->Show();
        QApplication::setActiveWindow(other->ClientWidget());
        ProcessEvents();
        return other;
    }
};

TEST_F(RealBoxTest, ABoxFromAFormsHandlerBelongsToThatFormAndHoldsItAlone)
{
    form->Show();
    auto other = ActiveForm(); // the handler's form wins over the active window
    kit::Button button(form.get());
    SeenBox seen;
    button.OnClick = [&] { seen = Answer([] { kit::ShowMessage("λ must be greater than 0."); }); };
    button.Click();
    ASSERT_TRUE(seen.found) << "the real box was shown";
    EXPECT_EQ(seen.owner, form->ClientWidget()) << "transient for the window whose handler raised it";
    EXPECT_EQ(seen.modality, Qt::WindowModal) << "modal to that window, not to the whole program";
    EXPECT_TRUE(seen.ownerRefusesFocus) << "a click on the window leaves the keyboard with its box";
    EXPECT_FALSE(form->ClientWidget()->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus))
        << "the window takes the keyboard again once the box is answered";
}

TEST_F(RealBoxTest, TheDefaultExceptionDisplayIsShownOverTheFormWhoseHandlerFailed)
{
    form->Show();
    auto other = ActiveForm();
    kit::Button button(form.get());
    button.OnClick = [] { kit::ParseFloat("abc"); };
    // The guard opens the box once the handler has thrown, still for its form.
    const SeenBox seen = Answer([&] { button.Click(); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, form->ClientWidget());
    EXPECT_EQ(seen.modality, Qt::WindowModal);
}

TEST_F(RealBoxTest, ABoxFromOutsideAnyHandlerBelongsToTheActiveWindow)
{
    auto other = ActiveForm();
    ASSERT_EQ(QApplication::activeWindow(), other->ClientWidget());
    const SeenBox seen = Answer([] { kit::ShowMessage("Δοκιμή"); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, other->ClientWidget());
    EXPECT_EQ(seen.modality, Qt::WindowModal);
}

TEST_F(RealBoxTest, AHiddenFormsBoxGoesToTheActiveWindowInstead)
{
    // A hidden form's handler (a tick of a window being closed) has no window
    // on the screen to hold the box above.
    auto other = ActiveForm();
    ASSERT_FALSE(form->Visible());
    SeenBox seen;
    kit::RunGuarded(form.get(), kit::HandlerKind::Timer,
                    [&] { seen = Answer([] { kit::ShowMessage("Δοκιμή"); }); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, other->ClientWidget());
}

TEST_F(RealBoxTest, ABoxWithNoWindowToSpeakForHasNoOwner)
{
    // Nothing shown and nothing active, as at start-up.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const SeenBox seen = Answer([] { kit::ShowMessage("Δοκιμή"); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_NE(seen.modality, Qt::WindowModal) << "no window to be modal to";
}

} // namespace
