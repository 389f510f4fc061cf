// The design's fonts, and installed look-alikes for those this machine lacks.
#pragma once

#include "platform/design.h"

#include <QFont>

namespace quindo {

// Registers the substitutes with Qt and makes the default dialog font the
// application's font. Call once, after the QApplication exists.
void installFontSubstitutes();

// The font of a design row, sized in pixels at 96 dots per inch so that text
// keeps to its box whatever resolution the screen reports.
QFont designFont(const FontDesign& design);

}  // namespace quindo
