// Test runner for everything that needs the platform: an offscreen Qt
// application with a private runtime directory, created once for all tests.
#include <gtest/gtest.h>

#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>

#include "platform/kit.h"

namespace {

// The offscreen platform cannot raise windows and says so on every Show.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("does not support raise()") || message.contains("does not support activateWindow()"))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A run meant for a high-density screen must really get one.
bool RunsAtExpectedScale()
{
    const QByteArray expected = qgetenv("VELORIN_EXPECT_SCALE");
    if (expected.isEmpty())
        return true;
    const QWidget probe;
    if (probe.devicePixelRatioF() == expected.toDouble())
        return true;
    fprintf(stderr, "FAIL: windows have %g device pixels per pixel, this run expects %s\n",
            probe.devicePixelRatioF(), expected.constData());
    return false;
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
        kit::Application application;
        kit::App()->Initialize();
        kit::SetDecimalSeparator('.');
        // The designed language, Qt's own texts in Greek too, whatever test runs first.
        if (!kit::SetLanguage(kit::Language::Greek))
            fprintf(stderr, "FAIL: Qt's texts in Greek could not be loaded\n");
        result = RunsAtExpectedScale() ? RUN_ALL_TESTS() : 1;
    }
    return result;
}
