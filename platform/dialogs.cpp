/*
 * Shows message boxes through a replaceable sink and blocks the caller until that sink returns.
 * ShowMessage fills in the default caption and passes on to ShowMessageBox, which drops the
 * request if a box is already open.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include "platform/guard.h"
#include "platform/hook.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace kit {

const char* const kDefaultBoxTitle = VELORIN_TR_NOOP("MessageBox", "Σφάλμα");
const char* const kOkCaption = VELORIN_TR_NOOP("MessageBox", "Εντάξει");

namespace {

void ShowRealBox(const MessageRequest& request)
{
    // No owner and not modal: the other windows stay usable while it waits.
    const QMessageBox::Icon icon = request.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    // The box deletes itself on closing, possibly while the loop below still runs; the QPointer
    // then turns null, which the last test relies on.
    QPointer<QMessageBox> box = new QMessageBox(icon, QString::fromStdString(request.caption),
                                                QString::fromStdString(request.text), QMessageBox::Ok);
    // Qt's own button would say "OK" in a Greek box.
    box->button(QMessageBox::Ok)->setText(QTr("MessageBox", kOkCaption));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    // A box destroyed without finishing must also end the loop, or this function would not return.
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
    // Held until the sink returns; Form::HandleCloseRequest asks this class whether a form has a
    // box open and, if so, postpones the close.
    ModalBoxScope scope(CurrentHandlerWindow());
    Sink()(request);
}

void ShowMessage(const std::string& text)
{
    ShowMessageBox({text, Tr("MessageBox", kDefaultBoxTitle), MessageIcon::None});
}

} // namespace kit
