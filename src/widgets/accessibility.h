// What keyboard and screen-reader users need of controls whose widget class
// does not say it by itself.
#pragma once

#include <QAccessible>

class QButtonGroup;
class QMenu;
class QString;
class QWidget;

namespace quindo {

// Assistive technology knows `widget` by `role` (a board line as a separator,
// a window as a dialog) instead of the role of its class. Qt keeps the first
// interface it makes for a widget, and may make it at the first change to the
// widget (its title, its text): call this right after creating the widget,
// or first thing in its constructor, before anything else is set.
void exposeAs(QWidget* widget, QAccessible::Role role);

// Assistive technology reads each item of `menu` as heardAs() makes its
// text, and hears the item's shortcut as the key that presses it (Qt's own
// menu items hand a screen reader the shortcut in a form it does not say).
// Call right after making the menu, before adding its items: Qt keeps the
// first interface it makes for an item.
void readItemsWithTheirKeys(QMenu* menu);

// A control's text as a voice should hear it: without the '&' that marks its
// mnemonic and without a final "...", which a voice spells out ("punto punto
// punto").
QString heardAs(const QString& text);

// The Tab key enters the options of `group` at the checked one, and leaves
// the group from there, as option groups do in every desktop toolkit; the
// arrow keys still move among the options and choose as they go.
void tabEntersAtChecked(QButtonGroup* group);

}  // namespace quindo
