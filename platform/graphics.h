#pragma once
// Colours and fonts as the windows' designs give them.
#include <cstdint>
#include <string>

class QColor;
class QFont;

// 0x00BBGGRR; values with the top byte 0xFF name a system colour.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clGray = 0x808080;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;

// Resolves system colours; returns 0x00RRGGBB as Qt's QRgb without alpha.
std::uint32_t ColorToRgb(TColor color);
QColor ToQColor(TColor color);

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    bool Bold = false;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

// The design's Windows font names become the metric-compatible fonts built
// into the program.
QFont ToQFont(const TFont& font);

// Makes the built-in fonts known to Qt, once; false if one could not be registered.
bool RegisterBuiltInFonts();
