#pragma once
// The files a window's picture and data go into: PNG, SVG and CSV by the file
// name, numbers that read back exactly, and writing that never leaves a
// partial file. No dialogs.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

// One column of the samples behind a picture; the name carries the unit.
struct SampleColumn {
    std::string name;               // "theta_deg"
    std::vector<long double> values; // exact copies of the drawn samples
    bool doubles = false;           // every value is a double (measured and fitted); otherwise a float
};

// One input a picture was drawn from.
struct FigureInput {
    std::string name;  // as `velorin export --set` names it: "lambda"
    std::string value; // as --set reads it back, '.' as the decimal point: "4.5"
    std::string label; // as the window shows it: "λ"
    std::string unit;  // written after the value, with its own space if any: "°", " km/h"
};

// What a window's picture holds, as last drawn.
struct ChartDescription {
    int drawingLeft = 0;   // first column of the drawing area, right of the controls
    QRect picture;         // client pixels: the smallest rectangle holding the white panels
    std::string fileStem;  // says what the picture shows: "single_slit_lambda4_d6"
    std::vector<SampleColumn> columns; // empty when the last pass drew no chart
    // What the drawing was made from, for the file's own record of it.
    std::vector<FigureInput> inputs;
    std::vector<std::vector<FigureInput>> kept; // each kept curve's own inputs, oldest first
    std::string time; // an animation's moment in seconds ('.'); empty for a still window
    // Measured points drawn over the curve, which no command brings back: their file and count.
    std::string measuredFile;
    std::size_t measuredPoints = 0;
};

// What a picture file says of itself, so that the figure can be made again.
struct FigureRecord {
    std::string window;   // its name on the command line: "single-slit"; empty when unknown
    std::string title;    // the window's caption, in the program's language
    std::string language; // "el"
    std::string version;  // Velorin's
    std::vector<FigureInput> inputs;
    std::vector<std::vector<FigureInput>> kept;
    std::string time;
    std::string measuredFile;
    std::size_t measuredPoints = 0;
    QSize size;           // the client size, logical pixels
    double scale = 1;     // device pixels per logical pixel
    std::string output;   // the file name the command writes: "single_slit_lambda4_d6.png"
};

// The `velorin export` line that makes the figure again (empty without a
// window name); arguments a shell would split are quoted.
std::string FigureCommand(const FigureRecord& record);
// What the figure shows, for a person, in the program's language.
std::string FigureSummary(const FigureRecord& record);
// The PNG text chunks: Title, Description, Software and Source (the command)
// for people and viewers, then "Velorin …" keys for programs.
std::vector<std::pair<QString, QString>> FigurePngText(const FigureRecord& record);
// `svg` with the record as its <title>, <desc> and a <metadata> element,
// first in its root element, every text escaped.
QByteArray WithFigureRecord(const QByteArray& svg, const FigureRecord& record);

// The pixels a canvas Rectangle(x1, y1, x2, y2) covers, corners in any order.
QRect RectangleArea(int x1, int y1, int x2, int y2);

enum class ExportFormat { Png, Svg, Csv, Unknown };

// By the file name's extension, ignoring case.
ExportFormat FormatOfFileName(const QString& path);

// Text of a value that reads back to exactly the same number: the shortest
// one for a float, or for a double. Always '.' as the decimal point.
std::string RoundTripText(long double value, bool isDouble);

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
