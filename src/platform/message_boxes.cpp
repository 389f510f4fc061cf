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
    QPushButton* cancel = buttons == MessageButtons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setEscapeButton(cancel ? cancel : ok);
    for (QPushButton* button : {ok, cancel}) {
        if (button)
            button->setIcon({});
    }
    if (!qtSpeaksSpanish_) {
        ok->setText(QStringLiteral("Aceptar"));
        if (cancel)
            cancel->setText(QStringLiteral("Cancelar"));
    }
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quindo
