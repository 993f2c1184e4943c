#pragma once
// `velorin` with arguments: --help, --version and the headless export
//   velorin export WINDOW [--set NAME=VALUE]... [--size WxH] [--scale N] [--time T] -o FILE
// Exit codes: 0 done, 1 the file could not be written, 2 a usage or input error.

// Runs the command line (argc > 1); returns the exit code. Prints nothing on success.
int RunCommandLine(int argc, char** argv);

// The one line `velorin` prints when it cannot open windows.
extern const char* const kNoDisplayMessage;
