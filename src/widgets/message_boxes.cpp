#include "message_boxes.h"

#include "widgets/accessibility.h"
#include "widgets/app_info.h"
#include "widgets/window_input.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

namespace quindo {

namespace {

// The window managers draw a box's title in a font of their own, centred
// between the window's icon and their buttons: the box is at least as wide
// as the widest of their title bars needs for the whole title. Of the title
// fonts of Breeze (kwin), Adwaita (mutter), openbox, xfwm4 and icewm,
// icewm's, bold at 12 points, is the largest; Breeze's buttons take the
// most beside the title (58 pixels on the right, at its 10 points, and as
// much again on the left for the title to stay centred), less than eight
// lines of the larger font.
void leaveRoomForTitle(QMessageBox& box)
{
    QFont font = box.font();
    font.setPointSizeF(12);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(bool qtSpeaksSpanish) : qtSpeaksSpanish_(qtSpeaksSpanish) {}

MessageAnswer QtMessageBoxes::show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                                   const QString& heard)
{
    auto* boxWindow =
        new QMessageBox(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, QString());
    const auto release = qScopeGuard([boxWindow] { releaseWhenHeard(boxWindow); });
    QMessageBox& box = *boxWindow;
    // A screen reader names the box by its title, without dots ("Visite...").
    box.setAccessibleName(heardAs(box.windowTitle()));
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
    leaveRoomForTitle(box);
    const QPointer<QWidget> asking(owner);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        keepKeyboardWhileOpen(&box);
    box.exec();
    if (asking)
        returnKeyboardTo(asking);
    return answer == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quindo
