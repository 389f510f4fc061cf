// The design's fonts, and installed look-alikes for those this machine lacks.
#pragma once

#include <QFont>

namespace quindo {

// A font as a window's design names it; family nullptr means the default
// dialog font. Sizes are in points.
struct FontDesign {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

// Registers the substitutes with Qt and makes the default dialog font the
// application's font. Call once, after the QApplication exists.
void installFontSubstitutes();

// The font of a design row, sized in pixels at 96 dots per inch so that text
// keeps to its box whatever resolution the screen reports.
QFont designFont(const FontDesign& design);

}  // namespace quindo
