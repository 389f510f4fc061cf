#include "widget_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace quindo::test {

namespace {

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
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        QRect needed;
        if (label->wordWrap())
            needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
        else
            needed = QRect(QPoint(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(plain(button->text()));
        const QStyle* style = button->style();
        int room = button->width();
        // Beside an indicator, the room is what the style gives the text: the
        // contents rectangle it draws the text in.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<const QRadioButton*>(button))
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
        else if (qobject_cast<const QCheckBox*>(button))
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
        else {
            // A push button's caption may wrap onto more lines within its bevel.
            const QRect bevel = button->rect().adjusted(2, 2, -2, -2);
            const QRect wrapped = QFontMetrics(button->font())
                                      .boundingRect(bevel, Qt::AlignCenter | Qt::TextWordWrap, plain(button->text()));
            if (wrapped.width() > bevel.width() || wrapped.height() > bevel.height())
                clipped.append(button->objectName() + QStringLiteral(": ") + button->text());
            continue;
        }
        if (textWidth > room || QFontMetrics(button->font()).height() > button->height())
            clipped.append(button->objectName() + QStringLiteral(": ") + button->text());
    }
    return clipped;
}

}  // namespace quindo::test
