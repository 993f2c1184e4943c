#include "sims/measurements/measurement_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using measurements::Abscissa;
using measurements::LengthUnit;
using measurements::ReadTable;
using measurements::TableError;

struct Shape {
    const char* name;
    std::string text;
    Abscissa abscissa;
    LengthUnit unit;
    std::vector<double> positions;
    std::vector<double> intensities;
    std::vector<double> uncertainties;
    int ignored = 0;
};

class TableShapes : public testing::TestWithParam<Shape> {};

TEST_P(TableShapes, ReadAsWritten)
{
    const Shape& s = GetParam();
    const auto read = ReadTable(s.text);
    ASSERT_EQ(read.error, TableError::None);
    EXPECT_EQ(read.table.abscissa, s.abscissa);
    EXPECT_EQ(read.table.unit, s.unit);
    EXPECT_EQ(read.table.positions, s.positions);
    EXPECT_EQ(read.table.intensities, s.intensities);
    EXPECT_EQ(read.table.uncertainties, s.uncertainties);
    EXPECT_EQ(read.table.ignoredLines, s.ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableShapes,
    testing::Values(
        // A Greek spreadsheet: semicolons and decimal commas, a heading in Greek.
        Shape{"GreekSpreadsheet", "θέση (mm);ένταση\n-1,25;0,83\n0;1\n1,5;0,7\n", Abscissa::Position,
              LengthUnit::Millimetre, {-1.25, 0, 1.5}, {0.83, 1, 0.7}, {}},
        // Byte-order mark, CRLF, commas with spaces, angle and uncertainty named.
        Shape{"CommasAngleAndSigma", "\xEF\xBB\xBFtheta_deg, I, sigma\r\n10, 0.5, 0.01\r\n20, 0.25, 0.02\r\n",
              Abscissa::Angle, LengthUnit::None, {10, 20}, {0.5, 0.25}, {0.01, 0.02}},
        Shape{"TabsAndDegreeSign", "θ (°)\tI\n-2.5\t0.1\n+3\t1e-2\n", Abscissa::Angle, LengthUnit::None, {-2.5, 3},
              {0.1, 0.01}, {}},
        // No heading: spaces, decimal commas, a third column is the uncertainty.
        Shape{"SpacesNoHeading", "1,5   2,5 0,1\n  3 4 0,2\n", Abscissa::Unstated, LengthUnit::None, {1.5, 3}, {2.5, 4},
              {0.1, 0.2}},
        // Lines among the data that are no numbers are counted; blank ones are not.
        Shape{"IgnoredLines", "x_cm I\n1 2\n\n# moved the stage\n2 3\nsensor off\n3 x\n4 5\n", Abscissa::Position,
              LengthUnit::Centimetre, {1, 2, 4}, {2, 3, 5}, {}, 3},
        // A heading of words and spaces over space-separated numbers still names the unit.
        Shape{"SpacedHeading", "Position (m)   Intensity\n0.01 5\n0.02 6\n", Abscissa::Position, LengthUnit::Metre,
              {0.01, 0.02}, {5, 6}, {}},
        // A title line above the heading is neither heading nor ignored.
        Shape{"TitleAboveHeading", "Lab 3, single slit\nangle I\n1 2\n", Abscissa::Angle, LengthUnit::None, {1}, {2},
              {}},
        // Radians as headed become degrees; micrometres are a unit; CR alone ends a line.
        Shape{"Radians", "angle (rad);I\r0;1\r0,5;2\r", Abscissa::Angle, LengthUnit::None,
              {0, 0.5 * 180 / 3.14159265358979323846}, {1, 2}, {}},
        Shape{"MicrometresAndUpperCaseGreek", "ΘΕΣΗ (µm)\tΕΝΤΑΣΗ\n10\t1\n", Abscissa::Position,
              LengthUnit::Micrometre, {10}, {1}, {}},
        Shape{"PlusMinusIsNoNumber", "x I\n1 2\n+-5 3\n", Abscissa::Position, LengthUnit::None, {1}, {2}, {}, 1}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// The lab software's export: two runs side by side, the stage resting (a
// position repeated) and running downwards, the second run the longer.
TEST(TableTest, LabSoftwareExportTakesTheFirstRun)
{
    const std::string text = "\xEF\xBB\xBFPosition (mm) Run #1\tLight Intensity (%) Run #1\tPosition (mm) Run #2\t"
                             "Light Intensity (%) Run #2\r\n"
                             "4.50\t12.5\t4.00\t11.0\r\n"
                             "4.50\t12.7\t3.90\t11.5\r\n"
                             "4.40\t13.1\t3.80\t12.0\r\n"
                             "\t\t3.70\t12.5\r\n";
    const auto read = ReadTable(text);
    ASSERT_EQ(read.error, TableError::None);
    EXPECT_EQ(read.table.abscissa, Abscissa::Position);
    EXPECT_EQ(read.table.unit, LengthUnit::Millimetre);
    EXPECT_EQ(read.table.positions, (std::vector<double>{4.5, 4.5, 4.4}));
    EXPECT_EQ(read.table.intensities, (std::vector<double>{12.5, 12.7, 13.1}));
    EXPECT_TRUE(read.table.uncertainties.empty());
    EXPECT_EQ(read.table.runCount, 2);
    EXPECT_EQ(read.table.runName, "Run #1");
    EXPECT_EQ(read.table.ignoredLines, 0);
}

TEST(TableTest, UnusableFilesSayWhy)
{
    struct Case {
        std::string text;
        TableError error;
        int line;
    };
    const std::vector<Case> cases = {
        {"", TableError::NoNumbers, 0},
        {"position intensity\nnone yet\n", TableError::NoNumbers, 0},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), TableError::NotText, 0},
        {"\xFF\xFE" "1\0 \0" "2\0", TableError::NotText, 0},
        {"\xC3\x28 1 2\n", TableError::NotText, 0},
        {"1\n2\n3\n", TableError::OneColumn, 0},
        {"x I\n1 2\n2 nan\n", TableError::NotFinite, 3},
        {"1 2\n2 -inf\n", TableError::NotFinite, 2},
        {"1 2 0.1\n2 3 0\n", TableError::BadUncertainty, 2},
        {"1 2 0.1\n2 3 -0.2\n", TableError::BadUncertainty, 2},
    };
    for (const Case& c : cases) {
        const auto read = ReadTable(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
    }
}

TEST(TableTest, RefusesAFileOverTheLimitBeforeReadingIt)
{
    const std::string big(measurements::kMaxTableBytes + 1, '1');
    EXPECT_EQ(ReadTable(big).error, TableError::TooLarge);
}

TEST(TableTest, NumbersAfterALongPreambleAreFound)
{
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "logger note " + std::to_string(i) + "\n";
    text += "angle;I\n10;0,5\n20;0,25\n";
    const auto read = ReadTable(text);
    ASSERT_EQ(read.error, TableError::None);
    EXPECT_EQ(read.table.abscissa, Abscissa::Angle);
    EXPECT_EQ(read.table.intensities, (std::vector<double>{0.5, 0.25}));
}

TEST(TableTest, AmbiguousCommaReadsAsTwoColumns)
{
    // "1,5" alone could be one number; a table needs two, so the comma separates.
    const auto read = ReadTable("1,5\n2,6\n");
    ASSERT_EQ(read.error, TableError::None);
    EXPECT_EQ(read.table.positions, (std::vector<double>{1, 2}));
    EXPECT_EQ(read.table.intensities, (std::vector<double>{5, 6}));
}

} // namespace
