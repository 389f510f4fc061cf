#include "cell_label.h"

#include <QMouseEvent>

namespace quindo {

CellLabel::CellLabel(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("lbl%1").arg(index));
    setAlignment(Qt::AlignCenter);
    setAccessibleName(QStringLiteral("Casilla %1").arg(index + 1));
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release over the cell, as for a button.
void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked(index_);
}

}  // namespace quindo
