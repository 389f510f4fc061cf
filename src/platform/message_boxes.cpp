#include "message_boxes.h"

#include "platform/app_info.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QWindow>

namespace quindo {

namespace {

// The application's style, but for the one hint that puts the style's stock
// pictures on a dialog's OK and Cancel: the boxes show words alone, and the
// pictures are not even loaded.
class ButtonsWithoutPictures final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QtMessageBoxes::QtMessageBoxes(bool qtSpeaksSpanish) : qtSpeaksSpanish_(qtSpeaksSpanish) {}

QtMessageBoxes::~QtMessageBoxes() = default;

MessageAnswer QtMessageBoxes::show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, text);
    box.setWindowModality(Qt::ApplicationModal);
    if (owner && owner->window()->windowHandle()) {
        box.winId(); // the box's window, so that it can be tied to its owner's
        box.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    if (!buttonStyle_)
        buttonStyle_ = std::make_unique<ButtonsWithoutPictures>();
    box.findChild<QDialogButtonBox*>()->setStyle(buttonStyle_.get());
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    QPushButton* cancel = buttons == MessageButtons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setEscapeButton(cancel ? cancel : ok);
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
