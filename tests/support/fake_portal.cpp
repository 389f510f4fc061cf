// A desktop portal's Settings interface on the session bus that the
// environment names (a private one, made by the test), answering from the
// settings on its command line:
//   fake_portal [--no-read-one] [GROUP KEY TYPE VALUE]...
// TYPE is u (a number), b (true or false) or s (a string). --no-read-one
// answers as portals before 1.17 do: Read alone, which wraps each value in a
// variant of its own. Once it owns its name it prints "ready". Each line
// "GROUP KEY TYPE VALUE" on its standard input changes a setting and sends
// SettingChanged; it ends when its standard input closes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");

QVariant valueOf(const QString& type, const QString& text)
{
    if (type == QLatin1String("u"))
        return QVariant::fromValue(text.toUInt());
    if (type == QLatin1String("b"))
        return QVariant::fromValue(text == QLatin1String("true"));
    return QVariant::fromValue(text);
}

class Settings final : public QDBusVirtualObject {
public:
    explicit Settings(bool readOne) : readOne_(readOne) {}

    void set(const QString& group, const QString& key, const QVariant& value)
    {
        values_.insert(group + QLatin1Char(' ') + key, value);
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Read\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
                              "<signal name=\"SettingChanged\"><arg type=\"s\"/><arg type=\"s\"/><arg type=\"v\"/>"
                              "</signal></interface>")
            .arg(Interface);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const bool read = message.member() == QLatin1String("Read");
        const bool readOne = readOne_ && message.member() == QLatin1String("ReadOne");
        if (message.interface() != Interface || (!read && !readOne) || message.arguments().size() != 2) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
            return true;
        }
        const QString name =
            message.arguments().at(0).toString() + QLatin1Char(' ') + message.arguments().at(1).toString();
        if (!values_.contains(name)) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        QVariant value = QVariant::fromValue(QDBusVariant(values_.value(name)));
        if (read)
            value = QVariant::fromValue(QDBusVariant(value));
        connection.send(message.createReply(value));
        return true;
    }

private:
    bool readOne_;
    QHash<QString, QVariant> values_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool readOne = !args.removeOne(QStringLiteral("--no-read-one"));
    Settings settings(readOne);
    for (qsizetype i = 0; i + 3 < args.size(); i += 4)
        settings.set(args.at(i), args.at(i + 1), valueOf(args.at(i + 2), args.at(i + 3)));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(Path, &settings)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        qCritical("fake_portal: %s", qPrintable(bus.lastError().message()));
        return 1;
    }
    // The test reads this line once the name is taken.
    if (std::fputs("ready\n", stdout) < 0 || std::fflush(stdout) != 0)
        return 1;

    // Whole lines from standard input, however they arrive.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '));
            pending.remove(0, end + 1);
            if (words.size() != 4)
                continue;
            const QVariant value = valueOf(words.at(2), words.at(3));
            settings.set(words.at(0), words.at(1), value);
            QDBusMessage changed = QDBusMessage::createSignal(Path, Interface, QStringLiteral("SettingChanged"));
            changed << words.at(0) << words.at(1) << QVariant::fromValue(QDBusVariant(value));
            bus.send(changed);
        }
    });
    return QCoreApplication::exec();
}
