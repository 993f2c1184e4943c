#pragma once
// Qt's own messages as the program passes them on. A fatal one ends the
// program with one clear line and exit code 1, never an abort and a core
// dump; the usual fatal one, no display to open, says so in the chosen language and how to
// work without one.

enum class QtMessages {
    Quiet,   // every other message dropped: `velorin export` prints nothing on success
    Opening, // the platform's notes dropped while the display is being opened, the rest passed on
};

void InstallQtMessageHandler(QtMessages mode);

// The display is open: from now on every non-fatal message passes on.
void DisplayOpened();

// The line said when no display could be opened: names `display` when there is one.
const char* NoDisplayOpenedMessage(const char* display);
