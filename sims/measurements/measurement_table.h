#pragma once
// Reading a table of measured intensities as students and lab software write
// them: any of the usual column separators, '.' or ',' as the decimal mark, a
// header or none, several runs side by side. Qt-free.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace measurements {

// Larger files are refused before they are read: a lab table is a few MB at most.
inline constexpr std::size_t kMaxTableBytes = 32u * 1024u * 1024u;

// What the first column holds, from its heading.
enum class Abscissa {
    Angle,    // degrees
    Position, // a position on the screen, in `LengthUnit`
    Unstated, // no heading names it: a position for the slits, an angle for an analyser
};

enum class LengthUnit { None, Micrometre, Millimetre, Centimetre, Metre };

struct Table {
    Abscissa abscissa = Abscissa::Unstated;
    LengthUnit unit = LengthUnit::None;
    std::vector<double> positions; // the first column: degrees (radians as headed are turned into them), or a position in `unit`
    std::vector<double> intensities;
    std::vector<double> uncertainties; // empty, or a standard uncertainty (> 0) per point
    int ignoredLines = 0;              // lines among the data that held no numbers
    int runCount = 1;                  // runs side by side in the file; the first is read
    std::string runName;               // the first run's name ("Run #1") when there are several
};

enum class TableError {
    None,
    TooLarge,           // over kMaxTableBytes
    NotText,            // NUL bytes or no UTF-8
    NoNumbers,          // no line of numbers at all
    OneColumn,          // numbers, but never two to a line
    NotFinite,          // NaN or infinity at `line`
    BadUncertainty,     // an uncertainty that is not above 0 at `line`
};

struct TableRead {
    Table table;
    TableError error = TableError::None;
    int line = 0; // 1-based, for NotFinite and BadUncertainty
};

TableRead ReadTable(std::string_view text);

// Metres per unit; 1 for None (the positions are then in the screen distance's unit).
double MetresPer(LengthUnit unit);

} // namespace measurements
