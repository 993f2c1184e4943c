#pragma once
// The system message box. Every box goes through one sink, which tests
// replace to record what would have been shown.
#include <functional>
#include <string>

#include "platform/windows_names.h"

constexpr unsigned MB_OK = 0x00000000;
constexpr unsigned MB_ICONERROR = 0x00000010;
constexpr int IDOK = 1;

struct MessageRequest {
    std::string text;
    std::string caption;
    unsigned type = MB_OK;
};

using MessageSink = std::function<int(const MessageRequest&)>;

// Installs `sink` (an empty one restores the real box); returns the previous one.
MessageSink SetMessageSink(MessageSink sink);

// Default title of a box without a caption of its own.
extern const char* const kDefaultBoxTitle;

// Waits until the box is dismissed; the program's windows stay usable meanwhile.
// At most one box is open at a time: a request while one is open returns IDOK at once.
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type);

// Shows a box for the guard's form and waits (the default exception display uses it).
int ShowMessageBox(const MessageRequest& request);
