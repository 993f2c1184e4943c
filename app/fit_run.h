#pragma once
// `velorin fit`: a window's curve fitted to a file of measured points, as
// «Φόρτωση μετρήσεων…» and «Προσαρμογή» do, with the result printed.
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/export_request.h"
#include "sims/common/measured_points.h"

class QCommandLineParser;

struct FitCommand {
    ExportRequest window; // the window, its inputs and an optional picture or data file
    QString data;
    std::optional<ScreenDistance> distance;
    std::vector<bool> free; // the window's fit inputs, in its order
    bool json = false;
};

// Reads the options after `fit`; raises UsageError for the first wrong one.
FitCommand ReadFitCommand(const QCommandLineParser& parser, const QStringList& positional);

// A distance with its unit: "1000mm", "100 cm", "1m".
std::optional<ScreenDistance> ParseScreenDistance(const QString& text);

// Runs it: the result on standard output, a failure on standard error; the exit code.
int RunFit(const FitCommand& command);
