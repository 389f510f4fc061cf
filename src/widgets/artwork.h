// The pictures compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quindo::artwork {

QPixmap logo();
// A window's icon at 32 x 32 and 16 x 16: "main", "uno_vs_uno", "vs_maquina" or "about".
QIcon windowIcon(const char* window);

}  // namespace quindo::artwork
