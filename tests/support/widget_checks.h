// Checks on what a window shows a player.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quindo::test {

// The texts of visible labels and buttons in `window` that do not fit their boxes,
// as "name: text" lines; empty when every text fits.
QStringList clippedTexts(const QWidget* window);

// Every text `window` shows a player, sorted, as "name: text" lines: its
// title where it has a title bar, the texts of its visible labels and buttons, their tooltips
// ("name tooltip: text"), and its menus with their items and the items' keys
// ("name shortcut: F2").
QStringList shownTexts(const QWidget* window);

}  // namespace quindo::test
