// The pictures compiled into the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <future>

namespace quindo::artwork {

QPixmap logo();
// The logo, decoded on a thread of its own while the caller goes on: the
// splash lays out its texts meanwhile.
std::future<QImage> decodingLogo();
// A window's icon at 32 x 32 and 16 x 16: "main", "uno_vs_uno", "vs_maquina" or "about".
QIcon windowIcon(const char* window);

}  // namespace quindo::artwork
