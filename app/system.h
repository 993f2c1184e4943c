#pragma once
// What differs between the systems Velorin runs on, each behind one small function.

// Whether windows can be shown here: false only where the program can tell
// for sure that there is no graphical display (no X11 or Wayland display set).
bool GraphicalDisplayAvailable();

// A file-size limit makes a write fail (and be reported) instead of ending
// the process.
void KeepRunningAtFileSizeLimit();
