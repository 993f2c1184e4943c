// The C library's from_chars and to_chars, which serve where the standard
// library has no floating-point forms, against the standard library's here.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/float_chars.h"

namespace {

// With no format or precision given, to_chars writes the shortest text that reads back as the same
// value, in the shorter of fixed and scientific form: 100 stays 100, but 1e20 becomes 1e+20. T
// must stay the value's own type, because the shortest text depends on it: 0.1f gives 0.1, while
// widened to double it would give 0.10000000149011612.
template <typename T>
std::string StandardText(T value)
{
    char text[128];
    const auto result = std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

template <typename T>
std::string CText(T value)
{
    char text[128];
    const auto result = kit::c_library::ToChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc());
    // No terminating null is written, so the string has to be cut at result.ptr.
    return std::string(text, result.ptr);
}

template <typename T>
std::vector<T> Samples()
{
    std::vector<T> values = {
        T(1),    T(-1),   T(0.1),  T(-0.5), T(100),  T(1e20), T(1e21),  T(1e22),   T(1234500000), T(123456),
        T(1e-5), T(1e-4), T(1e-3), T(0.3),  T(2.5),  T(1e15), T(1e16),  T(1e17),   T(9.999e-5),   T(12345.678),
        T(1) / T(3), T(2) / T(3), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest(),
        std::numeric_limits<T>::min(), std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::epsilon(),
        T(123456789012345678901.0L), T(5e-324L > 0 ? 1e-300L : 1e-30L), T(65536), T(1048576.5),
    };
    // Random bit patterns reach every exponent; random moderate values the
    // sizes a chart shows, where fixed and scientific forms compete.
    std::mt19937_64 random(36);
    std::uniform_real_distribution<double> moderate(-1e7, 1e7);
    std::uniform_int_distribution<int> power(-12, 22);
    for (int i = 0; i < 3000; ++i) {
        T value;
        // One 64-bit draw fills a double exactly, and a float takes its low half. A wider long
        // double cannot be filled from one draw, so it is computed instead.
        if constexpr (sizeof(T) == sizeof(std::uint64_t)) {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } else if constexpr (sizeof(T) == sizeof(std::uint32_t)) {
            const auto bits = static_cast<std::uint32_t>(random());
            std::memcpy(&value, &bits, sizeof value);
        } else {
            value = static_cast<T>(moderate(random)) * std::pow(T(10), T(power(random))) / T(7);
        }
        // Random bits can spell infinity or NaN. A NaN has to stay out: it never equals itself, so
        // the read-back test would fail on it.
        if (std::isfinite(value))
            values.push_back(value);
        // The remainder keeps the sign of the power (-7 % 6 is -1), so the exponent runs from -5
        // to 5.
        values.push_back(static_cast<T>(std::round(moderate(random))) * std::pow(T(10), T(power(random) % 6)));
        // The size stays below 1e7 * 1e22 = 1e29, which even a float holds, so this needs no check
        // for finite values.
        values.push_back(static_cast<T>(moderate(random) * std::pow(10.0, power(random))));
    }
    return values;
}

// ASSERT_EQ leaves the function at the first mismatch, so one systematic difference does not
// report thousands of samples.
template <typename T>
void ExpectShortestAsStandard()
{
    for (const T value : Samples<T>())
        ASSERT_EQ(CText(value), StandardText(value)) << static_cast<long double>(value);
}

TEST(FloatChars, FloatIsWrittenAsTheStandardLibraryWritesIt) { ExpectShortestAsStandard<float>(); }
TEST(FloatChars, DoubleIsWrittenAsTheStandardLibraryWritesIt) { ExpectShortestAsStandard<double>(); }
TEST(FloatChars, LongDoubleIsWrittenAsTheStandardLibraryWritesIt) { ExpectShortestAsStandard<long double>(); }

TEST(FloatChars, SpecialValuesAndSignedZeroAreWrittenAsTheStandardLibraryWritesThem)
{
    // Comparing text is what makes these cases work: 0.0 == -0.0 would hide a lost sign, and a NaN
    // compares equal to nothing.
    for (const double value : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(CText(value), StandardText(value));
}

TEST(FloatChars, TooSmallABufferIsRefused)
{
    // 12345.5 takes seven characters, so four cannot hold it.
    char text[4];
    const auto result = kit::c_library::ToChars(text, text + sizeof text, 12345.5);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

template <typename T>
void ExpectReadAsStandard(const std::string& text)
{
    // No text in the list below spells -7.25, so a reader that stores something on a failed read
    // gives itself away.
    const T before = T(-7.25);
    T standard = before;
    T c = before;
    const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto r = kit::c_library::FromChars(text.data(), text.data() + text.size(), c);
    EXPECT_EQ(r.ec, s.ec) << text;
    // Offsets show where each reader stopped: "1.5.5" is read for three characters and "1e+" for
    // only one.
    EXPECT_EQ(r.ptr - text.data(), s.ptr - text.data()) << text;
    if (std::isnan(standard))
        EXPECT_TRUE(std::isnan(c)) << text;
    else
        EXPECT_EQ(c, standard) << text;
    // -0 equals 0 in the comparison above, so the sign of "-0" needs its own check.
    EXPECT_EQ(std::signbit(c), std::signbit(standard)) << text;
}

TEST(FloatChars, TextIsReadAsTheStandardLibraryReadsIt)
{
    // Many of these are texts on which strtod and from_chars part ways: strtod skips a leading
    // blank, takes a plus sign and reads 0x10 as sixteen, while from_chars refuses the first two
    // and stops after the 0 of the third.
    const char* const texts[] = {
        "1",      "-1",      "+1",     " 1",     "1 ",     "",        "-",       ".",      "-.",     ".5",
        "5.",     "-0",      "0x10",   "-0x1p3", "0X1",    "1e5",     "1e",      "1e+",    "1e-5x",  "1E400",
        "-1e400", "1e-400",  "-1e-400", "4.9e-324", "2e-310", "inf",    "-INF",    "infinity", "infin", "nan",
        "-nan",   "nan(12)", "nanx",   "1,5",    "1.5.5",   "00012.50", "1e0001", "abc",   "e5",     "--1",
        "0.000000000000000000000000000000000000001", "123456789012345678901234567890",
        "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308",
    };
    for (const char* text : texts) {
        ExpectReadAsStandard<double>(text);
        ExpectReadAsStandard<long double>(text);
    }
}

TEST(FloatChars, WrittenTextReadsBackAsTheValue)
{
    for (const double value : Samples<double>()) {
        const std::string text = CText(value);
        double read = 0;
        const auto r = kit::c_library::FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(r.ec, std::errc()) << text;
        // The whole text must be used up; stopping early could still give a plausible number.
        ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(read, value) << text;
    }
}

} // namespace
