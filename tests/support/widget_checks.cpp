/*
 * Walks the child widgets of a window and reports texts under their object names, either those too
 * large for their place or all that are on show. Visibility is judged relative to the window, so
 * the window itself may still be hidden. Both functions only read the widgets.
 */
#include "widget_checks.h"

#include "widgets/indicator_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace quindo::test {

namespace {

// Only an ampersand that no other follows is removed: "&Info" becomes "Info", and "A && B" becomes
// "A & B", the width that is really drawn.
QString plain(QString text)
{
    // An access-key marker takes no room.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

}  // namespace

QStringList clippedTexts(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A label that shows a picture has no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        QRect needed;
        // The wrapped text keeps to the room's width and grows downwards, so too many lines show
        // up as excess height, and a single word too long for a line as excess width.
        if (label->wordWrap())
            needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
        else
            needed = QRect(QPoint(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        // A text exactly as large as its room still fits.
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(button->font());
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
            // Beside an indicator, the room is what the style gives the text.
            if (metrics.horizontalAdvance(plain(button->text())) > textRoom(button, button->width())
                || metrics.height() > button->height())
                clipped.append(button->objectName() + QStringLiteral(": ") + button->text());
            continue;
        }
        // A push button's caption may wrap onto more lines within its bevel.
        const QRect bevel = button->rect().adjusted(2, 2, -2, -2);
        // The result may be larger than the rectangle passed in, which is how an overflow is
        // noticed. A button of 80 by 25 leaves 76 by 21 inside its bevel.
        const QRect wrapped = metrics.boundingRect(bevel, Qt::AlignCenter | Qt::TextWordWrap, plain(button->text()));
        if (wrapped.width() > bevel.width() || wrapped.height() > bevel.height())
            clipped.append(button->objectName() + QStringLiteral(": ") + button->text());
    }
    return clipped;
}

QStringList shownTexts(const QWidget* window)
{
    QStringList texts;
    // Empty texts are dropped here, so callers need not check whether a widget has a caption, a
    // tooltip or a key. The second argument is a suffix to the object name.
    const auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.append(object->objectName() + QLatin1String(what) + QStringLiteral(": ") + text);
    };
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        add(window, " title", window->windowTitle());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // A menu shows when it is opened, and a widget without room never.
        if (qobject_cast<const QMenu*>(widget) || !widget->isVisibleTo(window) || widget->size().isEmpty())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label, "", label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, "", button->text());
        // Tooltips are taken from every visible child, not only from labels and buttons.
        add(widget, " tooltip", widget->toolTip());
    }
    // The menus of the menu bar, not those it makes of its own for the titles
    // it has no room for.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (const QAction* title : bar->actions()) {
            const QMenu* menu = title->menu();
            // An entry of the bar that opens no menu adds nothing.
            if (!menu)
                continue;
            add(menu, "", menu->title());
            // The items are read from the actions, so the menu need not be open. Captions keep
            // their ampersands, as in "&Archivo".
            for (const QAction* action : menu->actions()) {
                add(action, "", action->text());
                add(action, " shortcut", action->shortcut().toString(QKeySequence::NativeText));
            }
        }
    }
    // The order of the child widgets no longer matters after this, but a caller must sort its
    // expected list too. Equal lines are kept.
    texts.sort();
    return texts;
}

}  // namespace quindo::test
