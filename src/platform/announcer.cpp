#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

namespace quindo {

namespace {

// The announcer as assistive technology sees it: a notification whose name is
// the sentence.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->sentence();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerAccessibleFactory(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    // Installed once the application exists; Qt asks the factory only when
    // assistive technology (or a test) asks for the announcer's interface.
    static const bool factoryInstalled = (QAccessible::installFactory(announcerAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until the first sentence; it never paints anything.
    hide();
    window()->installEventFilter(this);
}

void Announcer::say(const QString& sentence)
{
    pending_.append(sentence);
    speakLater();
}

void Announcer::speakLater()
{
    if (std::exchange(speakQueued_, true))
        return;
    QMetaObject::invokeMethod(this, &Announcer::speakPending, Qt::QueuedConnection);
}

void Announcer::speakPending()
{
    speakQueued_ = false;
    if (pending_.isEmpty() || !window()->isActiveWindow() || QApplication::activeModalWidget())
        return;
    sentence_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    // Shown anew, the notification is spoken with its new name.
    hide();
    show();
}

// The window's activation, after a message box or a visit to another window,
// says what was kept meanwhile. It is said after the window's own activation
// has been handled, and so after the screen reader has heard of it.
bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        speakLater();
    return QWidget::eventFilter(watched, event);
}

}  // namespace quindo
