#pragma once
// Number <-> text conversions with the user's decimal separator.
// Qt-free, so the simulation models can use them too.
#include <string>
#include "platform/extended.h"

namespace kit {

// One process-wide setting, taken from the user's locale at start-up.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Optional sign, digits with an optional decimal mark ('.' or ',', whatever the
// locale), optional exponent; blanks around the number are allowed. Anything
// else (empty text, inf, nan, hex, a second mark, trailing junk, out of range)
// raises ConversionError. Numbers are still written with the locale's mark.
Extended ParseFloat(const std::string& text);

// The same reading without raising: false for text that is not a number; a
// number beyond the range gives true and an infinite value.
bool TryParseFloat(const std::string& text, Extended& value);

// General format: up to 15 significant digits, no trailing zeros.
std::string FormatFloat(Extended value);

enum class NumberFormat { General, Exponent, Fixed };

// NumberFormat::Fixed: `digits` digits after the separator, rounded to at most `precision`
// significant digits; a value that rounds to zero never shows a minus sign.
std::string FormatFloat(Extended value, NumberFormat format, int precision, int digits);

} // namespace kit
