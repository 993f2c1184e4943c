// Reading values off every window's chart: the marker snaps to the right
// sample under the pointer and the keys, its label reads that sample, the
// picture underneath never changes, labels stay clear of titles and scales,
// a screen reader gets the chart's name, a description and the reading as
// its text, and the keys open the export menu.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "export/chart_export.h"
#include "readout/chart_readout.h"
#include "readout/curve_analysis.h"
#include "readout/readout_accessible.h"
#include "sims/double_slit/double_slit_model.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_model.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_model.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_model.h"
#include "sims/standing_waves/standing_waves_window.h"
#include "tests/support/gui_fixture.h"

namespace {

// Takes x and y in the coordinates of the form's client area, the same ones the plot boxes are
// given in. The move is sent with no button held and handled before the call returns, so a test
// may read Marker() and Text() on the next line.
void PointerAt(ChartReadout* readout, int x, int y)
{
    QWidget* overlay = readout->Widget();
    // The overlay is a child widget with its own origin, so its position is taken off first. With
    // the overlay at (10, 40), the client point (50, 60) becomes (40, 20) in the overlay.
    const QPointF local = QPointF(x, y) - QPointF(overlay->pos());
    QMouseEvent move(QEvent::MouseMove, local, overlay->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
}

// A bare leave event carries no position. It goes straight to the overlay, so the real mouse
// cursor plays no part in it.
void PointerLeaves(ChartReadout* readout)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(readout->Widget(), &leave);
}

// The key goes straight to the overlay and not through the focused widget, so the tests need
// neither keyboard focus nor a visible window. No key release follows, and the event has been
// handled when the call returns.
void Press(ChartReadout* readout, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(readout->Widget(), &press);
}

// One "name = value" of a label, the value as a number with the digits it showed.
struct Term {
    std::string name;
    // The value after the exponent has been applied, in the unit the label shows. The unit's own
    // text is dropped.
    double value = 0;
    int decimals = 0; // of the last digit shown, exponent included: 3,20E−9 has 11
    int figures = 0;  // significant digits shown; 0 for a zero
};

std::vector<Term> Terms(const std::string& text, char separator)
{
    std::vector<Term> terms;
    std::size_t start = 0;
    while (start < text.size()) {
        // Three spaces part the terms. The last term has none after it, so its end is the end of
        // the text, and the later step to end + 3 then passes the size and stops the loop.
        std::size_t end = text.find("   ", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        const std::size_t eq = part.find(" = ");
        Term term;
        term.name = part.substr(0, eq);
        std::string number = part.substr(eq + 3);
        // The labels write the minus as U+2212, which takes three bytes in UTF-8 and which
        // std::stod and std::stoi do not read as a sign. It is swapped for the plain hyphen here
        // and again in the exponent.
        if (number.rfind("\u2212", 0) == 0)
            number.replace(0, 3, "-");
        const std::size_t dot = number.find(separator);
        // Becomes the index just after the last decimal. Without a separator it is the whole
        // length, so a unit stays in the text and std::stod stops in front of it. An exponent is
        // therefore looked for only in a number that has a separator.
        std::size_t digitsEnd = dot == std::string::npos ? number.size() : dot + 1;
        while (digitsEnd < number.size() && std::isdigit(static_cast<unsigned char>(number[digitsEnd])))
            ++digitsEnd;
        // Digits between the separator and digitsEnd: in "60,00°" the separator is at 2 and
        // digitsEnd at 5, which gives 2.
        term.decimals = dot == std::string::npos ? 0 : static_cast<int>(digitsEnd - dot - 1);
        int exponent = 0;
        if (digitsEnd < number.size() && number[digitsEnd] == 'E') {
            std::string power = number.substr(digitsEnd + 1);
            if (power.rfind("\u2212", 0) == 0)
                power.replace(0, 3, "-");
            exponent = std::stoi(power);
        }
        // The exponent moves the place of the last digit. "3,20E−9" shows 2 decimals and has
        // exponent −9, so 2 − (−9) = 11 and its last digit stands for 1e−11. A positive exponent
        // lowers the count and may take it below zero.
        term.decimals -= exponent;
        number = number.substr(0, digitsEnd);
        // Significant figures start at the first digit that is not 0. "0,0391" counts 391 and has
        // three, "1,00" counts all its digits and also has three. For a number made of zeros
        // nothing is found and figures stays 0.
        const std::size_t first = number.find_first_of("123456789");
        if (first != std::string::npos)
            term.figures = static_cast<int>(std::count_if(number.begin() + static_cast<std::ptrdiff_t>(first),
                                                          number.end(), [](char d) { return std::isdigit(d); }));
        if (dot != std::string::npos)
            number[dot] = '.';
        // The number was cut at digitsEnd before this, so neither the E part nor a unit after the
        // decimals reaches std::stod. The exponent is applied here once, by the power of ten.
        term.value = std::stod(number) * std::pow(10.0, exponent);
        terms.push_back(term);
        start = end + 3;
    }
    return terms;
}

// What a label must read for one sample: each term's name and exact value.
using Expected = std::vector<std::pair<std::string, double>>;

// Compares a label with the expected terms in order, so a name may come twice, as x does for the
// radar. The ASSERT on the count leaves only this helper, not the test that called it; it keeps
// the loop from reading past the end of the shorter list.
void ExpectLabelReads(const std::string& text, const Expected& expected, char separator)
{
    const std::vector<Term> terms = Terms(text, separator);
    ASSERT_EQ(terms.size(), expected.size()) << text;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        EXPECT_EQ(terms[k].name, expected[k].first) << text;
        // Every value (not the positions) to the same figures, whole digits kept.
        const std::string_view bare = std::string_view(terms[k].name).substr(terms[k].name.rfind("Δ", 0) == 0 ? 2 : 0);
        // Positions are shown with a fixed number of decimals and so are left out of the check on
        // figures. A leading Δ, two bytes in UTF-8, has been removed from bare, so Δθ counts as a
        // position just as θ does.
        const bool position = bare == "x" || bare == "θ" || bare == "Θ";
        // Two more values escape the check: a zero, which has no significant figure, and a whole
        // number of more than three digits. 1234 shown in full has 0 decimals and 4 figures and is
        // accepted.
        if (!position && terms[k].figures != 0 && !(terms[k].decimals == 0 && terms[k].figures > 3)) {
            EXPECT_EQ(terms[k].figures, kReadoutSignificantFigures) << text << ": " << terms[k].name;
        }
        // The shown number may be off by half a unit of its last digit. For 0,0391 that is
        // 0.00005, and the exact 0.039125 lies 0.000025 away. The extra 1e-12 absorbs
        // floating-point error where a value lies right at the half.
        EXPECT_LE(std::fabs(terms[k].value - expected[k].second), 0.5 * std::pow(10.0, -terms[k].decimals) + 1e-12)
            << text << ": " << terms[k].name << " should be " << expected[k].second;
    }
}

// A window brought to a drawn chart, where its plot boxes are, and what each
// sample must read.
struct WindowCase {
    const char* name;
    // Brings the window to a drawn chart and returns it. It may be called again in the same test,
    // and it works on whichever window the global pointer names at that time.
    std::function<kit::Form*()> draw;
    // A function and not a pointer, because the list of cases outlives the windows. Call it after
    // the windows have been made, and again if they are made anew.
    std::function<ChartReadout*()> readout;
    // The number of samples on the curve, so the last index is one less.
    std::size_t samples;
    // The terms the label must show for one sample, in the label's order and units. The animated
    // windows answer from their present frame, so ask after the last tick.
    std::function<Expected(std::size_t)> expected;
};

// Pairs a slit window's angle with its intensity at the same index. Both model vectors must be
// longer than i, since the access is not checked.
Expected SlitSample(const std::vector<float>& angles, const std::vector<float>& intensities, std::size_t i)
{
    return {{"θ", angles[i]}, {"I", intensities[i]}};
}

// The list is built once, and its lambdas look up the window pointers each time they run, so it
// stays valid from test to test. The order matters: other tests take the animated windows as
// indexes 3 and 4, and the lists of exports and of steps follow the same order.
const std::vector<WindowCase>& Cases()
{
    static const std::vector<WindowCase> cases = {
        {"single-slit",
         [] {
             // The click takes whatever stands in the input fields, and the expected values below
             // are computed from fixed numbers. A test that uses this case must therefore not have
             // changed the fields before.
             singleSlitWindow->calculateButton->Click();
             return static_cast<kit::Form*>(singleSlitWindow);
         },
         [] { return singleSlitWindow->readout; }, 10001,
         [](std::size_t i) {
             // The pattern is computed on the first request and kept, since a test asks for many
             // of its 10001 samples. Its range and parameters must equal those of the window's
             // untouched fields, or the labels will disagree with it.
             static const auto p = single_slit::ComputePattern({-60.0f, 60.0f}, 6.0f, 4.0f);
             return SlitSample(p.angles, p.intensities, i);
         }},
        {"double-slit",
         [] {
             doubleSlitWindow->calculateButton->Click();
             return static_cast<kit::Form*>(doubleSlitWindow);
         },
         [] { return doubleSlitWindow->readout; }, 10001,
         [](std::size_t i) {
             // The same arrangement as for the single slit: one fixed pattern, computed once, that
             // has to match the window's untouched fields. With 160° over 10000 steps the samples
             // lie 0.016° apart.
             static const auto p = double_slit::ComputePattern({-80.0f, 80.0f}, {5.0f, 10.0f, 3.0f});
             return SlitSample(p.angles, p.intensities, i);
         }},
        {"polarization",
         [] {
             polarizationWindow->calculateButton->Click();
             return static_cast<kit::Form*>(polarizationWindow);
         },
         [] { return polarizationWindow->readout; }, 100,
         [](std::size_t i) {
             // The curve for a detector angle of 0, kept after the first request. It holds 100
             // samples, so here a single step moves about a hundredth of the range.
             static const auto c = polarization::ComputeCurve(0.0f);
             return Expected{{"Θ", c.angles[i]}, {"I/Imax", c.intensities[i]}};
         }},
        {"standing-waves",
         [] {
             // Starting draws only empty boxes, so the ticks that follow are needed before there
             // is a sample to read.
             standingWavesWindow->startButton->Click();
             for (int i = 0; i < 3; ++i)
                 standingWavesWindow->animationTimer->Tick();
             return static_cast<kit::Form*>(standingWavesWindow);
         },
         [] { return standingWavesWindow->readout; }, 200,
         [](std::size_t i) {
             // Read from the running window and not from a copy of the model, so the values are
             // those of the frame on screen. One tick between reading the label and calling this
             // would make the two differ.
             const auto& a = standingWavesWindow->Animation();
             return Expected{{"x", a.xSamples[i]},
                             {"Οδεύον", a.yTravelling[i]},
                             {"Ανακλώμενο", a.yReflected[i]},
                             {"Στάσιμο", a.yStanding[i]}};
         }},
        {"radar, 100 km",
         [] {
             // Speed and length are set before the ticks, so the frames drawn belong to a target
             // moving at 300 over the 100 km range.
             radarWindow->speedSpinner->SetPosition(300);
             radarWindow->length100kmRadio->SetChecked(true);
             for (int i = 0; i < 4; ++i)
                 radarWindow->animationTimer->Tick();
             return static_cast<kit::Form*>(radarWindow);
         },
         [] { return radarWindow->readout; }, 1200,
         [](std::size_t i) {
             // The label holds x twice, because the resultant has positions of its own, which are
             // divided by 1000 here. The first x belongs to the emitted wave and the echo
             // together. ExpectLabelReads goes by order and so keeps the two apart.
             const auto& s = radarWindow->State();
             return Expected{{"x", static_cast<double>(s.xEmitted[i])},
                             {"Εκπεμπόμενο", static_cast<double>(s.yEmitted[i])},
                             {"Ανακλώμενο", static_cast<double>(s.yEcho[i])},
                             {"x", static_cast<double>(s.xResultant[i]) / 1000},
                             {"Συνιστάμενο", static_cast<double>(s.yResultant[i])}};
         }},
    };
    return cases;
}

// A pointer position relative to a plot box, and the sample it must reach:
// a fraction of the way from the first to the last one, or none.
struct PointerCase {
    const char* where;
    std::function<QPoint(const RectLTRB&, const QRect& band)> at;
    // No value stands for two cases, which the test separates by asking whether the box contains
    // the point. Inside it, the expected sample is worked out from the pixel column; outside it,
    // there must be no marker.
    std::optional<double> fraction;
};

// Both side edges belong to the box, and one pixel beyond an edge is already outside. The point a
// third of the way has no fixed fraction because the division drops the remainder: in a box 500
// pixels wide it lies at column 166, a fraction of 0.332, which is sample 3320 of 10000 and not
// 3333.
const std::vector<PointerCase>& PointerCases()
{
    static const std::vector<PointerCase> cases = {
        {"left edge", [](const RectLTRB& b, const QRect&) { return QPoint(b.left, (b.top + b.bottom) / 2); }, 0.0},
        {"right edge", [](const RectLTRB& b, const QRect&) { return QPoint(b.right, b.top); }, 1.0},
        {"a third of the way, on the baseline",
         [](const RectLTRB& b, const QRect&) { return QPoint(b.left + (b.right - b.left) / 3, b.bottom); },
         std::nullopt /* filled from the column below */},
        {"left of the box", [](const RectLTRB& b, const QRect&) { return QPoint(b.left - 1, b.top + 5); },
         std::nullopt},
        {"above the box", [](const RectLTRB& b, const QRect&) { return QPoint(b.left + 10, b.top - 1); },
         std::nullopt},
        {"right of the box", [](const RectLTRB& b, const QRect&) { return QPoint(b.right + 1, b.bottom); },
         std::nullopt},
    };
    return cases;
}

class ReadoutTest : public GuiTest {
protected:
    // The comma is set after the base class has done its own set-up, so it holds when the test
    // body starts. The expected texts and the separator passed to ExpectLabelReads rely on it, and
    // a test that changes it is followed by a fresh set-up.
    void SetUp() override
    {
        GuiTest::SetUp();
        kit::SetDecimalSeparator(',');
    }
};

// Visits the points of PointerCases() in every window and works out the expected sample without
// the readout's help. The neighbour of that sample is accepted, but the label must then read
// exactly the sample the marker is on.
TEST_F(ReadoutTest, PointerSnapsToTheSampleUnderItAndTheLabelReadsIt)
{
    for (const WindowCase& window : Cases()) {
        SCOPED_TRACE(window.name);
        window.draw();
        ChartReadout* readout = window.readout();
        // Copied by value, because the pointer moves below replace the readings this box comes
        // from.
        const RectLTRB box = readout->Readings().curves.front().box;
        const std::size_t last = window.samples - 1;
        for (const PointerCase& pointer : PointerCases()) {
            SCOPED_TRACE(pointer.where);
            const QPoint at = pointer.at(box, readout->Readings().band);
            PointerAt(readout, at.x(), at.y());
            std::optional<std::size_t> expected;
            // The last index is multiplied, not the count, so a fraction of 1.0 gives the last
            // sample itself: 1.0 × 99 = 99 for the 100 samples of the polarization curve.
            if (pointer.fraction)
                expected = static_cast<std::size_t>(std::lround(*pointer.fraction * last));
            else if (box.Contains(at.x(), at.y()))
                expected = static_cast<std::size_t>(
                    std::lround(double(at.x() - box.left) / (box.right - box.left) * last));
            if (!expected) {
                EXPECT_FALSE(readout->Marker());
                EXPECT_EQ(readout->Text(), "");
                continue;
            }
            // The marker is dereferenced below, so the test has to stop here if there is none.
            ASSERT_TRUE(readout->Marker());
            // Uniform samples: the nearest lies within one of the proportional index.
            EXPECT_NEAR(double(*readout->Marker()), double(*expected), 1.0);
            ExpectLabelReads(readout->Text(), window.expected(*readout->Marker()), ',');
        }
        PointerLeaves(readout);
        EXPECT_FALSE(readout->Marker());
    }
}

// A chart with several panels has one marker, an index shared by all of them. The same relative
// place in each panel's box must therefore give the index found in the first panel.
TEST_F(ReadoutTest, EveryPanelOfAnAnimatedWindowReadsTheSameSample)
{
    for (const WindowCase& window : Cases()) {
        window.draw();
        ChartReadout* readout = window.readout();
        // A copy: every pointer move reads the window again and replaces the readings.
        const std::vector<ReadoutCurve> curves = readout->Readings().curves;
        // Holds the sample found in the first panel. It is set anew for each window, since the
        // windows have different sample counts.
        std::optional<std::size_t> first;
        for (const ReadoutCurve& curve : curves) {
            SCOPED_TRACE(std::string(window.name) + ", " + curve.name);
            // A quarter of the way across, on the box's top edge, which still counts as inside.
            // The height does not choose the sample, so the edge serves as well as the middle.
            PointerAt(readout, curve.box.left + (curve.box.right - curve.box.left) / 4, curve.box.top);
            ASSERT_TRUE(readout->Marker());
            if (!first)
                first = readout->Marker();
            EXPECT_EQ(readout->Marker(), first);
        }
    }
}

// The strip and the curve above it share their columns. Reading the same column in both must give
// one index, at the first column, inside, and at the last one.
TEST_F(ReadoutTest, TheStripReadsTheSameSampleAsTheCurveAboveIt)
{
    const std::vector<std::pair<kit::Form*, std::function<ChartReadout*()>>> slits = {
        {singleSlitWindow, [] { return singleSlitWindow->readout; }},
        {doubleSlitWindow, [] { return doubleSlitWindow->readout; }},
    };
    singleSlitWindow->calculateButton->Click();
    doubleSlitWindow->calculateButton->Click();
    for (const auto& [form, readoutOf] : slits) {
        ChartReadout* readout = readoutOf();
        const QRect band = readout->Readings().band;
        // An empty strip would give columns and a centre that mean nothing, so the test stops
        // before using them.
        ASSERT_FALSE(band.isEmpty()) << form->Caption();
        // QRect::right() is the last column inside the strip, not the one after it, so all three
        // columns lie on the strip.
        for (const int column : {band.left(), band.left() + 77, band.right()}) {
            PointerAt(readout, column, readout->Readings().curves.front().box.top + 3);
            const auto overCurve = readout->Marker();
            PointerAt(readout, column, band.center().y());
            ASSERT_TRUE(readout->Marker()) << form->Caption() << " column " << column;
            EXPECT_EQ(readout->Marker(), overCurve) << form->Caption() << " column " << column;
        }
        // QRect::bottom() is the last row inside, so one more is the first row below the strip,
        // where the marker has to go away.
        PointerAt(readout, band.center().x(), band.bottom() + 1);
        EXPECT_FALSE(readout->Marker()) << form->Caption() << ": below the strip";
    }
}

// Compares whole label texts, with signs, degree marks, spacing and digits, where ExpectLabelReads
// checks numbers only.
TEST_F(ReadoutTest, SingleSlitLabelsTellAnglesApartAndGiveIntensitiesThreeFigures)
{
    singleSlitWindow->calculateButton->Click();
    ChartReadout* readout = singleSlitWindow->readout;
    const struct {
        std::size_t sample;
        const char* text;
    } cases[] = {
        // θ is 0.012° apart: two decimals. I(−60°) = 0.039125.
        {0, "θ = \u221260,00°   I = 0,0391"},
        // The forced zero angle: 1, however close its neighbours.
        {5000, "θ = 0,00°   I = 1,00"},
        {10000, "θ = 60,00°   I = 0,0391"},
    };
    for (const auto& c : cases) {
        // Each case starts at sample 0 and goes on in steps of 100, the hundredth of 10000 steps
        // that Shift+Right moves. Sample 5000 takes 50 presses, so the samples listed must be
        // multiples of 100.
        Press(readout, Qt::Key_Home);
        for (std::size_t moved = 0; moved < c.sample; moved += 100)
            Press(readout, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(readout->Marker(), c.sample);
        EXPECT_EQ(readout->Text(), c.text);
    }
    // The marker still stands on sample 10000 from the last case. The new pass has to keep it
    // there and write the same reading with a point.
    kit::SetDecimalSeparator('.');
    singleSlitWindow->calculateButton->Click();
    EXPECT_EQ(readout->Text(), "θ = 60.00°   I = 0.0391") << "the separator follows the program's setting";
}

// Keys from a hidden marker, and the sample they must reach (-1: hidden).
struct KeyCase {
    const char* what;
    // Pressed in this order, starting from a hidden marker, each key with its own modifiers.
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    // Gets the last index and the size of a Shift step, so that one row of the table serves
    // windows of any sample count.
    std::function<long(long last, long hundredth)> sample;
};

// Runs the table of keys in every window. A plain arrow moves one sample, with Shift a hundredth
// of the range, and a move past either end stops at that end. From a hidden marker, the first
// arrow shows the end it moves away from.
TEST_F(ReadoutTest, KeysMoveTheMarkerBySamplesHundredthsAndToTheEnds)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const std::vector<KeyCase> keyCases = {
        {"Home", {{Qt::Key_Home, none}}, [](long, long) { return 0L; }},
        {"End", {{Qt::Key_End, none}}, [](long last, long) { return last; }},
        {"Home, Right", {{Qt::Key_Home, none}, {Qt::Key_Right, none}}, [](long, long) { return 1L; }},
        {"End, Left", {{Qt::Key_End, none}, {Qt::Key_Left, none}}, [](long last, long) { return last - 1; }},
        {"Home, Left stays", {{Qt::Key_Home, none}, {Qt::Key_Left, none}}, [](long, long) { return 0L; }},
        {"End, Right stays", {{Qt::Key_End, none}, {Qt::Key_Right, none}}, [](long last, long) { return last; }},
        {"Home, Shift+Right", {{Qt::Key_Home, none}, {Qt::Key_Right, shift}}, [](long, long h) { return h; }},
        {"End, Shift+Left", {{Qt::Key_End, none}, {Qt::Key_Left, shift}},
         [](long last, long h) { return last - h; }},
        {"Home, Shift+Left stays", {{Qt::Key_Home, none}, {Qt::Key_Left, shift}}, [](long, long) { return 0L; }},
        {"Right from hidden starts at the first", {{Qt::Key_Right, none}}, [](long, long) { return 0L; }},
        {"Left from hidden starts at the last", {{Qt::Key_Left, none}}, [](long last, long) { return last; }},
        {"Escape hides", {{Qt::Key_End, none}, {Qt::Key_Escape, none}}, [](long, long) { return -1L; }},
    };
    for (const WindowCase& window : Cases()) {
        window.draw();
        ChartReadout* readout = window.readout();
        const long last = static_cast<long>(window.samples) - 1;
        // The lower bound of 1 keeps a Shift step moving on a short curve. With fewer than 50
        // steps the rounded hundredth would be 0 and the key would do nothing.
        const long hundredth = std::max(1L, std::lround(last / 100.0));
        for (const KeyCase& keys : keyCases) {
            SCOPED_TRACE(std::string(window.name) + ": " + keys.what);
            // The cases follow one another in the same window, so the marker is hidden again
            // before each. Without this, the cases that start from a hidden marker would start
            // where the last one ended.
            readout->Hide();
            for (const auto& [key, modifiers] : keys.keys)
                Press(readout, key, modifiers);
            const long expected = keys.sample(last, hundredth);
            // A negative expectation means that the marker has to be hidden; there is then no
            // label to compare.
            if (expected < 0) {
                EXPECT_FALSE(readout->Marker());
                continue;
            }
            ASSERT_TRUE(readout->Marker());
            EXPECT_EQ(static_cast<long>(*readout->Marker()), expected);
            ExpectLabelReads(readout->Text(), window.expected(*readout->Marker()), ',');
        }
    }
}

TEST_F(ReadoutTest, HundredthOfTheRangeInSamplesPerWindow)
{
    // 10000, 99, 199 and 1199 sample steps: a hundredth rounds to 100, 1, 2 and 12.
    const long steps[] = {100, 100, 1, 2, 12};
    // Runs through steps in the order of Cases(). The first two entries are both 100, as both slit
    // windows have 10001 samples.
    std::size_t k = 0;
    for (const WindowCase& window : Cases()) {
        window.draw();
        ChartReadout* readout = window.readout();
        Press(readout, Qt::Key_Home);
        Press(readout, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_TRUE(readout->Marker()) << window.name;
        // The index moves on inside the macro, which evaluates its arguments once, so each window
        // uses up one entry.
        EXPECT_EQ(static_cast<long>(*readout->Marker()), steps[k++]) << window.name;
    }
}

// The marker lives only in the overlay. The test compares three pictures: the form's surface, the
// picture for export and the client area as grabbed with its children. Only the grabbed one may
// change while a marker is shown, and it must return to its first state when the marker goes.
TEST_F(ReadoutTest, TheSurfaceAndTheExportedPictureNeverShowTheMarker)
{
    // In the order of Cases(), since the loop pairs the two lists by index alone.
    const std::vector<std::function<ChartExport*()>> exports = {
        [] { return singleSlitWindow->chartExport; }, [] { return doubleSlitWindow->chartExport; }, [] { return polarizationWindow->chartExport; },
        [] { return standingWavesWindow->chartExport; }, [] { return radarWindow->chartExport; }};
    std::size_t k = 0;
    for (const WindowCase& window : Cases()) {
        SCOPED_TRACE(window.name);
        kit::Form* form = window.draw();
        ChartReadout* readout = window.readout();
        ChartExport* chart = exports[k++]();
        QWidget* client = form->ClientWidget();
        const QRect area = readout->Widget()->geometry();
        ASSERT_FALSE(area.isEmpty());
        // A deep copy, so that later drawing on the form's surface cannot touch the picture it is
        // compared with.
        const QImage surface = form->Surface().copy();
        const QImage picture = chart->Picture();
        // Grabbing the client widget draws its child widgets too, so the overlay and its marker
        // are in this picture, unlike in the two above. It is limited to the overlay's area.
        const QImage shownBefore = client->grab(area).toImage();

        const RectLTRB box = readout->Readings().curves.front().box;
        PointerAt(readout, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        ASSERT_TRUE(readout->Marker());
        const QImage withMarker = client->grab(area).toImage();
        EXPECT_NE(withMarker, shownBefore) << "the marker is shown on screen";
        // The marker goes from the middle to the last sample and back by a hundredth, so the new
        // picture has it in a different place from the first.
        Press(readout, Qt::Key_End);
        Press(readout, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_NE(client->grab(area).toImage(), withMarker) << "the marker moved";
        EXPECT_EQ(form->Surface(), surface);
        EXPECT_EQ(chart->Picture(), picture);

        Press(readout, Qt::Key_Escape);
        EXPECT_EQ(client->grab(area).toImage(), shownBefore) << "hiding restores the picture exactly";
        // Shows the marker once more near the box's corner, then leaves, so that hiding by the
        // pointer is tested apart from hiding by Escape.
        PointerAt(readout, box.left + 3, box.top + 3);
        PointerLeaves(readout);
        EXPECT_EQ(client->grab(area).toImage(), shownBefore) << "leaving the chart restores the picture exactly";
        EXPECT_EQ(form->Surface(), surface);
        EXPECT_EQ(chart->Picture(), picture);
    }
}

// Counts how often the window's paint handler runs while the marker moves about. A redraw of the
// chart for each pointer move would show up as a count above 0.
TEST_F(ReadoutTest, MovingThePointerRunsNoPass)
{
    singleSlitWindow->calculateButton->Click();
    ChartReadout* readout = singleSlitWindow->readout;
    int passes = 0;
    // The handler is copied before it is replaced, and the new one still calls it, so the window
    // paints as before if a pass does happen.
    const kit::Event paint = singleSlitWindow->OnPaint;
    singleSlitWindow->OnPaint = [&]() {
        ++passes;
        paint();
    };
    const RectLTRB box = readout->Readings().curves.front().box;
    for (int x = box.left; x <= box.right; x += 7)
        PointerAt(readout, x, box.top + 20);
    Press(readout, Qt::Key_Home);
    Press(readout, Qt::Key_Escape);
    // Repaints asked for during the moves may still be waiting in the queue. They are delivered
    // here, before the count is checked.
    ProcessEvents();
    EXPECT_EQ(passes, 0);
}

// The marker stays on its sample while the animation moves the curve under it, so the label has to
// change with the frame although no key is pressed.
TEST_F(ReadoutTest, AnimatedLabelsFollowEveryTick)
{
    for (const WindowCase& window : {Cases()[3], Cases()[4]}) {
        SCOPED_TRACE(window.name);
        kit::Form* form = window.draw();
        ChartReadout* readout = window.readout();
        // Home and 40 steps to the right put the marker on sample 40, which both animated windows
        // have.
        Press(readout, Qt::Key_Home);
        for (int i = 0; i < 40; ++i)
            Press(readout, Qt::Key_Right);
        const std::string before = readout->Text();
        const QImage surface = form->Surface().copy();
        // The window says which timer to tick. One tick is enough, since both the picture and the
        // label must change with it.
        if (form == standingWavesWindow)
            standingWavesWindow->animationTimer->Tick();
        else
            radarWindow->animationTimer->Tick();
        EXPECT_NE(form->Surface(), surface) << "the tick drew";
        EXPECT_NE(readout->Text(), before);
        // The tick must not move the marker, only what it reads. The expected values are fetched
        // after the tick and so belong to the new frame.
        ASSERT_EQ(readout->Marker(), 40u);
        ExpectLabelReads(readout->Text(), window.expected(40), ',');
    }
}

// Two ways for a chart to have nothing to read: an animation that has not yet had a tick, and a
// pass that stopped at unusable input. Neither the pointer nor a key may then show a marker.
TEST_F(ReadoutTest, NothingToReadBeforeAnythingIsDrawn)
{
    // A start draws empty boxes until the first tick.
    standingWavesWindow->startButton->Click();
    // The box is known before any sample is, so the pointer can be put inside it although the
    // curve is still missing.
    const RectLTRB box = standingWavesWindow->readout->Readings().curves.front().box;
    PointerAt(standingWavesWindow->readout, box.left + 20, box.top + 20);
    EXPECT_FALSE(standingWavesWindow->readout->Marker());
    Press(standingWavesWindow->readout, Qt::Key_Home);
    EXPECT_FALSE(standingWavesWindow->readout->Marker());
    standingWavesWindow->animationTimer->Tick();
    PointerAt(standingWavesWindow->readout, box.left + 20, box.top + 20);
    EXPECT_TRUE(standingWavesWindow->readout->Marker());

    // A pass that fails on its input leaves nothing to read.
    polarizationWindow->calculateButton->Click();
    // A marker is shown first, so the check after the bad input proves that the failed pass
    // removed it.
    Press(polarizationWindow->readout, Qt::Key_End);
    ASSERT_TRUE(polarizationWindow->readout->Marker());
    polarizationWindow->detectorAngleEdit->SetText("abc");
    polarizationWindow->calculateButton->Click();
    EXPECT_FALSE(polarizationWindow->readout->Marker());
    EXPECT_EQ(polarizationWindow->readout->Description(), "Η γωνία ανιχνευτή πρέπει να είναι αριθμός· δόθηκε «abc».");
}

// The descriptions for a few inputs per window: what each must say, and
// what it must not (a range's end taken for a minimum, a missing order listed).
struct DescriptionCase {
    const char* what;
    // Sets the inputs, draws, and returns the readout to ask. It runs when its case is reached,
    // not when the table is built.
    std::function<ChartReadout*()> draw;
    // Pieces that must each occur somewhere in the description; their order is not checked.
    std::vector<std::string> contains;
    // Pieces that must not occur. The default lets most rows of the table leave it out.
    std::vector<std::string> lacks = {};
};

// Returns a function that fills in the form and calculates when its case runs, so building the
// table changes nothing on screen. It sets all four fields, which makes the case independent of
// the ones before it. The captured pointers must outlive the table, as string literals do.
std::function<ChartReadout*()> SingleSlit(const char* d, const char* lambda, const char* min, const char* max)
{
    return [=] {
        singleSlitWindow->slitWidthEdit->SetText(d);
        singleSlitWindow->wavelengthEdit->SetText(lambda);
        singleSlitWindow->minAngleEdit->SetText(min);
        singleSlitWindow->maxAngleEdit->SetText(max);
        singleSlitWindow->calculateButton->Click();
        return singleSlitWindow->readout;
    };
}

// As SingleSlit, with the distance between the slits as second argument, before the wavelength.
// All five fields are set, so nothing is left over from the case before.
std::function<ChartReadout*()> DoubleSlit(const char* d, const char* separation, const char* lambda, const char* min,
                                          const char* max)
{
    return [=] {
        doubleSlitWindow->slitWidthEdit->SetText(d);
        doubleSlitWindow->slitSeparationEdit->SetText(separation);
        doubleSlitWindow->wavelengthEdit->SetText(lambda);
        doubleSlitWindow->minAngleEdit->SetText(min);
        doubleSlitWindow->maxAngleEdit->SetText(max);
        doubleSlitWindow->calculateButton->Click();
        return doubleSlitWindow->readout;
    };
}

// The angle is text as a user would type it, so decimals are written with the comma that SetUp put
// in force: "33,3".
std::function<ChartReadout*()> Polarization(const char* detectorAngle)
{
    return [=] {
        polarizationWindow->detectorAngleEdit->SetText(detectorAngle);
        polarizationWindow->calculateButton->Click();
        return polarizationWindow->readout;
    };
}

// The radio button is looked up when the case draws: the windows are made per test.
std::function<ChartReadout*()> Radar(int speed, kit::RadioButton* RadarDopplerWindow::*length)
{
    // The button comes as a pointer to member and is resolved against radarWindow only when the
    // case runs. No button is clicked afterwards: setting the speed and the length has to be
    // enough for the description.
    return [=] {
        radarWindow->speedSpinner->SetPosition(speed);
        (radarWindow->*length)->SetChecked(true);
        return radarWindow->readout;
    };
}

// Checks the descriptions against places known from the formulas and not from the samples. The
// numbers include extrema that fall between two samples, and ends of the range that lie high or
// low without being extrema.
TEST_F(ReadoutTest, DescriptionsNameTheExtremaWhereTheFormulaPutsThem)
{
    // The cases share the windows and run from top to bottom. Those that use a window's first
    // inputs must come before the ones that change them, as the defaults of both slits do.
    const std::vector<DescriptionCase> cases = {
        {"single slit, defaults",
         [] {
             // With d = 6 and λ = 4 the zeros lie where sinθ = 4/6, at ±41,8°. The second pair
             // would need sinθ = 8/6 and does not exist.
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->readout;
         },
         {"θ από \u221260,0° έως 60,0°. Μέγιστο I = 1,000 στις 0,0°. Ελάχιστα στις \u221241,8° και 41,8°."},
         {"συμβολής"}},
        // Here the ends are zeros of the formula, d sinθ = λ.
        {"single slit, d = λ over −90 to 90", SingleSlit("4", "4", "-90", "90"),
         {"Ελάχιστα στις \u221290,0° και 90,0°."}},
        {"single slit, both ends cut a lobe", SingleSlit("6", "4", "10", "60"),
         {"θ από 10,0° έως 60,0°. Κανένα μέγιστο μέσα στο διάστημα· η ένταση μεγαλώνει προς το άκρο 10,0°. "
          "Ελάχιστο στις 41,8°."}},
        // The first side lobe peaks where tan b = b; the higher end at 30° is no peak.
        {"single slit, a side lobe inside the range", SingleSlit("6", "4", "30", "80"),
         {"θ από 30,0° έως 80,0°. Μέγιστο I = 0,047 στις 72,5°. Ελάχιστο στις 41,8°."}},
        {"double slit, defaults: D = 2d misses the second orders",
         [] {
             // With D = 10 and λ = 3 the maxima have sinθ = 0, 0.3, 0.6 and 0.9, at 0°, 17,5°,
             // 36,9° and 64,2°. The slit width d = 5 has its own zero at sinθ = 3/5 = 0.6, so
             // order 2 is missing. The zeros between them, at sinθ = 0.15, 0.45 and 0.75, give
             // 8,6°, 26,7° and 48,6°.
             doubleSlitWindow->calculateButton->Click();
             return doubleSlitWindow->readout;
         },
         {"θ από \u221280,0° έως 80,0°. Μέγιστο I = 1,000 στις 0,0°. Μέγιστα συμβολής (D·ημθ = mλ) για m = 0 "
          "στις 0,0°, m = ±1 στις ±17,5° και m = ±3 στις ±64,2°. Στον κεντρικό λοβό της περίθλασης, ως ±36,9°, "
          "πέφτουν 3 μέγιστα συμβολής. Λείπουν οι τάξεις m = ±2 στις ±36,9°, που πέφτουν σε ελάχιστα της "
          "περίθλασης από κάθε σχισμή (d·ημθ = kλ). Ελάχιστα στις \u221248,6°, \u221236,9°, \u221226,7°, "
          "\u22128,6°, 8,6°, 26,7°, 36,9° και 48,6°."}},
        {"double slit, D/d = 2.4: no order missing in view", DoubleSlit("5", "12", "3", "-80", "80"),
         {"Μέγιστα συμβολής (D·ημθ = mλ) για m = 0 στις 0,0°, m = ±1 στις ±14,5°, m = ±2 στις ±30,0° και m = ±3 "
          "στις ±48,6°.",
          "πέφτουν 5 μέγιστα συμβολής.",
          "Ελάχιστα στις \u221261,0°, \u221238,7°, \u221236,9°, \u221222,0°, \u22127,2°, 7,2°, 22,0°, 36,9°, 38,7° "
          "και 61,0°."},
         {"Λείπ"}},
        {"double slit, a range ending inside lobes", DoubleSlit("5", "10", "3", "-30", "30"),
         {"Μέγιστο I = 1,000 στις 0,0°. Μέγιστα συμβολής (D·ημθ = mλ) για m = 0 στις 0,0° και m = ±1 στις ±17,5°.",
          "Ελάχιστα στις \u221226,7°, \u22128,6°, 8,6° και 26,7°."},
         {"Λείπ", "στις \u221230,0°", "και 30,0°"}},
        {"double slit, one side: one order missing", DoubleSlit("5", "10", "3", "20", "80"),
         {"Μέγιστα συμβολής (D·ημθ = mλ) για m = 3 στις 64,2°.",
          "Λείπει η τάξη m = 2 στις 36,9°, που πέφτει σε ελάχιστο της περίθλασης",
          "Ελάχιστα στις 26,7°, 36,9° και 48,6°."},
         {"στις 20,0°", "στις 80,0°"}},
        {"double slit, many orders are counted", DoubleSlit("1", "20", "1", "-80", "80"),
         {"39 μέγιστα συμβολής (D·ημθ = mλ), για m από \u221219 έως 19.", "40 ελάχιστα, από \u221277,2° έως 77,2°."},
         {"Λείπ", "κεντρικό λοβό"}},
        {"polarization, θd = 0", Polarization("0"),
         {"Θ από 0,0° έως 180,0°. Μέγιστο I/Imax = 1,00 στις 90,0°. Ελάχιστα στις 0,0° και 180,0°."}},
        {"polarization, θd = 90", Polarization("90"),
         {"Θ από 0,0° έως 180,0°. Μέγιστα I/Imax = 1,00 στις 45,0° και 135,0°. Ελάχιστα στις 0,0°, 90,0° και "
          "180,0°."}},
        {"polarization, θd = 45", Polarization("45"),
         {"Θ από 0,0° έως 180,0°. Μέγιστο I/Imax = 1,00 στις 112,5°. Τοπικό μέγιστο I/Imax = 0,0294 στις 22,5°. "
          "Ελάχιστα στις 0,0°, 45,0° και 180,0°."}},
        {"polarization, θd = 33.3: half of it takes two decimals", Polarization("33,3"),
         {"Μέγιστο I/Imax = 1,00 στις 106,65°. Τοπικό μέγιστο I/Imax = 0,00800 στις 16,65°. Ελάχιστα στις 0,0°, "
          "33,3° και 180,0°."}},
        {"polarization, θd = 200 is θd = 20", Polarization("200"),
         {"Μέγιστο I/Imax = 1,00 στις 100,0°. Τοπικό μέγιστο I/Imax = 0,000967 στις 10,0°. Ελάχιστα στις 0,0°, "
          "20,0° και 180,0°."}},
        {"standing waves, λ = 1",
         [] {
             // Nodes lie half a wavelength apart, from 0 to 5 in steps of 0.5, which makes 11. The
             // crest named is the one at 3λ/4 = 0.75.
             standingWavesWindow->startButton->Click();
             return standingWavesWindow->readout;
         },
         {"τη στιγμή t = 0. Στάσιμο: μέγιστο 2,00 στις x = 0,75. Δεσμοί στις x = 0,00, 0,50, 1,00, 1,50, 2,00, "
          "2,50, 3,00, 3,50, 4,00, 4,50 και 5,00."}},
        {"standing waves, λ = 2.5",
         [] {
             standingWavesWindow->pauseButton->Click(); // a running animation takes no new λ
             standingWavesWindow->wavelengthEdit->SetText("2,5");
             // With λ = 2.5 the nodes are 1.25 apart and the crest is at 3 × 2.5 / 4 = 1.875,
             // shown as 1,88.
             standingWavesWindow->startButton->Click();
             return standingWavesWindow->readout;
         },
         {"Στάσιμο: μέγιστο 2,00 στις x = 1,88. Δεσμοί στις x = 0,00, 1,25, 2,50, 3,75 και 5,00."}},
        // No sample falls on the crest at 3λ/4 = 2.25 or on the node at 1.5.
        {"standing waves, λ = 3",
         [] {
             // The pause has to come before the new wavelength, as in the case above, because the
             // window is still running from that case.
             standingWavesWindow->pauseButton->Click();
             standingWavesWindow->wavelengthEdit->SetText("3");
             standingWavesWindow->startButton->Click();
             return standingWavesWindow->readout;
         },
         {"λ = 3,00, τη στιγμή t = 0. Στάσιμο: μέγιστο 2,00 στις x = 2,25. Δεσμοί στις x = 0,00, 1,50, 3,00 και "
          "4,50."}},
        {"radar at rest over 0.5 m",
         [] {
             // Restarting puts the window at t = 0 with the speed and length it has, so this case
             // stands before those that set others. The zeros lie 0.015 m apart: 0.495 / 0.015 =
             // 33 gaps make 34 zeros, and the first crest is half a gap from 0, at 0.0075 m.
             radarWindow->OnRestart();
             return radarWindow->readout;
         },
         {"για x από 0,0 έως 0,5 m, συνιστάμενο για x από 0,0 έως 0,5 m",
          "Συνιστάμενο: μέγιστο 2,00 στις x = 0,0075 m. 34 σημεία μηδενισμού, από x = 0,0000 m έως x = 0,4950 m."}},
        // Over kilometres the samples lie metres apart and miss the zeros 1.5 cm
        // apart; the formula counts them, with the beat's (two within 100 km at 300 km/h).
        // Each place is said in the unit that shows it: the first crest 7.5 mm from 0.
        {"radar, 300 km/h over 100 km", Radar(300, &RadarDopplerWindow::length100kmRadio),
         {"ταχύτητα στόχου 300 km/h, τη στιγμή t = 0. Συνιστάμενο: μέγιστο 2,00 στις x = 7,5 mm. 6666671 σημεία "
          "μηδενισμού, από x = 0,0 m έως x = 100,0 km."}},
        {"radar, 500 km/h over 1000 km", Radar(500, &RadarDopplerWindow::length1000kmRadio),
         {"Συνιστάμενο: μέγιστο 2,00 στις x = 7,5 mm. 66666729 σημεία μηδενισμού, από x = 0,0 m έως x = 1000,0 km."}},
        {"radar, 10 km/h over 1000 km: one beat zero", Radar(10, &RadarDopplerWindow::length1000kmRadio),
         {"66666669 σημεία μηδενισμού, από x = 0,0 m έως x = 1000,0 km."}},
        {"radar at rest over 500 km", Radar(0, &RadarDopplerWindow::length500kmRadio),
         {"ταχύτητα στόχου 0 km/h, τη στιγμή t = 0. Συνιστάμενο: μέγιστο 2,00 στις x = 7,5 mm. 33333334 σημεία "
          "μηδενισμού, από x = 0,0 m έως x = 500,0 km."}},
    };
    for (const DescriptionCase& c : cases) {
        ChartReadout* readout = c.draw();
        // A screen reader asks later, while the animations run on: the
        // description still tells of the moment it names, t = 0.
        for (int i = 0; i < 7; ++i) {
            standingWavesWindow->animationTimer->Tick();
            radarWindow->animationTimer->Tick();
        }
        // Asked for only now, after the ticks, so a description made from the present frame would
        // not fit its own t = 0.
        const std::string description = readout->Description();
        for (const std::string& part : c.contains)
            EXPECT_NE(description.find(part), std::string::npos) << c.what << ": " << description;
        for (const std::string& part : c.lacks)
            EXPECT_EQ(description.find(part), std::string::npos) << c.what << " says «" << part << "»: " << description;
    }
}

// While a window writes an input message in place of its chart, a screen
// reader hears that message; once the input is usable the chart's own again.
TEST_F(ReadoutTest, AnInputMessageInPlaceOfTheChartIsItsDescriptionWhileItStands)
{
    const struct {
        const char* name;
        std::function<kit::Form*()> form;
        // The field that is given the unusable text and then the good one.
        std::function<kit::Edit*()> edit;
        // Makes the window take its inputs, by whichever buttons that window needs.
        std::function<void()> press;
        std::function<ChartReadout*()> readout;
        // A usable text for the same field, entered before and after the bad one.
        const char* good;
        const char* chart; // the start of the chart's description
    } rows[] = {
        {"single slit", [] { return singleSlitWindow; }, [] { return singleSlitWindow->wavelengthEdit; },
         [] { singleSlitWindow->calculateButton->Click(); }, [] { return singleSlitWindow->readout; }, "4",
         "θ από"},
        {"double slit", [] { return doubleSlitWindow; }, [] { return doubleSlitWindow->slitSeparationEdit; },
         [] { doubleSlitWindow->calculateButton->Click(); }, [] { return doubleSlitWindow->readout; }, "10",
         "θ από"},
        {"polarization", [] { return polarizationWindow; }, [] { return polarizationWindow->detectorAngleEdit; },
         [] { polarizationWindow->calculateButton->Click(); }, [] { return polarizationWindow->readout; }, "0",
         "Θ από"},
        {"standing waves", [] { return standingWavesWindow; }, [] { return standingWavesWindow->wavelengthEdit; },
         [] {
             // A running animation does not take a new wavelength, so it is paused before the
             // start that reads the field.
             standingWavesWindow->pauseButton->Click();
             standingWavesWindow->startButton->Click();
         },
         [] { return standingWavesWindow->readout; }, "1", "Τρία κύματα"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A chart first, so that what stands after the bad input is not the old chart's.
        row.edit()->SetText(row.good);
        row.press();
        ChartReadout* readout = row.readout();
        // Searching backwards from position 0 can match only at the very beginning, so a result of
        // 0 means that the description starts with this text. Found elsewhere or missing, it gives
        // npos.
        ASSERT_EQ(readout->Description().rfind(row.chart, 0), 0u) << readout->Description();

        // Emptied just before the bad input, so the count of one below covers this row's message
        // alone.
        boxes.clear();
        row.edit()->SetText("abc");
        row.press();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string message = boxes.front().text;
        EXPECT_EQ(readout->Description(), message);
        // The same message is checked once more through the accessibility interface, which is the
        // way a screen reader gets it.
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(readout->Widget());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->text(QAccessible::Description).toStdString(), message);
        // A resize repeats the message in place: still the description.
        row.form()->SetWidth(row.form()->Width() + 20);
        EXPECT_EQ(readout->Description(), message);

        row.edit()->SetText(row.good);
        row.press();
        EXPECT_EQ(readout->Description().rfind(row.chart, 0), 0u) << readout->Description();
    }
}

// Takes the description right after a start, then starts again and asks after 1, 7 and 40 ticks.
// The texts have to be equal, so the description may not depend on when it is asked for.
TEST_F(ReadoutTest, AnAnimatedWindowsDescriptionTellsOfTheMomentItNames)
{
    // The description names t = 0; a screen reader asks for it frames later.
    const struct {
        const char* name;
        std::function<ChartReadout*()> start;
        std::function<void()> tick;
    } rows[] = {
        {"standing waves",
         [] {
             standingWavesWindow->wavelengthEdit->SetText("3");
             standingWavesWindow->startButton->Click();
             return standingWavesWindow->readout;
         },
         [] { standingWavesWindow->animationTimer->Tick(); }},
        {"radar, a moving target over 100 km",
         [] {
             radarWindow->speedSpinner->SetPosition(300);
             radarWindow->length100kmRadio->SetChecked(true);
             radarWindow->OnRestart();
             return radarWindow->readout;
         },
         [] { radarWindow->animationTimer->Tick(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string atStart = row.start()->Description();
        for (const int ticks : {1, 7, 40}) {
            SCOPED_TRACE(ticks);
            // The windows are made anew for each number of ticks, so no description asked for
            // earlier can be at hand. Pointers into the old windows must not be used after this;
            // row.start() looks the new ones up.
            kit::App()->DestroyForms();
            CreateVelorinForms();
            ChartReadout* readout = row.start();
            for (int i = 0; i < ticks; ++i)
                row.tick();
            EXPECT_EQ(readout->Description(), atStart);
        }
    }
}

// One accessibility event as a screen reader would be told of it.
struct Heard {
    QAccessible::Event type;
    QString removed;  // of a text event
    QString inserted; // of a text event
    bool fromText;    // its object has a text interface, without which Qt's AT-SPI bridge drops it
};

// Records what the readouts announce for as long as it lives.
class HeardLog {
public:
    // Puts its own sink in place and keeps the one it replaces. The sink holds a pointer to this
    // object, so from here until the destructor the log must stay where it is.
    HeardLog() : previous_(SetAccessibleEventSink([this](QAccessibleEvent* event) { Record(event); })) {}
    // Gives the former sink back, so logs must end in the reverse of the order they were made in,
    // as local variables do.
    ~HeardLog() { SetAccessibleEventSink(std::move(previous_)); }
    // A copy would share the sink that points at the first object, and both would put the former
    // sink back.
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;

    // Declared before previous_, whose initializer installs the sink, so the list already exists
    // when the first event can arrive. Tests clear it to leave out what they have caused so far.
    std::vector<Heard> events;

private:
    // Copies what the tests need out of the event, which belongs to its sender and may be gone
    // after the call. The event's type decides which cast is valid, and other types are kept
    // without text.
    void Record(QAccessibleEvent* event)
    {
        // There may be no interface for the event's object. That counts as having no text, so the
        // check for null comes before the call.
        QAccessibleInterface* object = event->accessibleInterface();
        Heard heard{event->type(), {}, {}, object && object->textInterface()};
        if (event->type() == QAccessible::TextInserted)
            heard.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        else if (event->type() == QAccessible::TextRemoved)
            heard.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        else if (event->type() == QAccessible::TextUpdated) {
            heard.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
            heard.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        }
        events.push_back(heard);
    }

    // The sink that was in place before this log, given back by the destructor.
    AccessibleEventSink previous_;
};

// Reads the whole text the way a screen reader would, through the text interface. A chart without
// that interface gives a null string, so the caller need not check.
QString ReadingOf(QAccessibleInterface* chart)
{
    QAccessibleTextInterface* text = chart->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// Takes client coordinates as PointerAt does. Only the press is sent, so the second marker has to
// move on the press, without waiting for a release.
void ShiftClick(ChartReadout* readout, int x, int y)
{
    QWidget* overlay = readout->Widget();
    const QPointF local = QPointF(x, y) - QPointF(overlay->pos());
    QMouseEvent press(QEvent::MouseButtonPress, local, overlay->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    QCoreApplication::sendEvent(overlay, &press);
}

// M leaves a second marker where the first stands, Shift+click puts it under
// the pointer; the label and a screen reader then read both and the
// difference, Δθ and ΔI on a curve, Δx alone on a wave's panels; Escape
// clears both.
TEST_F(ReadoutTest, TwoMarkersReadTheirDifferenceInEitherLanguage)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        // The language applies to the whole program and is set before the windows are drawn, so
        // both the labels and the texts expected here are in it.
        ASSERT_TRUE(kit::SetLanguage(language));
        const std::string second = language == kit::Language::Greek ? "δείκτης 2: " : "marker 2: ";
        for (const WindowCase& window : Cases()) {
            SCOPED_TRACE(std::string(window.name) + (language == kit::Language::Greek ? ", el" : ", en"));
            window.draw();
            ChartReadout* readout = window.readout();
            Press(readout, Qt::Key_M); // no marker yet: nothing to leave
            EXPECT_FALSE(readout->SecondMarker());
            Press(readout, Qt::Key_Home);
            // The M key gives Μ with a Greek keyboard layout.
            Press(readout, language == kit::Language::Greek ? 0x039C : Qt::Key_M);
            ASSERT_EQ(readout->SecondMarker(), std::optional<std::size_t>(0));
            // A distance that suits each window: 1428 samples on the slits, 14 on the polarization
            // curve, 28 on the standing waves and 171 on the radar.
            const std::size_t steps = window.samples / 7;
            // Started after the second marker was left, so it holds only what the moves of the
            // first one announce.
            HeardLog log;
            for (std::size_t k = 0; k < steps; ++k)
                Press(readout, Qt::Key_Right);
            ASSERT_EQ(readout->Marker(), std::optional<std::size_t>(steps));
            const ChartReadings& readings = readout->Readings();
            // The arguments are the second marker's sample and then the first's. The difference is
            // the first minus the second, so it is positive here for a marker moved to the right.
            const std::string difference = DifferenceLine(readings, 0, steps);
            const std::string& axis = readings.axes.front().name;
            EXPECT_EQ(difference.rfind("Δ" + axis + " = ", 0), 0u) << difference;
            // Δ of a value only where a curve is read, not between a wave's panels.
            const bool animated = window.name == std::string("standing-waves") || window.name[0] == 'r';
            EXPECT_EQ(difference.find("Δ" + readings.curves.front().name) != std::string::npos, !animated)
                << difference;
            const std::string text = readout->Text();
            EXPECT_NE(text.find(difference), std::string::npos) << text;
            EXPECT_NE(text.find(second + ReadoutLines(readings, 0).front()), std::string::npos) << text;
            // The position's change is the positions' difference, to the digits shown.
            const ReadoutAxis& x = readings.axes.front();
            // The positions are stored in the axis's own unit, and scale turns them into the one
            // shown. Taking the difference before scaling gives the value the label has to round.
            const Expected terms = {{"Δ" + axis, (x.positions[steps] - x.positions[0]) * x.scale}};
            // Only the term before the first separator is a change of position. A difference line
            // with nothing else has no separator, and substr then takes all of it.
            ExpectLabelReads(difference.substr(0, difference.find(kReadoutSeparator)), terms, ',');
            ASSERT_FALSE(log.events.empty());
            // The last move announced must already contain the difference, so a listener hears it
            // without asking for the text.
            EXPECT_NE(log.events.back().inserted.toStdString().find(difference), std::string::npos);
            // The label shows it too, apart from the markers' own.
            EXPECT_EQ(readout->LabelAreas().size(), 2 * readings.curves.size() + 1 +
                                                        (NearestPoint(readings, steps) ? 1u : 0u));

            // Shift+click moves the second marker; the first stays.
            const RectLTRB box = readings.curves.front().box;
            // Three quarters of the way across, measured in whole pixels. Multiplying before
            // dividing loses less than one pixel.
            ShiftClick(readout, box.left + 3 * (box.right - box.left) / 4, box.top + 2);
            ASSERT_TRUE(readout->SecondMarker());
            // How many samples one pixel covers, about 20 when 10001 samples share 500 pixels. The
            // click can come no closer than a pixel, so this plus one sample is the tolerance.
            const double perPixel = double(window.samples - 1) / (box.right - box.left);
            EXPECT_NEAR(double(*readout->SecondMarker()), 0.75 * double(window.samples - 1), perPixel + 1);
            EXPECT_EQ(readout->Marker(), std::optional<std::size_t>(steps));
            EXPECT_NE(readout->Text().find(DifferenceLine(readout->Readings(), *readout->SecondMarker(), steps)),
                      std::string::npos);

            // Built by hand and not through Press, because the test needs the event afterwards to
            // see that it was accepted. An accepted key is not handed on to the parent widget.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(readout->Widget(), &escape);
            EXPECT_TRUE(escape.isAccepted());
            EXPECT_FALSE(readout->Marker());
            EXPECT_FALSE(readout->SecondMarker());
            EXPECT_EQ(readout->Text(), "");
        }
    }
    // Set back to Greek because the setting outlives this test, and the texts other tests expect
    // are Greek.
    ASSERT_TRUE(kit::SetLanguage(kit::Language::Greek));
}

// Follows one chart the way a screen reader does: name, description and role first, then the
// reading after each key, and at the end the full list of events these keys were allowed to cause.
TEST_F(ReadoutTest, ScreenReadersGetNameDescriptionAndTheReadingAsText)
{
    HeardLog log;
    for (const WindowCase& window : Cases()) {
        SCOPED_TRACE(window.name);
        window.draw();
        ChartReadout* readout = window.readout();
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(readout->Widget());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->role(), QAccessible::Chart);
        EXPECT_EQ(chart->text(QAccessible::Name).toStdString(), readout->Title());
        EXPECT_FALSE(readout->Title().empty());
        EXPECT_EQ(chart->text(QAccessible::Description).toStdString(), readout->Description());
        EXPECT_NE(readout->Description().find("από"), std::string::npos) << readout->Description();
        ASSERT_NE(chart->textInterface(), nullptr) << "the reading is the chart's text";
        EXPECT_TRUE(chart->state().readOnly);
        EXPECT_EQ(ReadingOf(chart), QString()) << "no marker, nothing to read";

        // Drawing may have announced something. Only events from the keys and the pointer below
        // are to be counted.
        log.events.clear();
        // The reading after each step, and expected below refers to it by index: 0 and 1 for the
        // two Home keys, 2 for Right, 3 for Shift+Right, 4 for End, 5 for the pointer and 6 for
        // Escape.
        std::vector<QString> readings;
        // Presses a key and notes the reading after it. It also checks that the text interface,
        // the accessible value and the readout's own text agree at each step.
        auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            Press(readout, key, modifiers);
            readings.push_back(ReadingOf(chart));
            EXPECT_EQ(readings.back().toStdString(), readout->Text());
            EXPECT_EQ(chart->text(QAccessible::Value), readings.back());
        };
        press(Qt::Key_Home);
        press(Qt::Key_Home); // the same sample: nothing new to announce
        press(Qt::Key_Right);
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_End);
        const RectLTRB box = readout->Readings().curves.front().box;
        PointerAt(readout, box.right, box.top); // the last sample again: silent
        PointerAt(readout, box.left, box.top);
        // Noted by hand, as the pointer does not go through press(). Leaving this out would shift
        // the indexes used in expected.
        readings.push_back(ReadingOf(chart));
        press(Qt::Key_Escape);
        // Two ends in the wrong order must give an empty result. The marker is hidden here, so
        // both also lie beyond the text.
        EXPECT_EQ(chart->textInterface()->text(2, 1), QString()) << "an empty range of a hidden marker";

        // Home, Right, Shift+Right, End, the pointer to the first sample, Escape.
        const std::vector<Heard> expected = {
            {QAccessible::TextInserted, {}, readings[0], true},
            {QAccessible::TextUpdated, readings[1], readings[2], true},
            {QAccessible::TextUpdated, readings[2], readings[3], true},
            {QAccessible::TextUpdated, readings[3], readings[4], true},
            {QAccessible::TextUpdated, readings[4], readings[5], true},
            {QAccessible::TextRemoved, readings[5], {}, true},
        };
        // Eight steps were made and six events are expected. The count therefore also proves that
        // the second Home and the pointer on the last sample announced nothing.
        ASSERT_EQ(log.events.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(log.events[k].type, expected[k].type);
            EXPECT_EQ(log.events[k].removed, expected[k].removed);
            EXPECT_EQ(log.events[k].inserted, expected[k].inserted);
            EXPECT_TRUE(log.events[k].fromText);
        }
        EXPECT_NE(readings[2], readings[0]);
        EXPECT_FALSE(readings[5].isEmpty());
    }
}

// The animated windows, and a tick of each.
struct Animated {
    // Refers to an entry of the static list in Cases(), which lasts as long as the program, so the
    // reference stays valid.
    const WindowCase& window;
    std::function<void()> tick;
};

// Indexes 3 and 4 are the standing waves and the radar. If the order in Cases() changes, these
// have to change with it, or a window would be paired with the other's timer.
std::vector<Animated> AnimatedWindows()
{
    return {{Cases()[3], [] { standingWavesWindow->animationTimer->Tick(); }},
            {Cases()[4], [] { radarWindow->animationTimer->Tick(); }}};
}

// Counts events over long runs of frames: with the marker hidden, with it shown, and after Escape.
// A frame may change the reading but must not announce it, or a screen reader would talk without
// pause.
TEST_F(ReadoutTest, AnAnimationAnnouncesNothingByItselfAndEachKeyOnce)
{
    HeardLog log;
    for (const Animated& animated : AnimatedWindows()) {
        SCOPED_TRACE(animated.window.name);
        animated.window.draw();
        ChartReadout* readout = animated.window.readout();
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(readout->Widget());
        ASSERT_NE(chart, nullptr);
        // A screen reader that read the description and the reading once.
        EXPECT_FALSE(chart->text(QAccessible::Description).isEmpty());
        ReadingOf(chart);

        log.events.clear();
        for (int i = 0; i < 100; ++i)
            animated.tick();
        EXPECT_EQ(log.events.size(), 0u) << "100 frames with the marker hidden";

        Press(readout, Qt::Key_Home);
        for (int i = 0; i < 20; ++i)
            Press(readout, Qt::Key_Right);
        // The keys above announced their own moves. They are dropped, so what follows counts
        // frames only.
        log.events.clear();
        std::vector<QString> read;
        for (int i = 0; i < 100; ++i) {
            animated.tick();
            read.push_back(ReadingOf(chart));
            ASSERT_EQ(read.back().toStdString(), readout->Text());
        }
        EXPECT_EQ(log.events.size(), 0u) << "100 frames with the marker shown";
        // Sorting brings equal readings together, and std::unique then counts the different ones.
        // More than one shows that the silent frames still changed the text.
        std::sort(read.begin(), read.end());
        EXPECT_GT(std::unique(read.begin(), read.end()) - read.begin(), 1)
            << "the reading follows the frames, read when asked";

        // Keys between frames: one event each, from what was on screen to what is.
        for (int i = 0; i < 3; ++i) {
            // The removed text has to be the reading of this latest frame and not the one last
            // announced, since frames have passed in silence in between. The tick after the key
            // must add no event, so the count stays at one per key.
            animated.tick();
            const QString shown = ReadingOf(chart);
            Press(readout, Qt::Key_Right);
            animated.tick();
            ASSERT_EQ(log.events.size(), static_cast<std::size_t>(i + 1));
            EXPECT_EQ(log.events.back().type, QAccessible::TextUpdated);
            EXPECT_EQ(log.events.back().removed, shown);
            EXPECT_NE(log.events.back().inserted, shown);
        }
        Press(readout, Qt::Key_Escape);
        // Escape announces that the reading is gone; that one event is left out before the frames
        // are counted.
        log.events.clear();
        for (int i = 0; i < 100; ++i)
            animated.tick();
        EXPECT_EQ(log.events.size(), 0u) << "100 frames after Escape";
    }
}

TEST_F(ReadoutTest, APassAnnouncesADescriptionThatWasReadAndChanged)
{
    HeardLog log;
    // Counts only changes of description and passes over events about the reading. It looks at the
    // list each time it is called.
    auto descriptionEvents = [&] {
        return std::count_if(log.events.begin(), log.events.end(),
                             [](const Heard& e) { return e.type == QAccessible::DescriptionChanged; });
    };
    const struct {
        const char* what;
        // Runs one full pass of the window with the inputs as they stand, and returns its readout.
        std::function<ChartReadout*()> pass;
        // Changes an input so that the next pass has a different description.
        std::function<void()> change;
    } windows[] = {
        {"single slit",
         [] {
             singleSlitWindow->calculateButton->Click();
             return singleSlitWindow->readout;
         },
         [] { singleSlitWindow->slitWidthEdit->SetText("8"); }},
        {"standing waves",
         [] {
             // Pausing first lets the start after it take a new wavelength, which a running
             // animation would refuse.
             standingWavesWindow->pauseButton->Click();
             standingWavesWindow->startButton->Click();
             standingWavesWindow->animationTimer->Tick();
             return standingWavesWindow->readout;
         },
         [] { standingWavesWindow->wavelengthEdit->SetText("2"); }},
        {"radar",
         [] {
             radarWindow->OnRestart();
             radarWindow->animationTimer->Tick();
             return radarWindow->readout;
         },
         [] { radarWindow->speedSpinner->SetPosition(200); }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.what);
        ChartReadout* readout = window.pass();
        log.events.clear();
        // The first of four situations: nobody has read the description, so a pass has nothing to
        // announce. Then it is read and stays the same, then it changes and is announced once, and
        // a last pass with the same inputs adds nothing.
        window.pass();
        EXPECT_EQ(descriptionEvents(), 0) << "nobody read it";
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(readout->Widget());
        // Reading the description is itself a step of the test, not just a way to get the text.
        // From here on there is a reader who has to be told of a change.
        const QString before = chart->text(QAccessible::Description);
        window.pass();
        EXPECT_EQ(descriptionEvents(), 0) << "the same description again";
        window.change();
        window.pass();
        EXPECT_EQ(descriptionEvents(), 1) << "a new description for a reader that read the old one";
        EXPECT_NE(chart->text(QAccessible::Description), before);
        window.pass();
        EXPECT_EQ(descriptionEvents(), 1);
    }
}

// The overlay lies over the chart and receives the mouse in its place, so a right click on it has
// to be passed on to the chart's export menu.
TEST_F(ReadoutTest, TheExportMenuStillOpensOverTheChart)
{
    singleSlitWindow->calculateButton->Click();
    singleSlitWindow->Show();
    ProcessEvents();
    ChartReadout* readout = singleSlitWindow->readout;
    const RectLTRB box = readout->Readings().curves.front().box;
    QWidget* overlay = readout->Widget();
    // The event needs the overlay's own coordinates, while the box is given in those of the client
    // area.
    const QPoint local = QPoint(box.left + 40, box.top + 40) - overlay->pos();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, overlay->mapToGlobal(local));
    QCoreApplication::sendEvent(overlay, &event);
    EXPECT_TRUE(singleSlitWindow->chartExport->Menu()->isVisible());
    // Closed again, so the open menu does not reach into what runs next.
    singleSlitWindow->chartExport->Menu()->hide();
}

// Each window's export, in the order of Cases().
const std::vector<std::function<ChartExport*()>>& Exports()
{
    // Functions, for the same reason as in Cases(): the list lasts from test to test while the
    // windows do not.
    static const std::vector<std::function<ChartExport*()>> exports = {
        [] { return singleSlitWindow->chartExport; }, [] { return doubleSlitWindow->chartExport; },
        [] { return polarizationWindow->chartExport; }, [] { return standingWavesWindow->chartExport; },
        [] { return radarWindow->chartExport; }};
    return exports;
}

void SendKeyboardMenuRequest(ChartReadout* readout)
{
    // As Qt delivers the platform's request for the menu key: at the widget's middle.
    QWidget* overlay = readout->Widget();
    // With no mouse position to go by, the request names the widget's middle. The test checks that
    // the menu does not open there but at the marker or the box's corner.
    const QPoint middle = overlay->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, overlay->mapToGlobal(middle));
    QCoreApplication::sendEvent(overlay, &request);
}

TEST_F(ReadoutTest, ShiftF10AndTheMenuKeyOpenTheExportMenuOnceAtTheMarker)
{
    const struct {
        const char* keys;
        std::function<void(ChartReadout*)> press;
        // How many times the menu may start to show. It is 1 also where both a key and the
        // platform's request arrive, and 0 for key combinations that are not meant for it.
        int opened;
    } cases[] = {
        {"Shift+F10", [](ChartReadout* r) { Press(r, Qt::Key_F10, Qt::ShiftModifier); }, 1},
        {"the menu key", [](ChartReadout* r) { Press(r, Qt::Key_Menu); }, 1},
        {"the platform's request, then the key (xcb)",
         [](ChartReadout* r) {
             SendKeyboardMenuRequest(r);
             Press(r, Qt::Key_Menu);
         },
         1},
        {"the key, then the platform's request",
         [](ChartReadout* r) {
             Press(r, Qt::Key_Menu);
             SendKeyboardMenuRequest(r);
         },
         1},
        {"F10 alone", [](ChartReadout* r) { Press(r, Qt::Key_F10); }, 0},
        {"Ctrl+Shift+F10", [](ChartReadout* r) { Press(r, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier); }, 0},
    };
    for (std::size_t w = 0; w < Cases().size(); ++w) {
        const WindowCase& window = Cases()[w];
        SCOPED_TRACE(window.name);
        window.draw()->Show();
        ProcessEvents();
        kit::Form* form = window.draw(); // after the showing, which restarts an animation
        ChartReadout* readout = window.readout();
        QMenu* menu = Exports()[w]()->Menu();
        int opened = 0;
        std::vector<QPoint> asked;
        // aboutToShow is sent for each opening, so a menu opened twice in a row is noticed, which
        // isVisible() alone could not tell.
        const QMetaObject::Connection counting = QObject::connect(menu, &QMenu::aboutToShow, [&] { ++opened; });
        // The place comes in the client widget's coordinates, so it can be compared with the plot
        // box directly.
        const QMetaObject::Connection asking = QObject::connect(
            form->ClientWidget(), &QWidget::customContextMenuRequested, [&](const QPoint& at) { asked.push_back(at); });
        const RectLTRB box = readout->Readings().curves.front().box;
        for (const bool marker : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.keys) + (marker ? ", marker at the end" : ", no marker"));
                readout->Hide();
                if (marker)
                    Press(readout, Qt::Key_End);
                opened = 0;
                asked.clear();
                c.press(readout);
                EXPECT_EQ(opened, c.opened);
                EXPECT_EQ(menu->isVisible(), c.opened > 0);
                // The next case must start with the menu closed, or its opening would not be a new
                // one.
                menu->hide();
                if (c.opened == 0)
                    continue;
                ASSERT_FALSE(asked.empty());
                // The first request is the one that placed the menu.
                const QPoint at = asked.front();
                EXPECT_TRUE(box.Contains(at.x(), at.y())) << at.x() << "," << at.y();
                // End put the marker on the last sample, so its place is in the right half of the
                // box. Without a marker, the exact corner is expected instead.
                if (marker)
                    EXPECT_GT(at.x(), (box.left + box.right) / 2) << "at the marker, near the last sample";
                else
                    EXPECT_EQ(at, QPoint(box.left, box.top)) << "at the chart's corner";
                EXPECT_EQ(readout->Marker().has_value(), marker) << "the keys leave the marker as it was";
            }
        }
        // Both handlers refer to local variables of this round, while the menu and the client
        // widget live on. They have to be cut off before those variables go.
        QObject::disconnect(counting);
        QObject::disconnect(asking);
        // The exports, then (where curves can be kept) a separator and the two kept-curve
        // commands, another and the three for measured points; in the animated windows
        // a separator and the steps, after the radar's pause (its standing waves' is a button);
        // last, each apart, the designed values, the zoom and help.
        std::vector<std::string> expected;
        if (form == radarWindow)
            expected = {"Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Παύση", "Βήμα εμπρός",
                        "Βήμα πίσω", "", "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"};
        else if (form == standingWavesWindow)
            expected = {"Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Βήμα εμπρός", "Βήμα πίσω",
                        "", "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"};
        else
            expected = {"Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Κράτηση καμπύλης",
                        "Καθαρισμός", "", "Φόρτωση μετρήσεων…", "Προσαρμογή", "Καθαρισμός μετρήσεων", "",
                        "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"};
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions())
            texts.push_back(action->text().toStdString());
        EXPECT_EQ(texts, expected);
        form->Close();
    }
}

// Marks the pixels of the chart that lie outside the plot boxes and carry something drawn, then
// places the marker on many samples and checks that no label rectangle touches a marked pixel.
TEST_F(ReadoutTest, LabelsCoverNoTitleScaleOrAxisName)
{
    for (std::size_t w = 0; w < Cases().size(); ++w) {
        const WindowCase& window = Cases()[w];
        SCOPED_TRACE(window.name);
        kit::Form* form = window.draw();
        ChartReadout* readout = window.readout();
        const std::vector<ReadoutCurve> curves = readout->Readings().curves;
        // Every client pixel that is neither a panel's white nor a background
        // colour and lies outside every plot box: titles, scales, axis names, the strip.
        const int width = form->ClientWidth(), height = form->ClientHeight();
        // One flag for each client pixel, row by row, so the pixel (x, y) is at y × width + x. It
        // is filled from a single frame, which is enough for titles and scales that stand still.
        std::vector<bool> furniture(static_cast<std::size_t>(width * height));
        int furnished = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const kit::Color c = Pixel(form, x, y);
                const bool drawn = c != kit::kWhite && c != kit::kNavy && c != kit::kMaroon &&
                                   std::none_of(curves.begin(), curves.end(),
                                                [&](const ReadoutCurve& k) { return k.box.Contains(x, y); });
                furniture[static_cast<std::size_t>(y * width + x)] = drawn;
                furnished += drawn;
            }
        // With nothing marked the checks below would pass whatever the labels did, so at least one
        // pixel must count as drawn.
        ASSERT_GT(furnished, 0);
        const QRect overlay = readout->Widget()->geometry();
        std::vector<std::size_t> samples;
        // About 150 samples a window: every 66th of 10001 and every 8th of 1200. For 100 samples
        // the division gives 0, and the lower bound of 1 keeps the loop moving.
        for (std::size_t i = 0; i < window.samples; i += std::max<std::size_t>(1, window.samples / 150))
            samples.push_back(i);
        // The stride may step over the last sample, where a label has the least room on its right,
        // so it is added by hand.
        samples.push_back(window.samples - 1);
        // An animation's curves pass through every height over 15 frames.
        const int frames = w < 3 ? 1 : 15;
        for (int frame = 0; frame < frames; ++frame) {
            if (w >= 3)
                (w == 3 ? standingWavesWindow->animationTimer : radarWindow->animationTimer)->Tick();
            for (const std::size_t i : samples) {
                readout->Hide();
                Press(readout, Qt::Key_Home);
                // Counted from sample 0, where Home has just put the marker, so the move by i ends
                // on sample i whatever came before.
                readout->MoveBy(static_cast<int>(i));
                const std::vector<QRect> labels = readout->LabelAreas();
                ASSERT_EQ(labels.size(), curves.size());
                for (const QRect& label : labels) {
                    // A child widget is clipped to its own area, so a label that reached beyond
                    // the overlay would be cut off. The loops below then include bottom() and
                    // right(), which in a QRect are still inside.
                    ASSERT_TRUE(overlay.contains(label)) << "sample " << i << ": the label is painted whole";
                    for (int y = label.top(); y <= label.bottom(); ++y)
                        for (int x = label.left(); x <= label.right(); ++x)
                            ASSERT_FALSE(furniture[static_cast<std::size_t>(y * width + x)])
                                << "frame " << frame << ", sample " << i << ": the label covers (" << x << ", " << y
                                << ")";
                }
            }
        }
    }
}

// Checks every sample of all three panels in 15 frames and three window sizes. It works out where
// the titles stand instead of looking for their pixels, so even the gaps between letters must stay
// free.
TEST_F(ReadoutTest, StandingWaveLabelsNeverCoverAPanelTitle)
{
    const std::string_view titles[] = {standing_waves::kTravellingTitle, standing_waves::kReflectedTitle,
                                       standing_waves::kStandingTitle};
    // The designed size, the smallest the window allows, a large one.
    for (const QSize outer : {QSize(812, 587), QSize(400, 300), QSize(1300, 1000)}) {
        SCOPED_TRACE(std::to_string(outer.width()) + "x" + std::to_string(outer.height()));
        // The size is set before the drawing, so the boxes read below are those of the new size.
        standingWavesWindow->SetWidth(outer.width());
        standingWavesWindow->SetHeight(outer.height());
        Cases()[3].draw();
        ChartReadout* readout = standingWavesWindow->readout;
        const std::vector<ReadoutCurve> curves = readout->Readings().curves;
        ASSERT_EQ(curves.size(), 3u);
        // Where the panel draws its title: centred, five pixels above the panel.
        std::vector<QRect> titleAreas;
        kit::Canvas* canvas = standingWavesWindow->Canvas();
        for (std::size_t p = 0; p < 3; ++p) {
            const std::string title(titles[p]);
            const RectLTRB& box = curves[p].box;
            // Measured with the window's own canvas, so the rectangle has the size the title
            // really takes in the font in use. A title 15 high over a box whose top is at 100
            // covers the rows from 80 to 94.
            const int w = canvas->TextWidth(title), h = canvas->TextHeight(title);
            titleAreas.emplace_back((box.left + box.right) / 2 - w / 2, box.top - h - 5, w, h);
        }
        // A period of λ = 1 in frames: the standing wave reaches ±2 at its antinodes.
        for (int frame = 0; frame < 15; ++frame) {
            standingWavesWindow->animationTimer->Tick();
            Press(readout, Qt::Key_Home);
            for (std::size_t i = 0; i < 200; ++i) {
                for (const QRect& label : readout->LabelAreas())
                    for (std::size_t p = 0; p < 3; ++p)
                        ASSERT_FALSE(label.intersects(titleAreas[p]))
                            << "frame " << frame << ", sample " << i << ": the label covers the title «" << titles[p]
                            << "»";
                Press(readout, Qt::Key_Right);
            }
        }
    }
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb rgb)
{
    // Undoes the sRGB curve for one channel, with a straight line near black and a power above it.
    // 0 gives 0 and 255 gives 1, and the three weights add up to 1, so white has luminance 1.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The lighter colour goes on top whichever argument it is, so the order does not matter and the
// result is at least 1. Black against white gives 1.05 / 0.05 = 21.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Grabs the overlay's area without and with keyboard focus and measures the difference. Around
// each plot box the changed pixels must be strong enough in contrast and thick enough, and none
// may have an in-between colour.
TEST_F(ReadoutTest, TheFocusMarkStandsOutThreeToOneAllRoundEveryPlotBox)
{
    for (const WindowCase& window : Cases()) {
        SCOPED_TRACE(window.name);
        window.draw()->Show();
        ProcessEvents();
        kit::Form* form = window.draw();
        // Still frames: only the mark may change between the two pictures.
        standingWavesWindow->animationTimer->SetEnabled(false);
        radarWindow->animationTimer->SetEnabled(false);
        QWidget* client = form->ClientWidget();
        // Qt gives a widget the keyboard focus only in the active window, so the window is made
        // active before the focus is moved.
        QApplication::setActiveWindow(client);
        ProcessEvents();
        ChartReadout* readout = window.readout();
        QWidget* overlay = readout->Widget();
        const QRect area = overlay->geometry();
        // The first picture needs a chart without the mark, so the focus is put on the client
        // widget and the overlay is checked to be without it.
        client->setFocus();
        ProcessEvents();
        ASSERT_FALSE(overlay->hasFocus());
        // Both pictures are brought to the same format, so pixel values can be compared directly
        // and transparency does not enter into it.
        const QImage before = client->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        overlay->setFocus();
        ProcessEvents();
        ASSERT_TRUE(overlay->hasFocus());
        const QImage focused = client->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(focused.size(), before.size());
        const double ratio = focused.devicePixelRatio();
        // How many device pixels make one logical pixel, rounded and at least 1. At a ratio of 1.5
        // it is 2, so the mark has to be 4 device pixels thick instead of 2.
        const int weight = std::max(1, static_cast<int>(std::lround(ratio)));

        for (const ReadoutCurve& curve : readout->Readings().curves) {
            // Device pixels of the box, in the grabbed image.
            auto device = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio + 0.5)); };
            const QRect box(QPoint(device(curve.box.left - area.left()), device(curve.box.top - area.top())),
                            QPoint(device(curve.box.right - area.left()), device(curve.box.bottom - area.top())));
            // Along each side, the pixels within 8 of the box that changed 3:1 or more.
            auto strong = [&](int x, int y) {
                // The search may run over the edge of the picture where a box lies near the
                // overlay's border. Such points count as unmarked and are not read.
                return focused.valid(x, y) && Contrast(focused.pixel(x, y), before.pixel(x, y)) >= 3.0;
            };
            int positions = 0, marked = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                for (const int sign : {-1, 1}) {
                    // The sign picks the side and the direction at once: −1 goes up from the top
                    // edge, 1 goes down from the bottom edge. The search begins one pixel outside
                    // the box, so a mark drawn within it would not count.
                    const int edge = sign < 0 ? box.top() : box.bottom();
                    int count = 0;
                    for (int d = 1; d <= 8 * weight; ++d)
                        count += strong(x, edge + sign * d);
                    ++positions;
                    marked += count >= 2 * weight;
                }
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (const int sign : {-1, 1}) {
                    // The same for the left and right sides, with the search going sideways.
                    const int edge = sign < 0 ? box.left() : box.right();
                    int count = 0;
                    for (int d = 1; d <= 8 * weight; ++d)
                        count += strong(edge + sign * d, y);
                    ++positions;
                    marked += count >= 2 * weight;
                }
            // Ticks and scales crossing the mark may match it at a few places.
            EXPECT_GE(marked, positions * 95 / 100) << curve.name << ": " << marked << " of " << positions;
        }
        // Crisp: every pixel the mark changed is black or white, none blended.
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != before.pixel(x, y)) {
                    // The top byte holds the alpha value, 255 in this format, and is masked off so
                    // that black compares equal to 0.
                    const QRgb p = focused.pixel(x, y) & 0xFFFFFF;
                    ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y << ": " << std::hex << p;
                }
        overlay->clearFocus();
        form->Close();
    }
}

// Walks on from the last control in the form's own tab order. The next widget that Tab can reach
// has to be the chart's overlay, so a keyboard user comes to it after the other controls.
TEST_F(ReadoutTest, ThePlotBoxTakesFocusAfterTheOtherControls)
{
    const std::vector<std::pair<kit::Form*, ChartReadout*>> windows = {
        {singleSlitWindow, singleSlitWindow->readout}, {doubleSlitWindow, doubleSlitWindow->readout}, {polarizationWindow, polarizationWindow->readout},
        {standingWavesWindow, standingWavesWindow->readout}, {radarWindow, radarWindow->readout}};
    for (const auto& [form, readout] : windows) {
        // back() needs at least one element, so the test stops here if the form has no control in
        // its tab order.
        ASSERT_FALSE(form->TabChain().empty());
        const kit::Control* last = form->TabChain().back();
        // Qt's focus chain also holds widgets that Tab passes over, and the loop skips them. The
        // chain is a ring, so the walk could come round to the control it started from, and the
        // comparison below would then fail.
        QWidget* next = last->Widget()->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, readout->Widget()) << form->Caption();
        EXPECT_TRUE(readout->Widget()->focusPolicy() & Qt::TabFocus) << form->Caption();
    }
}

} // namespace
