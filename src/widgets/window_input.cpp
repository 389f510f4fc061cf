#include "window_input.h"

#include "widgets/window_hints.h"

#include <QAccessible>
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

// How long a screen reader may still ask about a window that has closed: far
// longer than it takes to work through its events on a loaded machine.
constexpr int HeardAfterMs = 30'000;

// A closed window that the window system or Qt makes active once more (a
// box's owner gets the activation back as the box closes, just before the
// owner closes itself) does not tell assistive technology so: a screen
// reader would read it again, after the window that follows it.
class ActivationAfterClose final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::WindowActivate || QObject::eventFilter(watched, event);
    }
};

}  // namespace

void closeForGood(QWidget* window)
{
    if (!isClosedForGood(window))
        window->installEventFilter(new ActivationAfterClose(window));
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
    // It waits as a hidden child of a widget that is never shown: no longer a
    // window, it never becomes active again, nor does anything in it get the
    // focus (a box's owner gets the activation back as the box closes, and
    // the focus would go back to the button last pressed in it).
    static QPointer<QWidget> waiting;
    if (!waiting)
        waiting = new QWidget;
    window->hide();
    window->setParent(waiting, Qt::Widget);
    QTimer::singleShot(HeardAfterMs, window, [window] {
        delete window;
        if (waiting && waiting->children().isEmpty())
            delete waiting.data();
    });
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
        QTimer::singleShot(WindowManagerChoice, this, &SecondRequest::finish);
    }

    // Done at once, also inside a box's event loop, where the object itself
    // is deleted only once that loop is over.
    void finish()
    {
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::ShortcutOverride: finish(); break;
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
        finish();
    }

    QWidget* asking_;
};

// Watches, for as long as its box lives, where the keyboard goes: when the
// window system gives it to a window the box blocks, the box asks for it
// back, at once (a compositor grants the activation for the click that is
// still being made).
class KeyboardKeeper final : public QObject {
public:
    explicit KeyboardKeeper(QWidget* box) : QObject(box), box_(box)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::focusMoved);
    }

private:
    void focusMoved(QWindow* now)
    {
        if (now && now != box_->windowHandle() && box_->isVisible() && box_->isEnabled()
            && QApplication::activeModalWidget() == box_)
            box_->activateWindow();
    }

    QWidget* box_;
};

}  // namespace

void keepKeyboardWhileOpen(QWidget* box)
{
    new KeyboardKeeper(box);
}

void returnKeyboardTo(QWidget* window)
{
    const QPointer<QWidget> asking(window->window());
    QTimer::singleShot(0, asking, [asking] {
        if (!mayTakeKeyboardBack(asking))
            return;
        takeKeyboard(asking);
        // One at a time: a newer box's answer ends the watch of an older one.
        static QPointer<SecondRequest> watching;
        if (watching)
            watching->finish();
        watching = new SecondRequest(asking);
    });
}

}  // namespace quindo
