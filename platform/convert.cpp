/*
 * Reads numbers from text and writes them back, sharing one process-wide decimal mark that the
 * writing functions consult and the reading ones ignore. Reading checks the shape by hand,
 * rebuilds the number with a full stop and leaves the arithmetic to the C library. Writing lets
 * printf do the rounding: the general and exponent forms are assembled from the digits and
 * exponent it gives, while the fixed form edits its output in place.
 */
#include "platform/convert.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <locale.h>

#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include "platform/exceptions.h"

namespace kit {

namespace {

char g_decimalSeparator = '.';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Correctly rounded conversion of a number written with a full stop, whatever
// locale the process runs in (Qt sets the user's locale process-wide on Unix).
// Returns false unless the whole text was read.
bool ParsePlainNumber(const std::string& plain, Extended& value)
{
    char* parsedEnd = nullptr;
#if defined(_MSC_VER)
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
    if constexpr (std::is_same_v<Extended, double>)
        value = _strtod_l(plain.c_str(), &parsedEnd, cLocale);
    else
        value = _strtold_l(plain.c_str(), &parsedEnd, cLocale);
    return parsedEnd == plain.c_str() + plain.size();
#elif defined(__GLIBC__) || defined(__APPLE__)
    // Made on the first call and kept for the life of the process, so later conversions reuse it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t());
    if constexpr (std::is_same_v<Extended, double>)
        value = strtod_l(plain.c_str(), &parsedEnd, cLocale);
    else
        value = strtold_l(plain.c_str(), &parsedEnd, cLocale);
    return parsedEnd == plain.c_str() + plain.size();
#else
    // No locale-taking variant: write the point the current C locale reads.
    std::string local = plain;
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0) {
        const std::size_t at = local.find('.');
        // The locale's mark can be longer than one byte, so the text may grow; the end test below
        // therefore measures `local`, not `plain`.
        if (at != std::string::npos)
            local.replace(at, 1, point);
    }
    if constexpr (std::is_same_v<Extended, double>)
        value = std::strtod(local.c_str(), &parsedEnd);
    else
        value = std::strtold(local.c_str(), &parsedEnd);
    return parsedEnd == local.c_str() + local.size();
#endif
}

[[noreturn]] void ThrowConvert(const std::string& text)
{
    throw ConversionError("'" + text + "' is not a valid floating point value");
}

// Mantissa digits (no point) and decimal exponent of |value| rounded to
// `significant` digits, e.g. 26.666664 at 3 -> "267", 1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Printing in exponent form gives one digit before the point and `significant` - 1 after it, so
// `significant` must be at least 1. A carry is already in the exponent: 9.996 at 3 prints as
// 1.00e+01, giving "100" and 1. The cast is needed because %Le takes a long double even when
// Extended is double.
Decimal ToDecimal(Extended value, int significant)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, static_cast<long double>(value));
    Decimal d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Keeping digits alone drops the point, whichever mark the current locale prints.
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p))
            d.digits += *p;
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    return d;
}

std::string NonFinite(Extended value)
{
    // Tested first because a NaN compares false with 0 and would otherwise come out as "INF".
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Needs at least one digit. Digits "15" with exponent 20 give "1.5E20": no plus sign and no
// padding in the exponent.
std::string Scientific(const Decimal& d, char separator)
{
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += separator;
        out += d.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

} // namespace

char DecimalSeparator() { return g_decimalSeparator; }

void SetDecimalSeparator(char separator) { g_decimalSeparator = separator; }

Extended ParseFloat(const std::string& text)
{
    Extended value = 0;
    // A number beyond the range still counts as read, with an infinite value, so finiteness is
    // tested separately.
    if (!TryParseFloat(text, value) || !std::isfinite(value))
        ThrowConvert(text);
    return value;
}

bool TryParseFloat(const std::string& text, Extended& value)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    // Rebuild the number with a full stop, checking its shape on the way.
    std::string normal;
    // From here `i` only moves forward, and each part takes what it recognises. " -3,25e2 "
    // becomes "-3.25e2", which reads as -325; a leading plus is dropped.
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    // Counts digits on both sides of the mark, so ".5" and "5." pass but a lone "." does not.
    int mantissaDigits = 0;
    while (i < end && IsDigit(text[i])) {
        normal += text[i++];
        ++mantissaDigits;
    }
    // Either mark is the decimal mark: numbers here have no thousands separator,
    // and a student may type the other one than the locale's.
    if (i < end && (text[i] == '.' || text[i] == ',')) {
        normal += '.';
        ++i;
        while (i < end && IsDigit(text[i])) {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        int exponentDigits = 0;
        while (i < end && IsDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    // Whatever stopped the scan early is refused here, such as the second mark in "1.234,5";
    // "1,234" passes and means 1.234.
    if (i != end)
        return false;

    // Tiny values become subnormal or zero, too large ones infinite.
    return ParsePlainNumber(normal, value);
}

std::string FormatFloat(Extended value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0)
        return "0";
    Decimal d = ToDecimal(value, 15);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // The exponent is the one after rounding: 999999999999999.9 rounds up to 1 with exponent 15
    // and is written "1E15". At the small end 0.00001 stays plain and 0.000001 becomes "1E-6".
    if (d.exponent >= 15 || d.exponent < -5)
        return Scientific(d, g_decimalSeparator);

    std::string out = d.negative ? "-" : "";
    if (d.exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        std::string digits = d.digits;
        // Puts back integer zeros lost with the trailing ones: 1200 arrives as "12" with exponent
        // 3 and needs four digits.
        if (digits.size() < integerDigits)
            digits.append(integerDigits - digits.size(), '0');
        out += digits.substr(0, integerDigits);
        if (digits.size() > integerDigits) {
            out += g_decimalSeparator;
            out += digits.substr(integerDigits);
        }
    } else {
        out += '0';
        out += g_decimalSeparator;
        // Zeros between the mark and the first digit: 0.05 has exponent -2, so one is added.
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    }
    return out;
}

std::string FormatFloat(Extended value, NumberFormat format, int precision, int digits)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    if (digits < 0)
        digits = 0;
    if (format == NumberFormat::General)
        return FormatFloat(value);

    // Used to choose the notation and count the decimals; the fixed form prints from `value`
    // itself, so nothing is rounded twice. With precision 3, 12345 has exponent 4 and becomes
    // "1.23E4".
    const Decimal rounded = ToDecimal(value, precision);
    if (format == NumberFormat::Exponent || rounded.exponent >= precision)
        return Scientific(rounded, g_decimalSeparator);

    // Never more decimals than the significant digits allow, then pad.
    int decimals = precision - 1 - rounded.exponent;
    // For 26.666664 with precision 3 and digits 4, 3 - 1 - 1 leaves one decimal: "26.7", padded
    // below to "26.7000".
    if (decimals > digits)
        decimals = digits;
    if (decimals < 0)
        decimals = 0;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, static_cast<long double>(value));
    std::string out = buffer;
    if (digits > decimals) {
        // With no decimals printf writes no point, so the padding needs one first; the loop below
        // turns it into the separator.
        if (decimals == 0)
            out += '.';
        out.append(static_cast<std::size_t>(digits - decimals), '0');
    }
    // The sign can only be judged on the finished text: -0.004 with two digits prints as "-0.00"
    // and leaves as "0.00".
    bool allZero = true;
    for (char& c : out) {
        if (c == '.')
            c = g_decimalSeparator;
        else if (IsDigit(c) && c != '0')
            allZero = false;
    }
    if (allZero && !out.empty() && out[0] == '-')
        out.erase(0, 1);
    return out;
}

} // namespace kit
