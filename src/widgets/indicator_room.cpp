#include "indicator_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace quindo {

namespace {

class TextRoom final : public QObject {
public:
    explicit TextRoom(QAbstractButton* button) : QObject(button), button_(button), designedWidth_(button->width())
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::FontChange: fit(); break;
        default: break;
        }
        return false;
    }

private:
    // The text's room at the designed width, and as much more as it needs.
    void fit()
    {
        const int needed = button_->fontMetrics().horizontalAdvance(button_->text());
        const int width = designedWidth_ + std::max(0, needed - textRoom(button_, designedWidth_));
        if (width != button_->width())
            button_->resize(width, button_->height());
    }

    QAbstractButton* button_;
    int designedWidth_;
};

}  // namespace

int textRoom(const QAbstractButton* button, int width)
{
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect.setWidth(width);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button)
        .width();
}

void keepRoomForText(QAbstractButton* button)
{
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        new TextRoom(button);
}

}  // namespace quindo
