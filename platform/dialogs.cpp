#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include "platform/forms.h"
#include "platform/guard.h"
#include "platform/hook.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace kit {

const char* const kDefaultBoxTitle = VELORIN_TR_NOOP("MessageBox", "Σφάλμα");
const char* const kOkCaption = VELORIN_TR_NOOP("MessageBox", "Εντάξει");

namespace {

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

void ShowRealBox(const MessageRequest& request)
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
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    box->show();
    box->raise();
    box->activateWindow();
    loop.exec();
    if (box)
        box->close();
}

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
    ModalBoxScope scope(CurrentHandlerWindow());
    Sink()(request);
}

void ShowMessage(const std::string& text)
{
    ShowMessageBox({text, Tr("MessageBox", kDefaultBoxTitle), MessageIcon::None});
}

} // namespace kit
