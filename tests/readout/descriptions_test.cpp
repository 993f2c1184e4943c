// What the descriptions of a chart pick out, and how they word it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "readout/descriptions.h"
#include "tests/readout/readout_rules_fixture.h"

namespace {

TEST_F(ReadoutRulesTest, GreekListsJoinTheLastWithKai)
{
    EXPECT_EQ(GreekList({}), "");
    EXPECT_EQ(GreekList({"A"}), "A");
    EXPECT_EQ(GreekList({"A", "B"}), "A και B");
    EXPECT_EQ(GreekList({"A", "B", "C"}), "A, B και C");
}

TEST_F(ReadoutRulesTest, CurveDescriptionGivesRangePeakAndMinima)
{
    const ReadoutAxis axis{"θ", "°", 1.0, {-2.0, -1.0, 0.0, 1.0, 2.0}, -2.0, 2.0};
    const ReadoutCurve curve{"I", {0.3, 0.0, 1.0, 0.0, 0.3}, 0, {}, 0.0, 1.0};
    EXPECT_EQ(DescribeCurve(axis, curve),
              "θ από \u22122,0° έως 2,0°. Μέγιστο I = 1,000 στις 0,0°. Ελάχιστα στις \u22121,0° και 1,0°.");
    const ReadoutCurve one{"I", {0.0, 0.5, 1.0, 1.0, 1.0}, 0, {}, 0.0, 1.0};
    EXPECT_EQ(DescribeCurve(axis, one),
              "θ από \u22122,0° έως 2,0°. Μέγιστο I = 1,000 στις 0,0°. Ελάχιστο στις \u22122,0°.");
    const ReadoutCurve none{"I", {}, 0, {}, 0.0, 1.0};
    EXPECT_EQ(DescribeCurve(axis, none), "θ από \u22122,0° έως 2,0°. Δεν έχει σχεδιαστεί καμπύλη.");
}

TEST_F(ReadoutRulesTest, WaveDescriptionListsZerosOrCountsThem)
{
    const ZeroWords words{"Δεσμός", "Δεσμοί", "δεσμοί"};
    ReadoutAxis axis{"x", "", 1.0, {}, 0.0, 5.0};
    ReadoutCurve curve{"Στάσιμο", {}, 0, {}, -2.0, 2.0};
    for (int i = 0; i <= 50; ++i) {
        axis.positions.push_back(i * 0.1);
        curve.values.push_back(-2.0 * std::sin(2.0 * M_PI * i * 0.1 / 2.0)); // nodes every 1
    }
    EXPECT_EQ(DescribeWave(axis, curve, words),
              "Στάσιμο: μέγιστο 2,00 στις x = 1,5. Δεσμοί στις x = 0,0, 1,0, 2,0, 3,0, 4,0 και 5,0.");
    for (int i = 0; i <= 50; ++i)
        curve.values[i] = std::sin(2.0 * M_PI * i * 0.1 / 0.4); // a zero every 0.2
    const std::string many = DescribeWave(axis, curve, words);
    EXPECT_NE(many.find(" 26 δεσμοί, από x = 0,0 έως x = 5,0."), std::string::npos) << many;
}

} // namespace
