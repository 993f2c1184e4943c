/*
 * Lets button and paint handlers throw or show messages, then checks which requests reach the
 * fixture's boxes and what still runs afterwards. Two tests install a sink of their own that plays
 * the user: it runs in the middle of ShowMessage or of a failure's display, and its return stands
 * for the dismissal. ProcessEvents gives held-back repaints and closes their turn, so counts are
 * compared before and after it.
 */
#include "tests/platform/platform_fixture.h"

namespace {

TEST_F(PlatformTest, HandlerExceptionIsShownWithTheDefaultDisplayAndTheLoopGoesOn)
{
    kit::Button button(form.get());
    int after = 0;
    button.OnClick = [&]() {
        // Throws before the increment, so after stays 0, while Click itself returns normally to
        // the test.
        kit::ParseFloat("abc");
        ++after;
    };
    button.Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].caption, kit::App()->Title());
    EXPECT_EQ(boxes[0].icon, kit::MessageIcon::Error);
    EXPECT_EQ(after, 0) << "the handler stops where it failed";
    button.Click();
    EXPECT_EQ(boxes.size(), 2u) << "the next event is handled again";
}

// The last byte decides: 'n' (0x6E) sorts after '.' (0x2E) and gets a stop, while '!' (0x21) and
// '-' (0x2D) do not. The Greek alpha ends in the UTF-8 byte 0xB1, which sorts after it only when
// compared as unsigned. Empty text has no last character and stays empty.
TEST(ExceptionDisplay, AppendsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(kit::ExceptionDisplayText("Invalid floating point operation"), "Invalid floating point operation.");
    EXPECT_EQ(kit::ExceptionDisplayText("done."), "done.");
    EXPECT_EQ(kit::ExceptionDisplayText("what?!"), "what?!");
    EXPECT_EQ(kit::ExceptionDisplayText("a-"), "a-");
    EXPECT_EQ(kit::ExceptionDisplayText("σφάλμα"), "σφάλμα.");
    EXPECT_EQ(kit::ExceptionDisplayText(""), "");
}

TEST_F(PlatformTest, NonPlatformExceptionsDoNotCrossTheEventLoopEither)
{
    kit::Button button(form.get());
    button.OnClick = []() { throw std::bad_alloc(); };
    EXPECT_NO_THROW(button.Click());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PlatformTest, MessageHasTheDefaultTitleNoIconAndAnOkButton)
{
    kit::ShowMessage("Το λ πρέπει");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Το λ πρέπει");
    EXPECT_EQ(boxes[0].caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes[0].icon, kit::MessageIcon::None);
}

TEST_F(PlatformTest, WhileAFormsBoxIsOpenItsFailuresNeitherStackBoxesNorRunPasses)
{
    // A failing pass bound to paint and resize, as in the plotting windows.
    int passes = 0;
    // One lambda serves both events, and it counts before it throws, so failed passes are counted
    // too.
    form->OnPaint = form->OnResize = [&]() {
        ++passes;
        throw kit::DivisionByZero();
    };
    kit::Button button(form.get());
    int clicks = 0;
    button.OnClick = [&]() { ++clicks; };
    int nestedPassesWhileOpen = -1;
    kit::SetMessageSink([&](const kit::MessageRequest& request) {
        boxes.push_back(request);
        const int before = passes;
        // The user resizes, repaints and clicks while the box waits.
        form->SetWidth(form->Width() + 10);
        form->Invalidate();
        ProcessEvents();
        button.Click();
        // Even an explicit message is dropped while a box is open: boxes keeps its single entry.
        kit::ShowMessage("second");
        nestedPassesWhileOpen = passes - before;
    });
    form->Show();
    ProcessEvents();
    EXPECT_EQ(boxes.size(), 1u) << "one box at a time";
    EXPECT_EQ(nestedPassesWhileOpen, 0);
    EXPECT_EQ(clicks, 0) << "clicks on the form wait for the box to be dismissed";
    EXPECT_EQ(boxes[0].text, "Floating point division by zero.");
    // After the box, the deferred repaint runs once more (and fails once more).
    kit::SetMessageSink([&](const kit::MessageRequest& request) {
        boxes.push_back(request);
    });
    ProcessEvents();
    EXPECT_EQ(boxes.size(), 2u);
    ProcessEvents();
    EXPECT_EQ(boxes.size(), 2u) << "and then the form is quiet: no loop of boxes";
    button.Click();
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST_F(PlatformTest, ClosingAFormWhileItsBoxIsOpenWaitsForTheHandlerToFinish)
{
    std::vector<std::string> order;
    form->OnClose = [&](kit::CloseAction&) { order.push_back("close handler"); };
    kit::Button button(form.get());
    button.OnClick = [&]() {
        kit::ShowMessage("λ");
        order.push_back("handler finished");
    };
    kit::SetMessageSink([&](const kit::MessageRequest&) {
        // Close returns at once because the click handler is still on the stack; the form stays
        // visible until ProcessEvents runs the close handler.
        form->Close(); // the user closes the window while the box waits
        order.push_back("box dismissed");
    });
    form->Show();
    button.Click();
    EXPECT_TRUE(form->Visible());
    ProcessEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"box dismissed", "handler finished", "close handler"}));
    EXPECT_FALSE(form->Visible());
}

} // namespace
