// Test runner for everything that needs the platform: an offscreen Qt
// application with a private runtime directory, created once for all tests.
#include <gtest/gtest.h>

#include <cstdio>

#include <QString>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/vcl.h"

namespace {

// The offscreen platform cannot raise windows and says so on every Show.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("does not support raise()") || message.contains("does not support activateWindow()"))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder (owner-only, removed at the end) keeps Qt from
    // warning about, or writing into, the user's own.
    QTemporaryDir runtimeDir;
    if (runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        TApplication application;
        Application->Initialize();
        SetDecimalSeparator('.');
        result = RUN_ALL_TESTS();
    }
    return result;
}
