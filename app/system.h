#pragma once
// What differs between the systems Velorin runs on, each behind one small function.

#include <QStringList>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

// Whether windows can be shown here: false only where the program can tell
// for sure that there is no graphical display (no X11 or Wayland display set).
bool GraphicalDisplayAvailable();

// A file-size limit makes a write fail (and be reported) instead of ending
// the process.
void KeepRunningAtFileSizeLimit();

// A thread joined when it goes, as std::jthread is (which not every standard
// library has yet).
class JoiningThread {
public:
    JoiningThread() = default;
    explicit JoiningThread(std::function<void()> work) : thread_(std::move(work)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    ~JoiningThread() { Join(); }
    void Join()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

// Where Qt takes its fonts from fontconfig (Linux and the BSDs), reading the
// system's font configuration is the largest single cost of start-up; this
// starts it on another thread, where it overlaps the connection to the
// display. Join the thread before the first font is used. Elsewhere the
// thread is empty.
JoiningThread PreloadFontConfiguration();

// The arguments as the user typed them. On Windows the char* array is in the
// system's code page, which cannot hold every file name; the wide command line can.
QStringList ProgramArguments(int argc, char** argv);

// A windowed Windows program starts without a console: when it was started from
// a command prompt, its output goes to that prompt (in UTF-8) unless it is
// redirected. Nothing elsewhere.
void UseStartingConsole();

// Writes UTF-8 text to stdout or stderr: to a Windows console as UTF-16, so
// Greek shows whatever the console's code page; elsewhere the bytes as they are.
void WriteText(std::FILE* stream, const std::string& text);

// Text drawn on screen with the same glyphs as on Linux and in exports: on
// Windows, Qt's FreeType engine instead of the system's, unless a platform was
// chosen on purpose. Call before the application object exists.
void UseFreeTypeTextOnScreen();
