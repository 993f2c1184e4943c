// The rules behind the chart readout: which sample the marker snaps to, how
// many digits its values get, and where the zeros lie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/convert.h"
#include "readout/curve_analysis.h"
#include "tests/readout/readout_rules_fixture.h"

namespace {

TEST_F(ReadoutRulesTest, NearestSampleSnapsToTheClosestPositionAndClampsAtTheEnds)
{
    // The uneven last gap shows that distance decides, not the index: between 2 and 4 the change
    // comes at 3, so 2.9 and the tie at 3.0 give sample 2, and 3.1 gives sample 3.
    const std::vector<double> positions{0.0, 1.0, 2.0, 4.0};
    const struct {
        double value;
        std::size_t sample;
    } cases[] = {
        {-5.0, 0}, {0.0, 0}, {0.5, 0} /* a tie takes the lower */, {0.51, 1}, {2.9, 2},
        {3.0, 2},  {3.1, 3}, {4.0, 3}, {100.0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestSample(positions, c.value), c.sample) << c.value;
    // With no positions the answer is still 0, which is not a valid index then; a caller has to
    // check for an empty list itself.
    EXPECT_EQ(NearestSample({}, 1.0), 0u);
}

TEST_F(ReadoutRulesTest, NumbersUseTheProgramsSeparatorAndATrueMinus)
{
    // The sign has to be decided after rounding: -0.0001 at two decimals is zero and must not read
    // as minus zero.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {41.808, 2, "41,81"},
        {-41.808, 2, "\u221241,81"},
        {-0.0001, 2, "0,00"}, // rounds to zero: no sign
        {0.0003, 4, "0,0003"},
        {1.0, 3, "1,000"},
        {-2.0, 1, "\u22122,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadoutNumber(c.value, c.decimals), c.text) << c.value;
    // The comma cases must come first, since nothing later in this test sets the separator back.
    kit::SetDecimalSeparator('.');
    EXPECT_EQ(ReadoutNumber(-41.808, 2), "\u221241.81");
}

// Three waves and their sum read to the same figures, so that the sum visibly adds up.
TEST_F(ReadoutRulesTest, ValuesShowTheSameSignificantFiguresWhateverTheirSize)
{
    // The number of decimals follows from the size after rounding. 0.99961 at three decimals would
    // read 1,000, four figures, so it gets two: 1,00. Decimals stop at none, which is why 1234.7
    // keeps all four whole digits. Values that round to 0,000100 or more stay in fixed form;
    // 0.0000312 is below that and takes an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {-0.12087, "\u22120,121"},
        {0.99812, "0,998"},
        {0.87725, "0,877"},
        {1.0, "1,00"},
        {2.0, "2,00"},
        {-0.5, "\u22120,500"},
        {12.345, "12,3"},
        {1234.7, "1235"}, // whole digits stay
        {0.99961, "1,00"}, // rounding up to the next power of ten: still three figures
        {-0.0099951, "\u22120,0100"},
        {0.039125, "0,0391"},
        {0.000312, "0,000312"},
        {0.0001, "0,000100"},
        {0.000099996, "0,000100"}, // rounds up into the fixed form
        {0.0000312, "3,12E\u22125"},
        {-3.2e-9, "\u22123,20E\u22129"},
        {0.0, "0,00"},
        {-0.0, "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadoutValue(c.value), c.text) << c.value;
    kit::SetDecimalSeparator('.');
    EXPECT_EQ(ReadoutValue(-0.12087), "\u22120.121");
}

TEST_F(ReadoutRulesTest, DigitsAreJustEnoughToTellNeighboursApart)
{
    // The answer is the fewest decimals at which the sample's text differs from its neighbours'.
    // For 41.796, 41.808 and 41.820 one decimal gives 41.8 three times, while two give 41.80,
    // 41.81 and 41.82. Equal neighbours are passed over, since no digit could separate them.
    const struct {
        const char* what;
        std::vector<double> values;
        std::size_t i;
        int decimals;
    } cases[] = {
        {"angles 0.012 apart", {41.796, 41.808, 41.820}, 1, 2},
        {"angles 1.8 apart", {89.0, 90.8, 92.6}, 1, 1},
        {"first sample has one neighbour", {-60.0, -59.988}, 0, 2},
        {"last sample has one neighbour", {0.3, 0.31}, 1, 2},
        {"peak beside values a few 1e-7 lower", {0.9999998, 1.0, 0.9999998}, 1, 7},
        {"equal neighbours do not ask for digits", {0.5, 0.5, 0.5}, 1, 1},
        {"no digit count tells them apart", {1.0, 1.0 + 1e-12, 1.0}, 1, 7},
        {"intensity near a minimum", {0.00031, 0.00030, 0.00029}, 1, 5},
    };
    // The 1 and 7 are the least and most decimals allowed: equal neighbours get 1, and a
    // difference of 1e-12 ends at 7.
    for (const auto& c : cases)
        EXPECT_EQ(DecimalsToTellApart(c.values, c.i, 1, 7), c.decimals) << c.what;
}

TEST_F(ReadoutRulesTest, TextNamesEveryCurveAndEachAxisOnce)
{
    ChartReadings readings;
    // The third field scales positions for display: 5e4 * 1e-3 reads as 50,0 km.
    readings.axes = {{"x", " m", 1.0, {0.0, 0.2, 0.4}, 0.0, 0.4}, {"x", " km", 1e-3, {0.0, 5e4, 1e5}, 0.0, 1e5}};
    // The number after the values is the index of the curve's axis. A and B share axis 0, so its
    // position is written once, before A; C is on axis 1 and brings in the second x.
    readings.curves = {{"A", {0.5, -1.3, 2.0}, 0, {}, -2.0, 2.0},
                       {"B", {0.0, 1.0, 0.0}, 0, {}, -2.0, 2.0},
                       {"C", {1.0, -0.5, 0.25}, 1, {}, -2.0, 2.0}};
    EXPECT_EQ(ReadoutText(readings, 1), "x = 0,2 m   A = \u22121,30   B = 1,00   x = 50,0 km   C = \u22120,500");
}

// Between two markers: each axis's distance with the finer label's digits, and
// the first curve's change where the chart reads values, with a true minus.
TEST_F(ReadoutRulesTest, DifferencesGoFromTheSecondMarkerToTheFirst)
{
    ChartReadings slit;
    slit.axes = {{"θ", "°", 1.0, {-1.0, -0.5, 0.0, 0.21, 0.24}, -1.0, 0.24}};
    // The second curve is all zeros, so if it were used the line would show ΔI = 0,00 or an extra
    // entry.
    slit.curves = {{"I", {0.1, 0.4, 1.0, 0.8, 0.75}, 0, {}, 0.0, 1.0}, {"I", {0, 0, 0, 0, 0}, 0, {}, 0.0, 1.0}};
    ChartReadings panels;
    panels.axes = {{"x", " m", 1.0, {0.0, 0.2, 0.4}, 0.0, 0.4}, {"x", " km", 1e-3, {0.0, 5e4, 1e5}, 0.0, 1e5}};
    panels.curves = {{"A", {0.5, -1.3, 2.0}, 0, {}, -2.0, 2.0}, {"C", {1.0, -0.5, 0.25}, 1, {}, -2.0, 2.0}};
    // This drops the ΔA part from the panels' line; the slit readings leave the flag alone and do
    // get ΔI.
    panels.valueDifference = false;
    // Each difference is the reading at to minus the reading at from. From sample 1 to 4, the
    // angle changes by 0.24 - (-0.5) = 0.74 and the intensity by 0.75 - 0.4 = 0.35. Swapping the
    // markers only turns the signs, and a marker compared with itself gives zeros without a sign.
    const struct {
        const ChartReadings* readings;
        std::size_t from, to;
        const char* line;
    } cases[] = {
        {&slit, 0, 2, "Δθ = 1,0°   ΔI = 0,900"},
        {&slit, 2, 0, "Δθ = \u22121,0°   ΔI = \u22120,900"},
        {&slit, 1, 4, "Δθ = 0,74°   ΔI = 0,350"}, // 0,24 needs two decimals beside 0,21
        {&slit, 3, 3, "Δθ = 0,00°   ΔI = 0,00"},
        {&panels, 0, 2, "Δx = 0,4 m   Δx = 100,0 km"},
        {&slit, 1, 9, ""}, // past the samples: nothing to read
    };
    for (const auto& c : cases)
        EXPECT_EQ(DifferenceLine(*c.readings, c.from, c.to), c.line) << c.from << " to " << c.to;
}

TEST_F(ReadoutRulesTest, ZeroCrossingsAreInterpolatedAndZerosCountOnce)
{
    // A crossing is placed on the straight line between two samples: from -1 at 0 to 3 at 4, zero
    // lies a quarter of the way, at 1. A run of zeros at 0, 1 and 2 counts once, at its middle.
    const struct {
        const char* what;
        std::vector<double> positions;
        std::vector<double> values;
        std::vector<double> zeros;
    } cases[] = {
        {"between samples", {0, 1, 2}, {1, -1, -3}, {0.5}},
        {"a quarter of the way", {0, 4}, {-1, 3}, {1}},
        {"on a sample", {0, 1, 2}, {1, 0, -1}, {1}},
        {"within the tolerance", {0, 1, 2}, {1, 1e-9, -1}, {1}},
        {"a run of zeros is one", {0, 1, 2, 3}, {0, 0, 0, 1}, {1}},
        {"touching zero and back", {0, 1, 2}, {1, 0, 1}, {1}},
        {"no crossing", {0, 1}, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        // With a tolerance of 1e-6, the sample of 1e-9 is itself the zero, at exactly 1.
        // Interpolating past it would give about 1 + 1e-9, outside the 1e-12 allowed below.
        const std::vector<double> zeros = ZeroCrossings(c.positions, c.values, 1e-6);
        // The sizes must agree before the loop indexes the expected zeros, so a mismatch ends the
        // test here.
        ASSERT_EQ(zeros.size(), c.zeros.size()) << c.what;
        for (std::size_t i = 0; i < zeros.size(); ++i)
            EXPECT_NEAR(zeros[i], c.zeros[i], 1e-12) << c.what;
    }
}

} // namespace
