#include "design_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quindo {

void DesignButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.fontMetrics.horizontalAdvance(option.text) <= room.width()) {
        QPushButton::paintEvent(event);
        return;
    }

    // The bevel without its text, then the caption wrapped within the bevel.
    QStylePainter painter(this);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}

}  // namespace quindo
