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
    // The width the text gets from the style at the designed width; the
    // style's contents rectangle grows with the control, one for one.
    void fit()
    {
        const bool check = qobject_cast<QCheckBox*>(button_) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button_);
        option.rect.setWidth(designedWidth_);
        option.text = button_->text();
        option.icon = button_->icon();
        option.iconSize = button_->iconSize();
        const QRect contents = button_->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button_);
        const int needed = button_->fontMetrics().horizontalAdvance(button_->text());
        const int width = designedWidth_ + std::max(0, needed - contents.width());
        if (width != button_->width())
            button_->resize(width, button_->height());
    }

    QAbstractButton* button_;
    int designedWidth_;
};

}  // namespace

void keepRoomForText(QAbstractButton* button)
{
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        new TextRoom(button);
}

}  // namespace quindo
