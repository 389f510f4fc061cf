/*
 * Records what a screen reader would be told and checks that widgets get their accessible roles in
 * time. While at least one recorder exists, Qt's accessibility is switched on and a single update
 * handler passes each event to all recorders, whose record() keeps what concerns it.
 * FirstInterfaces also watches title changes, to catch a window during its construction. The
 * handler and the list are shared and unguarded, so recorders belong on the GUI thread.
 */
#include "accessibility.h"

#include <QApplication>
#include <QList>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quindo::test {

namespace {

// What an assistive technology's arrival does on a real desktop: Qt's
// accessibility turns active, and Qt starts sending its events.
void setPlatformActive(bool active)
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = integration ? integration->accessibility() : nullptr;
    if (!accessibility)
        qFatal("this platform has no accessibility");
    accessibility->setActive(active);
}

// The live recorders, not owned: each adds itself when constructed and removes itself when
// destroyed.
QList<AccessibleEvents*> recorders;

const char* roleName(QAccessible::Role role)
{
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}
QAccessible::UpdateHandler previousHandler = nullptr;

}  // namespace

QAccessibleInterface* accessibleOf(const QWidget* window, const QString& name)
{
    QWidget* widget = window->findChild<QWidget*>(name);
    // Null when the window has no widget of that name.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

AccessibleEvents::AccessibleEvents()
{
    if (recorders.isEmpty()) {
        // Only the first recorder installs the handler, and does so before accessibility turns
        // active, so no event from the activation is missed.
        previousHandler = QAccessible::installUpdateHandler(&AccessibleEvents::dispatch);
        setPlatformActive(true);
    }
    recorders.append(this);
}

AccessibleEvents::~AccessibleEvents()
{
    recorders.removeOne(this);
    // The last recorder to go puts back the state that the first one found.
    if (recorders.isEmpty()) {
        setPlatformActive(false);
        QAccessible::installUpdateHandler(previousHandler);
    }
}

void AccessibleEvents::dispatch(QAccessibleEvent* event)
{
    for (AccessibleEvents* recorder : recorders)
        recorder->record(event);
}

QStringList AccessibleNameChanges::heard(const QString& name) const
{
    // The whole entry must match, so "lbl" does not find "lblX: 1".
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(name + QStringLiteral(": .*")));
    QStringList matching;
    for (const QString& change : heard_)
        if (pattern.match(change).hasMatch())
            matching.append(change);
    return matching;
}

void AccessibleNameChanges::record(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    QObject* object = event->object();
    if (!iface || !object)
        return;
    // The name is read now, so the entry keeps what was heard even if the name changes later.
    heard_.append(object->objectName() + QStringLiteral(": ") + iface->text(QAccessible::Name));
}

void Notifications::record(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard_.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        return;
    }
#endif
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || iface->role() != QAccessible::Notification)
        return;
    const QString name = iface->text(QAccessible::Name);
    // A notification without a name is recorded as such, so a test sees it in the list.
    heard_.append(name.isEmpty() ? QStringLiteral("(a notification without a name)") : name);
}

FirstInterfaces::FirstInterfaces()
{
    // Filtering on the application reaches windows that no test has a pointer to yet.
    qApp->installEventFilter(this);
}

FirstInterfaces::~FirstInterfaces()
{
    qApp->removeEventFilter(this);
}

void FirstInterfaces::record(QAccessibleEvent* event)
{
    if (QObject* object = event->object())
        readFirst(object);
}

bool FirstInterfaces::eventFilter(QObject* watched, QEvent* event)
{
    // Qt 6.8 makes a window's interface as its title is set; earlier Qt
    // versions wait, but a reader may ask there too.
    if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType())
        readFirst(watched);
    // Only watches: the event goes on to its receiver.
    return false;
}

void FirstInterfaces::readFirst(QObject* object)
{
    // The first role stays. An object without an interface is not stored, so a later event tries
    // again.
    if (firstRoles_.contains(object))
        return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
        firstRoles_.insert(object, iface->role());
}

QStringList rolesGivenTooLate(QWidget* window)
{
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    QStringList late;
    for (QWidget* widget : widgets) {
        QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(widget);
        if (!kept)
            continue;
        // Copied now, because kept is deleted on the next statement. A widget whose kept interface
        // says Client and whose new one says Dialog is listed as "read as Client, given Dialog".
        const QAccessible::Role keptRole = kept->role();
        // Dropping the kept interface makes Qt ask the factories anew.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
        QAccessibleInterface* fresh = QAccessible::queryAccessibleInterface(widget);
        if (fresh && fresh->role() != keptRole)
            late.append(QStringLiteral("%1: read as %2, given %3")
                            .arg(widget->objectName(), QLatin1String(roleName(keptRole)),
                                 QLatin1String(roleName(fresh->role()))));
    }
    return late;
}

}  // namespace quindo::test
