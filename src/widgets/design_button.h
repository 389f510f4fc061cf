// A push button whose caption wraps onto a second line when one line does not
// fit, as a design's small, tall buttons expect.
#pragma once

#include <QPushButton>

namespace quindo {

class DesignButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quindo
