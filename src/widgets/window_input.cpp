#include "window_input.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace quindo {

namespace {

constexpr char ClosedProperty[] = "quindoClosedForGood";

}  // namespace

void closeForGood(QWidget* window)
{
    window->setProperty(ClosedProperty, true);
    window->setEnabled(false);
    for (QAction* action : window->findChildren<QAction*>())
        action->setEnabled(false);
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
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
