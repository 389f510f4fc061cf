#include "window_input.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quindo {

namespace {

constexpr char ClosedProperty[] = "quindoClosedForGood";

// How long a screen reader may still ask about a window that has closed: far
// longer than it takes to work through its events on a loaded machine.
constexpr int HeardAfterMs = 30'000;

}  // namespace

void closeForGood(QWidget* window)
{
    window->setProperty(ClosedProperty, true);
    window->setEnabled(false);
    for (QAction* action : window->findChildren<QAction*>())
        action->setEnabled(false);
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    // Called as the close is accepted, before Qt deletes the window.
    if (window->testAttribute(Qt::WA_DeleteOnClose) && QAccessible::isActive()) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        releaseWhenHeard(window);
    }
}

void releaseWhenHeard(QWidget* window)
{
    if (!QAccessible::isActive()) {
        delete window;
        return;
    }
    // Its native window goes at once: the window system can no longer give it
    // the focus (a box's owner gets it back as the box closes, for one).
    window->hide();
    if (QWindow* handle = window->windowHandle())
        handle->destroy();
    QTimer::singleShot(HeardAfterMs, window, &QObject::deleteLater);
}

bool isClosedForGood(const QWidget* window)
{
    return window->property(ClosedProperty).toBool();
}

bool takesInput(const QWidget* widget)
{
    if (!widget->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window();
}

}  // namespace quindo
