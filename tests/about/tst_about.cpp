// The about box and its system-information launcher.
#include "about/frm_about.h"
#include "about/sys_info.h"
#include "shell/frm_main.h"
#include "shell/shell.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/fake_registry.h"
#include "support/scripted_random.h"
#include "support/test_shell.h"
#include "support/widget_checks.h"
#include "widgets/fonts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace quindo;
using quindo::test::FakeLauncher;
using quindo::test::FakeMessageBoxes;
using namespace quindo::test;
using quindo::test::FakeRegistry;

namespace {

// In the rows of startSysInfo, "lookup 1" is the PATH value under this key, which names the
// program itself. "Lookup 2" is the MSINFO value under FolderKey, which names only a folder:
// C:\Tools there leads to C:\Tools\MSINFO32.EXE.
const std::string ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Lays a number out as four bytes, lowest first, as the registry stores a DWORD: 305419896 is
// 0x12345678 and becomes 78 56 34 12.
std::string dword(std::uint32_t n)
{
    return {char(n & 0xff), char(n >> 8 & 0xff), char(n >> 16 & 0xff), char(n >> 24 & 0xff)};
}

}  // namespace

// Two groups of tests share this object. The lookup tests call GetKeyValue and StartSysInfo
// directly, with the registry and launcher members; the box tests go through app's shell, from a
// game window to the about box. QtTest uses one tst_About for every row, so init builds all this
// state anew and cleanup closes the row's windows.
class tst_About : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quindo::test::prepareWidgetTests(); }
    void init();
    // Runs after a failed check too, which leaves its test early, so windows left open by one row
    // are gone before the next.
    void cleanup() { app.reset(); }

    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void noRegistryHere();
    void posixLaunchStartsAProgram();

    void boxShowsTheProduct();
    void boxReadWhole_data();
    void boxReadWhole();
    void f1OpensOneBox();
    void escapeClosesWhereverTheFocusIs();
    void enterPressesTheButtonWithTheFocus();
    void boxOutlivesItsGameWindow();
    void quitClosesTheBoxToo();

private:
    frmAbout* openFromGame();

    // The lookups' own registry and launcher; the shell has its own.
    FakeRegistry registry;
    FakeLauncher launcher;
    std::unique_ptr<TestShell<FakeMessageBoxes, ScriptedRandom>> app;
    // Declared after app, so it is destroyed before the shell it watches.
    std::unique_ptr<QSignalSpy> ended;
};

void tst_About::init()
{
    // Without a fresh registry the access masks of earlier rows would still be listed, and
    // getKeyValue expects exactly one.
    registry = FakeRegistry();
    launcher = FakeLauncher();
    app = std::make_unique<TestShell<FakeMessageBoxes, ScriptedRandom>>();
    // Must follow the new app, as the spy connects to that shell and no later one.
    ended = std::make_unique<QSignalSpy>(&app->shell, &Shell::ended);
}

// clang-format off
void tst_About::getKeyValue_data()
{
    // The types are the registry's own numbers: 1 for a string, 3 for binary, 4 for a DWORD.
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    // The text has 11 characters; the length of 12 takes in the literal's closing NUL, which the
    // lookup must cut off again.
    QTest::newRow("string with its NUL") << quint32(1) << QByteArray("C:\\tool.exe", 12) << true
                                         << QByteArray("C:\\tool.exe");
    QTest::newRow("string without a NUL") << quint32(1) << QByteArray("C:\\tool.exe") << true
                                          << QByteArray("C:\\tool.exe");
    // Four bytes go in and three come out: the last NUL is cut, the one before it belongs to the
    // value.
    QTest::newRow("only one NUL is cut") << quint32(1) << QByteArray("ab\0\0", 4) << true << QByteArray("ab\0", 3);
    QTest::newRow("empty string") << quint32(1) << QByteArray("\0", 1) << true << QByteArray();
    QTest::newRow("DWORD as decimal") << quint32(4) << QByteArray::fromStdString(dword(305419896)) << true
                                      << QByteArray("305419896");
    // Read as a signed number this would come out as -1.
    QTest::newRow("largest DWORD") << quint32(4) << QByteArray::fromStdString(dword(0xffffffff)) << true
                                   << QByteArray("4294967295");
    // For a type that is neither string nor DWORD the lookup succeeds without touching the
    // caller's value, so the text that getKeyValue put there remains.
    QTest::newRow("binary: found, value left") << quint32(3) << QByteArray("\x01\x02") << true
                                               << QByteArray("as given");
    // The limit of 1024 bytes counts the closing NUL, so the longest text has 1023 characters.
    QTest::newRow("1024 bytes fit") << quint32(1) << QByteArray(1023, 'a') + QByteArray(1, '\0') << true
                                    << QByteArray(1023, 'a');
    // One byte over the limit fails, and a failed lookup empties the caller's value instead of
    // leaving "as given" in it.
    QTest::newRow("1025 bytes do not") << quint32(1) << QByteArray(1024, 'a') + QByteArray(1, '\0') << false
                                       << QByteArray();
    // The type is binary, as in the row that is found, so the length alone makes this one fail.
    QTest::newRow("zero length fails") << quint32(3) << QByteArray() << false << QByteArray();
}
// clang-format on

void tst_About::getKeyValue()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, stored);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    registry.setRaw(ToolKey, "PATH", type, stored.toStdString());
    // No stored value reads like this, so a value left alone can be told from one that was
    // emptied.
    std::string got = "as given";
    // Before the double colon the compiler looks only for namespaces and types, so
    // registry::LocalMachine names the namespace although the member registry hides it elsewhere.
    QCOMPARE(GetKeyValue(registry, registry::LocalMachine, ToolKey, "PATH", got), found);
    QCOMPARE(QByteArray::fromStdString(got), value);
    // The key is opened for reading only, and closed again.
    QCOMPARE(registry.accessMasks, std::vector<std::uint32_t>{0x20019});
    // Checked for the failing rows as well: a lookup that finds the value too long must still
    // close its key.
    QVERIFY(registry.openKeys.empty());
    QVERIFY(registry.badCloses.empty());
}

// clang-format off
void tst_About::startSysInfo_data()
{
    // setup lists the pieces that startSysInfo puts in place, parted by a comma and a space.
    // launched and tested are the paths the launcher was asked to start and to look for, and told
    // says whether the user gets the message.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("launched");
    QTest::addColumn<QStringList>("tested");
    QTest::addColumn<bool>("told");

    const QString folderTool = QStringLiteral("C:\\Tools\\MSINFO32.EXE");
    // Both lookups would succeed, and the first wins. Its path is started without a file test, so
    // tested stays empty.
    QTest::newRow("lookup 1") << "path, folder, file" << QStringList{"C:\\msinfo\\msinfo32.exe"} << QStringList{}
                              << false;
    QTest::newRow("lookup 1, no lookup 2") << "path" << QStringList{"C:\\msinfo\\msinfo32.exe"} << QStringList{}
                                           << false;
    // Only the second lookup tests for its file before the start, so the same path stands in both
    // lists.
    QTest::newRow("lookup 2 with the file") << "folder, file" << QStringList{folderTool} << QStringList{folderTool}
                                            << false;
    // The folder is known but the tool is not in it: the test fails and no start is tried.
    QTest::newRow("lookup 2 without the file") << "folder" << QStringList{} << QStringList{folderTool} << true;
    QTest::newRow("neither") << "" << QStringList{} << QStringList{} << true;
    // 1024 characters need 1025 bytes with their NUL, so the first lookup fails and the second
    // takes over.
    QTest::newRow("lookup 1 too long") << "long path, folder, file" << QStringList{folderTool}
                                       << QStringList{folderTool} << false;
    QTest::newRow("lookup 1 of zero length") << "empty path, folder, file" << QStringList{folderTool}
                                             << QStringList{folderTool} << false;
    // The value is found but not read, so the path stays empty. That empty path is launched, which
    // fails, and the second lookup is not tried because the first one counts as found.
    QTest::newRow("lookup 1 of another type") << "binary path, folder, file" << QStringList{""} << QStringList{}
                                              << true;
    // A failed start does not fall back on the second lookup: its file is there, yet tested stays
    // empty.
    QTest::newRow("lookup 1 fails to start") << "path, broken, folder, file"
                                             << QStringList{"C:\\msinfo\\msinfo32.exe"} << QStringList{} << true;
}
// clang-format on

void tst_About::startSysInfo()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, launched);
    QFETCH(QStringList, tested);
    QFETCH(bool, told);

    const QStringList parts = setup.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // Whole parts are compared, so "long path" or "empty path" does not count as "path".
    if (parts.contains(QLatin1String("path")))
        registry.setString(ToolKey, "PATH", "C:\\msinfo\\msinfo32.exe");
    if (parts.contains(QLatin1String("long path")))
        registry.setString(ToolKey, "PATH", std::string(1024, 'x'));
    if (parts.contains(QLatin1String("empty path")))
        registry.setRaw(ToolKey, "PATH", registry::String, "");
    if (parts.contains(QLatin1String("binary path")))
        registry.setRaw(ToolKey, "PATH", 3, "\x01\x02");
    if (parts.contains(QLatin1String("folder")))
        registry.setString(FolderKey, "MSINFO", "C:\\Tools");
    // The path goes into both sets because the second lookup needs a file that exists and a
    // program that starts.
    if (parts.contains(QLatin1String("file"))) {
        launcher.files.insert("C:\\Tools\\MSINFO32.EXE");
        launcher.programs.insert("C:\\Tools\\MSINFO32.EXE");
    }
    // In a "broken" row the registry still names this program, but the launcher does not know it
    // and the start fails.
    if (!parts.contains(QLatin1String("broken")))
        launcher.programs.insert("C:\\msinfo\\msinfo32.exe");

    QStringList messages;
    // The messages are collected in a list, so one told twice would fail the comparison below.
    const bool started =
        StartSysInfo(registry, launcher, [&](const std::string& m) { messages.append(QString::fromStdString(m)); });
    const auto toList = [](const std::vector<std::string>& v) {
        QStringList list;
        for (const std::string& s : v)
            list.append(QString::fromStdString(s));
        return list;
    };
    QCOMPARE(toList(launcher.launched), launched);
    QCOMPARE(toList(launcher.tested), tested);
    QCOMPARE(messages, told ? QStringList{Unavailable} : QStringList{});
    // The result and the message go together: true exactly when nothing was told.
    QCOMPARE(started, !told);
    QVERIFY(registry.openKeys.empty());
}

// Away from Windows each lookup fails and empties its value, so StartSysInfo passes both lookups,
// tells the user and starts nothing.
void tst_About::noRegistryHere()
{
#ifndef _WIN32
    auto none = registry::systemRegistry();
    std::string value = "x";
    QVERIFY(!GetKeyValue(*none, registry::LocalMachine, ToolKey, "PATH", value));
    QVERIFY(value.empty());
    QStringList messages;
    FakeLauncher unused;
    QVERIFY(!StartSysInfo(*none, unused, [&](const std::string& m) { messages.append(QString::fromStdString(m)); }));
    QCOMPARE(messages, QStringList{Unavailable});
    QVERIFY(unused.launched.empty());
#else
    QSKIP("this system has a registry");
#endif
}

void tst_About::posixLaunchStartsAProgram()
{
#ifndef _WIN32
    // A script that leaves a mark, started with no arguments and no shell,
    // from a folder with a space in its name.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quindo launch test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "tool";
    const std::filesystem::path mark = folder / "ran";
    // A mark left by a run that stopped halfway would satisfy the wait below before the script has
    // run.
    std::filesystem::remove(mark);
    {
        // The inner block closes the stream, so the script is whole on disk, and no longer open
        // for writing, when it is started.
        std::ofstream script(program);
        // The script writes the number of its arguments. The quotes around the mark's path keep
        // the space in the folder's name from splitting it.
        script << "#!/bin/sh\necho \"$#\" > '" << mark.string() << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    auto launcher = systemLauncher();
    QVERIFY(launcher->fileExists(program.string()));
    QVERIFY(!launcher->fileExists(folder.string()));
    QVERIFY(launcher->launch(program.string()));
    // The shell creates the mark empty before echo fills it, so the wait is for its content and
    // not just for the file.
    QTRY_VERIFY(std::filesystem::exists(mark) && std::filesystem::file_size(mark) > 0);
    std::ifstream arguments(mark);
    int count = -1;
    arguments >> count;
    QCOMPARE(count, 0);
    // The failure must come back from launch itself, since StartSysInfo decides by that result
    // whether to tell the user.
    QVERIFY(!launcher->launch((folder / "missing").string()));
    QVERIFY(!launcher->launch(""));
    std::filesystem::remove_all(folder);
#else
    QSKIP("the Windows launch is tested under Wine");
#endif
}

// Opens the box by the game window's own menu action, so each box test covers the way from the
// menu to the shell as well.
frmAbout* tst_About::openFromGame()
{
    frmUnoVsUno* game = app->shell.openUnoVsUno();
    game->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    return app->shell.about();
}

void tst_About::boxShowsTheProduct()
{
    frmAbout* box = openFromGame();
    QVERIFY(box);
    // Its texts are checked whole, with every window's, in tst_texts.
    QVERIFY(box->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!box->isModal());
    QCOMPARE(box->size(), QSize(382, 237));
    const QStringList clipped = quindo::test::clippedTexts(box);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

// clang-format off
void tst_About::boxReadWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("heard");
    // A screen reader reads a dialog as it opens by its labels of three words
    // or more: the title line is heard with the version line under it.
    QTest::newRow("title and version") << "lblTitle" << "Vendrake Quindo. Versión 1.5";
    QTest::newRow("version") << "lblVersion" << "Versión 1.5";
    QTest::newRow("thanks") << "lblDescription"
        << "Muchas gracias por usar este programa. Para más información, ayuda, trucos y más visite www.vendrake.example";
    QTest::newRow("warning") << "lblDisclaimer"
        << "Advertencia: este programa está protegido por las leyes de derechos de autor. Su copia o distribución sin autorización está prohibida.";
    QTest::newRow("OK") << "cmdOK" << "OK";
    // Without the dots, which a voice spells out.
    QTest::newRow("system information") << "cmdSysInfo" << "Info del sisitema";
}
// clang-format on

void tst_About::boxReadWhole()
{
    // The control is given by its object name, which findChild looks up in the box.
    QFETCH(QString, control);
    QFETCH(QString, heard);
    frmAbout* box = openFromGame();
    QVERIFY(box);
    auto* widget = box->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), heard);
}

void tst_About::f1OpensOneBox()
{
    frmUnoVsUno* game = app->shell.openUnoVsUno();
    // Qt matches shortcuts against the active window, so the key has to wait until the game is
    // that window.
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game, Qt::Key_F1);
    frmAbout* first = app->shell.about();
    QVERIFY(first);
    // The game stays usable beside the box, and a second F1 only raises it.
    QTest::mouseClick(game->findChild<QLabel*>(QStringLiteral("lbl4")), Qt::LeftButton);
    QCOMPARE(game->findChild<QLabel*>(QStringLiteral("lbl4"))->text(), QStringLiteral("X"));
    // The box may have taken the activation when it opened, so the game needs it back before the
    // second F1.
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game, Qt::Key_F1);
    QCOMPARE(app->shell.about(), first);
    int boxes = 0;
    // The shell knows only one box, so a stray second one would show only among the application's
    // windows. Each visible about box adds one to the count.
    for (QWidget* w : QApplication::topLevelWidgets())
        boxes += qobject_cast<frmAbout*>(w) && w->isVisible();
    QCOMPARE(boxes, 1);
}

void tst_About::escapeClosesWhereverTheFocusIs()
{
    for (const char* focus : {"cmdOK", "cmdSysInfo"}) {
        frmAbout* box = openFromGame();
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto* button = box->findChild<QPushButton*>(QString::fromUtf8(focus));
        button->setFocus();
        // The key goes to the control with the focus, as a real one would, and has to close the
        // box from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY2(!app->shell.about(), focus);
        // On the second button Escape must close the box without pressing it, which would show the
        // unavailable message.
        QVERIFY(app->boxes.shown().isEmpty());
    }
}

void tst_About::enterPressesTheButtonWithTheFocus()
{
    frmAbout* box = openFromGame();
    QVERIFY(QTest::qWaitForWindowActive(box));
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QCOMPARE(QApplication::focusWidget(), ok);

    // On the second button Enter presses it: the tool is not on this system.
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(sysInfo, Qt::Key_Return);
    // The fake records the message instead of opening a box, so the test runs on without an
    // answer.
    QCOMPARE(app->boxes.texts(), QStringList{Unavailable});
    QCOMPARE(app->boxes.shown().first().buttons, MessageButtons::Ok);
    QVERIFY(app->boxes.shown().first().title.isEmpty());
    QVERIFY(app->shell.about());

    // Alt+I presses it from anywhere in the box.
    QTest::keyClick(ok, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(app->boxes.shown().size(), 2);  // an access key presses its button with a short animation

    // Back on OK, Enter closes the box.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    settle();
    QVERIFY(!app->shell.about());
    // Closing the box leaves the game window open, so the shell must not report its end.
    QVERIFY(app->shell.unoVsUno());
    QCOMPARE(ended->count(), 0);
}

void tst_About::boxOutlivesItsGameWindow()
{
    frmAbout* box = openFromGame();
    frmUnoVsUno* game = app->shell.unoVsUno();
    // This action replaces the game window by the main menu. The box must still be the same
    // object, so its life cannot depend on the game window.
    game->findChild<QAction*>(QStringLiteral("mnuPPal"))->trigger();
    settle();
    QCOMPARE(app->shell.about(), box);
    QVERIFY(app->shell.mainMenu());
    app->shell.mainMenu()->close();
    settle();
    // The box is the last window: the application goes on until it closes.
    QCOMPARE(ended->count(), 0);
    QVERIFY(app->shell.about());
    box->close();
    settle();
    QCOMPARE(ended->count(), 1);
}

void tst_About::quitClosesTheBoxToo()
{
    frmAbout* box = openFromGame();
    // The box is destroyed during the test; a QPointer turns null then, where the plain pointer
    // would dangle.
    QPointer<frmAbout> guard(box);
    app->shell.unoVsUno()->findChild<QAction*>(QStringLiteral("mnuEnd"))->trigger();
    // The end is reported, and the shell counts no window as open, before any event is processed.
    // The box object itself may go later, which is why guard is checked only after settle.
    QCOMPARE(ended->count(), 1);
    QVERIFY(!app->shell.about());
    QVERIFY(!app->shell.anyWindowOpen());
    settle();
    QVERIFY(!guard);
}

// Creates a QApplication, which widgets need.
QTEST_MAIN(tst_About)
#include "tst_about.moc"
