// What the desktop asks of the colours: a high-contrast scheme, light or
// dark. Qt 6.4 and 6.8 pass nothing of GNOME's high-contrast setting on (its
// gtk3 theme keeps the light palette), so the game asks the desktop itself
// (PortalContrast) and picks a high-contrast palette made of GNOME's own.
#pragma once

#include <QObject>
#include <QPalette>

namespace quindo {

struct ContrastWish {
    bool high = false;  // the desktop's high-contrast setting is on
    bool dark = false;  // and its high-contrast scheme is the dark one (never without high)
    friend bool operator==(const ContrastWish&, const ContrastWish&) = default;
};

// Where the desktop says what it wishes, and when that changes.
class DesktopContrast : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual ContrastWish wish() const = 0;

signals:
    void changed();
};

// The high-contrast palettes of GNOME, from the colours of GTK's own
// HighContrast theme (light) and HighContrastInverse (dark): text at 14:1 or
// more on the window, white on the selection's blue. Inactive texts are the
// active ones: nothing dims while another window is active.
QPalette highContrastPalette(bool dark);

// Sets the application's palette to the high-contrast one while `desktop`
// wishes high contrast, now and at each change, and gives the scheme's own
// palette back when the wish ends.
void followDesktopContrast(DesktopContrast& desktop);

}  // namespace quindo
