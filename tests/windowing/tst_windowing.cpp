// What the window system is told: which window every message box and the
// about box stand over, and which platform the program asks Qt for (the
// e2e test runs the real program on each).
#include "about/frm_about.h"
#include "machine/random_source.h"
#include "shell/frm_main.h"
#include "shell/platform_choice.h"
#include "shell/shell.h"
#include "support/display_input.h"
#include "support/driving.h"
#include "support/test_shell.h"
#include "widgets/message_boxes.h"
#include "widgets/window_hints.h"
#include "widgets/window_input.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace quindo;
using namespace quindo::test;

namespace {

// A box as the window system saw it: its text, the window it stands over, and
// the window that asked for it.
struct SeenBox {
    QString text;
    QPointer<QWindow> transientParent;
    QPointer<QWindow> asking;
    bool applicationModal = false;
    bool ownedByAQObject = true;
};

// Real message boxes, each looked at while it waits and then answered with
// Enter (OK).
class AnsweredBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                       const QString& heard) override
    {
        QWindow* asking = owner ? owner->window()->windowHandle() : nullptr;
        QTimer::singleShot(0, [this, text, asking] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                seen.append({text, nullptr, asking});
                return;
            }
            seen.append({text, box->windowHandle()->transientParent(), asking,
                         box->windowModality() == Qt::ApplicationModal, box->parent() != nullptr});
            // A window manager that gives the keyboard to another window
            // while the box waits (a click under it).
            if (activatedMeanwhile)
                activatedMeanwhile->activateWindow();
            QTest::keyClick(box, Qt::Key_Return);
        });
        return real.show(owner, text, buttons, title, heard);
    }

    QList<SeenBox> seen;
    QPointer<QWidget> activatedMeanwhile;

private:
    QtMessageBoxes real{false};
};

// Counts the times the window system is asked to map a window: each time it
// turns visible from hidden. A window manager reads a window's WM_TRANSIENT_FOR
// when the window is mapped, so a box tied to another window must be mapped
// anew; one only raised keeps its place. (Qt's show events say less: Qt 6.8
// sends one for show() on a window that is already shown.)
class Mappings final : public QObject {
public:
    explicit Mappings(QWidget* widget)
    {
        connect(widget->windowHandle(), &QWindow::visibleChanged, this, [this](bool visible) { count += visible; });
    }
    int count = 0;
};

// The window in front, as the window system has it: the one with the focus.
QWidget* windowInFront()
{
    QWindow* focus = QGuiApplication::focusWindow();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (focus && widget->windowHandle() == focus)
            return widget;
    return nullptr;
}

enum class Game { UnoVsUno, VsMaquina };
enum class Asking { Win, BoardWhileOver, MainMenuKey, QuitKey };
enum class BoxState { Open, Answered, Covered };

}  // namespace

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Asking)
Q_DECLARE_METATYPE(BoxState)

class tst_Windowing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareWidgetTests(); }
    void init();
    void cleanup();

    void boxesStandOverTheAskingWindow_data();
    void boxesStandOverTheAskingWindow();
    void aboutBoxesOwnBoxStandsOverIt();

    void keyboardBackAfterTheAboutBoxesBox_data();
    void keyboardBackAfterTheAboutBoxesBox();
    void keyboardBackAfterAWin();

    void aboutBoxStandsOverItsWindow_data();
    void aboutBoxStandsOverItsWindow();
    void aboutBoxStandsAloneOnceItsWindowGoes();
    void aboutBoxComesForwardOverTheNextWindow();
    void buriedAboutBoxComesForward();
    void boxKeepsTheKeyboard_data();
    void boxKeepsTheKeyboard();
    void fixedSizeWindowsStayNormal_data();
    void fixedSizeWindowsStayNormal();

    void platformChoice_data();
    void platformChoice();
    void noDesktopMessage_data();
    void noDesktopMessage();

private:
    GameWindow* openGame(Game game);
    frmAbout* openAboutFrom(GameWindow* window);

    std::unique_ptr<TestShell<AnsweredBoxes, SeededRandom>> app;
};

void tst_Windowing::init()
{
    app = std::make_unique<TestShell<AnsweredBoxes, SeededRandom>>(20261222);
    // The machine's draw yields to the event loop, as the program's does.
    app->duringYield = [] { QCoreApplication::processEvents(); };
}

void tst_Windowing::cleanup()
{
    app.reset();
    settle();
}

GameWindow* tst_Windowing::openGame(Game game)
{
    GameWindow* window = game == Game::UnoVsUno ? static_cast<GameWindow*>(app->shell.openUnoVsUno())
                                                : static_cast<GameWindow*>(app->shell.openVSMaquina());
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the game window did not become active");
    return window;
}

frmAbout* tst_Windowing::openAboutFrom(GameWindow* window)
{
    QTest::keyClick(window, Qt::Key_F1);
    frmAbout* about = app->shell.about();
    // (A window counts as active for Qt while the window it stands over has
    // the focus: wait for the box itself to have it.)
    if (about && !QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }))
        qWarning("the about box did not become active");
    return about;
}

// clang-format off
void tst_Windowing::boxesStandOverTheAskingWindow_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Asking>("asking");
    QTest::addColumn<int>("count");
    QTest::newRow("two players: a win") << Game::UnoVsUno << Asking::Win << 1;
    QTest::newRow("two players: the board after a win") << Game::UnoVsUno << Asking::BoardWhileOver << 2;
    QTest::newRow("two players: F8") << Game::UnoVsUno << Asking::MainMenuKey << 1;
    QTest::newRow("two players: F4 and its farewell") << Game::UnoVsUno << Asking::QuitKey << 2;
    QTest::newRow("against the machine: the game's end") << Game::VsMaquina << Asking::Win << 1;
    QTest::newRow("against the machine: the board after the end") << Game::VsMaquina << Asking::BoardWhileOver
                                                                  << 2;
    QTest::newRow("against the machine: F8") << Game::VsMaquina << Asking::MainMenuKey << 1;
    QTest::newRow("against the machine: F4 and its farewell") << Game::VsMaquina << Asking::QuitKey << 2;
}
// clang-format on

// Every box is application-modal, stands over (is transient for) the game
// window that asked for it, and is no QObject child of it.
void tst_Windowing::boxesStandOverTheAskingWindow()
{
    QFETCH(Game, game);
    QFETCH(Asking, asking);
    QFETCH(int, count);

    GameWindow* window = openGame(game);
    const QPointer<QWindow> handle = window->windowHandle();
    QVERIFY(handle);
    const QPointer<GameWindow> guard(window);

    switch (asking) {
    case Asking::Win:
    case Asking::BoardWhileOver:
        if (game == Game::UnoVsUno) {
            pressKeys(window, QStringLiteral("1,4,2,5,3"));
        } else {
            // The user plays the first free cell after each of the machine's
            // moves until the game ends, however the machine plays.
            for (int turn = 0; turn < 9 && app->boxes.seen.isEmpty(); ++turn) {
                QTRY_VERIFY_WITH_TIMEOUT(!app->boxes.seen.isEmpty()
                                             || marksOf(window).count(QLatin1Char('X'))
                                                    > marksOf(window).count(QLatin1Char('O')),
                                         5000);
                const int free = marksOf(window).indexOf(QLatin1Char('_'));
                if (!app->boxes.seen.isEmpty() || free < 0)
                    break;
                clickCell(window, free);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!app->boxes.seen.isEmpty(), 5000);
        }
        if (asking == Asking::BoardWhileOver)
            clickCell(window,
                      marksOf(window).indexOf(QLatin1Char('_')) >= 0 ? marksOf(window).indexOf(QLatin1Char('_')) : 0);
        break;
    case Asking::MainMenuKey: QTest::keyClick(window, Qt::Key_F8); break;
    case Asking::QuitKey: QTest::keyClick(window, Qt::Key_F4); break;
    }
    QTRY_COMPARE(app->boxes.seen.size(), count);
    for (const SeenBox& box : app->boxes.seen) {
        QVERIFY2(box.asking == handle, qPrintable(box.text));
        QVERIFY2(box.transientParent == handle, qPrintable(box.text));
        QVERIFY2(box.applicationModal, qPrintable(box.text));
        QVERIFY2(!box.ownedByAQObject, qPrintable(box.text));
    }
}

// The about box's own box (the system-information tool is not on this
// system) stands over the about box, even once the game window is gone.
void tst_Windowing::aboutBoxesOwnBoxStandsOverIt()
{
    GameWindow* window = openGame(Game::UnoVsUno);
    const QPointer<frmAbout> about = openAboutFrom(window);
    QVERIFY(about);
    window->close();
    settle();
    QVERIFY2(about, "the about box went with its game window");
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QTRY_COMPARE(app->boxes.seen.size(), 1);
    QVERIFY(about->windowHandle());
    QCOMPARE(app->boxes.seen.first().asking, about->windowHandle());
    QCOMPARE(app->boxes.seen.first().transientParent, about->windowHandle());
    QVERIFY(app->shell.about());
}

// clang-format off
void tst_Windowing::keyboardBackAfterTheAboutBoxesBox_data()
{
    QTest::addColumn<bool>("windowGone");
    QTest::addColumn<bool>("otherActivated");
    QTest::newRow("over its game window") << false << false;
    QTest::newRow("over its game window, which took the keyboard meanwhile") << false << true;
    QTest::newRow("alone") << true << false;
    QTest::newRow("alone, the main menu took the keyboard meanwhile") << true << true;
}
// clang-format on

// "Info del sisitema..." shows its box (the tool is not on this system); once
// it is answered, the about box has the keyboard again, on that button,
// whichever window the window manager gave it to while the box waited.
void tst_Windowing::keyboardBackAfterTheAboutBoxesBox()
{
    QFETCH(bool, windowGone);
    QFETCH(bool, otherActivated);
    GameWindow* window = openGame(Game::UnoVsUno);
    const QPointer<frmAbout> about = openAboutFrom(window);
    QVERIFY(about);
    if (windowGone) {
        trigger(window, "mnuPPal");
        settle();
        QVERIFY(app->shell.mainMenu());
        about->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
    }
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    sysInfo->setFocus(Qt::TabFocusReason);
    if (otherActivated)
        app->boxes.activatedMeanwhile = windowGone ? static_cast<QWidget*>(app->shell.mainMenu()) : window;
    QTest::keyClick(sysInfo, Qt::Key_Space);
    QTRY_COMPARE(app->boxes.seen.size(), windowGone ? 2 : 1);
    QTRY_COMPARE(QApplication::activeWindow(), about.data());
    QCOMPARE(QApplication::focusWidget(), sysInfo);
    // And it takes keys there: Escape closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!app->shell.about());
}

// A win's box answered in a game window whose keyboard was on a button: the
// keyboard is back on that button, and the window's function keys work,
// though the about box took the keyboard while the box waited.
void tst_Windowing::keyboardBackAfterAWin()
{
    GameWindow* window = openGame(Game::UnoVsUno);
    const QPointer<frmAbout> about = openAboutFrom(window);
    QVERIFY(about);
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    auto* borrar = window->findChild<QPushButton*>(QStringLiteral("cmdBorrar"));
    borrar->setFocus(Qt::TabFocusReason);
    app->boxes.activatedMeanwhile = about;
    pressKeys(window, QStringLiteral("1,4,2,5,3"));
    QTRY_COMPARE(app->boxes.seen.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), borrar);
}

// clang-format off
void tst_Windowing::aboutBoxStandsOverItsWindow_data()
{
    QTest::addColumn<Game>("game");
    QTest::newRow("two players") << Game::UnoVsUno;
    QTest::newRow("against the machine") << Game::VsMaquina;
}
// clang-format on

// Opened by F1, the about box stands over the window it was opened from,
// which does not own it.
void tst_Windowing::aboutBoxStandsOverItsWindow()
{
    QFETCH(Game, game);
    GameWindow* window = openGame(game);
    frmAbout* about = openAboutFrom(window);
    QVERIFY(about);
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), window->windowHandle());
    QCOMPARE(about->owner(), window->windowHandle());
    QCOMPARE(about->parent(), nullptr);
    QCOMPARE(about->windowHandle()->type(), Qt::Tool);
    QVERIFY(about->isVisible());
}

// The window the box was opened from goes (F8 leaves for the main menu); the
// box stays, stands over nothing from the moment that window closes, and is
// mapped anew in its place so that the window system forgets the tie. Alone,
// it is a window of its own kind: on X11 Qt ties a tool window or a dialog
// that stands over nothing to the whole application.
void tst_Windowing::aboutBoxStandsAloneOnceItsWindowGoes()
{
    GameWindow* window = openGame(Game::UnoVsUno);
    frmAbout* about = openAboutFrom(window);
    QVERIFY(about);
    const QPointer<frmAbout> guard(about);
    const QPoint place = about->pos();
    Mappings mappings(about);
    trigger(window, "mnuPPal");
    // Closed, not yet destroyed.
    QVERIFY(window->isClosed());
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);
    QCOMPARE(about->windowHandle()->type(), Qt::Window);
    QCOMPARE(mappings.count, 1);
    settle();
    QVERIFY(!app->shell.unoVsUno());
    QVERIFY(app->shell.mainMenu());
    QVERIFY(guard);
    QCOMPARE(app->shell.about(), about);
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);
    QCOMPARE(about->owner(), nullptr);
    QCOMPARE(about->pos(), place);
}

// Opened again from another window, the box comes forward over that one.
void tst_Windowing::aboutBoxComesForwardOverTheNextWindow()
{
    frmAbout* about = openAboutFrom(openGame(Game::UnoVsUno));
    QVERIFY(about);
    trigger(app->shell.unoVsUno(), "mnuPPal");
    settle();
    QTest::mouseClick(app->shell.mainMenu()->findChild<QPushButton*>(QStringLiteral("cmdVsMaquina")), Qt::LeftButton);
    settle();
    GameWindow* next = app->shell.vsMaquina();
    QVERIFY(next);
    QVERIFY(QTest::qWaitForWindowActive(next));
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);

    Mappings mappings(about);
    QCOMPARE(openAboutFrom(next), about);
    QCOMPARE(mappings.count, 1);
    QCOMPARE(about->windowHandle()->transientParent(), next->windowHandle());
    QCOMPARE(about->owner(), next->windowHandle());
    QCOMPARE(about->windowHandle()->type(), Qt::Tool);
    QCOMPARE(QApplication::activeWindow(), about);
    QCOMPARE(windowInFront(), about);
}

// Behind its game window (the player went back to the game), F1 brings the
// box forward again: the same box, still over the same window.
void tst_Windowing::buriedAboutBoxComesForward()
{
    GameWindow* window = openGame(Game::UnoVsUno);
    frmAbout* about = openAboutFrom(window);
    QVERIFY(about);
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // Still tied to that window: brought forward, not mapped anew.
    Mappings mappings(about);
    QCOMPARE(openAboutFrom(window), about);
    QCOMPARE(mappings.count, 0);
    QCOMPARE(QApplication::activeWindow(), about);
    QCOMPARE(windowInFront(), about);
    QCOMPARE(about->windowHandle()->transientParent(), window->windowHandle());
}

// clang-format off
void tst_Windowing::boxKeepsTheKeyboard_data()
{
    QTest::addColumn<BoxState>("state");
    QTest::addColumn<bool>("boxHasIt");
    QTest::newRow("the box open: it takes the keyboard back") << BoxState::Open << true;
    QTest::newRow("the box answered: the window keeps it") << BoxState::Answered << false;
    QTest::newRow("a newer box over it: the window keeps it") << BoxState::Covered << false;
}
// clang-format on

// A compositor gives the keyboard to the window under an open box (a click
// on it): the box asks for it back, and Enter then answers the box. A box
// that has been answered, or that a newer box blocks in turn, leaves the
// keyboard where it is given.
void tst_Windowing::boxKeepsTheKeyboard()
{
    QFETCH(BoxState, state);
    QFETCH(bool, boxHasIt);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto makeBox = [&window](QMessageBox& box) {
        box.setWindowModality(Qt::ApplicationModal);
        box.winId();
        box.windowHandle()->setTransientParent(window.windowHandle());
    };
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quindo"), QStringLiteral("La cruz gana!!!"), QMessageBox::Ok);
    makeBox(box);
    keepKeyboardWhileOpen(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QMessageBox newer(QMessageBox::NoIcon, QStringLiteral("Quindo"), QStringLiteral("Visite..."), QMessageBox::Ok);
    if (state == BoxState::Answered) {
        display::key(&box, Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());
    } else if (state == BoxState::Covered) {
        makeBox(newer);
        newer.show();
        QVERIFY(QTest::qWaitForWindowActive(&newer));
    }
    display::activate(&window);
    QTRY_VERIFY(!display::pending());
    QTRY_COMPARE(QGuiApplication::focusWindow(), boxHasIt ? box.windowHandle() : window.windowHandle());
    if (state == BoxState::Open) {
        display::key(&box, Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QMessageBox::Ok));
    }
}

// clang-format off
void tst_Windowing::fixedSizeWindowsStayNormal_data()
{
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::addColumn<Qt::WindowState>("kept");
    QTest::newRow("fixed size, maximized") << true << Qt::WindowMaximized << Qt::WindowNoState;
    QTest::newRow("fixed size, full screen") << true << Qt::WindowFullScreen << Qt::WindowNoState;
    QTest::newRow("fixed size, minimized") << true << Qt::WindowMinimized << Qt::WindowMinimized;
    QTest::newRow("any size, maximized") << false << Qt::WindowMaximized << Qt::WindowMaximized;
}
// clang-format on

// The window system changes a window's state (a compositor's maximize, from
// a title bar the compositor does not draw): a window of fixed size is made
// normal again, but may be minimized; a window of any size keeps the state.
void tst_Windowing::fixedSizeWindowsStayNormal()
{
    QFETCH(bool, fixedSize);
    QFETCH(Qt::WindowState, asked);
    QFETCH(Qt::WindowState, kept);
    keepFixedSizeWindowsNormal();
    QWidget window;
    if (fixedSize)
        window.setFixedSize(200, 120);
    else
        window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // (Seen as the window system sets it, then as the window leaves it.)
    Qt::WindowStates seen;
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window,
                     [&seen](Qt::WindowState state) { seen |= state; });
    display::changeState(&window, asked);
    QTRY_VERIFY(seen & asked);
    QTRY_COMPARE(window.windowState(), Qt::WindowStates(kept));
    QCOMPARE(window.size(), QSize(200, 120));
}

// clang-format off
void tst_Windowing::platformChoice_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("an X11 desktop") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("x11")
                                    << QByteArray("xcb;wayland");
    QTest::newRow("a Wayland desktop with XWayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                   << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("a Wayland session on the default socket")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("the user's choice wins") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                            << QByteArray("wayland") << QByteArray();
    QTest::newRow("no display: Qt says so") << QByteArray() << QByteArray() << QByteArray() << QByteArray("tty")
                                            << QByteArray();
}
// clang-format on

// X11 wherever there is an X server, Wayland where it is the only one, and
// never over the user's own choice.
void tst_Windowing::platformChoice()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, chosen);
    QCOMPARE(preferredPlatforms({qtPlatform, x11Display, waylandDisplay, sessionType}), chosen);
}

// clang-format off
void tst_Windowing::noDesktopMessage_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("message");
    const QString noneEs = QStringLiteral(
        "Quindo necesita un escritorio gráfico y no encuentra ninguno: DISPLAY y WAYLAND_DISPLAY están vacías.\n"
        "Para jugar en uno virtual: xvfb-run -a quindo");
    const QString noneEn = QStringLiteral(
        "Quindo needs a graphical desktop and finds none: DISPLAY and WAYLAND_DISPLAY are empty.\n"
        "To play on a virtual one: xvfb-run -a quindo");
    QTest::newRow("no display, a Spanish terminal") << QByteArray() << QByteArray() << QByteArray()
                                                    << QByteArray("es_ES.UTF-8") << noneEs;
    QTest::newRow("no display, a Spanish terminal without a country") << QByteArray() << QByteArray() << QByteArray()
                                                                      << QByteArray("es") << noneEs;
    QTest::newRow("no display, an English terminal") << QByteArray() << QByteArray() << QByteArray()
                                                     << QByteArray("en_US.UTF-8") << noneEs + u'\n' + noneEn;
    QTest::newRow("no display, the C locale") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C")
                                              << noneEs + u'\n' + noneEn;
    QTest::newRow("no display, Basque in Spain")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("eu_ES.UTF-8") << noneEs + u'\n' + noneEn;
    QTest::newRow("an X server that is not there")
        << QByteArray() << QByteArray(":77") << QByteArray() << QByteArray("es_AR.UTF-8")
        << QStringLiteral("Quindo necesita un escritorio gráfico y no pudo abrir el que indica DISPLAY=:77.\n"
                          "Para jugar en uno virtual: xvfb-run -a quindo");
    QTest::newRow("neither display there, in English")
        << QByteArray() << QByteArray(":77") << QByteArray("wayland-9") << QByteArray("de_DE.UTF-8")
        << QStringLiteral("Quindo necesita un escritorio gráfico y no pudo abrir el que indica DISPLAY=:77 y "
                          "WAYLAND_DISPLAY=wayland-9.\n"
                          "Para jugar en uno virtual: xvfb-run -a quindo\n"
                          "Quindo needs a graphical desktop and could not open the one DISPLAY=:77 and "
                          "WAYLAND_DISPLAY=wayland-9 names.\n"
                          "To play on a virtual one: xvfb-run -a quindo");
    QTest::newRow("QT_QPA_PLATFORM names no platform")
        << QByteArray("nonsense") << QByteArray(":0") << QByteArray() << QByteArray("es_ES.UTF-8")
        << QStringLiteral("QT_QPA_PLATFORM=nonsense no nombra ninguna plataforma de Qt de este sistema (hay: xcb, "
                          "wayland, offscreen). Quindo necesita un escritorio gráfico.\n"
                          "Sin QT_QPA_PLATFORM usa el que indiquen DISPLAY o WAYLAND_DISPLAY; para jugar en uno "
                          "virtual: env -u QT_QPA_PLATFORM xvfb-run -a quindo");
    QTest::newRow("QT_QPA_PLATFORM names no platform, in English")
        << QByteArray("xbc;waylnd:option") << QByteArray() << QByteArray() << QByteArray("")
        << QStringLiteral("QT_QPA_PLATFORM=xbc;waylnd:option no nombra ninguna plataforma de Qt de este sistema "
                          "(hay: xcb, wayland, offscreen). Quindo necesita un escritorio gráfico.\n"
                          "Sin QT_QPA_PLATFORM usa el que indiquen DISPLAY o WAYLAND_DISPLAY; para jugar en uno "
                          "virtual: env -u QT_QPA_PLATFORM xvfb-run -a quindo\n"
                          "QT_QPA_PLATFORM=xbc;waylnd:option names no Qt platform of this system (there are: xcb, "
                          "wayland, offscreen). Quindo needs a graphical desktop.\n"
                          "Without QT_QPA_PLATFORM it uses the one DISPLAY or WAYLAND_DISPLAY names; to play on a "
                          "virtual one: env -u QT_QPA_PLATFORM xvfb-run -a quindo");
    QTest::newRow("QT_QPA_PLATFORM names a platform that did not start")
        << QByteArray("nonsense;wayland:nodecoration") << QByteArray() << QByteArray() << QByteArray("es_ES")
        << QStringLiteral("Quindo necesita un escritorio gráfico y no pudo abrir el que indica "
                          "QT_QPA_PLATFORM=nonsense;wayland:nodecoration.\n"
                          "Sin QT_QPA_PLATFORM usa el que indiquen DISPLAY o WAYLAND_DISPLAY; para jugar en uno "
                          "virtual: env -u QT_QPA_PLATFORM xvfb-run -a quindo");
}
// clang-format on

// Where no platform starts, the program says that it needs a desktop, which
// variable it went by, and how to play on a virtual one; in English too for
// a terminal that is not in Spanish.
void tst_Windowing::noDesktopMessage()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, locale);
    QFETCH(QString, message);
    const QStringList installed{QStringLiteral("xcb"), QStringLiteral("wayland"), QStringLiteral("offscreen")};
    QCOMPARE(quindo::noDesktopMessage({qtPlatform, x11Display, waylandDisplay, QByteArray("tty")}, installed,
                                      QStringLiteral("quindo"), locale),
             message);
}

QTEST_MAIN(tst_Windowing)
#include "tst_windowing.moc"
