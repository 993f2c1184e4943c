// Work put off until the main form is first on the screen: it runs once, in
// order, after that first frame, or sooner when the user acts first.
#include "tests/platform/platform_fixture.h"

#include <QElapsedTimer>

namespace {

class FirstFrameTest : public PlatformTest {
protected:
    // Runs the event loop until the condition holds or ten seconds have passed. It does not report
    // a timeout, so the caller has to check the result afterwards.
    void WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            ProcessEvents();
    }
};

TEST_F(FirstFrameTest, WaitingWorkRunsOnceInOrderAfterTheMainFormsFirstPaint)
{
    form->SetMainForm(true);
    std::vector<int> ran;
    kit::App()->AfterFirstFrame([&] { ran.push_back(1); });
    kit::App()->AfterFirstFrame([&] { ran.push_back(2); });
    ProcessEvents();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the main form is shown";

    form->Show();
    WaitFor([&] { return !ran.empty(); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // A second paint and a direct call both have to find the queue empty, or the list would grow.
    form->Invalidate();
    ProcessEvents();
    kit::App()->RunWaitingWork();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "each piece runs once";
}

TEST_F(FirstFrameTest, APaintOfAnotherFormDoesNotRunIt)
{
    bool ran = false;
    kit::App()->AfterFirstFrame([&] { ran = true; });
    form->Show(); // not the main form
    ProcessEvents();
    ProcessEvents();
    EXPECT_FALSE(ran);
}

TEST_F(FirstFrameTest, AnInputHandlerThatComesFirstFindsTheWorkDone)
{
    bool created = false;
    kit::App()->AfterFirstFrame([&] { created = true; });
    kit::Button button(form.get());
    bool seenByClick = false;
    button.OnClick = [&]() { seenByClick = created; };
    int paints = 0;
    // Checked inside the paint handler, so work run before or during painting would fail here.
    form->OnPaint = [&]() {
        ++paints;
        EXPECT_FALSE(created) << "painting does not wait for the work";
    };
    form->Show();
    WaitFor([&] { return paints > 0; });
    ASSERT_GT(paints, 0);
    // This form is not the main one, so its paint has left the work waiting; the click runs it
    // before calling OnClick.
    button.Click();
    EXPECT_TRUE(seenByClick);
}

TEST_F(FirstFrameTest, AFailureInTheWorkIsShownLikeAHandlersAndTheRestStillRuns)
{
    bool second = false;
    // "x" is no number, so this piece throws. The error must end in a message box and not leave
    // RunWaitingWork, or the second piece would be lost.
    kit::App()->AfterFirstFrame([] { kit::ParseFloat("x"); });
    kit::App()->AfterFirstFrame([&] { second = true; });
    EXPECT_NO_THROW(kit::App()->RunWaitingWork());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, kit::MessageIcon::Error);
    EXPECT_TRUE(second);
}

} // namespace
