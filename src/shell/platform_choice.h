// Which of Qt's window-system platforms the program asks for, and what it
// says when none of them starts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quindo {

// What the environment says about the displays there are.
struct DisplayEnvironment {
    QByteArray qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
    QByteArray x11Display;      // DISPLAY: an X server, or XWayland on a Wayland desktop
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
};

// This process's, as it started.
DisplayEnvironment displayEnvironment();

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
void choosePlatform(const DisplayEnvironment& environment);

// What the program says when no platform it asked Qt for starts: that it
// needs a graphical desktop, which variable named the one it could not open
// (or that none names one, or that QT_QPA_PLATFORM names none of `installed`,
// Qt's platforms here), and the command that runs `program` on a virtual
// one. In Spanish, then in English unless `locale`, the locale of the
// terminal's messages ("es_ES.UTF-8"), is Spanish.
QString noDesktopMessage(const DisplayEnvironment& environment, const QStringList& installed, const QString& program,
                         const QByteArray& locale);

// From here until desktopStarted(), a Qt that gives up on every platform
// (it would abort, with advice to reinstall) makes the program print
// noDesktopMessage and end with status 1. Call before the QApplication is
// made, with the environment as it started and the command that started
// the program.
void sayWhenNoDesktopStarts(const DisplayEnvironment& environment, const QString& program);
void desktopStarted();

}  // namespace quindo
