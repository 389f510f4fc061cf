#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QVariant>
#include <QWidget>

namespace quindo {

namespace {

constexpr char RoleProperty[] = "quindoAccessibleRole";

QAccessibleInterface* roleAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void exposeAs(QWidget* widget, QAccessible::Role role)
{
    // Installed once the application exists; Qt asks it first for every
    // widget, and it answers only for those given a role here.
    static const bool factoryInstalled = (QAccessible::installFactory(roleAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void tabEntersAtChecked(QButtonGroup* group)
{
    // Qt gives the Tab key to the option that last had the focus (the first
    // one, before any had it); here it goes to the checked one, or to the
    // first while none is checked. The mouse still focuses any option.
    const auto followChecked = [group] {
        const QList<QAbstractButton*> buttons = group->buttons();
        if (buttons.isEmpty())
            return;
        QAbstractButton* const checked = group->checkedButton();
        QAbstractButton* const entry = checked ? checked : buttons.first();
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == entry ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followChecked();
    QObject::connect(group, &QButtonGroup::buttonToggled, group, followChecked);
}

}  // namespace quindo
