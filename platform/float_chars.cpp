/*
 * Turns text into floating-point values and back, by one of two routes chosen at compile time. The
 * public functions go through LibraryFrom and LibraryTo, which call the standard library or, under
 * emscripten, the c_library forms. There, reading copies the range, turns away what strtod would
 * take beyond from_chars, and leaves the parsing to the C library. Writing prints with growing
 * precision until the text reads back as the same value, then lays out those digits.
 */
#include "platform/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace kit {

namespace c_library {

namespace {

double ReadNumber(const char* text, char** end, double*) { return std::strtod(text, end); }
float ReadNumber(const char* text, char** end, float*) { return std::strtof(text, end); }
long double ReadNumber(const char* text, char** end, long double*) { return std::strtold(text, end); }

template <typename T>
T Read(const char* text, char** end)
{
    // The null pointer is never read; its type alone picks strtod, strtof or strtold, so the text
    // is rounded once, straight to T.
    return ReadNumber(text, end, static_cast<T*>(nullptr));
}

// printf's %e of the value to `precision` digits after the point.
void PrintExponent(char* buffer, std::size_t size, int precision, double value)
{
    std::snprintf(buffer, size, "%.*e", precision, value);
}
void PrintExponent(char* buffer, std::size_t size, int precision, long double value)
{
    std::snprintf(buffer, size, "%.*Le", precision, value);
}
void PrintInteger(char* buffer, std::size_t size, double value) { std::snprintf(buffer, size, "%.0f", value); }
void PrintInteger(char* buffer, std::size_t size, long double value)
{
    std::snprintf(buffer, size, "%.0Lf", value);
}

// Writes `value` only on success. The returned pointer lies in the caller's range, not in the
// copy: "1.5abc" gives first + 3.
template <typename T>
std::from_chars_result From(const char* first, const char* last, T& value)
{
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    // A copy that ends in a NUL, where strtod stops at the latest.
    std::string text(first, last);
    // The minus is skipped for the checks only; strtod still reads it. A lone "-" ends here, and
    // "--5" fails the next check.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start >= text.size())
        return invalid;
    // strtod also takes blanks and '+' before the number; from_chars does not.
    const char c = text[start];
    // The letters let inf and nan through. Another word such as "index" passes too, but strtod
    // then consumes nothing and the count of 0 rejects it.
    if (!(c >= '0' && c <= '9') && c != '.' && c != 'i' && c != 'I' && c != 'n' && c != 'N')
        return invalid;
    // from_chars reads "0x1p3" as 0 followed by other text; strtod would read hex.
    if (c == '0' && start + 1 < text.size() && (text[start + 1] == 'x' || text[start + 1] == 'X'))
        text.resize(start + 1);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be taken for this number's.
    errno = 0;
    char* end = nullptr;
    const T read = Read<T>(text.c_str(), &end);
    const auto count = static_cast<std::size_t>(end - text.c_str());
    if (count == 0)
        return invalid;
    // Beyond the range either way; a subnormal result is still a value.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {first + count, std::errc::result_out_of_range};
    value = read;
    return {first + count, std::errc()};
}

// Printed as float's value is, wider; read back as float.
template <typename T>
using Printed = std::conditional_t<std::is_same_v<T, float>, double, T>;

// Takes finite values other than zero; To handles the rest first. The text of an infinity or a NaN
// has no 'e' to split at.
template <typename T>
std::string Shortest(T value)
{
    using Wide = Printed<T>;
    char buffer[128];
    // The fewest digits that read back as the value; max_digits10 always do.
    for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
        // Precision counts the digits after the point, so the last pass prints max_digits10 digits
        // in all, 17 for a double.
        PrintExponent(buffer, sizeof buffer, precision, static_cast<Wide>(value));
        if (Read<T>(buffer, nullptr) == value)
            break;
    }
    const bool negative = buffer[0] == '-';
    const char* mantissa = buffer + (negative ? 1 : 0);
    const char* e = std::strchr(mantissa, 'e');
    std::string digits;
    for (const char* c = mantissa; c < e; ++c)
        if (*c != '.')
            digits += *c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // 1500 prints as "1.5e+03", which leaves the digits "15" and the exponent 3.
    const int exponent = std::atoi(e + 1);
    const std::string sign = negative ? "-" : "";

    std::string exponentText = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits: "1e+05", not "1e+5".
    if (exponentText.size() < 2)
        exponentText.insert(0, 1, '0');
    const std::string scientific = sign + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") +
                                   (exponent < 0 ? "e-" : "e+") + exponentText;
    std::string fixed;
    if (exponent < 0) {
        // For 0.00015 the digits are "15" and the exponent is -4, so three zeros follow the point.
        fixed = sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() > static_cast<std::size_t>(exponent) + 1) {
        // For 12.5 the digits are "125" and the exponent is 1, so two of them stand before the
        // point.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        fixed = sign + digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        // An integer is written exactly in fixed form, as the standard libraries do.
        PrintInteger(buffer, sizeof buffer, static_cast<Wide>(value));
        fixed = buffer;
    }
    // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05"
    // and becomes scientific.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

// Signs of NaN and zero come from signbit, since a comparison with 0 cannot see them.
template <typename T>
std::to_chars_result To(char* first, char* last, T value)
{
    std::string text;
    if (std::isnan(value))
        text = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value))
        text = value < 0 ? "-inf" : "inf";
    else if (value == 0)
        text = std::signbit(value) ? "-0" : "0";
    else
        text = Shortest(value);
    // The length is checked before anything is copied, so a buffer that is too small stays
    // untouched.
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    // No NUL is added; the returned pointer marks the end of the text.
    return {first + text.size(), std::errc()};
}

} // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value)
{
    return From(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, long double& value)
{
    return From(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) { return To(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, double value) { return To(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, long double value) { return To(first, last, value); }

} // namespace c_library

namespace {

// emscripten's libc++ declares the floating-point forms deleted.
#if defined(__EMSCRIPTEN__)
template <typename T>
std::from_chars_result LibraryFrom(const char* first, const char* last, T& value)
{
    return c_library::FromChars(first, last, value);
}
template <typename T>
std::to_chars_result LibraryTo(char* first, char* last, T value)
{
    return c_library::ToChars(first, last, value);
}
#else
// Same names and signatures as in the emscripten branch, so the public functions need no condition
// of their own.
template <typename T>
std::from_chars_result LibraryFrom(const char* first, const char* last, T& value)
{
    return std::from_chars(first, last, value);
}
template <typename T>
std::to_chars_result LibraryTo(char* first, char* last, T value)
{
    return std::to_chars(first, last, value);
}
#endif

} // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value)
{
    return LibraryFrom(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, long double& value)
{
    return LibraryFrom(first, last, value);
}
// A float needs its own overload: widened to double first, 0.1f would come out as
// 0.10000000149011612 instead of 0.1.
std::to_chars_result FloatToChars(char* first, char* last, float value) { return LibraryTo(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, double value) { return LibraryTo(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, long double value) { return LibraryTo(first, last, value); }

} // namespace kit
