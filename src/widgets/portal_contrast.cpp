/*
 * Turns desktop settings read over D-Bus into one wish: high contrast or not, and dark or not. The
 * constructor puts its questions with blocking calls, then subscribes to the portal's change
 * signal. Answers and signals both go through take(), which stores the raw value of each known
 * key; wish() works the result out afresh from those stored values. Settings that were never
 * received keep their defaults, which wish for nothing.
 */
#include "portal_contrast.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>

#include <utility>

namespace quindo {

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");

const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString GnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString GnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString Contrast = QStringLiteral("contrast");
const QString ColorScheme = QStringLiteral("color-scheme");
const QString HighContrast = QStringLiteral("high-contrast");
const QString GtkTheme = QStringLiteral("gtk-theme");

// The errors of a portal that is not there, or does not answer.
bool portalAbsent(const QDBusError& error)
{
    // After one of these the constructor puts no further question, so a silent portal costs one
    // timeout of 2000 ms instead of four.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::NoNetwork:
    case QDBusError::AccessDenied: return true;
    default: return false;
    }
}

// Read wraps the value in a variant of its own; ReadOne and SettingChanged
// do not.
QVariant unwrapped(QVariant value)
{
    // A loop, because the depth differs: a reply of Read takes two turns, one of ReadOne takes
    // one, and a value from settingChanged() none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

}  // namespace

PortalContrast::PortalContrast(QDBusConnection bus, QObject* parent) : DesktopContrast(parent), bus_(std::move(bus))
{
    if (!bus_.isConnected())
        return;
    const std::pair<const QString&, const QString&> keys[] = {
        {Appearance, Contrast}, {GnomeA11y, HighContrast}, {GnomeInterface, GtkTheme}, {Appearance, ColorScheme}};
    for (const auto& [group, key] : keys) {
        if (!answers_)
            break;
        if (std::optional<QVariant> value = read(group, key))
            take(group, key, *value);
    }
    // Subscribed even when the questions were given up, so a value announced later still arrives.
    // The slot's argument types must match the signal's, or Qt does not connect them.
    bus_.connect(Service, Path, Interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
}

ContrastWish PortalContrast::wish() const
{
    // Dark counts only together with high contrast: colorScheme_ 1 alone gives {false, false},
    // with contrast_ 1 it gives {true, true}.
    const bool inverse = gtkTheme_ == QLatin1String("HighContrastInverse");
    const bool high = contrast_ == 1 || gnomeHighContrast_ || inverse || gtkTheme_ == QLatin1String("HighContrast");
    return {high, high && (inverse || colorScheme_ == 1)};
}

void PortalContrast::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // Taken before take() overwrites the fields. If contrast_ goes from 0 to 1 while
    // gnomeHighContrast_ is already true, the wish stays equal and nothing is emitted.
    const ContrastWish was = wish();
    if (take(group, key, value.variant()) && !(wish() == was))
        emit changed();
}

std::optional<QVariant> PortalContrast::read(const QString& group, const QString& key)
{
    // ReadOne first; Read where the portal has no ReadOne.
    for (;;) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            Service, Path, Interface, readOne_ ? QStringLiteral("ReadOne") : QStringLiteral("Read"));
        call << group << key;
        const QDBusMessage reply = bus_.call(call, QDBus::Block, ReplyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return reply.arguments().constFirst();
        const QDBusError error(reply);
        // The switch to Read lasts for the later keys too, and the loop runs at most twice, as
        // this branch needs readOne_ still true.
        if (readOne_ && error.type() == QDBusError::UnknownMethod) {
            readOne_ = false;
            continue;
        }
        // Any other error is a key this portal does not know.
        if (portalAbsent(error))
            answers_ = false;
        return std::nullopt;
    }
}

bool PortalContrast::take(const QString& group, const QString& key, QVariant value)
{
    // A value that does not convert to a number becomes 0, which wishes nothing.
    value = unwrapped(std::move(value));
    if (group == Appearance && key == Contrast)
        contrast_ = value.toUInt();
    else if (group == Appearance && key == ColorScheme)
        colorScheme_ = value.toUInt();
    else if (group == GnomeA11y && key == HighContrast)
        gnomeHighContrast_ = value.toBool();
    else if (group == GnomeInterface && key == GtkTheme)
        gtkTheme_ = value.toString();
    else
        return false;
    return true;
}

}  // namespace quindo
