#include "platform/dialogs.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include "platform/forms.h"
#include "platform/guard.h"
#include "platform/hook.h"

const char* const kDefaultBoxTitle = "Σφάλμα";

namespace {

int ShowRealBox(const MessageRequest& request)
{
    // No owner and not modal: the other windows stay usable while it waits.
    const QMessageBox::Icon icon = (request.type & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon;
    QPointer<QMessageBox> box = new QMessageBox(icon, QString::fromStdString(request.caption),
                                                QString::fromStdString(request.text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    box->show();
    box->raise();
    box->activateWindow();
    loop.exec();
    if (box)
        box->close();
    return IDOK;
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

int ShowMessageBox(const MessageRequest& request)
{
    if (ModalBoxScope::AnyOpen())
        return IDOK;
    ModalBoxScope scope(CurrentHandlerForm());
    return Sink()(request);
}

int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type)
{
    (void)owner; // boxes have no owner window
    MessageRequest request;
    request.text = text ? text : "";
    request.caption = caption ? caption : kDefaultBoxTitle;
    request.type = type;
    return ShowMessageBox(request);
}
