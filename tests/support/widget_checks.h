// Checks on what a window shows a player.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quindo::test {

// The texts of visible labels and buttons in `window` that do not fit their boxes,
// as "name: text" lines; empty when every text fits.
QStringList clippedTexts(const QWidget* window);

}  // namespace quindo::test
