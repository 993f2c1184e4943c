/*
 * Filters Qt's messages through one handler, which ends the process on a fatal one and otherwise
 * drops the message or hands it to the handler found at installation. Installing sets the mode and
 * marks the display unopened, so DisplayOpened counts only when called afterwards. The shared
 * flags are atomic because Qt may call the handler from any thread.
 */
#include "app/qt_messages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "platform/translation.h"

namespace {

std::atomic<QtMessages> g_mode{QtMessages::Opening};
std::atomic<bool> g_opened{false};
QtMessageHandler g_previous = nullptr;

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Tested before the mode, so even Quiet still prints the reason for a fatal exit.
    if (type == QtFatalMsg) {
        // Qt would abort next; a missing display is an everyday condition, not a crash.
        if (message.contains(QLatin1String("platform plugin"))) {
            const QByteArray display = qgetenv("DISPLAY");
            std::fprintf(stderr, "%s\n", NoDisplayOpenedMessage(display.constData()));
        } else {
            std::fprintf(stderr, "velorin: %s\n", message.toLocal8Bit().constData());
        }
        // _Exit runs no destructors or atexit handlers and need not flush streams, hence the
        // explicit flush.
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_mode == QtMessages::Quiet)
        return;
    const bool platformNote = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (!g_opened && platformNote)
        return;
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

void InstallQtMessageHandler(QtMessages mode)
{
    g_mode = mode;
    g_opened = false;
    const QtMessageHandler previous = qInstallMessageHandler(HandleQtMessage);
    // A second installation gets this handler back; storing it would make the handler call itself
    // endlessly.
    if (previous != HandleQtMessage)
        g_previous = previous;
}

void DisplayOpened() { g_opened = true; }

const char* NoDisplayOpenedMessage(const char* display)
{
    // Static so the returned pointer outlives the call; the next call overwrites the text.
    static std::string line;
    const std::string checkDisplay =
        kit::Tr("CommandLine", "ελέγξτε τη σύνδεση με το γραφικό περιβάλλον (DISPLAY)· εικόνες και δεδομένα χωρίς "
                               "οθόνη βγαίνουν με «velorin export» (δείτε velorin --help).");
    if (display && *display)
        line = kit::Fill(kit::Tr("CommandLine", "velorin: δεν ήταν δυνατό να ανοίξει η οθόνη «%1»· %2"),
                         {display, checkDisplay});
    else
        line = kit::Fill(kit::Tr("CommandLine", "velorin: δεν ήταν δυνατό να ανοίξει η οθόνη· %1"), {checkDisplay});
    return line.c_str();
}
