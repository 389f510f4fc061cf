// When input may reach a window, decided in one place for every window of
// the game: never once the window has been closed, and not while an
// application-modal box blocks it.
#pragma once

class QWidget;

namespace quindo {

// Called by a window as its close is accepted. From then on the window and
// everything in it take no input: it is disabled, and its actions with it
// (their shortcuts and triggers), and its timers stop, as they end with the
// window. Input still on its way to it (typed ahead, queued right behind the
// close, waiting in an event loop) finds it closed and is dropped. The window
// itself is destroyed soon after.
void closeForGood(QWidget* window);
bool isClosedForGood(const QWidget* window);

// Destroys a window that has closed (a message box once answered). While a
// screen reader listens, the window is kept, hidden, for a while first: the
// reader hears of the close after the fact, and asks about the window and its
// controls as it works through the events it has queued. A window destroyed at
// once would leave those questions without an answer (and Qt's accessibility
// bridge would print a warning for each). closeForGood does the same for a
// window that deletes itself on close.
void releaseWhenHeard(QWidget* window);

// True when input may reach `widget` now, as Qt decides for a display's
// input: its window is open, and no application-modal window other than its
// own is open. For input that does not come from the display (a screen
// reader's press, which Qt lets through while a box is open) or that a window
// takes before its controls do (the game windows' digit keys).
bool takesInput(const QWidget* widget);

// A box that `window` asked has been answered: the keyboard goes back to that
// window, on the control that had it, once the event being handled is over,
// unless the window has closed or another box is open by then. Whatever
// window the window manager chose meanwhile (a click under the box, a window
// manager that gives the keyboard to another window of the program when the
// box goes), the window that asked has it, and Qt knows it has it.
void returnKeyboardTo(QWidget* window);

// While `box`, an application-modal window, is open, it keeps the keyboard:
// where the window system gives the keyboard to a window the box blocks, the
// box asks for it back. Qt delivers no key to a blocked window, not even to
// its shortcuts, so Enter would no longer answer the box. For a Wayland
// compositor, which does not know that the box blocks the program's other
// windows and gives one of them the keyboard when it is clicked; on X11 the
// window managers and returnKeyboardTo see to it.
void keepKeyboardWhileOpen(QWidget* box);

}  // namespace quindo
