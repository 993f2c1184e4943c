#pragma once
// Colours and fonts as the windows' designs give them.
#include <cstdint>
#include <string>

class QColor;
class QFont;
class QPainter;
class QRect;

namespace kit {

// 0x00BBGGRR; values with the top byte 0xFF name a system colour.
using Color = std::uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kMaroon = 0x000080;
constexpr Color kGreen = 0x008000;
constexpr Color kNavy = 0x800000;
constexpr Color kPurple = 0x800080;
constexpr Color kGray = 0x808080;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kAqua = 0xFFFF00;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kWindowText = 0xFF000008;
constexpr Color kButtonFace = 0xFF00000F;

// Resolves system colours; returns 0x00RRGGBB as Qt's QRgb without alpha.
std::uint32_t ColorToRgb(Color color);
QColor ToQColor(Color color);

struct Font {
    std::string name = "MS Sans Serif";
    int height = 11; // character height in pixels
    bool bold = false;
    Color color = kWindowText;

    bool operator==(const Font&) const = default;
};

// The design's Windows font names become the metric-compatible fonts built
// into the program.
QFont ToQFont(const Font& font);

// Fills a frame `thickness` pixels wide just inside `outer`: the focus marks.
void FillFrame(QPainter* painter, const QRect& outer, int thickness, const QColor& colour);

// Makes the built-in fonts known to Qt, once; false if one could not be registered.
bool RegisterBuiltInFonts();

} // namespace kit
