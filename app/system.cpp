#include "app/system.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <csignal>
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
