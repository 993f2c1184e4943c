#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#ifdef __EMSCRIPTEN__
#include <qpa/qwindowsysteminterface.h>
#endif

#include <memory>
#include <vector>

#include "platform/forms.h"
#include "platform/guard.h"
#include "platform/hook.h"
#include "platform/page_live_region.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace kit {

const char* const kDefaultBoxTitle = VELORIN_TR_NOOP("MessageBox", "Σφάλμα");
const char* const kOkCaption = VELORIN_TR_NOOP("MessageBox", "Εντάξει");

namespace {

// Keeps the focus off the box's owner from the box's showing to its hiding,
// so that the owner takes the keyboard back as the box goes.
class OwnerFocusHold : public QObject {
public:
    OwnerFocusHold(QWindow* owner, QWidget* box) : owner_(owner)
    {
        if (!owner_ || (owner_->flags() & Qt::WindowDoesNotAcceptFocus))
            return;
        owner_->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        held_ = true;
        box->installEventFilter(this);
    }
    ~OwnerFocusHold() override { Release(); }
    OwnerFocusHold(const OwnerFocusHold&) = delete;
    OwnerFocusHold& operator=(const OwnerFocusHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            Release();
        return QObject::eventFilter(watched, event);
    }

private:
    void Release()
    {
        if (held_ && owner_)
            owner_->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        held_ = false;
    }
    QPointer<QWindow> owner_;
    bool held_ = false;
};

// The window a box speaks for: the form whose handler raised it, else the
// active window; none at start-up or when every window is hidden.
QWidget* BoxOwner()
{
    if (auto* form = dynamic_cast<Form*>(CurrentHandlerWindow())) {
        if (QWidget* window = form->ClientWidget(); window && window->isVisible())
            return window;
    }
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

QPointer<QMessageBox> NewBox(const MessageRequest& request)
{
    const QMessageBox::Icon icon = request.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    // Owned by its window and modal to it alone: the window manager keeps it
    // above that window with the keyboard, so a click on the window cannot bury
    // it there while the window ignores its input; the other windows stay usable.
    QWidget* owner = BoxOwner();
    QPointer<QMessageBox> box = new QMessageBox(icon, QString::fromStdString(request.caption),
                                                QString::fromStdString(request.text), QMessageBox::Ok, owner);
    // Qt's own button would say "OK" in a Greek box.
    box->button(QMessageBox::Ok)->setText(QTr("MessageBox", kOkCaption));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    return box;
}

#ifdef __EMSCRIPTEN__

// The actions waiting for the open box, run as it closes.
std::vector<std::function<void()>>& AfterBoxActions()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

// A page cannot run a nested event loop: the box opens and the caller goes on;
// the box's scope (its form's paints and input wait) lasts until it closes.
void ShowRealBox(const MessageRequest& request)
{
    QPointer<QMessageBox> box = NewBox(request);
    auto scope = std::make_shared<ModalBoxScope>(CurrentHandlerWindow());
    auto done = std::make_shared<bool>(false);
    // The page does not give the keyboard back to the owner by itself.
    QPointer<QWidget> owner = box->parentWidget();
    auto closed = [scope, done, owner]() mutable {
        if (*done)
            return;
        *done = true;
        scope.reset();
        GiveKeyboardBack(owner);
        std::vector<std::function<void()>> actions;
        actions.swap(AfterBoxActions());
        for (const auto& action : actions)
            action();
    };
    QObject::connect(box, &QMessageBox::finished, box, closed);
    QObject::connect(box, &QObject::destroyed, closed);
    // A window-modal box is a sheet, which the page shows full-screen, as it
    // does every window but a dialog; as a dialog it keeps its size.
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    box->open();
    // Qt has no screen-reader bridge in the page: the page's live region says it.
    SayInPage(request.text);
    box->raise();
    box->activateWindow();
}

#else

void ShowRealBox(const MessageRequest& request)
{
    QPointer<QMessageBox> box = NewBox(request);
    QWidget* owner = box->parentWidget();
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A click on the owner has the toolkit ask for the owner's focus, and the
    // window manager grants it, away from the box: while the box is open the
    // owner takes none, so its window manager hands the keyboard to the box.
    OwnerFocusHold hold(owner ? owner->windowHandle() : nullptr, box);
    box->show();
    box->raise();
    box->activateWindow();
    loop.exec();
    if (box)
        box->close();
}

#endif

MessageSink& Sink()
{
    static MessageSink sink = ShowRealBox;
    return sink;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    return ReplaceHook(Sink(), std::move(sink), MessageSink(ShowRealBox));
}

void ShowMessageBox(const MessageRequest& request)
{
    if (ModalBoxScope::AnyOpen())
        return;
    // Held until the sink returns; Form::HandleCloseRequest asks this class whether a form has a
    // box open and, if so, postpones the close.
    ModalBoxScope scope(CurrentHandlerWindow());
    Sink()(request);
}

void GiveKeyboardBack(QWidget* owner)
{
#ifdef __EMSCRIPTEN__
    if (!owner || !owner->isVisible())
        return;
    // Until the page's queued activation is handled no window has the focus,
    // and the page delivers keys to the focus window alone.
    owner->activateWindow();
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
#else
    (void)owner;
#endif
}

void AfterMessage(std::function<void()> action)
{
    if (!action)
        return;
#ifdef __EMSCRIPTEN__
    if (ModalBoxScope::AnyOpen()) {
        AfterBoxActions().push_back(std::move(action));
        return;
    }
#endif
    action();
}

void ShowMessage(const std::string& text)
{
    ShowMessageBox({text, Tr("MessageBox", kDefaultBoxTitle), MessageIcon::None});
}

} // namespace kit
