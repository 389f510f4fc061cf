// Input posted through Qt's window-system queue, the way a display delivers
// it: Qt hands it over on a later turn of whatever event loop runs then (a
// message box's, the machine's yield), and holds it back from windows that a
// modal box blocks, as it does for a real display. QTest's clicks, by
// contrast, are delivered at once and can never wait behind anything.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace quindo::test::display {

// A left press and release in the middle of `widget`.
void click(const QWidget* widget);
// A key press and release for the top-level window of `widget`; the window
// gives it to its focus control.
void key(const QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Keys typed together for the top-level window of `widget`, written as Qt
// writes them ("Return,Tab,Shift+Tab,KP_5"; "KP_" marks a key of the numeric
// keypad): all are queued before Qt handles the first, so whatever the first
// one does (close the window, answer a box, open one) the others arrive
// behind it, as when a fast typist is ahead of the program.
void keys(const QWidget* widget, const QString& names);
// The window manager gives the keyboard to the top-level window of `widget`,
// as it does when the window above it goes away.
void activate(const QWidget* widget);
// What the title bar's close button and Alt+F4 send: the window manager's
// request to close the window.
void closeRequest(const QWidget* window);
// The window system changes the state of the window of `window` (a
// compositor's maximize, from a title bar the compositor does not draw).
void changeState(const QWidget* window, Qt::WindowState state);
// True while something posted is still waiting in the queue.
bool pending();

}  // namespace quindo::test::display
