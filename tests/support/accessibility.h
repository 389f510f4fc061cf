// What assistive technology sees of a window: the accessible interfaces Qt
// makes for its controls, and the events it sends when they change.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace quindo::test {

// The accessible interface of the widget named `name` in `window`.
QAccessibleInterface* accessibleOf(const QWidget* window, const QString& name);

// While one lives, Qt's accessibility is active as under a screen reader, and
// each recorder sees every accessibility event Qt sends. Recorders may live
// side by side.
class AccessibleEvents {
public:
    AccessibleEvents();
    virtual ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

protected:
    virtual void record(QAccessibleEvent* event) = 0;

private:
    static void dispatch(QAccessibleEvent* event);
};

// Every name change Qt announces, recorded as "object: new name".
class AccessibleNameChanges final : public AccessibleEvents {
public:
    // The changes heard so far, for objects whose whole name matches `name`.
    QStringList heard(const QString& name = QStringLiteral(".*")) const;
    void clear() { heard_.clear(); }

private:
    void record(QAccessibleEvent* event) override;
    QStringList heard_;
};

// What a screen reader speaks of its own accord: each notification that
// appears (an object of the role Notification shown), with its name then, one
// entry for each showing, and each announcement (Qt 6.8 on). A notification
// shown without a name is kept as "(a notification without a name)".
class Notifications final : public AccessibleEvents {
public:
    // What the notifications said so far, in order.
    QStringList heard() const { return heard_; }
    void clear() { heard_.clear(); }

private:
    void record(QAccessibleEvent* event) override;
    QStringList heard_;
};

// What a screen reader does when Qt first tells it of an object: it asks for
// the object's interface there and then, and Qt keeps that interface for as
// long as the object lives. Each object's role at that first event is kept;
// a window's is asked for as soon as its title is set, as Qt 6.8 does.
class FirstInterfaces final : public QObject, public AccessibleEvents {
public:
    FirstInterfaces();
    ~FirstInterfaces() override;

    // The role `object` was first read with; NoRole before any event about it.
    QAccessible::Role firstRole(const QObject* object) const { return firstRoles_.value(object, QAccessible::NoRole); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record(QAccessibleEvent* event) override;
    void readFirst(QObject* object);
    QHash<const QObject*, QAccessible::Role> firstRoles_;
};

// The widgets of `window` (itself among them) whose interface, as Qt keeps
// it, has another role than a new one would: their role came after Qt made
// the interface. One line each, "object name: read as ROLE, given ROLE".
QStringList rolesGivenTooLate(QWidget* window);

}  // namespace quindo::test
