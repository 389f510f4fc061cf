// Which of Qt's window-system platforms the program asks for.
#pragma once

#include <QByteArray>

namespace quindo {

// What the environment says about the displays there are.
struct DisplayEnvironment {
    QByteArray qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
    QByteArray x11Display;      // DISPLAY: an X server, or XWayland on a Wayland desktop
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
};

// The platforms to try, in order, as QT_QPA_PLATFORM writes them; empty to
// leave the choice to Qt (the user made one, or there is no display at all).
// Where there is an X server, X11 comes first, Wayland after it: on a Wayland
// desktop that is XWayland, where the desktop itself draws the title bars
// (Qt's own Wayland title bars cut short the titles of narrow windows and
// offer to maximize fixed-size ones), fixed sizes and the windows' places
// hold, and boxes stand over their windows as on any X11 desktop. With
// Wayland alone, Wayland.
QByteArray preferredPlatforms(const DisplayEnvironment& environment);

// Sets QT_QPA_PLATFORM from this process's environment, unless the user set
// it. Call before the QApplication is made.
void choosePlatform();

}  // namespace quindo
