// What the descriptions of a chart pick out, and how they word it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdint>
#include <string>
#include <vector>

#include "readout/descriptions.h"
#include "tests/readout/readout_rules_fixture.h"

namespace {

// Pins the Greek sentences that describe a chart: lists of places, the counts that replace long
// lists, and the peak and zeros of a wave. Expected strings are written out in full, so wording,
// spacing, decimal commas and the number of digits are part of the contract. Peaks and zeros reach
// the text in two ways: DescribeWaveAt takes them from the caller, who has them from a formula,
// and DescribeWave finds them in a curve's samples. In both the axis samples decide how many
// decimals are shown.
TEST_F(ReadoutRulesTest, GreekListsJoinTheLastWithKai)
{
    EXPECT_EQ(GreekList({}), "");
    EXPECT_EQ(GreekList({"A"}), "A");
    EXPECT_EQ(GreekList({"A", "B"}), "A και B");
    EXPECT_EQ(GreekList({"A", "B", "C"}), "A, B και C");
}

TEST_F(ReadoutRulesTest, PlacesAreListedUpToADozenAndCountedBeyond)
{
    const PlaceWords words{"Ελάχιστο", "Ελάχιστα", "ελάχιστα", "Κανένα ελάχιστο."};
    std::vector<std::string> places;
    // One place more than the longest list, so that the cases 12 and 13 below fall on either side
    // of the switch from listing to counting.
    for (int i = 1; i <= 13; ++i)
        places.push_back(std::to_string(i) + "°");
    const struct {
        std::size_t count;
        const char* sentence;
    } cases[] = {
        {0, " Κανένα ελάχιστο."},
        {1, " Ελάχιστο στις 1°."},
        {2, " Ελάχιστα στις 1° και 2°."},
        {12, " Ελάχιστα στις 1°, 2°, 3°, 4°, 5°, 6°, 7°, 8°, 9°, 10°, 11° και 12°."},
        {13, " 13 ελάχιστα, από 1° έως 13°."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacesSentence({places.begin(), places.begin() + static_cast<long>(c.count)}, words), c.sentence)
            << c.count;
}

TEST_F(ReadoutRulesTest, AWavesPeakAndZerosFromItsFormulaTakeTheSamplesDigits)
{
    const ZeroWords words{"Δεσμός", "Δεσμοί", "δεσμοί"};
    ReadoutAxis axis{"x", "", 1.0, {}, 0.0, 5.0};
    for (int i = 0; i < 200; ++i)
        axis.positions.push_back(i * 5.0 / 199); // a step of 0.025 reads with two digits
    // λ = 3 at t = 0: no sample falls on the crest at 2.25 or the node at 1.5.
    EXPECT_EQ(DescribeWaveAt(axis, "Στάσιμο", 2.0, 2.25, {0.0, 1.5, 3.0, 4.5}, words),
              "Στάσιμο: μέγιστο 2,00 στις x = 2,25. Δεσμοί στις x = 0,00, 1,50, 3,00 και 4,50.");
    EXPECT_EQ(DescribeWaveAt(axis, "Στάσιμο", 2.0, 3.75, {0.0}, words),
              "Στάσιμο: μέγιστο 2,00 στις x = 3,75. Δεσμός στις x = 0,00.");
    EXPECT_EQ(DescribeWaveAt(axis, "Στάσιμο", 2.0, 3.75, {}, words),
              "Στάσιμο: μέγιστο 2,00 στις x = 3,75. Κανένας μηδενισμός.");
    // One sample is too few for a curve: the sentence reports that nothing is drawn, although a
    // peak from the formula is still handed over.
    axis.positions.resize(1);
    EXPECT_EQ(DescribeWaveAt(axis, "Στάσιμο", 2.0, 3.75, {}, words), "Στάσιμο: δεν έχει σχεδιαστεί καμπύλη.");
}

// Zeros counted by the caller, millions of them: the count and the two ends,
// never the length of the list handed over.
TEST_F(ReadoutRulesTest, ZerosCountedByTheCallerAreCountedOrListed)
{
    const ZeroWords words{"Σημείο μηδενισμού", "Σημεία μηδενισμού", "σημεία μηδενισμού"};
    // Zeros and peak come in the displayed unit, not in the axis's own: 16.2 reads as 16,2 km
    // although the axis carries the factor 1e-3.
    ReadoutAxis axis{"x", " km", 1e-3, {0.0, 83.4}, 0.0, 1e5};
    const struct {
        std::uint64_t count;
        std::vector<double> zeros;
        const char* ending;
    } cases[] = {
        {6666671, {0.0, 99.99999}, " 6666671 σημεία μηδενισμού, από x = 0,0 km έως x = 100,0 km."},
        {13, {0.0, 16.2}, " 13 σημεία μηδενισμού, από x = 0,0 km έως x = 16,2 km."},
        {12, {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 16.2},
         " Σημεία μηδενισμού στις x = 0,0, 1,0, 2,0, 3,0, 4,0, 5,0, 6,0, 7,0, 8,0, 9,0, 10,0 και 16,2 km."},
        {1, {16.2}, " Σημείο μηδενισμού στις x = 16,2 km."},
        {0, {}, " Κανένας μηδενισμός."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeWaveAt(axis, "Συνιστάμενο", 2.0, 0.0000075, c.count, c.zeros, words),
                  std::string("Συνιστάμενο: μέγιστο 2,00 στις x = 0,0 km.") + c.ending)
            << c.count;
}

TEST_F(ReadoutRulesTest, WaveDescriptionListsZerosOrCountsThem)
{
    const ZeroWords words{"Δεσμός", "Δεσμοί", "δεσμοί"};
    ReadoutAxis axis{"x", "", 1.0, {}, 0.0, 5.0};
    ReadoutCurve curve{"Στάσιμο", {}, 0, {}, -2.0, 2.0};
    for (int i = 0; i <= 50; ++i) {
        axis.positions.push_back(i * 0.1);
        // At x = 1.5 this is −2·sin(1.5π) = 2. The same height returns at 3.5, and the description
        // names the first of the two.
        curve.values.push_back(-2.0 * std::sin(2.0 * std::numbers::pi * i * 0.1 / 2.0)); // nodes every 1
    }
    EXPECT_EQ(DescribeWave(axis, curve, words),
              "Στάσιμο: μέγιστο 2,00 στις x = 1,5. Δεσμοί στις x = 0,0, 1,0, 2,0, 3,0, 4,0 και 5,0.");
    // Period 0.4 puts a zero on every second sample, so the range 0 to 5 holds 5 / 0.2 + 1 = 26 of
    // them. That is past twelve, hence a count with its two ends.
    for (int i = 0; i <= 50; ++i)
        curve.values[i] = std::sin(2.0 * std::numbers::pi * i * 0.1 / 0.4); // a zero every 0.2
    const std::string many = DescribeWave(axis, curve, words);
    EXPECT_NE(many.find(" 26 δεσμοί, από x = 0,0 έως x = 5,0."), std::string::npos) << many;
}

} // namespace
