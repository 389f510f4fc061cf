#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

constexpr char ReadWithKeysProperty[] = "quindoItemsReadWithKeys";

// A key as AT-SPI writes it: GTK's accelerator notation, "<Alt>a", "F2".
QString atspiKey(QKeyCombination key)
{
    QString text;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("<Alt>");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("<Super>");
    const QString name = QKeySequence(key.key()).toString(QKeySequence::PortableText);
    return text + (name.size() == 1 ? name.toLower() : name);
}

// The letter that the '&' of `text` marks, as AT-SPI writes a key; empty for
// none.
QString mnemonicKey(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QString() : atspiKey(mnemonic[0].key());
}

// A menu item as a screen reader hears it: the item's text as heardAs()
// makes it, and its keys as the one string of AT-SPI's Action interface,
// "mnemonic;full path;accelerator" ("j;<Alt>a:j;F2"), the accelerator being
// the part a screen reader says with the item. (Qt's own items report the
// shortcut alone, "F2", which AT-SPI takes for the full path; neither says it.)
// Otherwise the item is as Qt's own: its place, state and action.
class MenuItemReadWithKeys final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    MenuItemReadWithKeys(QAction* action, QMenu* menu) : QAccessibleObject(action), menu_(menu) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return QAccessibleObject::isValid() && menu_; }
    QWindow* window() const override
    {
        const QWidget* native = menu_ && !menu_->windowHandle() ? menu_->nativeParentWidget() : menu_.data();
        return native ? native->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QRect rect() const override
    {
        if (!menu_)
            return {};
        return menu_->actionGeometry(action()).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !menu_ || !menu_->isVisible() || !action()->isVisible();
        state.focused = menu_ && menu_->activeAction() == action();
        state.hotTracked = menu_ && menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_);
        state.disabled = !action()->isEnabled();
        state.checkable = action()->isCheckable();
        state.checked = action()->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return heardAs(action()->text());
        case QAccessible::Accelerator: return action()->shortcut().toString();
        default: return {};
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action()->isEnabled())
            action()->trigger();
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction())
            return {};
        const QString mnemonic = mnemonicKey(action()->text());
        const QString menuMnemonic = menu_ ? mnemonicKey(menu_->title()) : QString();
        const QString path = mnemonic.isEmpty() || menuMnemonic.isEmpty()
                                 ? QString()
                                 : QStringLiteral("<Alt>") + menuMnemonic + QLatin1Char(':') + mnemonic;
        QStringList accelerator;
        const QKeySequence shortcut = action()->shortcut();
        for (int i = 0; i < shortcut.count(); ++i)
            accelerator.append(atspiKey(shortcut[i]));
        if (mnemonic.isEmpty() && accelerator.isEmpty())
            return {};
        return {mnemonic + QLatin1Char(';') + path + QLatin1Char(';') + accelerator.join(QLatin1Char(':'))};
    }

private:
    QAction* action() const { return static_cast<QAction*>(object()); }

    QPointer<QMenu> menu_;
};

// Qt asks this for every object; it answers for the items of the menus given
// to readItemsWithTheirKeys (not their submenus, nor separators).
QAccessibleInterface* menuItemAccessibleFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->menu() || action->isSeparator())
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->property(ReadWithKeysProperty).toBool())
            return new MenuItemReadWithKeys(action, menu);
    return nullptr;
}

}  // namespace

QString heardAs(const QString& text)
{
    QString heard;
    heard.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" is x, marked as the mnemonic; "&&" is a '&'.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        heard += text[i];
    }
    if (heard.endsWith(QStringLiteral("...")))
        heard.chop(3);
    return heard.trimmed();
}

void readItemsWithTheirKeys(QMenu* menu)
{
    static const bool factoryInstalled = (QAccessible::installFactory(menuItemAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    menu->setProperty(ReadWithKeysProperty, true);
}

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
