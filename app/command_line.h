#pragma once
// `velorin` with arguments: --help, --version and the headless export
//   velorin [--language el|en]
//   velorin export WINDOW [--set NAME=VALUE]... [--size WxH] [--scale N] [--time T] -o FILE
// Exit codes: 0 done, 1 the file could not be written, 2 a usage or input error.

#include <optional>
#include <string>

// Chooses the language (--language, else the system's) and runs the command
// line; returns the exit code, or nothing when the windows are to open (no
// arguments, or only --language). Prints nothing on success.
std::optional<int> RunCommandLine(int argc, char** argv);

// The one line `velorin` prints when it cannot open windows.
std::string NoDisplayMessage();
