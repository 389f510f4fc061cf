#include "accessibility.h"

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

}  // namespace

AccessibleNameChanges* AccessibleNameChanges::current_ = nullptr;

QAccessibleInterface* accessibleOf(const QWidget* window, const QString& name)
{
    QWidget* widget = window->findChild<QWidget*>(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

AccessibleNameChanges::AccessibleNameChanges()
{
    current_ = this;
    previous_ = QAccessible::installUpdateHandler(&AccessibleNameChanges::record);
    setPlatformActive(true);
}

AccessibleNameChanges::~AccessibleNameChanges()
{
    setPlatformActive(false);
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
}

QStringList AccessibleNameChanges::heard(const QString& name) const
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(name + QStringLiteral(": .*")));
    QStringList matching;
    for (const QString& change : heard_)
        if (pattern.match(change).hasMatch())
            matching.append(change);
    return matching;
}

void AccessibleNameChanges::record(QAccessibleEvent* event)
{
    if (!current_ || event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    QObject* object = event->object();
    if (!iface || !object)
        return;
    current_->heard_.append(object->objectName() + QStringLiteral(": ") + iface->text(QAccessible::Name));
}

}  // namespace quindo::test
