/*
 * Steers Qt to a display platform through the environment and, if none can start, prints a message
 * about the user's own settings in place of Qt's fatal one. The settings must be read before
 * choosePlatform, which overwrites QT_QPA_PLATFORM; the message is built from that earlier copy,
 * so it never blames the user for a value set here. The message handler has to be installed before
 * the QApplication is constructed and removed once it exists. Between those two calls the handler
 * finds its data through the `watch` pointer.
 */
#include "platform_choice.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace quindo {

namespace {

// The words of the message, in one language.
struct Words {
    const char* findsNone;      // no variable names a desktop
    const char* couldNotOpen;   // %1: the variables that name the one not opened
    const char* namesNoneOf;    // %1: QT_QPA_PLATFORM=..., %2: Qt's platforms here
    const char* virtualOne;     // %1: the command
    const char* withoutChoice;  // %1: the command
    const char* both;           // joins two variables
};

// Filled by position, so the strings must keep the order of the fields of Words.
constexpr Words Spanish{
    "Quindo necesita un escritorio gráfico y no encuentra ninguno: DISPLAY y WAYLAND_DISPLAY están vacías.",
    "Quindo necesita un escritorio gráfico y no pudo abrir el que indica %1.",
    "%1 no nombra ninguna plataforma de Qt de este sistema (hay: %2). Quindo necesita un escritorio gráfico.",
    "Para jugar en uno virtual: %1",
    "Sin QT_QPA_PLATFORM usa el que indiquen DISPLAY o WAYLAND_DISPLAY; para jugar en uno virtual: %1",
    " y ",
};

constexpr Words English{
    "Quindo needs a graphical desktop and finds none: DISPLAY and WAYLAND_DISPLAY are empty.",
    "Quindo needs a graphical desktop and could not open the one %1 names.",
    "%1 names no Qt platform of this system (there are: %2). Quindo needs a graphical desktop.",
    "To play on a virtual one: %1",
    "Without QT_QPA_PLATFORM it uses the one DISPLAY or WAYLAND_DISPLAY names; to play on a virtual one: %1",
    " and ",
};

QString variable(const char* name, const QByteArray& value)
{
    return QString::fromLatin1(name) + QLatin1Char('=') + QString::fromLocal8Bit(value);
}

QString sentences(const Words& words, const DisplayEnvironment& environment, const QStringList& installed,
                  const QString& program)
{
    const QString xvfb = QStringLiteral("xvfb-run -a ") + program;
    // A set QT_QPA_PLATFORM overrides the display variables, so the message speaks of it alone.
    if (!environment.qtPlatform.isEmpty()) {
        // The names of QT_QPA_PLATFORM's list, each without its options.
        bool namesOne = installed.isEmpty();
        // One known name is enough: "foo;xcb:bar" is tested as "foo" and "xcb". With no list of
        // installed platforms no name can be called wrong, so the message says the desktop could
        // not be opened.
        for (const QByteArray& entry : environment.qtPlatform.split(';'))
            namesOne = namesOne || installed.contains(QString::fromLocal8Bit(entry.split(':').first().trimmed()));
        const QString chosen = variable("QT_QPA_PLATFORM", environment.qtPlatform);
        const QString first = namesOne ? QString::fromUtf8(words.couldNotOpen).arg(chosen)
                                       : QString::fromUtf8(words.namesNoneOf).arg(chosen, installed.join(u", "));
        // The suggested command unsets the variable, which the new run would otherwise inherit and
        // fail on again.
        return first + QLatin1Char('\n')
               + QString::fromUtf8(words.withoutChoice).arg(QStringLiteral("env -u QT_QPA_PLATFORM ") + xvfb);
    }
    QStringList named;
    if (!environment.x11Display.isEmpty())
        named.append(variable("DISPLAY", environment.x11Display));
    if (!environment.waylandDisplay.isEmpty())
        named.append(variable("WAYLAND_DISPLAY", environment.waylandDisplay));
    const QString first = named.isEmpty()
                              ? QString::fromUtf8(words.findsNone)
                              : QString::fromUtf8(words.couldNotOpen).arg(named.join(QString::fromUtf8(words.both)));
    return first + QLatin1Char('\n') + QString::fromUtf8(words.virtualOne).arg(xvfb);
}

// The language of the terminal's messages, as the C library picks it.
QByteArray messagesLocale()
{
    // An empty variable counts as unset and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QByteArray value = qgetenv(name); !value.isEmpty())
            return value;
    return {};
}

// Qt's platforms here, as its last words before it gives up list them.
QStringList installedPlatforms(const QString& qtMessage)
{
    // "Available platform plugins are: xcb, wayland." gives "xcb" and "wayland"; text without this
    // sentence gives an empty list.
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = available.match(qtMessage);
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts) : QStringList();
}

struct Watch {
    DisplayEnvironment environment;
    QString program;
    QtMessageHandler previous = nullptr;
};
Watch* watch = nullptr;

void noDesktopHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Recognised by Qt's own wording; every other message goes on to the previous handler. The
    // process must end in here, because Qt aborts once a fatal message's handler returns.
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be"))) {
        const QString said =
            noDesktopMessage(watch->environment, installedPlatforms(message), watch->program, messagesLocale());
        (void)std::fputs(said.toUtf8().append('\n').constData(), stderr);
        (void)std::fflush(stderr);
        // Not abort(): a missing desktop is no crash, and leaves no core dump.
        std::_Exit(1);
    }
    watch->previous(type, context, message);
}

}  // namespace

DisplayEnvironment displayEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")};
}

// An empty result leaves the environment untouched: either the user has chosen, or nothing points
// to a desktop.
QByteArray preferredPlatforms(const DisplayEnvironment& environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    // Qt tries the list in order, so Wayland is the fallback when the X server cannot be opened.
    if (!environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    // The session type alone suffices, since a Wayland client without WAYLAND_DISPLAY tries the
    // default socket name.
    if (!environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland")
        return QByteArrayLiteral("wayland");
    return {};
}

void choosePlatform(const DisplayEnvironment& environment)
{
    const QByteArray platforms = preferredPlatforms(environment);
    if (!platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms);
}

QString noDesktopMessage(const DisplayEnvironment& environment, const QStringList& installed, const QString& program,
                         const QByteArray& locale)
{
    QString message = sentences(Spanish, environment, installed, program);
    // Matches "es", "es_ES.UTF-8" and "es@euro" but not "est"; an empty or "C" locale gets both
    // languages.
    static const QRegularExpression spanish(QStringLiteral("^es([_.@]|$)"));
    if (!spanish.match(QString::fromLatin1(locale)).hasMatch())
        message += QLatin1Char('\n') + sentences(English, environment, installed, program);
    return message;
}

void sayWhenNoDesktopStarts(const DisplayEnvironment& environment, const QString& program)
{
    // Static because the handler is a plain function that can carry no data, and may run long
    // after this call returns.
    static Watch watching;
    watching = {environment, program, nullptr};
    watch = &watching;
    watching.previous = qInstallMessageHandler(noDesktopHandler);
}

void desktopStarted()
{
    // The old handler goes back before the pointer is cleared, as noDesktopHandler uses `watch`
    // without a null check.
    if (watch)
        qInstallMessageHandler(watch->previous);
    watch = nullptr;
}

}  // namespace quindo
