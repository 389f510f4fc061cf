/*
 * Turns design-table rows, measured in twips, into placed Qt widgets. A control row goes through
 * applyDesign, which sets its geometry, font and text and then hands buttons to helpers that may
 * go on watching them. Line rows become thin filled frames, and a window is fitted to its contents
 * before it is centred.
 */
#include "design.h"

#include "widgets/fonts.h"
#include "widgets/indicator_room.h"
#include "widgets/readable_colours.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace quindo {

QRect toPixels(const TwipsRect& rect)
{
    // Each value rounds on its own: left 22 and width 22 end at pixel 1 + 1 = 2, though 44 twips
    // alone make 3.
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width), twipsToPixels(rect.height)};
}

QSize toPixels(int widthTwips, int heightTwips)
{
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

void applyDesign(QWidget* widget, const ControlDesign& design)
{
    widget->setObjectName(QString::fromUtf8(design.name));
    widget->setGeometry(toPixels(design.rect));
    widget->setFont(designFont(design.font));
    const QString text = QString::fromUtf8(design.text ? design.text : "");
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        label->setAlignment(design.alignment);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
        // Needs the geometry set above: the helper records the button's current width as the
        // designed one.
        keepRoomForText(button);
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            keepIndicatorEdgeVisible(button);
    }
    if (design.toolTip)
        widget->setToolTip(QString::fromUtf8(design.toolTip));
}

QFrame* placeLine(QWidget* parent, const LineDesign& design, const QColor& colour, int thickness, LineRole role)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(design.name));
    const int x = twipsToPixels(std::min(design.x1, design.x2));
    const int y = twipsToPixels(std::min(design.y1, design.y2));
    // A straight line differs in one direction only, so the larger difference is its length: x
    // from 1500 to 300 gives 80 pixels, starting at 20.
    const int length = twipsToPixels(std::max(std::abs(design.x2 - design.x1), std::abs(design.y2 - design.y1)));
    if (design.y1 == design.y2)
        line->setGeometry(x, y, length, thickness);
    else
        line->setGeometry(x, y, thickness, length);
    line->setFrameShape(QFrame::NoFrame);
    // Without a frame shape, this fill is all that shows of the line.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    if (role == LineRole::Line)
        keepDesignedColour(line, QPalette::Window, colour, LineContrast);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Resizing after the move would put the window off centre.
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace quindo
