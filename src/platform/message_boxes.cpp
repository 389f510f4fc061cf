#include "message_boxes.h"

#include "platform/app_info.h"

#include <QMessageBox>
#include <QPushButton>

namespace quindo {

MessageAnswer QtMessageBoxes::show(const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, text);
    box.setWindowModality(Qt::ApplicationModal);
    // The buttons as a Spanish desktop names them, without pictures.
    QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    ok->setIcon({});
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel) {
        QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        cancel->setIcon({});
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quindo
