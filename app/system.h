#pragma once
// What differs between the systems Velorin runs on, each behind one small function.

#include <thread>

// Whether windows can be shown here: false only where the program can tell
// for sure that there is no graphical display (no X11 or Wayland display set).
bool GraphicalDisplayAvailable();

// A file-size limit makes a write fail (and be reported) instead of ending
// the process.
void KeepRunningAtFileSizeLimit();

// Where Qt takes its fonts from fontconfig (Linux and the BSDs), reading the
// system's font configuration is the largest single cost of start-up; this
// starts it on another thread, where it overlaps the connection to the
// display. Join the thread before the first font is used. Elsewhere the
// thread is empty.
std::jthread PreloadFontConfiguration();
