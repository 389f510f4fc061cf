// Quindo: noughts and crosses for two players, or one against the machine.
#include "about/sys_info.h"
#include "machine/random_source.h"
#include "shell/platform_choice.h"
#include "shell/shell.h"
#include "shell/translations.h"
#include "widgets/app_info.h"
#include "widgets/desktop_contrast.h"
#include "widgets/fonts.h"
#include "widgets/message_boxes.h"
#include "widgets/portal_contrast.h"
#include "widgets/window_hints.h"

#include <QApplication>
#include <QTime>

int main(int argc, char* argv[])
{
    // X11 where there is an X server (XWayland on a Wayland desktop), else
    // Wayland; whatever the user chose wins. Where none starts, the program
    // says that it needs a desktop and how to run it on a virtual one.
    const quindo::DisplayEnvironment environment = quindo::displayEnvironment();
    quindo::choosePlatform(environment);
    quindo::sayWhenNoDesktopStarts(environment, QString::fromLocal8Bit(argc > 0 ? argv[0] : "quindo"));
    QApplication app(argc, argv);
    quindo::desktopStarted();
    QApplication::setApplicationName(QString::fromUtf8(quindo::app::Title));
    QApplication::setApplicationVersion(QString::fromLatin1(quindo::app::Version));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINDO_APP_ID));
    // The shell decides when the application ends.
    QApplication::setQuitOnLastWindowClosed(false);
    quindo::installFontSubstitutes();
    quindo::keepFixedSizeWindowsNormal();
    const bool qtSpeaksSpanish = quindo::installQtSpanish(app);
    // GNOME's high-contrast setting, which Qt's platform themes do not pass
    // on, as the desktop's portal tells it, before the first window shows.
    quindo::PortalContrast contrast(QDBusConnection::sessionBus());
    quindo::followDesktopContrast(contrast);

    quindo::QtMessageBoxes boxes(qtSpeaksSpanish);
    quindo::SeededRandom random;
    const auto registry = quindo::registry::systemRegistry();
    const auto launcher = quindo::systemLauncher();
    // The machine's draw yields to the real event loop, and its random source
    // is seeded from the time of day.
    const auto processEvents = [] { QCoreApplication::processEvents(); };
    const auto secondsSinceMidnight = [] {
        return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000);
    };
    quindo::Shell shell({{boxes, random, processEvents, secondsSinceMidnight}, *registry, *launcher});
    QObject::connect(&shell, &quindo::Shell::ended, &app, [] { QCoreApplication::exit(0); });
    shell.start();
    return QApplication::exec();
}
