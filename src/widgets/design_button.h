// A push button whose caption wraps onto a second line when one line does not
// fit, as a design's small, tall buttons expect. With the keyboard's focus,
// Enter presses it as Space does: down while the key is held, clicked as it
// is let go. (Qt's own button clicks at once on Enter. A screen reader that
// looks at the active window as it takes a key, as Orca 48 does, then finds
// the window that the click has already opened, and moves to its focused
// control without a word.)
#pragma once

#include <QPushButton>

namespace quindo {

class DesignButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace quindo
