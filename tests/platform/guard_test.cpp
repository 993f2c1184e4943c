#include "tests/platform/platform_fixture.h"

namespace {

TEST_F(PlatformTest, HandlerExceptionIsShownWithTheDefaultDisplayAndTheLoopGoesOn)
{
    TButton button(form.get());
    int after = 0;
    button.OnClick = [&](TObject*) {
        StrToFloat("abc");
        ++after;
    };
    button.Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].caption, Application->Title());
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(after, 0) << "the handler stops where it failed";
    button.Click();
    EXPECT_EQ(boxes.size(), 2u) << "the next event is handled again";
}

TEST(ExceptionDisplay, AppendsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(ExceptionDisplayText("Invalid floating point operation"), "Invalid floating point operation.");
    EXPECT_EQ(ExceptionDisplayText("done."), "done.");
    EXPECT_EQ(ExceptionDisplayText("what?!"), "what?!");
    EXPECT_EQ(ExceptionDisplayText("a-"), "a-");
    EXPECT_EQ(ExceptionDisplayText("σφάλμα"), "σφάλμα.");
    EXPECT_EQ(ExceptionDisplayText(""), "");
}

TEST_F(PlatformTest, NonPlatformExceptionsDoNotCrossTheEventLoopEither)
{
    TButton button(form.get());
    button.OnClick = [](TObject*) { throw std::bad_alloc(); };
    EXPECT_NO_THROW(button.Click());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PlatformTest, MessageBoxHasNoCaptionOfItsOwnAndAnOkButton)
{
    MessageBoxA(nullptr, "Το λ πρέπει", nullptr, MB_OK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Το λ πρέπει");
    EXPECT_EQ(boxes[0].caption, kDefaultBoxTitle);
    EXPECT_EQ(boxes[0].type, MB_OK);
}

TEST_F(PlatformTest, WhileAFormsBoxIsOpenItsFailuresNeitherStackBoxesNorRunPasses)
{
    // A failing pass bound to paint and resize, as in the plotting windows.
    int passes = 0;
    form->OnPaint = form->OnResize = [&](TObject*) {
        ++passes;
        throw EZeroDivide();
    };
    TButton button(form.get());
    int clicks = 0;
    button.OnClick = [&](TObject*) { ++clicks; };
    int nestedPassesWhileOpen = -1;
    SetMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request);
        const int before = passes;
        // The user resizes, repaints and clicks while the box waits.
        form->SetWidth(form->Width() + 10);
        form->Invalidate();
        ProcessEvents();
        button.Click();
        MessageBoxA(nullptr, "second", nullptr, MB_OK);
        nestedPassesWhileOpen = passes - before;
        return IDOK;
    });
    form->Show();
    ProcessEvents();
    EXPECT_EQ(boxes.size(), 1u) << "one box at a time";
    EXPECT_EQ(nestedPassesWhileOpen, 0);
    EXPECT_EQ(clicks, 0) << "clicks on the form wait for the box to be dismissed";
    EXPECT_EQ(boxes[0].text, "Floating point division by zero.");
    // After the box, the deferred repaint runs once more (and fails once more).
    SetMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request);
        return IDOK;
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
    form->OnClose = [&](TObject*, TCloseAction&) { order.push_back("close handler"); };
    TButton button(form.get());
    button.OnClick = [&](TObject*) {
        MessageBoxA(nullptr, "λ", nullptr, MB_OK);
        order.push_back("handler finished");
    };
    SetMessageSink([&](const MessageRequest&) {
        form->Close(); // the user closes the window while the box waits
        order.push_back("box dismissed");
        return IDOK;
    });
    form->Show();
    button.Click();
    EXPECT_TRUE(form->Visible());
    ProcessEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"box dismissed", "handler finished", "close handler"}));
    EXPECT_FALSE(form->Visible());
}

} // namespace
