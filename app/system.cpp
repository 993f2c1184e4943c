#include "app/system.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <csignal>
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
