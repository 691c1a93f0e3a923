#include "platform.h"

#include <QString>
#include <QtGlobal>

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

}  // namespace hirameki
