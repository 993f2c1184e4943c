#pragma once
// Runs a checked `velorin export` request: the window made offscreen, its
// inputs entered as a user would, its export written.
#include "app/export_request.h"

#include <string>
#include <vector>

class ChartExport;
namespace kit {
class Form;
}

// Returns the exit code; prints only on failure.
int RunExport(const ExportRequest& request);

// What running a request shares: no display, Qt's notes quiet, the
// application made and every box's text collected in `messages`.
class OffscreenRun {
public:
    explicit OffscreenRun(int scale);
    ~OffscreenRun();
    std::vector<std::string> messages;

private:
    struct Parts;
    Parts* parts_;
};

// Creates the window, enters the inputs as a user would, keeps the curves
// asked for and runs its pass (and its ticks); returns the window's export,
// or null when a message stopped it.
ChartExport* PrepareWindow(const ExportRequest& request, kit::Form*& form, std::vector<std::string>& messages);
