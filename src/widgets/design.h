// Window designs as tables: every control's name, text, position, size, font
// and tooltip in twips and points, exactly as the game's design gives them,
// and the helpers that turn a table row into a real widget.
#pragma once

#include "widgets/fonts.h"

#include <QRect>
#include <QWidget>

class QFrame;

namespace quindo {

// 1440 twips make an inch; at 96 dots per inch 15 twips make one
// device-independent pixel, and Qt scales those for high-dpi screens.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

QRect toPixels(const TwipsRect& rect);
QSize toPixels(int widthTwips, int heightTwips);

// One row of a window's control table.
struct ControlDesign {
    const char* name;
    const char* text;
    TwipsRect rect;
    FontDesign font = {};
    const char* toolTip = nullptr;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A straight line from (x1, y1) to (x2, y2), horizontal or vertical.
struct LineDesign {
    const char* name;
    int x1;
    int y1;
    int x2;
    int y2;
};

// Gives `widget` the name, text, geometry, font and tooltip of `design`.
void applyDesign(QWidget* widget, const ControlDesign& design);

template <class Widget>
Widget* place(QWidget* parent, const ControlDesign& design)
{
    auto* widget = new Widget(parent);
    applyDesign(widget, design);
    return widget;
}

// What a line is to the eye. A line is seen on its own: in a colour scheme
// where its colour would not show on the window, it takes the scheme's text
// colour. A highlight lights the edge of another line (the light half of an
// etched groove) and is drawn as designed: the line beside it is the one seen.
enum class LineRole { Line, Highlight };

// A one-pixel line (or `thickness` pixels) in `colour`, as a plain QFrame.
QFrame* placeLine(QWidget* parent, const LineDesign& design, const QColor& colour = Qt::black, int thickness = 1,
                  LineRole role = LineRole::Line);

// Moves a top-level window so that it stands in the middle of its screen.
void centreOnScreen(QWidget* window);

}  // namespace quindo
