#pragma once
// `velorin export`'s arguments, read and checked before any window is made.
#include <optional>
#include <string>
#include <vector>

#include <QSize>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class Simulation;

inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitUsage = 2;

// A usage or input error: one line on stderr, exit 2.
struct UsageError {
    std::string message;
};

[[noreturn]] void Refuse(const std::string& message);

struct GivenInput {
    QString name;
    QString value;
    double number = 0; // the value as checked, for the numeric inputs
};

struct ExportRequest {
    const Simulation* window = nullptr;
    std::vector<GivenInput> inputs;
    std::vector<std::vector<GivenInput>> keeps; // one list of inputs per kept curve, oldest first
    std::optional<QSize> size;
    int scale = 1;
    long long ticks = 1; // the first frame after a start
    QString output;
};

// Reads the window, its inputs and the options after `export` (or `fit`,
// whose output file is optional); raises UsageError for the first one that is wrong.
ExportRequest ReadRequest(const QCommandLineParser& parser, const QStringList& positional);

// A number as the command line gives it: '.' as the decimal point, the whole
// text, whatever the locale; `what` names it in the refusal.
double ParseNumber(const std::string& what, const QString& text);
