// The desktop's high-contrast setting as a desktop portal tells it: a fake
// portal on a private D-Bus session bus of the test's own answers as the
// portals of GNOME 43 and later do, and the game's palette follows.
#include "shell/frm_main.h"
#include "support/driving.h"
#include "widgets/desktop_contrast.h"
#include "widgets/portal_contrast.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quindo;

namespace {

// A session bus that only the test knows: a socket in a folder of its own,
// and no service started on demand, so that no real portal can answer.
constexpr char BusConfig[] = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:dir=%1</listen>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n";

// Gives the two colours a failed comparison shows, as text on background: black on white reads
// "#000000 on #ffffff".
QString describe(const QPalette& palette)
{
    return QStringLiteral("%1 on %2")
        .arg(palette.color(QPalette::WindowText).name(), palette.color(QPalette::Window).name());
}

}  // namespace

// One bus daemon serves the whole run, while each test that needs a fake portal starts its own and
// cleanup() stops it. A test starts the portal first, then connects to the bus, then makes its
// PortalContrast and passes it to followDesktopContrast(), and at last compares the application's
// palette. Commands go to the portal on its standard input, and its replies come back on its
// standard output.
class tst_Portal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each test function and after each row of a data-driven one, failed
    // ones included.
    void cleanup();

    void paletteAsThePortalSays_data();
    void paletteAsThePortalSays();
    void followsTheSettingAsItChanges();
    void aPortalThatDoesNotAnswerIsAskedOnce();

private:
    // Starts the fake portal with `arguments`; it answers once this returns.
    void startPortal(const QStringList& arguments);
    // Does nothing when no portal runs, so tests without one and a second call in a row are fine.
    void stopPortal();
    // What the portal has been asked so far, as "METHOD GROUP KEY" lines.
    QStringList questions();
    // The dark flag counts only together with high; without high contrast the result is the
    // scheme's palette either way.
    QPalette expected(bool high, bool dark) const { return high ? highContrastPalette(dark) : scheme_; }

    // Declared before the processes so that it is destroyed after them: the bus's socket and
    // configuration lie in it.
    QTemporaryDir folder_;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    QPalette scheme_;
};

void tst_Portal::initTestCase()
{
    test::prepareWidgetTests();
    // Taken before any test touches the palette, since cleanup() puts this copy back and the tests
    // compare with it.
    scheme_ = QApplication::palette();
    QVERIFY(folder_.isValid());
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (package dbus-daemon)");
    QFile config(folder_.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(BusConfig).arg(folder_.path()).toUtf8());
    // Closing writes out what is still buffered, so the daemon started next reads the whole
    // configuration.
    config.close();
    // With --nofork the daemon stays the very process daemon_ holds, so that terminate() reaches
    // it. --print-address=1 makes it write its address to standard output, where it is read below.
    daemon_.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                           QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QVERIFY2(daemon_.waitForStarted(), qPrintable(daemon_.errorString()));
    // Waits for a whole line, as readLine() would otherwise return nothing or only part of the
    // address.
    QTRY_VERIFY_WITH_TIMEOUT(daemon_.canReadLine(), 30000);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    // Only the start is compared: the daemon chooses the socket's name within the folder itself
    // and adds its identifier after it.
    QVERIFY2(address_.startsWith(QLatin1String("unix:path=") + folder_.path()), qPrintable(address_));
}

void tst_Portal::cleanupTestCase()
{
    stopPortal();
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
    daemon_.terminate();
    QVERIFY(daemon_.waitForFinished(30000));
}

void tst_Portal::cleanup()
{
    stopPortal();
    // The palette belongs to the application, so without this a high-contrast row would hand its
    // palette on to the next row.
    QApplication::setPalette(scheme_);
}

void tst_Portal::startPortal(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child gets this address; the test's own environment stays as it is and the tests
    // pass address_ to connectToBus() themselves.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    portal_.setProcessEnvironment(environment);
    // The portal's errors go straight to the test's own error output, which keeps them out of the
    // replies read from standard output.
    portal_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal_.start(QStringLiteral(QUINDO_FAKE_PORTAL), arguments);
    QVERIFY2(portal_.waitForStarted(), qPrintable(portal_.errorString()));
    // A portal that exits early ends the wait at once instead of after 30 seconds; the comparison
    // below then fails on an empty line.
    QTRY_VERIFY_WITH_TIMEOUT(portal_.canReadLine() || portal_.state() != QProcess::Running, 30000);
    QCOMPARE(portal_.readLine().trimmed(), QByteArray("ready"));
}

void tst_Portal::stopPortal()
{
    // waitForFinished() returns false for a process that is not running, so the check below would
    // fail without this return.
    if (portal_.state() == QProcess::NotRunning)
        return;
    // The portal is ended by the end of its input, not by a signal.
    portal_.closeWriteChannel();
    QVERIFY(portal_.waitForFinished(30000));
}

QStringList tst_Portal::questions()
{
    // The reply to "sync" marks the point up to which the output is read. Reading uses the lines
    // up, so a second call returns only what was asked since the first.
    portal_.write("sync\n");
    QByteArray said;
    // The output can arrive in pieces, so each try adds to what came before. After 30 seconds
    // without the reply, the lines read so far are still returned.
    const auto synced = [&] {
        said += portal_.readAll();
        return said.contains("synced\n");
    };
    if (!QTest::qWaitFor(synced, 30000))
        qWarning("the fake portal did not answer sync");
    QStringList asked;
    for (const QByteArray& line : said.split('\n'))
        if (line.startsWith("asked "))
            asked.append(QString::fromUtf8(line.mid(6)));
    return asked;
}

// clang-format off
void tst_Portal::paletteAsThePortalSays_data()
{
    QTest::addColumn<bool>("portal");
    // The fake portal's arguments: options first, then four for each setting, namely group, key,
    // type and value.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("dark");
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString a11y = QStringLiteral("org.gnome.desktop.a11y.interface");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    QTest::newRow("the portal's contrast key on")
        << true << QStringList{appearance, "contrast", "u", "1", appearance, "color-scheme", "u", "0"} << true << false;
    QTest::newRow("the portal's contrast key off")
        << true << QStringList{appearance, "contrast", "u", "0", appearance, "color-scheme", "u", "0"} << false << false;
    QTest::newRow("the contrast key on, dark preferred")
        << true << QStringList{appearance, "contrast", "u", "1", appearance, "color-scheme", "u", "1"} << true << true;
    QTest::newRow("no portal") << false << QStringList() << false << false;
    // Dark is preferred here, yet the scheme's palette stays, because nothing asks for high
    // contrast.
    QTest::newRow("a portal without the keys")
        << true << QStringList{appearance, "color-scheme", "u", "1"} << false << false;
    // GNOME 43's portal (xdg-desktop-portal 1.16, xdg-desktop-portal-gnome
    // 43): Read alone, GNOME's own key, and the theme it reports while high
    // contrast is on.
    QTest::newRow("GNOME 43, high contrast on")
        << true << QStringList{"--no-read-one", a11y, "high-contrast", "b", "true", gnome, "gtk-theme", "s",
                               "HighContrast", appearance, "color-scheme", "u", "0"} << true << false;
    QTest::newRow("GNOME 43, high contrast off")
        << true << QStringList{"--no-read-one", a11y, "high-contrast", "b", "false", gnome, "gtk-theme", "s",
                               "Adwaita", appearance, "color-scheme", "u", "0"} << false << false;
    QTest::newRow("GNOME 43's key alone, through ReadOne")
        << true << QStringList{a11y, "high-contrast", "b", "true"} << true << false;
    QTest::newRow("the older theme name HighContrast")
        << true << QStringList{"--no-read-one", gnome, "gtk-theme", "s", "HighContrast"} << true << false;
    QTest::newRow("the older theme name HighContrastInverse")
        << true << QStringList{"--no-read-one", gnome, "gtk-theme", "s", "HighContrastInverse"} << true << true;
}
// clang-format on

// The palette the game starts with, as the portal answers, and the main
// menu drawn in it.
void tst_Portal::paletteAsThePortalSays()
{
    QFETCH(bool, portal);
    QFETCH(QStringList, settings);
    QFETCH(bool, high);
    QFETCH(bool, dark);
    if (portal)
        startPortal(settings);
    // Qt returns the open connection when the name is already in use, so the tests share one until
    // cleanupTestCase() closes it.
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("test"));
    QVERIFY(bus.isConnected());
    PortalContrast contrast(bus);
    QCOMPARE(contrast.wish().high, high);
    QCOMPARE(contrast.wish().dark, high && dark);
    followDesktopContrast(contrast);
    const QPalette wanted = expected(high, dark);
    QVERIFY2(QApplication::palette() == wanted,
             qPrintable(describe(QApplication::palette()) + QStringLiteral(", not ") + describe(wanted)));
    // Made only after the palette is set, as the game's first window is.
    frmMain menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.palette().color(QPalette::Window), wanted.color(QPalette::Window));
    QCOMPARE(menu.palette().color(QPalette::WindowText), wanted.color(QPalette::WindowText));
    // A portal without ReadOne is asked for it once, and with Read after.
    if (settings.contains(QStringLiteral("--no-read-one")))
        QCOMPARE(questions().filter(QRegularExpression(QStringLiteral("^ReadOne "))).size(), 1);
}

// A portal that hangs is asked one question, which goes unanswered, and
// nothing more: the game starts in the scheme's own palette.
void tst_Portal::aPortalThatDoesNotAnswerIsAskedOnce()
{
    // The setting says contrast on, so an answer that did get through would show as a
    // high-contrast palette.
    startPortal({QStringLiteral("--no-answer"), QStringLiteral("org.freedesktop.appearance"),
                 QStringLiteral("contrast"), QStringLiteral("u"), QStringLiteral("1")});
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("test"));
    PortalContrast contrast(bus);
    QVERIFY(!contrast.wish().high);
    followDesktopContrast(contrast);
    QVERIFY(QApplication::palette() == scheme_);
    // The whole list is compared, so a second question from any of the calls above fails the test,
    // a retry with Read included.
    QCOMPARE(questions(), QStringList{QStringLiteral("ReadOne org.freedesktop.appearance contrast")});
}

// The desktop's setting changes while the game runs: the palette follows
// the portal's SettingChanged, and comes back to the scheme's own.
void tst_Portal::followsTheSettingAsItChanges()
{
    startPortal({QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"), QStringLiteral("u"),
                 QStringLiteral("0")});
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("test"));
    PortalContrast contrast(bus);
    followDesktopContrast(contrast);
    QVERIFY(QApplication::palette() == scheme_);
    // The portal keeps its settings from step to step, so the order matters. Contrast 1 gives the
    // light palette and color-scheme 1 turns it dark. Contrast 0 brings the scheme back although
    // dark is still preferred. GNOME's own key then gives the dark palette at once, as
    // color-scheme is still 1, and turning it off ends high contrast again.
    const struct {
        const char* line;
        QPalette palette;
    } steps[] = {
        {"org.freedesktop.appearance contrast u 1\n", highContrastPalette(false)},
        {"org.freedesktop.appearance color-scheme u 1\n", highContrastPalette(true)},
        {"org.freedesktop.appearance contrast u 0\n", scheme_},
        {"org.gnome.desktop.a11y.interface high-contrast b true\n", highContrastPalette(true)},
        {"org.gnome.desktop.a11y.interface high-contrast b false\n", scheme_},
    };
    for (const auto& step : steps) {
        portal_.write(step.line);
        // The change comes as a D-Bus signal, so the event loop has to run before the palette can
        // follow; this macro runs it between its tries.
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::palette() == step.palette,
                                  qPrintable(QString::fromLatin1(step.line).trimmed() + QStringLiteral(": ")
                                             + describe(QApplication::palette())),
                                  30000);
    }
}

QTEST_MAIN(tst_Portal)
#include "tst_portal.moc"
