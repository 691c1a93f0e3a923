#include "platform.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hirameki {

QByteArray PlatformToRequest(const QByteArray& chosenPlatform, bool platformArgument, bool waylandSession,
                             bool xDisplay)
{
    if (!chosenPlatform.isEmpty() || platformArgument)
        return {};
    if (waylandSession && xDisplay)
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

void RequestPlatform(int argc, char* argv[])
{
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            platformArgument = true;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    const QByteArray platform = PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), platformArgument, wayland,
                                                  !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void EndProgram(int status)
{
    // Qt 6.4's Wayland connection can hang as it closes: its event thread,
    // told to stop just after the main thread prepared a read for it, leaves
    // without cancelling that read, and the frame callbacks' thread then
    // waits in wl_display_read_events for it for ever, while QApplication's
    // destructor waits for that thread. The program keeps no files or
    // settings and has nothing left to say to the compositor, which tidies
    // up after a client that has gone.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace hirameki
