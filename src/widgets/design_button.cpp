#include "design_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quindo {

namespace {

// Enter, the main one or the keypad's, on a button that takes it (Qt's
// auto-default buttons do).
bool pressesThe(const QPushButton* button, const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button->autoDefault();
}

}  // namespace

void DesignButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressesThe(this, event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
    event->accept();
}

// Only a press that this button took clicks it: the release of a key pressed
// in another window does nothing here.
void DesignButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!pressesThe(this, event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || !isDown())
        return;
    setDown(false);
    click();
}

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
