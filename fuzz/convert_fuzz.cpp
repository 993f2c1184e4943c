// Number conversions against arbitrary text and arbitrary values: never a
// crash; text is a finite number or EConvertError; what FloatToStr writes
// reads back to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/convert.h"
#include "platform/exceptions.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckWritesReadBack(long double value)
{
    const std::string general = FloatToStr(value);
    Check(FloatToStr(StrToFloat(general)) == general);
    for (int digits = 0; digits <= 4; ++digits) {
        // Rounded to fewer digits the text may exceed the range, so it is only formatted.
        Check(!FloatToStrF(value, ffFixed, 3 + digits, digits).empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    SetDecimalSeparator((data[0] & 1) ? ',' : '.');
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const long double value = StrToFloat(text);
        Check(std::isfinite(value));
        CheckWritesReadBack(value);
        CheckWritesReadBack(static_cast<float>(value) == static_cast<float>(value) &&
                                    std::isfinite(static_cast<float>(value))
                                ? static_cast<float>(value)
                                : 0.0f);
    } catch (const EConvertError&) {
        // Not a number: the one allowed failure.
    }
    // The same bytes as a raw extended value, whatever it holds.
    if (size >= 1 + sizeof(long double)) {
        long double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        if (std::isfinite(raw))
            CheckWritesReadBack(raw);
    }
    return 0;
}
