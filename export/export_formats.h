#pragma once
// The files a window's picture and data go into: PNG, SVG and CSV by the file
// name, numbers that read back exactly, and writing that never leaves a
// partial file. No dialogs.
#include <string>
#include <vector>

#include <QByteArray>
#include <QRect>
#include <QString>

// One column of the samples behind a picture; the name carries the unit.
struct SampleColumn {
    std::string name;               // "theta_deg"
    std::vector<long double> values; // exact copies of the drawn samples
    bool extended = false;          // extended precision; otherwise every value is a float
};

// What a window's picture holds, as last drawn.
struct ChartDescription {
    int drawingLeft = 0;   // first column of the drawing area, right of the controls
    QRect picture;         // client pixels: the smallest rectangle holding the white panels
    std::string fileStem;  // says what the picture shows: "single_slit_lambda4_d6"
    std::vector<SampleColumn> columns; // empty when the last pass drew no chart
};

// The pixels a canvas Rectangle(x1, y1, x2, y2) covers, corners in any order.
QRect RectangleArea(int x1, int y1, int x2, int y2);

enum class ExportFormat { Png, Svg, Csv, Unknown };

// By the file name's extension, ignoring case.
ExportFormat FormatOfFileName(const QString& path);

// Text of a value that reads back to exactly the same number: the shortest
// one for a float, or for an extended-precision value. Always '.' as the
// decimal point.
std::string RoundTripText(long double value, bool extended);

// UTF-8 CSV: a header row, then one row per sample; shorter columns leave
// their cells empty.
QByteArray CsvOfColumns(const std::vector<SampleColumn>& columns);

// Writes through a temporary file beside `path` and renames it only when all
// of it is written, so a failure never leaves a partial file or touches an
// existing one. Returns an empty string on success, otherwise the message
// that names the file and the reason.
std::string WriteFileSafely(const QString& path, const QByteArray& bytes);

// A path as the messages name it: in the language's quotes («» in Greek), with
// the system's separators.
QString QuotedPath(const QString& path);
