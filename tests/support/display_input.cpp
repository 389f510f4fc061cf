/*
 * Turns a test's input into window-system events addressed to the top-level window rather than to
 * the widget, leaving Qt to route them from there. The posting functions first look up that
 * window's handle and silently post nothing when it is missing, so the window must have been shown
 * or otherwise created beforehand. Events wait until an event loop runs, and pending() tells
 * whether some still do.
 */
#include "display_input.h"

#include "support/driving.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quindo::test::display {

namespace {

QWindow* windowOf(const QWidget* widget)
{
    // Null until the top-level widget has a native window, hence the check in each caller.
    return widget->window()->windowHandle();
}

// The text a key types, as a display reports it with the key.
QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl, Alt or Meta leaves the key without text, while the keypad flag does not: KP_5 still
    // types "5".
    if (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier))
        return {};
    // The digit key codes are consecutive, so Key_7 lies 7 past Key_0 and gives "7".
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

}  // namespace

void click(const QWidget* widget)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return;
    const QPoint middle = widget->rect().center();
    // The window receives the event, so the point is in its coordinates: a 40 by 20 widget at
    // (100, 50) has its middle at (19, 9) and is clicked at (119, 59).
    const QPointF local = widget->mapTo(widget->window(), middle);
    const QPointF global = widget->mapToGlobal(middle);
    // The first button argument is the state after the event: left held after the press, none
    // after the release.
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void key(const QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return;
    const QString text = textOf(key, modifiers);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

void keys(const QWidget* widget, const QString& names)
{
    for (const QKeyCombination combination : keysNamed(names))
        key(widget, combination.key(), combination.keyboardModifiers());
}

void activate(const QWidget* widget)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return;
    // Qt 6.7 gave the call its present name.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(window, Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
#endif
}

void closeRequest(const QWidget* window)
{
    if (QWindow* handle = windowOf(window))
        QWindowSystemInterface::handleCloseEvent(handle);
}

void changeState(const QWidget* window, Qt::WindowState state)
{
    if (QWindow* handle = windowOf(window))
        QWindowSystemInterface::handleWindowStateChanged(handle, state);
}

bool pending()
{
    // Counts the whole application's queue, not one window's.
    return QWindowSystemInterface::windowSystemEventsQueued() > 0;
}

}  // namespace quindo::test::display
