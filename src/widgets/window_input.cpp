#include "window_input.h"

#include "widgets/window_hints.h"
#include <QAction>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

namespace {

bool mayTakeKeyboardBack(const QWidget* window)
{
    return window && window->isVisible() && !isClosedForGood(window) && !QApplication::activeModalWidget();
}

void takeKeyboard(QWidget* window)
{
    window->activateWindow();
    tellQtOfKeyboardFocus(window);
}

// How long after a box has gone a window manager may still give the keyboard
// to a window of its own choice, after the asking window has asked for it.
constexpr int WindowManagerChoice = 500;  // milliseconds

// Some window managers (xfwm4) choose a window for the keyboard when a box
// goes, and may do so after the asking window has asked for it: the asking
// window asks once more then, unless the player has pressed a key or a
// button meanwhile (and so may have opened or chosen that window).
class SecondRequest final : public QObject {
public:
    explicit SecondRequest(QWidget* asking) : QObject(asking), asking_(asking)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &SecondRequest::focusMoved);
        qApp->installEventFilter(this);
        QTimer::singleShot(WindowManagerChoice, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::ShortcutOverride: deleteLater(); break;
        default: break;
        }
        return false;
    }

private:
    void focusMoved(QWindow* now)
    {
        if (!now || now == asking_->windowHandle())
            return;
        if (mayTakeKeyboardBack(asking_))
            takeKeyboard(asking_);
        deleteLater();
    }

    QWidget* asking_;
};

}  // namespace

void returnKeyboardTo(QWidget* window)
{
    const QPointer<QWidget> asking(window->window());
    QTimer::singleShot(0, asking, [asking] {
        if (!mayTakeKeyboardBack(asking))
            return;
        takeKeyboard(asking);
        new SecondRequest(asking);
    });
}

}  // namespace quindo
