// What a window asks of an X11 window manager beyond what Qt tells it: the
// hints that Qt leaves out for some kinds of window, and that some window
// managers need. Elsewhere than on X11 (and XWayland) these do nothing.
#pragma once

class QWidget;

namespace quindo {

// The window is a utility window with no entry in a task bar or a pager, and,
// when `alone`, a group of its own: window managers keep a utility window
// that stands over no window above every window of its group (the whole
// application's, where Qt puts each window). Called once the window has its
// native window and while it is not shown.
void keepOutOfTaskBar(QWidget* window, bool alone);

// The window manager draws no frame and no title bar around the window (the
// Motif hints, which the window managers that do not know the splash type
// read). Called once the window has its native window and before it is
// shown.
void drawNoFrame(QWidget* window);

}  // namespace quindo
