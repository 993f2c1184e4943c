#include "app/system.h"

#include <QtGlobal>

#include <cstdio>

#if defined(Q_OS_UNIX)
#include <csignal>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#include <shellapi.h>
#endif
#if defined(VELORIN_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

bool GraphicalDisplayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true; // a platform chosen on purpose (offscreen, vnc, ...)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true; // Windows and macOS always have one
#endif
}

void KeepRunningAtFileSizeLimit()
{
#if defined(Q_OS_UNIX)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::jthread PreloadFontConfiguration()
{
#if defined(VELORIN_HAVE_FONTCONFIG)
    // fontconfig keeps one configuration for the process; Qt finds it loaded.
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
#if defined(Q_OS_WIN)
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

#if defined(Q_OS_WIN)
namespace {
bool HasStream(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
} // namespace
#endif

void UseStartingConsole()
{
#if defined(Q_OS_WIN)
    const bool out = HasStream(STD_OUTPUT_HANDLE);
    const bool err = HasStream(STD_ERROR_HANDLE);
    if (out && err)
        return; // redirected to files or pipes: written there as they are
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer or a shortcut: nobody to tell
    SetConsoleOutputCP(CP_UTF8);
    if (!out && std::freopen("CONOUT$", "w", stdout) == nullptr)
        return;
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

void UseFreeTypeTextOnScreen()
{
#if defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}
