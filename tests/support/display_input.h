// Input posted through Qt's window-system queue, the way a display delivers
// it: Qt hands it over on a later turn of whatever event loop runs then (a
// message box's, the machine's yield), and holds it back from windows that a
// modal box blocks, as it does for a real display. QTest's clicks, by
// contrast, are delivered at once and can never wait behind anything.
#pragma once

#include <Qt>
#include <QString>

class QWidget;

namespace quindo::test::display {

// A left press and release in the middle of `widget`.
void click(const QWidget* widget);
// A key press and release for the top-level window of `widget`; the window
// gives it to its focus control.
void key(const QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// What the title bar's close button and Alt+F4 send: the window manager's
// request to close the window.
void closeRequest(const QWidget* window);
// True while something posted is still waiting in the queue.
bool pending();

}  // namespace quindo::test::display
