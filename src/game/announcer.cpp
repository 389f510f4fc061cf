#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

#include <utility>

namespace quindo {

namespace {

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notice*>(widget())->sentence();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeAccessibleFactory(const QString&, QObject* object)
{
    if (auto* notice = qobject_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

}  // namespace

Notice::Notice(QString sentence, QWidget* parent) : QWidget(parent), sentence_(std::move(sentence))
{
    // Installed once the application exists; Qt asks the factory only when
    // assistive technology (or a test) asks for a notice's interface.
    static const bool factoryInstalled = (QAccessible::installFactory(noticeAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("notice"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until it is said; it never paints anything.
    hide();
}

Announcer::Announcer(QWidget* place) : QObject(place), place_(place)
{
    setObjectName(QStringLiteral("announcer"));
    place_->window()->installEventFilter(this);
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
    if (pending_.isEmpty() || !place_->window()->isActiveWindow() || QApplication::activeModalWidget())
        return;
    auto* notice = new Notice(pending_.join(QStringLiteral(". ")), place_);
    pending_.clear();
    // Only the newest notice shows; a screen reader behind by a few
    // sentences still finds the older ones, as they were.
    if (!notices_.isEmpty())
        notices_.last()->hide();
    if (notices_.size() == NoticesKept)
        notices_.takeFirst()->deleteLater();
    notices_.append(notice);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where Qt sends announcements, the sentence is one: a screen reader says
    // its text alone, where it says a notification's with the role's name in
    // front ("notificación"), which takes longer than the sentence itself.
    // The notice stays hidden, a record of what was said.
    QAccessibleAnnouncementEvent announcement(place_->window(), notice->sentence());
    QAccessible::updateAccessibility(&announcement);
#else
    notice->show();
#endif
}

// The window's activation, after a message box or a visit to another window,
// says what was kept meanwhile. It is said after the window's own activation
// has been handled, and so after the screen reader has heard of it.
bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == place_->window() && event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        speakLater();
    return QObject::eventFilter(watched, event);
}

}  // namespace quindo
