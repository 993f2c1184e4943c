#pragma once
// The system message box. Every box goes through one sink, which tests
// replace to record what would have been shown.
#include <functional>
#include <string>

class QWidget;

namespace kit {

enum class MessageIcon { None, Error };

struct MessageRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
};

// Shows the box and returns once it is dismissed.
using MessageSink = std::function<void(const MessageRequest&)>;

// Installs `sink` (an empty one restores the real box); returns the previous one.
MessageSink SetMessageSink(MessageSink sink);

// Default title of a box without a caption of its own, as written (Greek);
// a box shows it translated: Tr("MessageBox", kDefaultBoxTitle).
extern const char* const kDefaultBoxTitle;

// A box with the default title, no icon and an OK button. Waits until it is
// dismissed, modal to the window it speaks for (the form whose handler raised
// it, else the active window); the program's other windows stay usable meanwhile. At most one box is
// open at a time: a request while one is open returns at once.
void ShowMessage(const std::string& text);

// Shows a box for the guard's form and waits (the default exception display uses it).
void ShowMessageBox(const MessageRequest& request);

// What a caller does once the box it raised is dismissed (such as taking the
// keyboard back to the field at fault). A browser page cannot wait for the box,
// so there the action waits for the open box to close; elsewhere ShowMessage
// has already waited and the action runs at once.
void AfterMessage(std::function<void()> action);

// Gives the keyboard back to `owner` once a box or dialog over it has closed.
// A browser page hands it to no window by itself, and a key typed before the
// owner's activation is handled would reach none: there it takes effect at
// once. Elsewhere the window system does this, so it does nothing.
void GiveKeyboardBack(QWidget* owner);

} // namespace kit
