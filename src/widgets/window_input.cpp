#include "window_input.h"

#include "widgets/window_hints.h"
#include <QAction>

#include <QApplication>
#include <QPointer>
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

void returnKeyboardTo(QWidget* window)
{
    const QPointer<QWidget> asking(window->window());
    QTimer::singleShot(0, asking, [asking] {
        if (!asking || !asking->isVisible() || isClosedForGood(asking) || QApplication::activeModalWidget())
            return;
        asking->activateWindow();
        tellQtOfKeyboardFocus(asking);
    });
}

}  // namespace quindo
