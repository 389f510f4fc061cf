// A board cell: a label that a player presses with the mouse, or with Space
// or Enter while it has the keyboard focus, and that a screen reader hears as
// a button naming its place and its mark.
#pragma once

#include "board/board.h"

#include <QLabel>

#include <optional>

namespace quindo {

class CellLabel final : public QLabel {
    Q_OBJECT
public:
    // The focus frame's width in pixels, one pixel inside the cell's edge.
    static constexpr int FocusFrameWidth = 2;

    CellLabel(CellIndex index, QWidget* parent);

    // What a screen reader says for the cell: its place, then its mark in a
    // word, as in "Arriba a la izquierda, cruz" (see spoken::cell).
    QString spokenName() const;

    // What a screen reader says after the name: the board's tooltip, while
    // the board has the focus for the first time in its window, and nothing
    // once the focus has left a cell of it (an arrow key, Tab, a box).
    QString spokenDescription() const;

    // A press from outside the mouse and the keys (a screen reader's press
    // action): delivered from the event loop, as a click is, so that the
    // caller never waits inside a message box it opens.
    void pressLater();

signals:
    // A click, or Space or Enter on the focused cell.
    void clicked(int index);
    // An arrow key on the focused cell: the board moves its focus by this
    // many rows and columns.
    void stepRequested(int index, int rows, int columns);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CellIndex index_;
    bool pressed_ = false;
    bool boardIntroduced_ = false;
};

// The cell a digit key presses, whichever control has the focus: the main
// row's 1 to 9 in reading order (1 top left, 9 bottom right), the keypad's in
// its own layout (7 8 9 the top row, 1 2 3 the bottom), with Num Lock on (its
// digits) or off (its arrows, Home, End, Page Up, Page Down and Clear).
// Nothing for any other key, or for a digit held with Ctrl, Alt, Meta or Shift.
std::optional<CellIndex> cellOfKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace quindo
