#include "message_boxes.h"

#include "widgets/app_info.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

namespace quindo {

namespace {

// The application's style, but for the one hint that puts the style's stock
// pictures on a dialog's OK and Cancel: the boxes show words alone, and the
// pictures are not even loaded. Every question goes to the style the
// application has at the moment it is asked, which this style never owns (a
// QProxyStyle would take its base over and make itself that style's proxy for
// every widget of the application).
class ButtonsWithoutPictures final : public QStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return app()->styleHint(hint, option, widget, returnData);
    }

    void polish(QWidget* widget) override { app()->polish(widget); }
    void unpolish(QWidget* widget) override { app()->unpolish(widget); }
    void polish(QApplication* application) override { app()->polish(application); }
    void unpolish(QApplication* application) override { app()->unpolish(application); }
    void polish(QPalette& palette) override { app()->polish(palette); }
    QRect itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags, bool enabled,
                       const QString& text) const override
    {
        return app()->itemTextRect(metrics, rect, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const override
    {
        return app()->itemPixmapRect(rect, flags, pixmap);
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        app()->drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override
    {
        app()->drawItemPixmap(painter, rect, alignment, pixmap);
    }
    QPalette standardPalette() const override { return app()->standardPalette(); }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        app()->drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        app()->drawControl(element, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->subElementRect(element, option, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        app()->drawComplexControl(control, option, painter, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        return app()->hitTestComplexControl(control, option, point, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override
    {
        return app()->subControlRect(control, option, subControl, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        return app()->sizeFromContents(type, option, size, widget);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->standardPixmap(pixmap, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->standardIcon(icon, option, widget);
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        return app()->generatedIconPixmap(mode, pixmap, option);
    }
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2, Qt::Orientation orientation,
                      const QStyleOption* option, const QWidget* widget) const override
    {
        return app()->layoutSpacing(control1, control2, orientation, option, widget);
    }

private:
    static QStyle* app() { return QApplication::style(); }
};

}  // namespace

QtMessageBoxes::QtMessageBoxes(bool qtSpeaksSpanish) : qtSpeaksSpanish_(qtSpeaksSpanish) {}

QtMessageBoxes::~QtMessageBoxes() = default;

MessageAnswer QtMessageBoxes::show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(app::Title) : title, text);
    box.setWindowModality(Qt::ApplicationModal);
    if (owner && owner->window()->windowHandle()) {
        box.winId();  // the box's window, so that it can be tied to its owner's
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
