// The slit windows' pass computes its samples on two threads, finds the zero
// sample by bisection and rounds pixels with an inline floor. Here the whole
// picture it draws is compared with the one the literal computation draws.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "readout/chart_readout.h"
#include "sims/diffraction/diffraction_model.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "tests/sims/diffraction/plot_checks.h"

namespace {

// Selects a computation mode for the length of a scope. The mode is a setting shared by later
// passes, so the destructor restores the one found on entry. Copying is disabled because a second
// object would restore it a second time.
class ComputationScope {
public:
    explicit ComputationScope(diffraction::Computation how) : previous_(diffraction::SetComputation(how)) {}
    ~ComputationScope() { diffraction::SetComputation(previous_); }
    ComputationScope(const ComputationScope&) = delete;
    ComputationScope& operator=(const ComputationScope&) = delete;

private:
    diffraction::Computation previous_;
};

struct PassCase {
    const char* name;
    bool doubleSlit;
    // The inputs are kept as text because they are typed into the window's edits, so each pass
    // includes the window's own parsing.
    const char* d;
    const char* separation; // double slit only
    const char* lambda;
    const char* min;
    const char* max;
};

// The ranges put zero in the middle, off centre, near an end or outside. From -0.5 to 0.25 the
// step is 0.000075, so zero falls nearest to sample 6667. In the third-order case the separation
// is three times the width, 12 / 4 = 3, so an envelope zero meets an interference maximum.
const PassCase kCases[] = {
    {"SingleSlitDefaults", false, "5", "", "3", "-60", "60"},
    {"SingleSlitDEqualsLambda", false, "3", "", "3", "-90", "90"},
    {"SingleSlitNarrowRangeThroughZero", false, "5", "", "3", "-0.5", "0.25"},
    {"SingleSlitRangeWithoutZero", false, "20", "", "1", "12.5", "33"},
    {"SingleSlitZeroNearAnEnd", false, "7", "", "2", "-0.001", "80"},
    {"DoubleSlitDefaults", true, "5", "10", "3", "-80", "80"},
    {"DoubleSlitTouching", true, "5", "5", "3", "-80", "80"},
    {"DoubleSlitThirdOrderMissing", true, "4", "12", "1", "-40", "40"},
    {"DoubleSlitWideRangeNotThroughZero", true, "2", "19", "1.5", "-90", "-0.5"},
};

class FastPassTest : public PlotWindowTest, public ::testing::WithParamInterface<PassCase> {
protected:
    // The window's picture after one pass at the given client size (0: as designed).
    template <class Window>
    static QImage Picture(Window* window, const PassCase& c, int clientWidth, int clientHeight,
                          diffraction::Computation how)
    {
        // Stays alive until the picture has been copied, so the click below runs entirely in the
        // chosen mode.
        const ComputationScope scope(how);
        window->slitWidthEdit->SetText(c.d);
        window->wavelengthEdit->SetText(c.lambda);
        window->minAngleEdit->SetText(c.min);
        window->maxAngleEdit->SetText(c.max);
        // Only a window type that has a separation edit compiles this branch.
        if constexpr (requires { window->slitSeparationEdit; })
            window->slitSeparationEdit->SetText(c.separation);
        // The setters take outer sizes, so the frame is added to reach the wanted client size.
        if (clientWidth > 0) {
            window->SetWidth(clientWidth + window->FrameSize().width());
            window->SetHeight(clientHeight + window->FrameSize().height());
        }
        window->calculateButton->Click();
        // A deep copy keeps this picture independent of the surface the next pass draws on.
        return window->Surface().copy();
    }

    // The samples behind the picture, as the readout and the data export see them.
    static std::vector<std::vector<double>> Samples(const ChartReadout* readout)
    {
        // Axes come first and curves after them, so two results can be compared as a whole.
        const ChartReadings& readings = readout->Readings();
        std::vector<std::vector<double>> samples;
        for (const ReadoutAxis& axis : readings.axes)
            samples.push_back(axis.positions);
        for (const ReadoutCurve& curve : readings.curves)
            samples.push_back(curve.values);
        return samples;
    }

    template <class Window>
    void ExpectSamePictures(Window* window)
    {
        const PassCase& c = GetParam();
        // The designed size has to come first: 0 leaves the window as it is, and nothing shrinks
        // it again after 1500 x 900.
        for (const auto& [width, height] : {std::pair{0, 0}, std::pair{1500, 900}}) {
            const QImage literal = Picture(window, c, width, height, diffraction::Computation::Literal);
            // Taken before the fast pass, because that pass gives the readout new data.
            const auto literalSamples = Samples(window->readout);
            const QImage fast = Picture(window, c, width, height, diffraction::Computation::Fast);
            EXPECT_TRUE(Samples(window->readout) == literalSamples);
            // The inputs plot a whole curve, so the comparison is of a real chart.
            EXPECT_TRUE(boxes.empty());
            // Stops here when there is no curve, since front() on an empty list is undefined.
            ASSERT_FALSE(window->readout->Readings().curves.empty());
            EXPECT_EQ(window->readout->Readings().curves.front().values.size(),
                      static_cast<std::size_t>(diffraction::kSampleCount));
            ASSERT_EQ(fast.size(), literal.size());
            // Exact equality with no tolerance: a single pixel rounded differently fails the case.
            EXPECT_TRUE(fast == literal) << "client " << width << "x" << height;
        }
    }
};

// The two windows have different types, so the helper is a template and the choice between them is
// made here at run time.
TEST_P(FastPassTest, DrawsThePixelsOfTheLiteralComputation)
{
    if (GetParam().doubleSlit)
        ExpectSamePictures(doubleSlitWindow);
    else
        ExpectSamePictures(singleSlitWindow);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FastPassTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
