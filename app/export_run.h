#pragma once
// Runs a checked `velorin export` request: the window made offscreen, its
// inputs entered as a user would, its export written.
#include "app/export_request.h"

// Returns the exit code; prints only on failure.
int RunExport(const ExportRequest& request);
