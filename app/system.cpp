#include "app/system.h"

#include <QtGlobal>

#include <cstdio>

#include <QString>

#if defined(Q_OS_UNIX)
#include <csignal>
#endif
#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif
#if defined(VELORIN_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

bool GraphicalDisplayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true; // a platform chosen on purpose (offscreen, vnc, ...)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true; // Windows, macOS and a browser's page always have one
#endif
}

void KeepRunningAtFileSizeLimit()
{
#if defined(Q_OS_UNIX)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

JoiningThread PreloadFontConfiguration()
{
#if defined(VELORIN_HAVE_FONTCONFIG)
    // fontconfig keeps one configuration for the process; Qt finds it loaded.
    return JoiningThread([] { FcInit(); });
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
        return; // handed down (a file, a pipe or the prompt's console): written there
    // Already attached (ERROR_ACCESS_DENIED) or now: the missing streams go to the prompt.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return; // started from Explorer or a shortcut: nobody to tell
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

void WriteText(std::FILE* stream, const std::string& text)
{
#if defined(Q_OS_WIN)
    // A console shows UTF-8 bytes by its code page; as UTF-16 every character
    // shows, whatever the page. WriteConsoleW refuses what is no console (NUL).
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR) {
        const std::wstring wide = QString::fromStdString(text).toStdWString();
        std::fflush(stream);
        DWORD written = 0;
        if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
            return;
    }
#endif
    std::fputs(text.c_str(), stream);
}

void UseFreeTypeTextOnScreen()
{
#if defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}
