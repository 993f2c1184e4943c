#pragma once
// The one way event handlers are called. Nothing thrown by a handler crosses
// Qt's event loop: platform exceptions are shown with the default exception
// display and the loop goes on.
#include <functional>
#include <string>

namespace kit {

// What the guard needs of the window whose handler runs; forms provide it.
class GuardedWindow {
public:
    // Shows what the handler drew.
    virtual void PresentIfDirty() = 0;
    // Asks for a paint that waited for a box.
    virtual void Invalidate() = 0;
    // Closes from the event loop, once the handler that opened a box is done.
    virtual void CloseLater() = 0;

protected:
    ~GuardedWindow() = default;
};

// What the guard calls back: `showError` with the text of a caught error (the
// default exception display), `beforeUserAction` before an input, timer or
// close handler (work still waiting on the first frame). The application
// object sets them; empty ones do nothing.
struct GuardHooks {
    std::function<void(const std::string& message)> showError;
    std::function<void()> beforeUserAction;
};
void SetGuardHooks(GuardHooks hooks);

enum class HandlerKind {
    Paint,  // deferred while the form's message box is open
    Resize, // likewise: a failed pass re-runs on every resize
    Input,  // dropped while the form's message box is open
    Timer,  // likewise
    Close,  // runs; while the form's box is open it waits for the box
    Show,
};

void RunGuarded(GuardedWindow* form, HandlerKind kind, const std::function<void()>& handler);

// The window whose handler is running (innermost), or nullptr.
GuardedWindow* CurrentHandlerWindow();

// What started the handlers now running: the kind of the outermost one, and a
// number that differs for every outermost handler, so that a nested resize
// belongs to the click that caused it.
struct HandlerOrigin {
    HandlerKind kind = HandlerKind::Input;
    unsigned long long serial = 0;
};
// The origin of the running handlers; outside any handler, an input with serial 0.
HandlerOrigin CurrentHandlerOrigin();

// While alive: `form` has a message box open, so its further paints wait and
// its clicks and ticks are ignored; no second box opens anywhere.
class ModalBoxScope {
public:
    explicit ModalBoxScope(GuardedWindow* form);
    ~ModalBoxScope();
    ModalBoxScope(const ModalBoxScope&) = delete;
    ModalBoxScope& operator=(const ModalBoxScope&) = delete;
    static bool AnyOpen();
    static bool OpenFor(GuardedWindow* form);
    // Closing a form whose box is open waits for the box: the handler that
    // opened it finishes first, then the form closes (and its close handler
    // can undo what that handler started).
    static void CloseAfterBox(GuardedWindow* form);

private:
    GuardedWindow* form_;
};

// The default exception display's text: a full stop is appended when the
// message's last character sorts after it.
std::string ExceptionDisplayText(const std::string& message);

} // namespace kit
