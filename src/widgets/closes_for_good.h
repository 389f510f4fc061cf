// A window of class `Window` (QWidget, QMainWindow...) that closes for good as
// its close is accepted: from then on it takes no input (see closeForGood),
// so that a key typed right behind the one that closed it finds it closed.
#pragma once

#include "widgets/window_input.h"

#include <QCloseEvent>

namespace quindo {

template <class Window>
class ClosesForGood : public Window {
public:
    using Window::Window;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        Window::closeEvent(event);
        if (event->isAccepted())
            closeForGood(this);
    }
};

}  // namespace quindo
