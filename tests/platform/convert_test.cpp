/*
 * Checks the conversions between text and extended numbers in both directions, with a dot and with
 * a comma as the decimal separator. Three parameterised suites run tables of accepted texts,
 * rejected texts and formatted values; plain tests cover rounding, round trips and the limits of
 * the number type. The separator is state that outlives a test, so the tests that choose one do it
 * through SeparatorGuard, and the others rely on the dot it leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/convert.h"
#include "platform/exceptions.h"

namespace {

// The destructor sets the dot, not the separator that was in force before, so guards with
// different marks cannot be nested. It also runs when a failed check or an exception leaves the
// test early.
struct SeparatorGuard {
    explicit SeparatorGuard(char c) { kit::SetDecimalSeparator(c); }
    ~SeparatorGuard() { kit::SetDecimalSeparator('.'); }
};

struct ParseCase {
    char separator;
    const char* text;
    long double expected;
};

class ParseFloatAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFloatAccepts, ReadsNumbersWithTheUsersSeparator)
{
    const ParseCase c = GetParam();
    SeparatorGuard guard(c.separator);
    // The tolerance is relative: 1e-12 for 1000 and 2.5e-17 for 0.025. Both sides are narrowed
    // because EXPECT_NEAR compares doubles.
    EXPECT_NEAR(static_cast<double>(kit::ParseFloat(c.text)), static_cast<double>(c.expected),
                std::fabs(static_cast<double>(c.expected)) * 1e-15);
}

// A single mark is a decimal mark and not a thousands mark, so "1,000" reads as 1. Blanks and tabs
// around the number are skipped, and the digits on one side of the mark may be missing.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseFloatAccepts,
                         ::testing::Values(ParseCase{'.', "4", 4}, ParseCase{'.', "-60", -60},
                                           ParseCase{'.', "+2.5", 2.5}, ParseCase{'.', " 0.5 ", 0.5},
                                           ParseCase{'.', ".5", 0.5}, ParseCase{'.', "5.", 5},
                                           ParseCase{'.', "1e3", 1000}, ParseCase{'.', "2.5E-2", 0.025},
                                           ParseCase{'.', "\t7\t", 7}, ParseCase{',', "0,5", 0.5},
                                           ParseCase{',', "-1,25e1", -12.5}, ParseCase{',', "10", 10},
                                           // The other mark than the locale's is a decimal mark too.
                                           ParseCase{',', "4.5", 4.5}, ParseCase{',', "0.5", 0.5},
                                           ParseCase{'.', "4,5", 4.5}, ParseCase{'.', "1,000", 1},
                                           ParseCase{',', ".25", 0.25}, ParseCase{'.', "-2,5E1", -25}));

struct RejectCase {
    char separator;
    const char* text;
};

class ParseFloatRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParseFloatRejects, RaisesTheConversionErrorNamingTheText)
{
    const RejectCase c = GetParam();
    SeparatorGuard guard(c.separator);
    // Caught by hand because the message is checked too; the text must be quoted as given, blanks
    // included. An exception of another type escapes and fails the test.
    try {
        kit::ParseFloat(c.text);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const kit::ConversionError& e) {
        EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid floating point value");
    }
}

// The C library's own parser takes inf, nan and 0x10, so these need refusing explicitly. Two marks
// in one number are refused whichever is the separator, as is a mark in the exponent.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ParseFloatRejects,
                         ::testing::Values(RejectCase{'.', ""}, RejectCase{'.', "   "}, RejectCase{'.', "abc"},
                                           RejectCase{'.', "inf"}, RejectCase{'.', "-INF"},
                                           RejectCase{'.', "nan"}, RejectCase{'.', "0x10"},
                                           RejectCase{'.', "1,000.5"}, RejectCase{'.', "1.000.5"},
                                           RejectCase{'.', "12abc"}, RejectCase{'.', "1e"},
                                           RejectCase{'.', "e5"}, RejectCase{'.', "."}, RejectCase{'.', "+-1"},
                                           RejectCase{'.', "1e99999"}, RejectCase{',', "0,5,"},
                                           RejectCase{',', "1.000,5"}, RejectCase{'.', "4 4"},
                                           RejectCase{',', ","}, RejectCase{'.', "1e2,5"}));

struct FormatCase {
    char separator;
    long double value;
    const char* general;
    const char* fixed;
};

class NumberFormatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatting, GeneralAndFixedStyles)
{
    const FormatCase c = GetParam();
    SeparatorGuard guard(c.separator);
    EXPECT_EQ(kit::FormatFloat(c.value), c.general);
    // Three digits of precision and one decimal: 26.666664 gives "26.7", while 1e20 turns to the
    // exponent form "1.00E20". A value that rounds to zero loses its sign, so -0.04 gives "0.0".
    EXPECT_EQ(kit::FormatFloat(c.value, kit::NumberFormat::Fixed, 3, 1), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatting,
    ::testing::Values(FormatCase{'.', -60, "-60", "-60.0"}, FormatCase{'.', 26.666664f, "26.6666641235352", "26.7"},
                      FormatCase{'.', -53.333336f, "-53.3333358764648", "-53.3"}, FormatCase{'.', 0, "0", "0.0"},
                      FormatCase{'.', -0.0000019f, "-1.90000002930901E-6", "0.0"},
                      FormatCase{'.', 30, "30", "30.0"}, FormatCase{'.', 0.2f, "0.200000002980232", "0.2"},
                      FormatCase{'.', 180, "180", "180.0"}, FormatCase{'.', 0.5L, "0.5", "0.5"},
                      FormatCase{',', 0.5L, "0,5", "0,5"}, FormatCase{',', -2, "-2", "-2,0"},
                      FormatCase{',', 10.0000092592593L, "10,0000092592593", "10,0"},
                      FormatCase{'.', 1e20L, "1E20", "1.00E20"}, FormatCase{'.', -0.04L, "-0.04", "0.0"}));

TEST(FormatFloat, RoundsToFifteenSignificantDigitsWithoutTrailingZeros)
{
    // 500 * 1000 / 3600 * 2 / 3e8 is about 9.259259e-7; adding 1 and multiplying by 10 gives
    // 10.00000925925926, which rounds to 10.0000092592593 at fifteen digits.
    EXPECT_EQ(kit::FormatFloat((500.0L * 1000 * (1 / 3600.0L) * 2 / 3e8L + 1) * 1e10L * 1e-9L), "10.0000092592593");
    EXPECT_EQ(kit::FormatFloat(0.1L), "0.1");
    EXPECT_EQ(kit::FormatFloat(123456789012345.0L), "123456789012345");
    EXPECT_EQ(kit::FormatFloat(0.00001L), "0.00001");
}

TEST(FormatFloat, ReadsBackThroughParseFloat)
{
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const long double v : {1.5L, -26.666664L, 1e-7L, 3.1415927L, 1e300L, -0.0004L}) {
            const std::string text = kit::FormatFloat(v);
            // Texts are compared, not numbers: fifteen digits cannot hold every extended value,
            // but formatting what was read must give the same text again.
            EXPECT_EQ(kit::FormatFloat(kit::ParseFloat(text)), text);
        }
    }
}

} // namespace

namespace {

// The limits are those of the extended type, which is 80-bit on x86 with GCC
// and clang but plain double under MSVC and on Apple Silicon.
std::string Scientific(Extended value, int digits)
{
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits, static_cast<long double>(value));
    return buffer;
}

TEST(ParseFloat, TinyValuesUnderflowQuietlyAndHugeOnesAreRejected)
{
    using Limits = std::numeric_limits<Extended>;
    // With a plain double this is 1e-352, since -307 - 15 - 30 = -352, well below the smallest
    // subnormal of about 4.9e-324.
    const std::string beyondTheSmallest = "1e" + std::to_string(Limits::min_exponent10 - Limits::digits10 - 30);
    EXPECT_EQ(kit::ParseFloat(beyondTheSmallest), 0.0L);
    // Four digits are enough here, because the neighbouring values are zero and twice this one.
    EXPECT_EQ(kit::ParseFloat(Scientific(Limits::denorm_min(), 3)), Limits::denorm_min())
        << "the smallest subnormal survives";
    EXPECT_THROW(kit::ParseFloat("1e" + std::to_string(Limits::max_exponent10 + 1)), kit::ConversionError);
    // Rounding to four digits goes upwards: a double's largest value, 1.7977e308, becomes
    // 1.798e308, which is out of range.
    EXPECT_THROW(kit::ParseFloat(Scientific(Limits::max(), 3)), kit::ConversionError) << "just above the largest";
    const Extended largest = kit::ParseFloat(Scientific(Limits::max(), Limits::max_digits10));
    EXPECT_EQ(largest, Limits::max());
    // Formatting the largest value itself could round its fifteen digits up past the limit, so the
    // round trip uses a value 0.1 % lower.
    const Extended nearLargest = largest * Extended(0.999);
    EXPECT_EQ(kit::FormatFloat(kit::ParseFloat(kit::FormatFloat(nearLargest))), kit::FormatFloat(nearLargest));
}

} // namespace
