#pragma once
// The one way event handlers are called. Nothing thrown by a handler crosses
// Qt's event loop: platform exceptions are shown with the default exception
// display and the loop goes on.
#include <functional>
#include <string>

class TForm;

enum class HandlerKind {
    Paint,  // deferred while the form's message box is open
    Resize, // likewise: a failed pass re-runs on every resize
    Input,  // dropped while the form's message box is open
    Timer,  // likewise
    Close,  // always runs: the user can always leave a window
    Show,
};

void RunGuarded(TForm* form, HandlerKind kind, const std::function<void()>& handler);

// The form whose handler is running (innermost), or nullptr.
TForm* CurrentHandlerForm();

// While alive: `form` has a message box open, so its further paints wait and
// its clicks and ticks are ignored; no second box opens anywhere.
class ModalBoxScope {
public:
    explicit ModalBoxScope(TForm* form);
    ~ModalBoxScope();
    ModalBoxScope(const ModalBoxScope&) = delete;
    ModalBoxScope& operator=(const ModalBoxScope&) = delete;
    static bool AnyOpen();

private:
    TForm* form_;
};

// The default exception display's text: a full stop is appended when the
// message's last character sorts after it.
std::string ExceptionDisplayText(const std::string& message);
