#include "message_boxes.h"

#include "platform/app_info.h"

#include <QMessageBox>
#include <QPushButton>

namespace quindo {

MessageAnswer QtMessageBoxes::show(const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel)
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    else
        box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quindo
