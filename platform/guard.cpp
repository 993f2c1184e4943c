#include "platform/guard.h"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/forms.h"

namespace kit {

namespace {

std::vector<Form*> g_running;        // forms whose handlers are on the stack
std::multiset<Form*> g_inModalBox;   // forms with a box open
std::set<Form*> g_paintAfterBox;     // paints that waited for a box
std::set<Form*> g_closeAfterBox;     // closes that waited for a box
int g_boxesOpen = 0;
HandlerOrigin g_origin;                // of the outermost running handler
unsigned long long g_originSerial = 0;

bool InBox(Form* form) { return form && g_inModalBox.count(form) > 0; }

void ShowCaught(Form* form, const std::string& message)
{
    if (App())
        App()->ShowException(message, form);
}

} // namespace

Form* CurrentHandlerForm() { return g_running.empty() ? nullptr : g_running.back(); }

HandlerOrigin CurrentHandlerOrigin() { return g_running.empty() ? HandlerOrigin{} : g_origin; }

void RunGuarded(Form* form, HandlerKind kind, const std::function<void()>& handler)
{
    if (!handler)
        return;
    // What the user does may reach for work still waiting on the first frame.
    if (App() && (kind == HandlerKind::Input || kind == HandlerKind::Timer || kind == HandlerKind::Close))
        App()->RunWaitingWork();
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
    if (g_running.empty())
        g_origin = {kind, ++g_originSerial};
    g_running.push_back(form);
    try {
        handler();
    } catch (const Error& e) {
        ShowCaught(form, e.Message());
    } catch (const std::exception& e) {
        ShowCaught(form, e.what());
    } catch (...) {
        ShowCaught(form, "Unknown error");
    }
    g_running.pop_back();
    if (form)
        form->PresentIfDirty();
}

ModalBoxScope::ModalBoxScope(Form* form) : form_(form)
{
    ++g_boxesOpen;
    if (form_)
        g_inModalBox.insert(form_);
}

ModalBoxScope::~ModalBoxScope()
{
    --g_boxesOpen;
    if (form_) {
        g_inModalBox.erase(g_inModalBox.find(form_));
        if (!InBox(form_) && g_paintAfterBox.erase(form_))
            form_->Invalidate();
        if (!InBox(form_) && g_closeAfterBox.erase(form_)) {
            Form* form = form_;
            QTimer::singleShot(0, form->ClientWidget(), [form] { form->Close(); });
        }
    }
}

bool ModalBoxScope::AnyOpen() { return g_boxesOpen > 0; }

bool ModalBoxScope::OpenFor(Form* form) { return InBox(form); }

void ModalBoxScope::CloseAfterBox(Form* form) { g_closeAfterBox.insert(form); }

std::string ExceptionDisplayText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

} // namespace kit
