// A desktop portal's Settings interface on the session bus that the
// environment names (a private one, made by the test), answering from the
// settings on its command line:
//   fake_portal [--no-read-one | --no-answer] [GROUP KEY TYPE VALUE]...
// TYPE is u (a number), b (true or false) or s (a string). --no-read-one
// answers as portals before 1.17 do: Read alone, which wraps each value in a
// variant of its own; --no-answer answers nothing, as a portal that hangs.
// Once it owns its name it prints "ready", and then "asked METHOD GROUP KEY"
// for each question. Each line "GROUP KEY TYPE VALUE" on its standard input
// changes a setting and sends SettingChanged; "sync" prints "synced" once
// everything before it is done. It ends when its standard input closes.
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

void say(const QString& line)
{
    if (std::fputs(qPrintable(line + QLatin1Char('\n')), stdout) < 0 || std::fflush(stdout) != 0)
        QCoreApplication::exit(1);
}

class Settings final : public QDBusVirtualObject {
public:
    Settings(bool readOne, bool answer) : readOne_(readOne), answer_(answer) {}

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
        QStringList asked{QStringLiteral("asked"), message.member()};
        for (const QVariant& argument : message.arguments())
            asked.append(argument.toString());
        say(asked.join(QLatin1Char(' ')));
        if (!answer_)
            return true;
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
    bool answer_;
    QHash<QString, QVariant> values_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool readOne = !args.removeOne(QStringLiteral("--no-read-one"));
    const bool answer = !args.removeOne(QStringLiteral("--no-answer"));
    Settings settings(readOne, answer);
    for (qsizetype i = 0; i + 3 < args.size(); i += 4)
        settings.set(args.at(i), args.at(i + 1), valueOf(args.at(i + 2), args.at(i + 3)));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(Path, &settings)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        qCritical("fake_portal: %s", qPrintable(bus.lastError().message()));
        return 1;
    }
    // The test reads this line once the name is taken.
    say(QStringLiteral("ready"));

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
            if (words == QStringList{QStringLiteral("sync")})
                say(QStringLiteral("synced"));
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
