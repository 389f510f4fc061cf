// What assistive technology sees of a window: the accessible interfaces Qt
// makes for its controls, and the events it sends when they change.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace quindo::test {

// The accessible interface of the widget named `name` in `window`.
QAccessibleInterface* accessibleOf(const QWidget* window, const QString& name);

// While it lives, Qt's accessibility is active as under a screen reader, and
// every name change it announces is recorded as "object: new name".
class AccessibleNameChanges {
public:
    AccessibleNameChanges();
    ~AccessibleNameChanges();
    AccessibleNameChanges(const AccessibleNameChanges&) = delete;
    AccessibleNameChanges& operator=(const AccessibleNameChanges&) = delete;

    // The changes heard so far, for objects whose whole name matches `name`.
    QStringList heard(const QString& name = QStringLiteral(".*")) const;
    void clear() { heard_.clear(); }

private:
    static void record(QAccessibleEvent* event);
    static AccessibleNameChanges* current_;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList heard_;
};

}  // namespace quindo::test
