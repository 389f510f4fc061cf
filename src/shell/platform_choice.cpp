#include "platform_choice.h"

#include <QtGlobal>

namespace quindo {

QByteArray preferredPlatforms(const DisplayEnvironment& environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    if (!environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    if (!environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland")
        return QByteArrayLiteral("wayland");
    return {};
}

void choosePlatform()
{
    const QByteArray platforms = preferredPlatforms(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")});
    if (!platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms);
}

}  // namespace quindo
