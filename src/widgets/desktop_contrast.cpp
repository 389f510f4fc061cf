#include "desktop_contrast.h"

#include <QApplication>

namespace quindo {

namespace {

// The colours of one scheme, in GTK's names for them.
struct GnomeColours {
    const char* window;           // theme_bg_color
    const char* windowText;       // theme_fg_color
    const char* base;             // theme_base_color
    const char* text;             // theme_text_color
    const char* selected;         // theme_selected_bg_color
    const char* selectedText;     // theme_selected_fg_color
    const char* insensitive;      // insensitive_fg_color
    const char* borders;          // borders: frames, menus, buttons
    const char* strongBorders;    // a check's or a button's lower edge
    const char* buttonTop;        // the light end of a button's gradient
    const char* buttonBottom;     // its dark end
    const char* backdropBorders;  // unfocused_borders
    const char* link;             // a link's colour
};

// GTK 3's HighContrast and HighContrastInverse themes (libgtk-3-0's built-in
// gtk-contained.css and gtk-contained-inverse.css).
constexpr GnomeColours Light{"#fdfdfc", "#272c2e", "#ffffff", "#000000", "#1b6acb", "#ffffff", "#929495",
                             "#877b6e", "#6e645a", "#ffffff", "#f4f2f1", "#d5d0cc", "#1b6acb"};
constexpr GnomeColours Dark{"#303030", "#f3f3f1", "#2d2d2d", "#ffffff", "#0f3b71", "#ffffff", "#919191",
                            "#686868", "#4e4e4e", "#3c3c3c", "#2d2d2d", "#202020", "#a4c4ea"};

QColor colour(const char* name)
{
    return QColor(QString::fromLatin1(name));
}

// Applies the high-contrast palette while the desktop wishes it.
class ContrastFollower final : public QObject {
public:
    explicit ContrastFollower(DesktopContrast& desktop) : QObject(&desktop), desktop_(desktop)
    {
        connect(&desktop, &DesktopContrast::changed, this, &ContrastFollower::apply);
        apply();
    }

private:
    void apply()
    {
        const ContrastWish wish = desktop_.wish();
        if (wish.high) {
            QApplication::setPalette(highContrastPalette(wish.dark));
            applied_ = true;
        } else if (applied_) {
            // A palette with no role of its own: the style's and the
            // platform theme's palette again.
            QApplication::setPalette(QPalette());
            applied_ = false;
        }
    }

    DesktopContrast& desktop_;
    bool applied_ = false;
};

}  // namespace

QPalette highContrastPalette(bool dark)
{
    const GnomeColours& c = dark ? Dark : Light;
    // Each colour in every group, active and inactive alike.
    QPalette palette;
    palette.setColor(QPalette::Window, colour(c.window));
    palette.setColor(QPalette::WindowText, colour(c.windowText));
    palette.setColor(QPalette::Base, colour(c.base));
    palette.setColor(QPalette::AlternateBase, colour(c.window));
    palette.setColor(QPalette::Text, colour(c.text));
    palette.setColor(QPalette::Button, colour(c.window));
    palette.setColor(QPalette::ButtonText, colour(c.windowText));
    palette.setColor(QPalette::BrightText, colour(dark ? c.text : c.base));
    palette.setColor(QPalette::Light, colour(c.buttonTop));
    palette.setColor(QPalette::Midlight, colour(c.buttonBottom));
    palette.setColor(QPalette::Mid, colour(c.borders));
    palette.setColor(QPalette::Dark, colour(c.strongBorders));
    palette.setColor(QPalette::Shadow, colour(c.backdropBorders));
    palette.setColor(QPalette::Highlight, colour(c.selected));
    palette.setColor(QPalette::HighlightedText, colour(c.selectedText));
    palette.setColor(QPalette::ToolTipBase, colour(c.windowText));
    palette.setColor(QPalette::ToolTipText, colour(c.window));
    palette.setColor(QPalette::PlaceholderText, colour(c.insensitive));
    palette.setColor(QPalette::Link, colour(c.link));
    palette.setColor(QPalette::LinkVisited, colour(c.link));
    // What cannot be used is drawn in GTK's insensitive colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colour(c.insensitive));
    return palette;
}

void followDesktopContrast(DesktopContrast& desktop)
{
    new ContrastFollower(desktop);
}

}  // namespace quindo
