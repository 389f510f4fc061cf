/*
 * Measures the contrast between colours and keeps chosen palette roles readable as palettes
 * change. The public keep functions each create a small event-filter object, owned by the widget
 * it serves, which corrects the palette at once and again on later palette events. Both kinds of
 * keeper write only when the result differs from what the widget has. Designed colours and
 * inactive texts share readableColour(), which picks the first candidate with enough contrast.
 */
#include "readable_colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quindo {

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    // Undoes the sRGB gamma curve, as the weights below apply to linear light: a channel of 0.5
    // becomes about 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Sets the colour role on its widget when the widget's or its parent's
// palette changes; it lives as long as the widget does.
class ColourKeeper final : public QObject {
public:
    ColourKeeper(QWidget* widget, QPalette::ColorRole role, std::function<QColor(const QWidget&)> colour)
        : QObject(widget), widget_(widget), role_(role), colour_(std::move(colour))
    {
        widget->installEventFilter(this);
        // The parent watched is the one the widget has now, so the widget needs its parent before
        // the keeper is made.
        if (QWidget* parent = widget->parentWidget())
            parent->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor wanted = colour_(*widget_);
        // Also ends the recursion: setPalette() below sends the widget another PaletteChange,
        // which comes back here and finds the colour already in place.
        if (widget_->palette().color(role_) == wanted)
            return;
        QPalette palette = widget_->palette();
        palette.setColor(role_, wanted);
        widget_->setPalette(palette);
    }

    QWidget* widget_;
    QPalette::ColorRole role_;
    std::function<QColor(const QWidget&)> colour_;
};

// Sets the inactive text colours of a window from the application's
// palette, now and whenever that palette changes.
class InactiveTextKeeper final : public QObject {
public:
    explicit InactiveTextKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The application's event, not PaletteChange: the window's own setPalette() in apply()
        // therefore does not set this off again.
        if (event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        // Text on the window, in fields, on buttons.
        constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> Texts[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
        };
        // Text colours come from the application's palette, since the window's own may hold
        // replacements from an earlier scheme, which would otherwise stay after the scheme
        // changes.
        const QPalette scheme = QApplication::palette(window_);
        QPalette palette = window_->palette();
        for (const auto& [text, under] : Texts) {
            const QColor inactive = scheme.color(QPalette::Inactive, text);
            palette.setColor(QPalette::Inactive, text,
                             readableColour(inactive, palette.color(QPalette::Inactive, under), TextContrast,
                                            scheme.color(QPalette::Active, text)));
        }
        if (palette != window_->palette())
            window_->setPalette(palette);
    }

    QWidget* window_;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor& designed, const QColor& background, double minimum, const QColor& fallback)
{
    if (contrastRatio(designed, background) >= minimum)
        return designed;
    if (contrastRatio(fallback, background) >= minimum)
        return fallback;
    // Black and white do equally well at a background luminance of about 0.18, both near 4.58, so
    // the better one reaches TextContrast on any opaque background. A higher minimum may not be
    // met.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void keepColour(QWidget* widget, QPalette::ColorRole role, std::function<QColor(const QWidget&)> colour)
{
    new ColourKeeper(widget, role, std::move(colour));
}

void keepTextReadableWhileInactive(QWidget* window)
{
    new InactiveTextKeeper(window);
}

void keepDesignedColour(QWidget* widget, QPalette::ColorRole role, const QColor& designed, double minimum)
{
    // Captured by value, as the keeper calls this long after the function has returned. Each call
    // starts again from the designed colour, which thus comes back once the background allows it.
    // A widget without a parent is measured against its own palette.
    keepColour(widget, role, [designed, minimum](const QWidget& w) {
        const QPalette& under = w.parentWidget() ? w.parentWidget()->palette() : w.palette();
        return readableColour(designed, under.color(QPalette::Window), minimum, under.color(QPalette::WindowText));
    });
}

}  // namespace quindo
