// Number conversions against arbitrary text and arbitrary values: never a
// crash; text is a finite number or kit::ConversionError; every format writes what
// its grammar allows, with the separator in force, and reads back to the value
// within the digits it shows.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/convert.h"
#include "platform/exceptions.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of a written number: [-]digits[<sep>digits][E[-]digits].
struct Shape {
    bool ok = false;
    std::size_t integerDigits = 0, fractionDigits = 0;
    bool exponent = false, trailingZero = false;
};

Shape ShapeOf(const std::string& text, char separator)
{
    Shape s;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++s.integerDigits;
    if (s.integerDigits == 0)
        return s;
    if (i < text.size() && text[i] == separator) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++s.fractionDigits;
        if (s.fractionDigits == 0)
            return s;
        s.trailingZero = text[i - 1] == '0';
    }
    if (i < text.size() && text[i] == 'E') {
        s.exponent = true;
        ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        const std::size_t first = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
        }
        if (i == first)
            return s;
    }
    s.ok = i == text.size();
    return s;
}

// Reads back a written text; its own writer's output always parses, except where
// rounding to `significant` digits carried the value past the largest one.
long double ReadBack(const std::string& text, long double value, int significant)
{
    try {
        return kit::ParseFloat(text);
    } catch (const kit::ConversionError&) {
        Check(std::fabs(value) >= std::numeric_limits<long double>::max() / (1 + std::pow(10.0L, 1 - significant)));
        return value;
    }
}

void CheckGeneral(long double value, char separator)
{
    const std::string text = kit::FormatFloat(value);
    const Shape s = ShapeOf(text, separator);
    Check(s.ok);
    Check(!s.trailingZero);
    const long double back = ReadBack(text, value, 15);
    // Fifteen significant digits.
    Check(std::fabs(back - value) <= std::fabs(value) * 1e-14L);
    Check(kit::FormatFloat(back) == text);
    Check(kit::FormatFloat(value, kit::NumberFormat::General, 15, 0) == text);
}

// Decimal exponent of a non-zero finite value.
int DecimalExponent(long double value) { return static_cast<int>(std::floor(std::log10(std::fabs(value)))); }

void CheckFixed(long double value, int precision, int digits, char separator)
{
    const std::string text = kit::FormatFloat(value, kit::NumberFormat::Fixed, precision, digits);
    const Shape s = ShapeOf(text, separator);
    Check(s.ok);
    const long double back = ReadBack(text, value, precision);
    const int e = value == 0 ? 0 : DecimalExponent(value);
    if (!s.exponent) {
        // Exactly the digits asked for after the separator, and a zero shows no sign.
        Check(s.fractionDigits == static_cast<std::size_t>(digits));
        if (back == 0)
            Check(text[0] != '-');
        const long double step = std::pow(10.0L, -digits) + std::pow(10.0L, e - precision + 2);
        Check(std::fabs(back - value) <= step);
    } else {
        // Too large for its significant digits: written with an exponent instead.
        Check(e + 1 >= precision);
    }
}

void CheckExponent(long double value, int precision, char separator)
{
    const std::string text = kit::FormatFloat(value, kit::NumberFormat::Exponent, precision, 0);
    const Shape s = ShapeOf(text, separator);
    Check(s.ok && s.exponent && s.integerDigits == 1);
    Check(s.fractionDigits + 1 <= static_cast<std::size_t>(precision));
    const long double back = ReadBack(text, value, precision);
    Check(std::fabs(back - value) <= std::fabs(value) * std::pow(10.0L, 1 - precision));
}

void CheckAllFormats(long double value, char separator)
{
    CheckGeneral(value, separator);
    for (int digits = 0; digits <= 4; ++digits)
        CheckFixed(value, 7 + digits, digits, separator);
    CheckFixed(value, 18, 2, separator);
    for (int precision : {1, 4, 15})
        CheckExponent(value, precision, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    kit::SetDecimalSeparator(separator);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const long double value = kit::ParseFloat(text);
        Check(std::isfinite(value));
        CheckAllFormats(value, separator);
        const float single = static_cast<float>(value);
        if (std::isfinite(single))
            CheckAllFormats(single, separator);
    } catch (const kit::ConversionError&) {
        // Not a number: the one allowed failure.
    }
    // The same bytes as a raw extended value, whatever it holds.
    if (size >= 1 + sizeof(long double)) {
        long double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        // Arithmetic turns the encodings no operation yields (pseudo-denormals) into the value they stand for.
        static volatile long double one = 1;
        raw *= one;
        if (std::isfinite(raw))
            CheckAllFormats(raw, separator);
    }
    return 0;
}
