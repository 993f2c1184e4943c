// Unusable typed input, in every window that takes typed numbers: one box in
// Greek per press, never a box per repaint or resize, and the message in
// place of the chart until the input is usable again.
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/text_probe.h"

namespace {

const kit::Font kSlitLabelFont{"Times New Roman", 16, false, kit::kYellow};
const kit::Font kPolarizationLabelFont{"Times New Roman", 13, false, kit::kAqua};

// A window as the student meets it: which edit, its press, and where the
// message stands (the chart panel's top-left corner at the designed size).
struct WindowUnderTest {
    const char* name;
    std::function<kit::Form*()> form;
    std::function<kit::Edit*()> edit;
    std::function<void()> press;
    int messageLeft, messageTop;
    const kit::Font* font;
    kit::Color background;
};

const WindowUnderTest kSingleSlit{
    "single slit", [] { return singleSlitWindow; }, [] { return singleSlitWindow->wavelengthEdit; },
    [] { singleSlitWindow->calculateButton->Click(); }, 242, 70, &kSlitLabelFont, kit::kNavy};
const WindowUnderTest kDoubleSlit{
    "double slit", [] { return doubleSlitWindow; }, [] { return doubleSlitWindow->wavelengthEdit; },
    [] { doubleSlitWindow->calculateButton->Click(); }, 250, 70, &kSlitLabelFont, kit::kNavy};
const WindowUnderTest kPolarization{
    "polarization", [] { return polarizationWindow; }, [] { return polarizationWindow->detectorAngleEdit; }, [] { polarizationWindow->calculateButton->Click(); },
    174, 70, &kPolarizationLabelFont, kit::kMaroon};
const WindowUnderTest kStandingWaves{
    "standing waves", [] { return standingWavesWindow; }, [] { return standingWavesWindow->wavelengthEdit; },
    // A running animation keeps the edit closed: pause, type, start.
    [] {
        standingWavesWindow->pauseButton->Click();
        standingWavesWindow->startButton->Click();
    },
    218, 45, &kSlitLabelFont, kit::kNavy};

class InputReportTest : public GuiTest {
protected:
    // Pixels in the rows of the message, right of its left edge, that are (or are not) `colour`.
    static int CountInMessageRows(const WindowUnderTest& w, kit::Color colour, bool equal = true)
    {
        int count = 0;
        kit::Form* form = w.form();
        for (int y = w.messageTop; y < w.messageTop + 20; ++y)
            for (int x = w.messageLeft; x < form->ClientWidth(); ++x)
                count += (Pixel(form, x, y) == colour) == equal;
        return count;
    }
};

struct TextCase {
    const WindowUnderTest* window;
    const char* text;
    const char* message;
};

class BadInputIsReportedOnce : public InputReportTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BadInputIsReportedOnce, ByOneBoxInGreekThenOnlyInPlaceOfTheChart)
{
    const TextCase& c = GetParam();
    const WindowUnderTest& w = *c.window;
    kit::Form* form = w.form();
    form->Show();
    ProcessEvents();
    ASSERT_TRUE(boxes.empty());

    w.edit()->SetText(c.text);
    w.press();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(boxes[0].caption, kit::kDefaultBoxTitle);
    EXPECT_EQ(boxes[0].icon, kit::MessageIcon::None);

    // Dragging the edge, uncovering, showing again: no further box.
    form->SetWidth(form->Width() + 40);
    form->SetHeight(form->Height() + 30);
    ProcessEvents();
    form->Invalidate();
    ProcessEvents();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_GT(CountInMessageRows(w, w.background, false), 100) << "the message is written where the chart would be";
    EXPECT_EQ(CountInMessageRows(w, kit::kWhite), 0) << "no chart panel is drawn";

    // A second press asks again.
    w.press();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BadInputIsReportedOnce,
    ::testing::Values(
        TextCase{&kSingleSlit, "abc", "Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."},
        TextCase{&kSingleSlit, "0", "Το λ πρέπει να είναι μεγαλύτερο από το 0."},
        TextCase{&kSingleSlit, "1e39", "Το λ είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e39»."},
        // Below 0 is refused as 0 is, with the same words.
        TextCase{&kSingleSlit, "-4", "Το λ πρέπει να είναι μεγαλύτερο από το 0."},
        // A text too long for the box is quoted by its start and its end.
        TextCase{&kSingleSlit, "12345678901234567890123456789012345678901234567890x",
                 "Το λ πρέπει να είναι αριθμός· δόθηκε «1234567890123456…678901234567890x»."},
        TextCase{&kDoubleSlit, "αβγδεζηθικλμνξοπρστυφχψωαβγδεζηθικλμνξοπ",
                 "Το λ πρέπει να είναι αριθμός· δόθηκε «αβγδεζηθικλμνξοπ…αβγδεζηθικλμνξοπ»."},
        TextCase{&kDoubleSlit, "", "Το λ πρέπει να είναι αριθμός· δόθηκε «»."},
        TextCase{&kDoubleSlit, "-0,0", "Το λ πρέπει να είναι μεγαλύτερο από το 0."},
        TextCase{&kDoubleSlit, "-1e99999", "Το λ είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «-1e99999»."},
        TextCase{&kPolarization, "45°", "Η γωνία ανιχνευτή πρέπει να είναι αριθμός· δόθηκε «45°»."},
        TextCase{&kPolarization, "1e39",
                 "Η γωνία ανιχνευτή είναι πολύ μεγάλη για τον υπολογισμό· δόθηκε «1e39»."},
        TextCase{&kStandingWaves, "abc", "Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."},
        TextCase{&kStandingWaves, "1e39", "Το λ είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e39»."}));

TEST_F(InputReportTest, MessageStandsInTheLabelFontAtTheChartsCorner)
{
    for (const WindowUnderTest* w : {&kSingleSlit, &kDoubleSlit, &kPolarization, &kStandingWaves}) {
        SCOPED_TRACE(w->name);
        w->edit()->SetText("x");
        w->press();
        const std::string message = boxes.back().text;
        // The first words, to stay on the first line whatever the width.
        const std::string start = message.substr(0, message.find(" πρέπει"));
        EXPECT_TRUE(TextDrawnAt(w->form(), w->messageLeft, w->messageTop, start, w->background, w->font)) << start;
    }
}

TEST_F(InputReportTest, UsableInputBringsTheChartBackAndANewFaultItsBox)
{
    const WindowUnderTest& w = kSingleSlit;
    w.edit()->SetText("abc");
    w.press();
    w.edit()->SetText("4");
    w.form()->SetWidth(w.form()->Width() + 10);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Pixel(w.form(), 300, 40), kit::kWhite) << "the chart panel is back";
    EXPECT_EQ(CountInMessageRows(w, kit::kYellow), 0) << "and the message is gone";

    // The same fault once more, met by a resize alone: it was cleared, so it gets a box again, once.
    w.edit()->SetText("abc");
    w.form()->SetWidth(w.form()->Width() + 10);
    w.form()->SetWidth(w.form()->Width() + 10);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Το λ πρέπει να είναι αριθμός· δόθηκε «abc».",
                                                   "Το λ πρέπει να είναι αριθμός· δόθηκε «abc»."}));
}

TEST_F(InputReportTest, AFixedFieldLetsTheNextUnusableOneBeReported)
{
    // Fields are read in the window's order and the first unusable one is named.
    doubleSlitWindow->slitWidthEdit->SetText("0");
    doubleSlitWindow->slitSeparationEdit->SetText("abc");
    doubleSlitWindow->calculateButton->Click();
    doubleSlitWindow->slitWidthEdit->SetText("5");
    doubleSlitWindow->calculateButton->Click();
    doubleSlitWindow->slitSeparationEdit->SetText("10");
    doubleSlitWindow->maxAngleEdit->SetText("1e40");
    doubleSlitWindow->calculateButton->Click();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Το d πρέπει να είναι μεγαλύτερο από το 0.",
                                                   "Το D πρέπει να είναι αριθμός· δόθηκε «abc».",
                                                   "Το Θ max είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e40»."}));
    EXPECT_EQ(doubleSlitWindow->minAngleEdit->Text(), "-80") << "no range check on input that cannot be read";
}

TEST_F(InputReportTest, SlitTooWideForTheWavelengthIsTooLargeForTheCalculation)
{
    // Each is a single-precision number; their ratio times pi is not.
    singleSlitWindow->slitWidthEdit->SetText("1e30");
    singleSlitWindow->wavelengthEdit->SetText("1e-20");
    singleSlitWindow->calculateButton->Click();
    doubleSlitWindow->slitSeparationEdit->SetText("3e38");
    doubleSlitWindow->wavelengthEdit->SetText("0.5");
    doubleSlitWindow->calculateButton->Click();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Το d είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «1e30».",
                                                   "Το D είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «3e38»."}));
}

TEST_F(InputReportTest, EitherDecimalMarkIsReadAndLabelsKeepTheLocalesMark)
{
    kit::SetDecimalSeparator(',');
    singleSlitWindow->wavelengthEdit->SetText("4.5");
    singleSlitWindow->calculateButton->Click();
    polarizationWindow->detectorAngleEdit->SetText("22.5");
    polarizationWindow->calculateButton->Click();
    standingWavesWindow->wavelengthEdit->SetText("2.5");
    standingWavesWindow->startButton->Click();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    EXPECT_EQ(standingWavesWindow->Animation().wavelength, 2.5f);
    kit::Canvas* canvas = singleSlitWindow->Canvas();
    EXPECT_TRUE(TextDrawnAt(singleSlitWindow, 322 - canvas->TextWidth("-60,0") / 2, 267 + 12, "-60,0"));
}

} // namespace
