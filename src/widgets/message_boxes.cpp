#include "message_boxes.h"

#include "widgets/app_info.h"
#include "widgets/window_input.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

namespace quindo {

QtMessageBoxes::QtMessageBoxes(bool qtSpeaksSpanish) : qtSpeaksSpanish_(qtSpeaksSpanish) {}

MessageAnswer QtMessageBoxes::show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                                   const QString& heard)
{
    auto* boxWindow =
        new QMessageBox(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, QString());
    const auto release = qScopeGuard([boxWindow] { releaseWhenHeard(boxWindow); });
    QMessageBox& box = *boxWindow;
    // The text is not a text control (one that selects with the mouse): such a
    // label reports its text to assistive technology as an edit, which the
    // box's label cannot be, and Qt's bridge would print a warning for it.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    if (owner && owner->window()->windowHandle()) {
        box.winId();  // the box's window, so that it can be tied to its owner's
        box.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    // Read as the focused button's description, which every screen reader
    // says with the button.
    ok->setAccessibleDescription(heard);
    QPushButton* cancel = buttons == MessageButtons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setEscapeButton(cancel ? cancel : ok);
    // Words alone, without the pictures some desktops' styles put on a
    // dialog's OK and Cancel.
    for (QPushButton* button : {ok, cancel})
        if (button)
            button->setIcon(QIcon());
    if (!qtSpeaksSpanish_) {
        ok->setText(QStringLiteral("Aceptar"));
        if (cancel)
            cancel->setText(QStringLiteral("Cancelar"));
    }
    // The answer is the first one given. A key typed right behind it (Escape
    // then Return, typed together) is still delivered to the box before its
    // event loop returns, and would answer it again: the box takes no more
    // input once answered. Closing the box answers it with its Escape button.
    const QAbstractButton* answer = nullptr;
    QObject::connect(&box, &QDialog::finished, &box, [&box, &answer] {
        if (answer)
            return;
        answer = box.clickedButton() ? box.clickedButton() : box.escapeButton();
        box.setEnabled(false);
    });
    box.exec();
    return answer == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quindo
