#pragma once
// std::from_chars and std::to_chars (shortest round trip) for floating point.
// Some standard libraries (emscripten's libc++) lack their floating-point
// forms; there the C library gives the same results. Qt-free.
#include <charconv>

namespace kit {

// As std::from_chars in its general format: no blanks, no '+', no hex; the
// value is left as it was for text that is no number or out of range.
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, long double& value);

// As std::to_chars without a format: the fewest digits that read back as the
// value, fixed or scientific whichever is shorter (fixed on a tie).
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, long double value);

// The C library's forms, used where the standard library has none; exposed so
// that the tests compare them with std::from_chars and std::to_chars. They
// read and write a full stop only where the C locale is in force (always so
// under musl, whose conversions ignore the locale).
namespace c_library {
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, long double& value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, long double value);
} // namespace c_library

} // namespace kit
