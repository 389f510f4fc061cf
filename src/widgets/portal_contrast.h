// The desktop's high-contrast setting as the XDG desktop portal tells it
// (org.freedesktop.portal.Settings), read through Qt's D-Bus module as the
// program starts and followed through the portal's SettingChanged signal.
#pragma once

#include "widgets/desktop_contrast.h"

#include <QDBusConnection>
#include <QString>
#include <QVariant>

#include <optional>

class QDBusVariant;

namespace quindo {

// High contrast where any of these says so:
// - org.freedesktop.appearance contrast: 1 (the portal's own key, where the
//   desktop's portal offers it);
// - org.gnome.desktop.a11y.interface high-contrast: true (GNOME 43 and
//   later, which xdg-desktop-portal-gnome and -gtk pass through);
// - org.gnome.desktop.interface gtk-theme: HighContrast or
//   HighContrastInverse (GNOME before 43, and what GNOME's portal reports
//   while high contrast is on).
// Dark where that theme is HighContrastInverse, or where
// org.freedesktop.appearance color-scheme is 1 (the desktop prefers dark).
// Without a portal, or without those keys, nothing is wished.
class PortalContrast final : public DesktopContrast {
    Q_OBJECT
public:
    // How long one question to the portal may take; a portal that does not
    // answer in that time is not asked again.
    static constexpr int ReplyTimeoutMs = 2000;

    explicit PortalContrast(QDBusConnection bus, QObject* parent = nullptr);

    ContrastWish wish() const override;

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::optional<QVariant> read(const QString& group, const QString& key);
    // Notes the value of a key that tells the wish; false for any other key.
    bool take(const QString& group, const QString& key, QVariant value);

    QDBusConnection bus_;
    bool answers_ = true;  // the portal is there and answers
    bool readOne_ = true;  // it has ReadOne (portals before 1.17 have Read only)
    uint contrast_ = 0;
    bool gnomeHighContrast_ = false;
    QString gtkTheme_;
    uint colorScheme_ = 0;
};

}  // namespace quindo
