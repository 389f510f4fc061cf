// Starting, moving between windows and quitting, through the real shell.
#include "about/frm_about.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "shell/shell.h"
#include "support/accessibility.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/scripted_random.h"
#include "support/test_shell.h"
#include "support/texts.h"
#include "widgets/artwork.h"
#include "widgets/fonts.h"
#include "widgets/message_boxes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quindo;
using namespace quindo::test;

// Qt Test runs the private slots as cases, and the _data slots supply their rows. Each row gets
// its own shell, with fake message boxes and scripted random values, so a row neither stops for an
// answer nor depends on chance. The cases drive the real windows by clicks, keys and menu actions,
// then check three things: which windows the shell still reports, how often it emitted ended, and
// which boxes were shown. A step that leaves a window may destroy it, so the cases ask the shell
// again or hold a QPointer.
class tst_Shell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quindo::test::prepareWidgetTests(); }
    void init();
    // Runs after each row, a failed one too, so the old shell is destroyed before init() builds
    // the next. The spy stays until init() replaces it; Qt drops its connection together with the
    // sender.
    void cleanup() { app.reset(); }

    void splashHandsOverOnce();
    void splashKeys_data();
    void splashKeys();
    void splashDesign();
    void mainMenuButtons_data();
    void mainMenuButtons();
    void mainMenuFocusAndOrder();
    void mainMenuIsReadAsADialog();
    void windowsReadWithTheirRolesFromTheStart_data();
    void windowsReadWithTheirRolesFromTheStart();
    void menuItemsHeardWithTheirKeys_data();
    void menuItemsHeardWithTheirKeys();
    void salirAndCloseEndIt_data();
    void salirAndCloseEndIt();
    void backToMainMenu_data();
    void backToMainMenu();
    void quitAsks();
    void quitDuringTheMachinesDraw();
    void gameWindowCloseButtonEnds();
    void openingAnOpenWindowRaisesIt();
    void twoPlayerReopened();
    void vsMachineReopened();

private:
    // Kept out of the private slots because it is a step shared by the two reopening cases, not a
    // case of its own.
    void backToTheMenuAndChoose(GameWindow* game, const char* button);

    std::unique_ptr<TestShell<FakeMessageBoxes, ScriptedRandom>> app;
    // Counts the emissions of Shell::ended since init(). The cases expect 0 while the program goes
    // on and exactly 1 once it is over.
    std::unique_ptr<QSignalSpy> ended;
};

void tst_Shell::init()
{
    // The same eight values, from 0 to 7/8 in steps of 1/8, are scripted anew for each row, so the
    // draws do not depend on which rows ran before.
    app = std::make_unique<TestShell<FakeMessageBoxes, ScriptedRandom>>(
        std::vector<double>{0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875});
    // The spy needs the new shell's address, so it is made after app, and before a case does
    // anything that could end the shell.
    ended = std::make_unique<QSignalSpy>(&app->shell, &Shell::ended);
}

void tst_Shell::splashHandsOverOnce()
{
    // Started before the shell, so the measured time covers the splash's whole life and can only
    // come out longer than it.
    QElapsedTimer clock;
    clock.start();
    app->shell.start();
    QVERIFY(app->shell.splash());
    QVERIFY(!app->shell.mainMenu());
    QTRY_VERIFY_WITH_TIMEOUT(app->shell.mainMenu(), 5000);
    // The timer is set to 1500 ms. A coarse Qt timer may fire 5 percent early, here at 1425 ms, so
    // the bound is a little lower.
    QVERIFY(clock.elapsed() >= 1400);
    QVERIFY(!app->shell.splash());
    settle();
    QCOMPARE(ended->count(), 0);

    // The hand-over happens once: the main menu stays the only window.
    QTest::qWait(1700);
    // The shell reports a single main menu, so a second one would not show there. Counting the
    // visible frmMain windows among the application's top-level widgets finds it. The wait of 1700
    // ms before this is longer than the 1500 ms interval, enough for a repeating timer to fire
    // again.
    const QList<QWidget*> menus = [] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMain*>(w) && w->isVisible())
                found.append(w);
        return found;
    }();
    QCOMPARE(menus.size(), 1);
    QVERIFY(!app->shell.unoVsUno() && !app->shell.vsMaquina());
}

// clang-format off
void tst_Shell::splashKeys_data()
{
    QTest::addColumn<int>("key");
    // The key event is built by hand, so the text that a keyboard would send with the key has to
    // be given as well.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << true;
    QTest::newRow("F5") << int(Qt::Key_F5) << "" << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << false;
}
// clang-format on

void tst_Shell::splashKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, closes);
    app->shell.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // Sent straight to the splash, the event arrives without the window being active. sendEvent()
    // returns after delivery and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(app->shell.splash(), &press);
    settle();
    if (closes) {
        QVERIFY(!app->shell.splash());
        // Closing the splash by key ends the program instead of skipping ahead to the menu. The
        // wait that follows outlasts the 1500 ms timer, so a hand-over still pending would be
        // caught.
        QCOMPARE(ended->count(), 1);
        // The main menu is never shown.
        QTest::qWait(1700);
        QVERIFY(!app->shell.mainMenu());
    } else {
        QVERIFY(app->shell.splash());
        QCOMPARE(ended->count(), 0);
        // A key that does not close the splash must not stop its timer either: the menu still
        // comes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(app->shell.mainMenu(), 5000);
    }
}

void tst_Shell::splashDesign()
{
    app->shell.start();
    frmSplash* splash = app->shell.splash();
    // The exact size is part of the design, so a change of font or layout that resizes the splash
    // fails here.
    QCOMPARE(splash->size(), QSize(484, 309));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    // It hands over once, 1500 ms after it opens.
    const auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 1500);
    // The logo, decoded while the texts were laid out, is the picture itself.
    const QImage logo = splash->findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().toImage();
    // Two null images compare equal, so without this check a logo missing on both sides would pass
    // the next line.
    QVERIFY(!logo.isNull());
    QCOMPARE(logo, artwork::logo().toImage());
    // Every label stays within the frame, and the right-aligned ones end at
    // the same edge.
    const QWidget* frame = splash->findChild<QWidget*>(QStringLiteral("Frame1"));
    // A label's geometry() is in its parent's coordinates and the frame's rect() starts at 0,0, so
    // for labels placed in the frame the two compare directly. The object name in the message
    // tells which label sticks out.
    for (const QLabel* label : frame->findChildren<QLabel*>())
        QVERIFY2(frame->rect().contains(label->geometry()), qPrintable(label->objectName()));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->geometry().right(),
             splash->findChild<QLabel*>(QStringLiteral("lblPlatform"))->geometry().right());
}

// clang-format off
void tst_Shell::mainMenuButtons_data()
{
    QTest::addColumn<QString>("button");
    // The title tells the two game windows apart, so it shows that the button opened the right
    // one.
    QTest::addColumn<QString>("title");
    QTest::newRow("Uno contra uno") << "cmdUnoUno" << "Quindo!!!";
    QTest::newRow("Vs la máquina") << "cmdVsMaquina" << "Quindo VS Máquina";
}
// clang-format on

void tst_Shell::mainMenuButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    frmMain* menu = app->shell.openMain();
    QCOMPARE(menu->windowTitle(), QStringLiteral("Quindo Vendrake"));
    clickButton(menu, button.toUtf8().constData());
    settle();
    QVERIFY(!app->shell.mainMenu());
    // Takes whichever game is open. The cast gives both branches the common type QWidget*. If
    // neither is open the result is null, and the next check stops the row before the title is
    // read.
    QWidget* game = app->shell.unoVsUno() ? static_cast<QWidget*>(app->shell.unoVsUno()) : app->shell.vsMaquina();
    QVERIFY(game);
    QCOMPARE(game->windowTitle(), title);
    QCOMPARE(ended->count(), 0);
}

void tst_Shell::mainMenuFocusAndOrder()
{
    frmMain* menu = app->shell.openMain();
    // Without an active window the application has no focus widget, so the focus checks below have
    // to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto* uno = menu->findChild<QPushButton*>(QStringLiteral("cmdUnoUno"));
    auto* vs = menu->findChild<QPushButton*>(QStringLiteral("cmdVsMaquina"));
    auto* salir = menu->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(QApplication::focusWidget(), uno);
    // nextInFocusChain() gives the very next widget, so these two checks also fail if something is
    // inserted between the buttons.
    QCOMPARE(uno->nextInFocusChain(), vs);
    QCOMPARE(vs->nextInFocusChain(), salir);

    // Enter presses the button with the focus, not a default button.
    QTest::keyClick(uno, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), vs);
    QTest::keyClick(vs, Qt::Key_Return);
    settle();
    QVERIFY(app->shell.vsMaquina());
    // Had Enter gone to the first button, this window would be open instead.
    QVERIFY(!app->shell.unoVsUno());
    QVERIFY(!app->shell.mainMenu());
}

// A screen reader reads a dialog's title and its text before the focused
// button: the menu is one, with its prompt as its text.
void tst_Shell::mainMenuIsReadAsADialog()
{
    frmMain* menu = app->shell.openMain();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Quindo Vendrake"));
    QStringList texts;
    // Only static texts are collected, so the buttons do not count. Comparing the whole list then
    // demands exactly one text, the prompt, and fails on an additional label as well as on a
    // missing one.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() == QAccessible::StaticText)
            texts.append(child->text(QAccessible::Name));
    }
    QCOMPARE(texts, QStringList{QStringLiteral("Bienvenido al Quindo Vendrake. Escoja el modo en que desea jugar:")});
}

// clang-format off
void tst_Shell::windowsReadWithTheirRolesFromTheStart_data()
{
    QTest::addColumn<QString>("window");
    // The role travels through the table as an int and is cast back for the comparison.
    QTest::addColumn<int>("role");
    QTest::newRow("splash") << "splash" << int(QAccessible::Client);
    QTest::newRow("main menu") << "main menu" << int(QAccessible::Dialog);
    QTest::newRow("two players") << "two players" << int(QAccessible::Window);
    QTest::newRow("vs machine") << "vs machine" << int(QAccessible::Window);
    QTest::newRow("about box") << "about box" << int(QAccessible::Dialog);
    QTest::newRow("message box") << "message box" << int(QAccessible::AlertMessage);
}
// clang-format on

// A screen reader asks for a window's interface when Qt first tells of it,
// which may be in the middle of its constructor (Qt 6.8 does so when the title
// is set), and Qt keeps that interface: every role we give must be in place
// by then, for the window and for each of its controls.
void tst_Shell::windowsReadWithTheirRolesFromTheStart()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    // Has to exist before the window is opened: it notes the roles while the constructor is still
    // running, and a reader made afterwards would miss that moment.
    FirstInterfaces reader;
    QAccessible::Role firstRole = QAccessible::NoRole;
    QStringList late;
    const auto read = [&](QWidget* opened) {
        // A failed check inside a lambda leaves only the lambda. firstRole then keeps NoRole, and
        // the row is already marked as failed.
        QVERIFY(opened);
        firstRole = reader.firstRole(opened);
        late = rolesGivenTooLate(opened);
    };
    if (window == QLatin1String("splash")) {
        app->shell.start();
        read(app->shell.splash());
    } else if (window == QLatin1String("main menu")) {
        read(app->shell.openMain());
    } else if (window == QLatin1String("two players")) {
        read(app->shell.openUnoVsUno());
    } else if (window == QLatin1String("vs machine")) {
        read(app->shell.openVSMaquina());
    } else if (window == QLatin1String("about box")) {
        read(app->shell.openAbout());
    } else {
        // A real box, read while it waits for its answer, then answered.
        QTimer answer;
        // The call to show() below does not return until the box is answered, so the box is read
        // from a timer. Each tick of 10 ms looks for an active message box and does nothing until
        // there is one. The timer is stopped before the reading, so no later tick reads or answers
        // the box a second time.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                read(box);
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(10);
        // The application under test has fake boxes, so the real implementation is called directly
        // here.
        QtMessageBoxes().show(nullptr, QStringLiteral("Una pregunta"), MessageButtons::Ok, {});
    }
    QCOMPARE(firstRole, QAccessible::Role(role));
    QVERIFY2(late.isEmpty(), qPrintable(late.join(QStringLiteral("; "))));
}

// clang-format off
void tst_Shell::menuItemsHeardWithTheirKeys_data()
{
    QTest::addColumn<bool>("vsMachine");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    // An example: "j;<Alt>a:j;F2" means the letter j in the open menu, Alt+A and then j from the
    // window, or F2 from anywhere in it. An item without a mnemonic leaves the first two parts
    // empty, as in ";;F4". That is why Salir differs between the two windows.
    QTest::addColumn<QString>("keys");
    QTest::newRow("two players, Jugar de nuevo") << false << "fef" << "mnuAgain" << "Jugar de nuevo" << "j;<Alt>a:j;F2";
    QTest::newRow("two players, Menú principal") << false << "fef" << "mnuPPal" << "Menú principal" << "m;<Alt>a:m;F8";
    QTest::newRow("two players, Salir") << false << "fef" << "mnuEnd" << "Salir" << ";;F4";
    QTest::newRow("two players, Acerca") << false << "fwefw" << "mnuAbout" << "Acerca" << ";;F1";
    QTest::newRow("vs machine, Jugar de nuevo") << true << "fef" << "mnuAgain" << "Jugar de nuevo" << "j;<Alt>a:j;F2";
    QTest::newRow("vs machine, Menú principal") << true << "fef" << "mnuPPal" << "Menú principal" << "m;<Alt>a:m;F8";
    QTest::newRow("vs machine, Salir") << true << "fef" << "mnuEnd" << "Salir" << "s;<Alt>a:s;F4";
    QTest::newRow("vs machine, Acerca") << true << "fwefw" << "mnuAbout" << "Acerca" << ";;F1";
}
// clang-format on

// A screen reader names each item of a game window's menus without the dots
// a voice would spell out, and says its key with it: the last part of the
// item's keys as AT-SPI reads them, "mnemonic;full path;accelerator". The item
// is pressed through its interface as through the menu.
void tst_Shell::menuItemsHeardWithTheirKeys()
{
    QFETCH(bool, vsMachine);
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, keys);
    GameWindow* game = vsMachine ? static_cast<GameWindow*>(app->shell.openVSMaquina()) : app->shell.openUnoVsUno();
    auto* items = game->findChild<QMenu*>(menu);
    QVERIFY(items);
    auto* action = game->findChild<QAction*>(item);
    QVERIFY(action);

    // The item as the menu's interface gives it, as a screen reader walks it.
    QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(items);
    QAccessibleInterface* itemInterface = nullptr;
    // The child is found by the action behind it, not by its position, so the position can be
    // checked on its own further down.
    for (int i = 0; i < menuInterface->childCount(); ++i)
        if (menuInterface->child(i)->object() == action)
            itemInterface = menuInterface->child(i);
    if (!itemInterface)
        QFAIL("the menu's interface has no child for the item");
    QCOMPARE(itemInterface->role(), QAccessible::MenuItem);
    QCOMPARE(itemInterface->text(QAccessible::Name), name);
    QCOMPARE(itemInterface->text(QAccessible::Accelerator), action->shortcut().toString());
    QCOMPARE(itemInterface->parent()->object(), items);
    // The index has to match the place in actions(), where separators count too.
    QCOMPARE(menuInterface->indexOfChild(itemInterface), int(items->actions().indexOf(action)));
    QAccessibleActionInterface* actions = itemInterface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{keys});

    // The item with the menu's focus is the focused one, in its place.
    QVERIFY(itemInterface->state().invisible);
    // popup() returns at once, unlike exec(), so the case can go on while the menu is open.
    items->popup(game->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(items));
    items->setActiveAction(action);
    QVERIFY(itemInterface->state().focused);
    QVERIFY(!itemInterface->state().invisible);
    // The interface gives screen coordinates, while actionGeometry() is relative to the menu, so
    // the menu's origin on the screen is added.
    QCOMPARE(itemInterface->rect(), items->actionGeometry(action).translated(items->mapToGlobal(QPoint(0, 0))));
    items->hide();

    QSignalSpy pressed(action, &QAction::triggered);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The count is read without running the event loop, so the press has to trigger the action
    // directly, and only once.
    QCOMPARE(pressed.count(), 1);
}

// clang-format off
void tst_Shell::salirAndCloseEndIt_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Salir") << true;
    QTest::newRow("close button") << false;
}
// clang-format on

void tst_Shell::salirAndCloseEndIt()
{
    QFETCH(bool, byButton);
    frmMain* menu = app->shell.openMain();
    if (byButton)
        clickButton(menu, "Command1");
    else
        menu->close();
    settle();
    QVERIFY(!app->shell.mainMenu());
    QCOMPARE(ended->count(), 1);
    // Leaving from the main menu asks nothing, unlike Salir in a game window, which quitAsks()
    // covers.
    QVERIFY(app->boxes.shown().isEmpty());
}

// clang-format off
void tst_Shell::backToMainMenu_data()
{
    QTest::addColumn<bool>("vsMachine");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("two players, OK") << false << true;
    QTest::newRow("two players, Cancel") << false << false;
    QTest::newRow("vs machine, OK") << true << true;
    QTest::newRow("vs machine, Cancel") << true << false;
}
// clang-format on

void tst_Shell::backToMainMenu()
{
    QFETCH(bool, vsMachine);
    QFETCH(bool, confirmed);
    GameWindow* game = vsMachine ? static_cast<GameWindow*>(app->shell.openVSMaquina()) : app->shell.openUnoVsUno();
    // Calls the timer's slot directly, so the machine takes its opening turn now and the case need
    // not wait for the timer.
    if (vsMachine)
        static_cast<frmVSMaquina*>(game)->on_Timer1_timeout();
    clickCell(game, 4);
    const QString board = marksOf(game);
    // Becomes null when the window is destroyed, which tells a destroyed window from a hidden one.
    // game itself must not be used after that.
    QPointer<GameWindow> guard(game);

    // The answer has to be queued before F8, because the box asks for it while the key is being
    // handled.
    app->boxes.answerNext({confirmed ? MessageAnswer::Ok : MessageAnswer::Cancel});
    // A window's shortcuts work only while it is active, so F8 could get lost without this wait.
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game, Qt::Key_F8);
    settle();
    QCOMPARE(app->boxes.shown().size(), 1);
    QCOMPARE(app->boxes.shown().first().text, BackToMain);
    QCOMPARE(app->boxes.shown().first().buttons, MessageButtons::OkCancel);
    QVERIFY(app->boxes.shown().first().title.isEmpty());
    QCOMPARE(ended->count(), 0);
    if (confirmed) {
        QVERIFY(app->shell.mainMenu());
        QVERIFY(!guard);
        QVERIFY(!app->shell.unoVsUno() && !app->shell.vsMaquina());
    } else {
        QVERIFY(!app->shell.mainMenu());
        QVERIFY(guard && guard->isVisible());
        // Cancel leaves the game as it was, with the marks read before the question.
        QCOMPARE(marksOf(guard), board);
    }
}

// The first attempt is cancelled and must change nothing. The second, with no answer queued, goes
// through and shows a notice after the question.
void tst_Shell::quitAsks()
{
    frmVSMaquina* game = app->shell.openVSMaquina();
    app->boxes.answerNext({MessageAnswer::Cancel});
    trigger(game, "mnuEnd");
    settle();
    QCOMPARE(app->boxes.texts(), QStringList{Quit});
    QVERIFY(app->shell.vsMaquina());
    QCOMPARE(ended->count(), 0);

    // Without this the list would still hold the cancelled question, and the comparison below
    // would find Quit twice.
    app->boxes.clear();
    trigger(game, "mnuEnd");
    // Checked before settle(), so ended has to be emitted within the trigger itself and not from a
    // later event.
    QCOMPARE(ended->count(), 1);
    QCOMPARE(app->boxes.texts(), (QStringList{Quit, QStringLiteral("www.vendrake.example")}));
    QCOMPARE(app->boxes.shown().at(1).title, QStringLiteral("Visite..."));
    QCOMPARE(app->boxes.shown().at(1).buttons, MessageButtons::Ok);
    // Every window is gone at once, before any other event runs.
    QVERIFY(!app->shell.anyWindowOpen());
    settle();
    // Clearing up the closed windows afterwards must not report the end a second time.
    QCOMPARE(ended->count(), 1);
}

void tst_Shell::quitDuringTheMachinesDraw()
{
    // The user quits while the machine's turn waits in its draw: the turn
    // ends without a mark and nothing more happens.
    frmVSMaquina* game = app->shell.openVSMaquina();
    QPointer<frmVSMaquina> guard(game);
    game->on_Timer1_timeout();
    const QString before = marksOf(game);
    clickCell(game, before.indexOf(QLatin1Char('_')));
    // Taken after the user's mark and before the machine's turn, so a mark set by that turn would
    // show as a difference.
    const QString afterClick = marksOf(game);
    app->duringYield = [&] {
        app->duringYield = nullptr;
        trigger(guard, "mnuEnd");
    };
    // The quit happens inside this call: the draw yields, mnuEnd is triggered, and the slot then
    // resumes in a window that the shell has already closed.
    game->on_Timer1_timeout();
    QCOMPARE(ended->count(), 1);
    QVERIFY(!app->shell.anyWindowOpen());
    // At this point the window may be destroyed already or still await its deletion, and both are
    // accepted. If it is there, its board must be unchanged. After settle() it has to be gone.
    if (guard)
        QCOMPARE(marksOf(guard), afterClick);
    settle();
    QVERIFY(!guard);
    // The question and the notice after it, so the interrupted turn added no box of its own.
    QCOMPARE(app->boxes.shown().size(), 2);
}

void tst_Shell::gameWindowCloseButtonEnds()
{
    frmUnoVsUno* game = app->shell.openUnoVsUno();
    // Closing the window ends the program without the question that the menu item asks.
    game->close();
    settle();
    QCOMPARE(ended->count(), 1);
    QVERIFY(app->boxes.shown().isEmpty());
}

void tst_Shell::openingAnOpenWindowRaisesIt()
{
    frmUnoVsUno* first = app->shell.openUnoVsUno();
    clickCell(first, 0);
    QCOMPARE(app->shell.openUnoVsUno(), first);
    // marksOf() gives one character per cell in index order, with _ for an empty one. The X set in
    // cell 0 is still there, so the second opening did not restart the game.
    QCOMPARE(marksOf(first), QStringLiteral("X________"));
    frmMain* menu = app->shell.openMain();
    QCOMPARE(app->shell.openMain(), menu);
}

// F8 in `game`, answered OK, then `button` in the main menu.
void tst_Shell::backToTheMenuAndChoose(GameWindow* game, const char* button)
{
    // No answer is queued here, so this relies on the fake confirming by default. The game window
    // is gone when the helper returns, and callers must fetch the new one from the shell.
    trigger(game, "mnuPPal");
    settle();
    clickButton(app->shell.mainMenu(), button);
    settle();
}

void tst_Shell::twoPlayerReopened()
{
    // Left after a win: scores and board start afresh, GameOver lasts.
    frmUnoVsUno* game = app->shell.openUnoVsUno();
    // X takes 0, 1 and 2 while O takes 3 and 4, so X completes the top row with the fifth mark.
    for (int i : {0, 3, 1, 4, 2})
        clickCell(game, i);
    QCOMPARE(scoreOf(game, "lblX"), QStringLiteral("1"));
    backToTheMenuAndChoose(game, "cmdUnoUno");
    game = app->shell.unoVsUno();
    QVERIFY(game);
    QCOMPARE(marksOf(game), QStringLiteral("_________"));
    QCOMPARE(scoreOf(game, "lblX"), QStringLiteral("0"));
    // Drops the boxes shown up to here, so that only the one caused by the next click is compared.
    app->boxes.clear();
    clickCell(game, 4);
    // The board is empty, yet the click brings the restart message, because GameOver is kept in
    // the shell's state and outlives the window.
    QCOMPARE(app->boxes.texts(), QStringList{Restart});
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::keyClick(game, Qt::Key_F2);
    QVERIFY(!app->shell.unoVsUnoState().GameOver);
    clickCell(game, 4);
    // A single X in the middle: the refused click before F2 left no mark, and X starts the new
    // game.
    QCOMPARE(marksOf(game), QStringLiteral("____X____"));
}

void tst_Shell::vsMachineReopened()
{
    frmVSMaquina* game = app->shell.openVSMaquina();
    game->on_Timer1_timeout();
    clickCell(game, marksOf(game).indexOf(QLatin1Char('_')));
    // One move by the machine and one by the user.
    QCOMPARE(app->shell.vsMaquinaState().machine.MoveCount, 2);
    backToTheMenuAndChoose(game, "cmdVsMaquina");
    game = app->shell.vsMaquina();
    QVERIFY(game);
    // Read before the reopened window's timer has fired, so the board, the count and the plan show
    // the reset state and not the machine's new opening.
    QCOMPARE(marksOf(game), QStringLiteral("_________"));
    QCOMPARE(app->shell.vsMaquinaState().machine.MoveCount, 0);
    QCOMPARE(app->shell.vsMaquinaState().machine.PlanCell[0], NoPlan);
    // The machine opens about 100 ms after the showing.
    QTRY_COMPARE_WITH_TIMEOUT(marksOf(game).count(QLatin1Char('X')), 1, 2000);
    QCOMPARE(app->shell.vsMaquinaState().machine.MoveCount, 1);
}

// The class is defined in a source file, so its moc output has to be included below for Q_OBJECT
// to link.
QTEST_MAIN(tst_Shell)
#include "tst_shell.moc"
