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
// native window, before it is shown, and again right after it is shown anew
// (the window manager is then asked for the states again).
void keepOutOfTaskBar(QWidget* window, bool alone);

// The window manager draws no frame and no title bar around the window (the
// Motif hints, which the window managers that do not know the splash type
// read). Called once the window has its native window and before it is
// shown.
void drawNoFrame(QWidget* window);

// Where the window manager has given `window` the keyboard while a box of
// the program blocked it (a click under the box), Qt took the keyboard to be
// the box's, and once the box has gone it takes no window to have it: keys
// still reach the window, its shortcuts do not. The window manager's choice
// was made before, so nothing tells Qt again: this tells it, as the window
// system would have, when `window` holds the X11 input focus.
void tellQtOfKeyboardFocus(QWidget* window);

// A window of fixed size is never maximized, nor made full screen: from this
// call on, one that is (by a Wayland compositor, which takes no word from a
// program about a maximize button: GNOME draws no title bar for a Wayland
// window, Qt draws one of its own with a maximize button on every window,
// and GNOME 48 maximizes a fixed-size window with it) is made normal again
// at once. On X11 the window managers already refuse, and nothing changes.
void keepFixedSizeWindowsNormal();

}  // namespace quindo
