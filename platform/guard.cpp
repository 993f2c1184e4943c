/*
 * Runs each handler inside a catch-all, so a thrown error becomes a message through the hook and
 * the caller carries on. A stack of running forms and the box bookkeeping are shared process-wide
 * state without locks. While a form has a box open, the guard drops or postpones its handlers by
 * kind, and the end of its last ModalBoxScope releases what was postponed.
 */
#include "platform/guard.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "platform/exceptions.h"

namespace kit {

namespace {

std::vector<GuardedWindow*> g_running;        // forms whose handlers are on the stack
std::multiset<GuardedWindow*> g_inModalBox;   // forms with a box open
std::set<GuardedWindow*> g_paintAfterBox;     // paints that waited for a box
std::set<GuardedWindow*> g_closeAfterBox;     // closes that waited for a box
// Also counts boxes opened without a form, which g_inModalBox leaves out.
int g_boxesOpen = 0;
HandlerOrigin g_origin;                // of the outermost running handler
unsigned long long g_originSerial = 0;

bool InBox(GuardedWindow* form) { return form && g_inModalBox.count(form) > 0; }

GuardHooks g_hooks;

void ShowCaught(const std::string& message)
{
    if (g_hooks.showError)
        g_hooks.showError(message);
}

} // namespace

void SetGuardHooks(GuardHooks hooks) { g_hooks = std::move(hooks); }

GuardedWindow* CurrentHandlerWindow() { return g_running.empty() ? nullptr : g_running.back(); }

HandlerOrigin CurrentHandlerOrigin() { return g_running.empty() ? HandlerOrigin{} : g_origin; }

void RunGuarded(GuardedWindow* form, HandlerKind kind, const std::function<void()>& handler)
{
    if (!handler)
        return;
    // What the user does may reach for work still waiting on the first frame.
    if (g_hooks.beforeUserAction &&
        (kind == HandlerKind::Input || kind == HandlerKind::Timer || kind == HandlerKind::Close))
        g_hooks.beforeUserAction();
    // A null form is never in a box, so its handlers always run.
    if (InBox(form)) {
        switch (kind) {
        case HandlerKind::Paint:
        case HandlerKind::Resize:
            g_paintAfterBox.insert(form);
            return;
        case HandlerKind::Input:
        case HandlerKind::Timer:
            return;
        case HandlerKind::Close: // waits for the box in Form, never gets here
        case HandlerKind::Show:
            break;
        }
    }
    // Nested handlers keep the outer origin: a resize caused by click 5 still reports Input, 5.
    if (g_running.empty())
        g_origin = {kind, ++g_originSerial};
    g_running.push_back(form);
    try {
        handler();
    } catch (const Error& e) {
        ShowCaught(e.Message());
    } catch (const std::exception& e) {
        ShowCaught(e.what());
    } catch (...) {
        ShowCaught("Unknown error");
    }
    // Popped after the catch blocks, so the form still counts as current while its error is shown.
    g_running.pop_back();
    if (form)
        form->PresentIfDirty();
}

ModalBoxScope::ModalBoxScope(GuardedWindow* form) : form_(form)
{
    ++g_boxesOpen;
    if (form_)
        g_inModalBox.insert(form_);
}

ModalBoxScope::~ModalBoxScope()
{
    --g_boxesOpen;
    if (form_) {
        // Erasing by iterator removes one entry; erasing by value would also forget the form's
        // other open boxes.
        g_inModalBox.erase(g_inModalBox.find(form_));
        // However many paints waited, the set holds the form once, so one Invalidate follows.
        if (!InBox(form_) && g_paintAfterBox.erase(form_))
            form_->Invalidate();
        if (!InBox(form_) && g_closeAfterBox.erase(form_)) {
            form_->CloseLater();
        }
    }
}

bool ModalBoxScope::AnyOpen() { return g_boxesOpen > 0; }

bool ModalBoxScope::OpenFor(GuardedWindow* form) { return InBox(form); }

void ModalBoxScope::CloseAfterBox(GuardedWindow* form) { g_closeAfterBox.insert(form); }

std::string ExceptionDisplayText(const std::string& message)
{
    // Compared as unsigned bytes, so a message ending in a non-ASCII UTF-8 letter gets its stop
    // too; one ending in "!" or "." does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

} // namespace kit
