#include "indicator_room.h"

#include "widgets/readable_colours.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QPainter>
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

// The contrast an edge's colour is given: the smoothed pixels of a round
// edge one pixel wide show a little less than its colour, and still reach
// 3:1 then.
constexpr double EdgeContrast = LineContrast + 0.5;

// Draws a ring over the indicator's edge once the button has painted itself,
// where the style's edge would not show on the window.
class IndicatorEdge final : public QObject {
public:
    explicit IndicatorEdge(QAbstractButton* button) : QObject(button), button_(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The button paints itself first (as it would without this filter),
        // then the ring goes over it.
        watched->event(event);
        drawRing();
        return true;
    }

private:
    bool radio() const { return qobject_cast<QRadioButton*>(button_) != nullptr; }

    QRect indicator(QStyleOptionButton& option) const
    {
        option.initFrom(button_);
        option.state |= button_->isChecked() ? QStyle::State_On : QStyle::State_Off;
        return button_->style()->subElementRect(
            radio() ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button_);
    }

    // The colour of the style's edge: of what it draws for an indicator that
    // is off, the colour that stands out most on the window.
    QColor styleEdge(const QRect& rect, const QColor& around) const
    {
        QStyleOptionButton option;
        indicator(option);
        option.state =
            (option.state & ~QStyle::State_On & ~QStyle::State_HasFocus & ~QStyle::State_MouseOver) | QStyle::State_Off;
        option.rect = QRect(QPoint(0, 0), rect.size());
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(around);
        {
            QPainter painter(&image);
            button_->style()->drawPrimitive(radio() ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                                            &option, &painter, button_);
        }
        QColor edge = around;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (contrastRatio(QColor::fromRgb(image.pixel(x, y)), around) > contrastRatio(edge, around))
                    edge = QColor::fromRgb(image.pixel(x, y));
        return edge;
    }

    void drawRing()
    {
        QStyleOptionButton option;
        const QRect rect = indicator(option);
        if (rect.isEmpty())
            return;
        const QPalette& palette = button_->palette();
        const QColor around = palette.color(button_->backgroundRole());
        const QColor edge = styleEdge(rect, around);
        if (contrastRatio(edge, around) >= EdgeContrast)
            return;
        // From the style's edge towards the text colour, a tenth at a time,
        // to the first that shows; the text colour itself, black or white
        // where none does.
        const QColor text = readableColour(palette.color(QPalette::WindowText), around, EdgeContrast, Qt::black);
        QColor ring = text;
        for (int step = 1; step < 10; ++step) {
            const double t = step / 10.0;
            const QColor mixed = QColor::fromRgbF(edge.redF() + (text.redF() - edge.redF()) * t,
                                                  edge.greenF() + (text.greenF() - edge.greenF()) * t,
                                                  edge.blueF() + (text.blueF() - edge.blueF()) * t);
            if (contrastRatio(mixed, around) >= EdgeContrast) {
                ring = mixed;
                break;
            }
        }
        QPainter painter(button_);
        painter.setPen(QPen(ring, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF edgeRect = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (radio()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(edgeRect);
        } else {
            painter.drawRect(edgeRect);
        }
    }

    QAbstractButton* button_;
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

void keepIndicatorEdgeVisible(QAbstractButton* button)
{
    new IndicatorEdge(button);
}

}  // namespace quindo
