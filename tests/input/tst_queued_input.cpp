// Both game windows under input that arrives as a display delivers it:
// queued through Qt's window-system queue, so that it lands inside a message
// box's loop, inside the machine's draw, twice in a row or right behind a
// close. The message boxes are real ones, answered the same way.
#include "about/frm_about.h"
#include "machine/random_source.h"
#include "shell/frm_main.h"
#include "shell/shell.h"
#include "support/accessibility.h"
#include "support/display_input.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/scripted_random.h"
#include "support/seeds.h"
#include "support/test_shell.h"
#include "support/texts.h"
#include "widgets/message_boxes.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <functional>
#include <memory>
#include <random>

using namespace quindo;
using namespace quindo::test;

namespace {

enum class Kind { UnoVsUno, VsMaquina };

// Real message boxes that also tell the test what they are about to show.
class WatchedBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                       const QString& heard) override
    {
        shown.append(text);
        ++open;
        if (aboutToShow)
            aboutToShow(text);
        const MessageAnswer answer = real.show(owner, text, buttons, title, heard);
        --open;
        if (answered)
            answered(text, answer);
        return answer;
    }
    std::function<void(const QString&)> aboutToShow;
    // Runs as the box returns its answer, before its caller goes on.
    std::function<void(const QString&, MessageAnswer)> answered;
    // Every box shown so far, and how many wait now.
    QStringList shown;
    int open = 0;

private:
    QtMessageBoxes real{false};
};

// Runs `act` at every turn of every event loop (the box's, the draw's yield)
// while it lives: a zero timer, as a display's input can come at any moment.
class EveryMoment final : public QObject {
public:
    explicit EveryMoment(std::function<void()> act) : act_(std::move(act)) { startTimer(0); }

protected:
    void timerEvent(QTimerEvent*) override { act_(); }

private:
    std::function<void()> act_;
};

// Answers every box as it waits, once each: with the keys given for its text,
// typed together into the box, or else with Enter. A box still waiting long
// after its keys is a fault of the test's keys (they answer nothing), not a
// reason to hang.
class Answering final : public QObject {
public:
    explicit Answering(QHash<QString, QString> keys = {}) : keys_(std::move(keys)) { startTimer(0); }

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || display::pending())
            return;
        if (answered_.contains(box)) {
            if (sinceAnswer_.elapsed() > 10000)
                qFatal("the box \"%s\" takes no answer", qPrintable(box->text()));
            return;
        }
        answered_.append(box);
        sinceAnswer_.start();
        display::keys(box, keys_.value(box->text(), QStringLiteral("Return")));
    }

private:
    QHash<QString, QString> keys_;
    // A box destroyed leaves a null pointer here, never mistaken for a new
    // box made at the same address.
    QList<QPointer<QMessageBox>> answered_;
    QElapsedTimer sinceAnswer_;
};

// Wraps every firing of a window's Timer1, the machine's turn, so that the
// test knows when a turn is under way.
class TurnWatch final : public QObject {
public:
    int depth = 0;
    std::function<void()> turnBegins;

protected:
    bool eventFilter(QObject* timer, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        if (depth++ == 0 && turnBegins)
            turnBegins();
        timer->event(event);
        --depth;
        return true;
    }
};

// The application as main() builds it, with real message boxes, the machine's
// real yield to the event loop and a seeded random source (or the one given).
class GivenRandom final : public RandomSource {
public:
    explicit GivenRandom(std::unique_ptr<RandomSource> source) : source_(std::move(source)) {}
    void seed(std::uint32_t value) override { source_->seed(value); }
    double nextFraction() override { return source_->nextFraction(); }

private:
    std::unique_ptr<RandomSource> source_;
};

struct Application : TestShell<WatchedBoxes, GivenRandom> {
    explicit Application(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>())
        : TestShell(std::move(source))
    {
        duringYield = [this] {
            if (++yields > 1000000)
                qFatal("the machine's random draw does not end");
            QCoreApplication::processEvents();
        };
        secondsSinceMidnight = 4242;
    }
    int yields = 0;

    GameWindow* open(Kind kind)
    {
        GameWindow* window = kind == Kind::UnoVsUno ? static_cast<GameWindow*>(shell.openUnoVsUno())
                                                    : static_cast<GameWindow*>(shell.openVSMaquina());
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the game window did not become active");
        return window;
    }

    // Lets everything queued arrive, then closes every window that is left.
    void finish()
    {
        for (int i = 0; i < 5 || display::pending(); ++i)
            QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        settle();
    }
};

// The window's name in a data row.
const char* nameOf(Kind kind)
{
    return kind == Kind::UnoVsUno ? "two players" : "vs machine";
}

QTimer* timerOf(const GameWindow* window)
{
    return window->findChild<QTimer*>(QStringLiteral("Timer1"));
}

// The vs-machine window's opening move is made (the two players have none).
bool machineHasOpened(const GameWindow* window)
{
    return !timerOf(window) || !timerOf(window)->isActive();
}

// Answers the box that is open, as a user would: Enter, Escape, Space on the
// button with the focus, a click on one of its buttons (`which`), the close
// button, or keys typed into it together (some answer it, some only move the
// focus first).
void answer(QWidget* box, int how, int which, const QString& typed)
{
    switch (how) {
    case 0: display::key(box, Qt::Key_Return); break;
    case 1: display::key(box, Qt::Key_Escape); break;
    case 2: display::key(box, Qt::Key_Space); break;
    case 3: {
        const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        if (!buttons.isEmpty())
            display::click(buttons.at(which % buttons.size()));
        break;
    }
    case 4: display::closeRequest(box); break;
    default: display::keys(box, typed); break;
    }
}

// Keys a fast player types, anywhere: the board's and the buttons' keys,
// digits of both rows, the keypad with Num Lock on and off, and keys held
// with a modifier.
const QStringList TypedKeys = {
    "Tab",       "Shift+Tab", "Up",     "Down",  "Left",    "Right", "Space", "Return",  "KP_Enter",
    "Escape",    "1",         "5",      "9",     "KP_1",    "KP_5",  "KP_9",  "KP_Home", "KP_Clear",
    "KP_PgDown", "KP_Up",     "Ctrl+3", "Alt+7", "Shift+2", "Alt+I", "F2",
};

}  // namespace

Q_DECLARE_METATYPE(Kind)

class tst_QueuedInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareWidgetTests(); }
    void cleanup() { settle(); }

    void inputBehindAClose_data();
    void inputBehindAClose();
    void windowDestroyedWhileItsBoxWaits_data();
    void windowDestroyedWhileItsBoxWaits();
    void newGameAsTheWinMessageCloses_data();
    void newGameAsTheWinMessageCloses();
    void mainMenuTypedAhead_data();
    void mainMenuTypedAhead();
    void aboutBoxTypedAhead_data();
    void aboutBoxTypedAhead();
    void boxAnsweredOnce_data();
    void boxAnsweredOnce();
    void oneConfirmationAtATime_data();
    void oneConfirmationAtATime();
    void screenReaderPressUnderABox_data();
    void screenReaderPressUnderABox();
    void randomSequences_data();
    void randomSequences();

protected:
    // Sees a game window's close before the window handles it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && closeWatch)
            closeWatch();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> closeWatch;
};

// clang-format off
void tst_QueuedInput::inputBehindAClose_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("behind");
    for (const Kind kind : {Kind::UnoVsUno, Kind::VsMaquina}) {
        const char* window = nameOf(kind);
        for (const char* closer : {"close request", "F8 confirmed"}) {
            for (const char* behind : {"click", "digit key", "F2", "F8", "F4", "F1"})
                QTest::addRow("%s, %s, then a %s", window, closer, behind) << kind << closer << behind;
        }
    }
}
// clang-format on

// The two-player window: X 0, O 3, X 1, O 4; then a close and, queued right
// behind it, X's winning move on cell 2. The vs-machine window: after its
// opening move, the user's move queued behind the close.
void tst_QueuedInput::inputBehindAClose()
{
    QFETCH(Kind, kind);
    QFETCH(QString, closer);
    QFETCH(QString, behind);
    Application app;
    QStringList shown;
    app.boxes.aboutToShow = [&](const QString& text) { shown.append(text); };
    QPointer<GameWindow> window = app.open(kind);
    if (kind == Kind::UnoVsUno) {
        for (int i : {0, 3, 1, 4})
            clickCell(window, i);
    } else {
        QTRY_VERIFY(!timerOf(window)->isActive());  // the machine has opened
    }
    const QString before = marksOf(window);
    const int movesBefore = app.shell.vsMaquinaState().machine.MoveCount;
    const int cell = before.indexOf(QLatin1Char('_'), kind == Kind::UnoVsUno ? 2 : 0);

    const auto queueBehind = [&] {
        if (behind == QLatin1String("click"))
            display::click(window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(cell)));
        else if (behind == QLatin1String("digit key"))
            display::key(window, Qt::Key(Qt::Key_1 + cell));
        else
            display::keys(window, behind);
    };
    // Every box is answered with Enter, as soon as it waits.
    EveryMoment answering([&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && box->isVisible() && !display::pending())
            display::key(box, Qt::Key_Return);
    });
    if (closer == QLatin1String("close request")) {
        display::closeRequest(window);
        queueBehind();
    } else {
        // The confirmation is answered, and the input arrives as the window
        // closes: Qt handles it once the close is done.
        window->installEventFilter(this);
        closeWatch = queueBehind;
        display::key(window, Qt::Key_F8);
        QTRY_VERIFY(!window || window->isClosed());
        closeWatch = nullptr;
        QVERIFY(app.shell.mainMenu());
    }
    for (int i = 0; i < 5 || display::pending(); ++i)
        QCoreApplication::processEvents();

    QVERIFY(!window || window->isClosed());
    if (window)
        QCOMPARE(marksOf(window), before);
    QVERIFY2(!shown.contains(CrossWins) && !shown.contains(Restart), qPrintable(shown.join(QLatin1Char('|'))));
    // Nor did a menu command of the closed window ask or open anything.
    QCOMPARE(shown.count(BackToMain), closer == QLatin1String("F8 confirmed") ? 1 : 0);
    QCOMPARE(shown.count(Quit), 0);
    QVERIFY(!app.shell.about());
    QVERIFY(!app.shell.unoVsUnoState().GameOver);
    QVERIFY(!app.shell.vsMaquinaState().GameOver);
    if (kind == Kind::VsMaquina) {
        QCOMPARE(app.shell.vsMaquinaState().machine.MoveCount, movesBefore);
        if (window)
            QVERIFY(!timerOf(window)->isActive());
    }
    app.finish();
}

// clang-format off
void tst_QueuedInput::windowDestroyedWhileItsBoxWaits_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("two players, the winner's message") << "uno win";
    QTest::newRow("vs machine, the user's win") << "user win";
    QTest::newRow("vs machine, the machine's win") << "machine win";
    QTest::newRow("back to the main menu, confirmed") << "menu";
    QTest::newRow("quit, confirmed") << "quit";
}
// clang-format on

// No user can destroy a window while its application-modal box waits, but
// nothing after the box may count on it: under the sanitizers, a touch of the
// freed window fails here.
void tst_QueuedInput::windowDestroyedWhileItsBoxWaits()
{
    QFETCH(QString, path);
    TestShell<FakeMessageBoxes, ScriptedRandom> app(ScriptedRandom::drawingAll({0, 1, 8}));
    Shell& shell = app.shell;
    QSignalSpy ended(&shell, &Shell::ended);
    QPointer<GameWindow> window =
        path == QLatin1String("uno win") || path == QLatin1String("menu") || path == QLatin1String("quit")
            ? static_cast<GameWindow*>(shell.openUnoVsUno())
            : static_cast<GameWindow*>(shell.openVSMaquina());
    QString destroyedAt;
    app.boxes.whileOpen = [&](const ShownBox& box) {
        if (window && destroyedAt.isEmpty()) {
            destroyedAt = box.text;
            delete window.data();
        }
    };
    const auto turn = [&] { static_cast<frmVSMaquina*>(window.data())->on_Timer1_timeout(); };

    if (path == QLatin1String("uno win")) {
        for (int i : {0, 3, 1, 4, 2})
            clickCell(window, i);
        QCOMPARE(destroyedAt, CrossWins);
        QVERIFY(shell.unoVsUnoState().GameOver);
    } else if (path == QLatin1String("user win")) {
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
        turn();  // X at 0
        clickCell(window, 3);
        clickCell(window, 4);
        clickCell(window, 5);  // O wins the middle row
        QCOMPARE(destroyedAt, CircleWins);
        QVERIFY(shell.vsMaquinaState().GameOver);
    } else if (path == QLatin1String("machine win")) {
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option3")), Qt::LeftButton);
        turn();  // X at 0
        clickCell(window, 3);
        turn();  // X at 1
        clickCell(window, 6);
        turn();  // X completes the top row
        QCOMPARE(destroyedAt, CrossWins);
        QVERIFY(shell.vsMaquinaState().GameOver);
    } else if (path == QLatin1String("menu")) {
        trigger(window, "mnuPPal");
        QCOMPARE(destroyedAt, BackToMain);
        // The window that asked is gone: its question leads nowhere.
        QVERIFY(!shell.mainMenu());
    } else {
        trigger(window, "mnuEnd");
        QCOMPARE(destroyedAt, Quit);
        // The farewell stands over no window, and the application ends.
        QCOMPARE(app.boxes.texts(), (QStringList{Quit, QStringLiteral("www.vendrake.example")}));
        QVERIFY(!app.boxes.shown().last().ownerNamed);
        QCOMPARE(ended.count(), 1);
    }
    QVERIFY(!window);
    settle();
}

// clang-format off
void tst_QueuedInput::newGameAsTheWinMessageCloses_data()
{
    QTest::addColumn<bool>("machineWins");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<bool>("userOpens");
    QTest::addColumn<bool>("closed");
    for (const bool machineWins : {false, true}) {
        const char* winner = machineWins ? "the machine wins" : "the user wins";
        for (const char* newGame : {"Jugar de nuevo", "F2", "F8 confirmed"}) {
            for (const bool closed : {false, true}) {
                const char* close = closed ? ", a close request" : "";
                QTest::addRow("%s, Enter and %s%s", winner, newGame, close) << machineWins << newGame << false << closed;
                if (newGame != QLatin1String("F8 confirmed"))
                    QTest::addRow("%s, Empieza el usuario, Enter and %s%s", winner, newGame, close)
                        << machineWins << newGame << true << closed;
            }
        }
    }
}
// clang-format on

// The win's message is answered and a new game asked for in one batch, as a
// fast player does: both arrive inside the message's loop, before the
// handler that showed it goes on. The new game is the one the player gets:
// the machine opens it unless "Empieza el usuario" is ticked, MoveCount
// counts its marks, and it takes the user's moves. A close in the same batch
// leaves the new game's state for the next showing. A return to the main
// menu leads to a showing whose machine opens, with GameOver still set by
// the game that was won.
void tst_QueuedInput::newGameAsTheWinMessageCloses()
{
    QFETCH(bool, machineWins);
    QFETCH(QString, newGame);
    QFETCH(bool, userOpens);
    QFETCH(bool, closed);
    // Every draw names cell 0, 1 or 8, in turn.
    Application app(std::make_unique<ScriptedRandom>(ScriptedRandom::drawingAll({0, 1, 8})));
    QPointer<GameWindow> window = app.open(Kind::VsMaquina);
    QTRY_VERIFY(machineHasOpened(window));  // X at 0
    QCOMPARE(marksOf(window), QStringLiteral("X________"));
    auto* check = window->findChild<QCheckBox*>(QStringLiteral("Check1"));

    // The first box, the win's, gets the batch; any later one (F8's question) Enter.
    QList<QPointer<QWidget>> answered;
    EveryMoment answering([&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || display::pending() || answered.contains(box))
            return;
        answered.append(box);
        display::key(box, Qt::Key_Return);
        if (answered.size() > 1)
            return;
        // The window manager gives the game window the keyboard back.
        display::activate(window);
        if (newGame == QLatin1String("Jugar de nuevo"))
            display::click(window->findChild<QPushButton*>(QStringLiteral("cmdReiniciar")));
        else
            display::key(window, newGame == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_F8);
        if (closed)
            display::closeRequest(window);
    });

    if (machineWins) {
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option3")), Qt::LeftButton);
        check->setChecked(userOpens);
        clickCell(window, 3);
        QTRY_VERIFY(machineHasOpened(window));  // X at 1
        clickCell(window, 6);                   // the machine completes the top row
    } else {
        check->setChecked(true);
        QTest::keyClick(window, Qt::Key_F2);  // the user opens the game to win
        check->setChecked(userOpens);
        for (int i : {3, 4, 5})  // before the machine answers: O wins the middle row
            clickCell(window, i);
    }
    QTRY_VERIFY(!answered.isEmpty() && !app.boxes.open && !display::pending());
    settle();
    QCOMPARE(app.boxes.shown.first(), machineWins ? CrossWins : CircleWins);

    const bool backToMain = newGame == QLatin1String("F8 confirmed");
    QPointer<GameWindow> game = window;
    if (backToMain) {
        QVERIFY(!window);
        QVERIFY(app.shell.mainMenu());
        clickButton(app.shell.mainMenu(), "cmdVsMaquina");
        game = app.shell.vsMaquina();
    } else if (closed) {
        QVERIFY(!window);
        game = app.open(Kind::VsMaquina);
    } else {
        QVERIFY(window && window->isVisible());
        QCOMPARE(scoreOf(window, machineWins ? "lblX" : "lblO"), QStringLiteral("1"));
    }
    QVERIFY(game);
    // A new showing always starts with the machine's move.
    const bool machineOpens = !userOpens || closed || backToMain;
    if (machineOpens)
        QTRY_VERIFY(machineHasOpened(game) && marksOf(game).contains(QLatin1Char('X')));
    QCOMPARE(marksOf(game).count(QLatin1Char('X')), machineOpens ? 1 : 0);
    QCOMPARE(marksOf(game).count(QLatin1Char('O')), 0);
    QVERIFY(!timerOf(game)->isActive());
    QCOMPARE(app.shell.vsMaquinaState().machine.MoveCount, machineOpens ? 1 : 0);
    QCOMPARE(app.shell.vsMaquinaState().GameOver, backToMain);

    // The new game takes the user's move, and the machine answers it.
    if (!backToMain) {
        clickCell(game, marksOf(game).indexOf(QLatin1Char('_')));
        QTRY_VERIFY(machineHasOpened(game));
        QCOMPARE(marksOf(game).count(QLatin1Char('O')), 1);
        QCOMPARE(marksOf(game).count(QLatin1Char('X')), machineOpens ? 2 : 1);
        QCOMPARE(app.shell.vsMaquinaState().machine.MoveCount, machineOpens ? 3 : 2);
        QVERIFY(!app.boxes.shown.contains(Restart));
    }
    app.finish();
}

// clang-format off
void tst_QueuedInput::mainMenuTypedAhead_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Enter on Uno contra uno, then Tab and Space") << "Return,Tab,Space" << "frmUnoVsUno";
    QTest::newRow("Space on Uno contra uno, then Tab and Enter") << "Space,Tab,Return" << "frmUnoVsUno";
    QTest::newRow("Vs la máquina, then Shift+Tab and Space") << "Tab,Return,Shift+Tab,Space" << "frmVSMaquina";
    QTest::newRow("Vs la máquina, then Tab and Space on Salir") << "Tab,Space,Tab,Space" << "frmVSMaquina";
    QTest::newRow("Salir, then Shift+Tab and Enter") << "Tab,Tab,Return,Shift+Tab,Return" << "";
}
// clang-format on

// The menu closes as it opens a game: keys typed behind the one that chose
// press nothing more in it.
void tst_QueuedInput::mainMenuTypedAhead()
{
    QFETCH(QString, keys);
    QFETCH(QString, opened);
    Application app;
    Answering answering;
    QSignalSpy ended(&app.shell, &Shell::ended);
    frmMain* menu = app.shell.openMain();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    display::keys(menu, keys);
    QTRY_VERIFY(!app.shell.mainMenu() && !display::pending());
    settle();

    QStringList games;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<GameWindow*>(window) && window->isVisible())
            games.append(window->objectName());
    QCOMPARE(games, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(ended.count(), opened.isEmpty() ? 1 : 0);
    app.finish();
}

// clang-format off
void tst_QueuedInput::aboutBoxTypedAhead_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("Enter on OK, then Tab and Enter") << "Return,Tab,Return" << false;
    QTest::newRow("Escape, then Tab and Space") << "Escape,Tab,Space" << false;
    QTest::newRow("Space on OK, then Tab and Space") << "Space,Tab,Space" << false;
    QTest::newRow("Enter on OK, then Alt+I") << "Return,Alt+I" << false;
    // The button works while the box is open.
    QTest::newRow("Tab and Enter on Info del sisitema") << "Tab,Return" << true;
}
// clang-format on

// Keys typed behind the one that closed the about box start nothing from it.
void tst_QueuedInput::aboutBoxTypedAhead()
{
    QFETCH(QString, keys);
    QFETCH(bool, staysOpen);
    Application app;
    Answering answering;
    GameWindow* game = app.open(Kind::UnoVsUno);
    QTest::keyClick(game, Qt::Key_F1);
    QWidget* about = app.shell.about();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    display::keys(about, keys);
    QTRY_VERIFY(!display::pending() && !app.boxes.open);
    settle();

    const QStringList unavailable{QStringLiteral("System Information Is Unavailable At This Time")};
    QCOMPARE(app.shell.about() != nullptr, staysOpen);
    QCOMPARE(app.boxes.shown, staysOpen ? unavailable : QStringList());
    QCOMPARE(app.launcher.launched.size(), 0);
    app.finish();
}

// clang-format off
void tst_QueuedInput::boxAnsweredOnce_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("confirmed");
    for (const Kind kind : {Kind::UnoVsUno, Kind::VsMaquina}) {
        const char* window = nameOf(kind);
        for (const char* command : {"F8", "F4"}) {
            QTest::addRow("%s, %s, Escape then Enter", window, command) << kind << command << "Escape,Return" << false;
            QTest::addRow("%s, %s, Enter then Escape", window, command) << kind << command << "Return,Escape" << true;
            QTest::addRow("%s, %s, Space then Escape", window, command) << kind << command << "Space,Escape" << true;
            QTest::addRow("%s, %s, Tab, Space on Cancel, then Enter", window, command)
                << kind << command << "Tab,Space,Return" << false;
            QTest::addRow("%s, %s, Escape, Shift+Tab, Space", window, command)
                << kind << command << "Escape,Shift+Tab,Space" << false;
        }
    }
}
// clang-format on

// The answer to a question is the first one given: keys typed together with
// it answer nothing more, in the box nor in the window under it.
void tst_QueuedInput::boxAnsweredOnce()
{
    QFETCH(Kind, kind);
    QFETCH(QString, command);
    QFETCH(QString, keys);
    QFETCH(bool, confirmed);
    Application app;
    Answering answering({{BackToMain, keys}, {Quit, keys}});
    QSignalSpy ended(&app.shell, &Shell::ended);
    QPointer<GameWindow> game = app.open(kind);
    QTRY_VERIFY(machineHasOpened(game));
    const QString before = marksOf(game);
    display::keys(game, command);
    QTRY_VERIFY(!display::pending() && !app.boxes.open);
    settle();

    const bool quit = command == QLatin1String("F4");
    const QString question = quit ? Quit : BackToMain;
    QCOMPARE(app.boxes.shown.count(question), 1);
    if (!confirmed) {
        QVERIFY(game && game->isVisible());
        QCOMPARE(marksOf(game), before);
        QVERIFY(!app.shell.mainMenu());
        QCOMPARE(ended.count(), 0);
    } else if (quit) {
        QCOMPARE(ended.count(), 1);
        QVERIFY(!app.shell.anyWindowOpen());
    } else {
        QVERIFY(!game);
        QVERIFY(app.shell.mainMenu());
        QCOMPARE(ended.count(), 0);
    }
    app.finish();
}

// clang-format off
void tst_QueuedInput::oneConfirmationAtATime_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (const Kind kind : {Kind::UnoVsUno, Kind::VsMaquina}) {
        const char* window = nameOf(kind);
        for (const char* first : {"F8", "F4"})
            for (const char* second : {"F8", "F4"})
                QTest::addRow("%s, %s, Escape and %s", window, first, second) << kind << first << second;
    }
}
// clang-format on

// A question is answered with Escape, and a function key comes right behind
// it to the game window, which the window manager has made active again: Qt
// has hidden the box, but the command that asked still waits for the box to
// return. The key opens no second question on top of it.
void tst_QueuedInput::oneConfirmationAtATime()
{
    QFETCH(Kind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Application app;
    QSignalSpy ended(&app.shell, &Shell::ended);
    QPointer<GameWindow> game = app.open(kind);
    QTRY_VERIFY(machineHasOpened(game));
    const QString before = marksOf(game);
    // Every box: Escape, and for the first, the function key behind it.
    int answered = 0;
    EveryMoment answering([&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || display::pending() || answered == app.boxes.shown.size())
            return;
        answered = app.boxes.shown.size();
        display::key(box, Qt::Key_Escape);
        if (answered == 1) {
            display::activate(game);
            display::keys(game, second);
        }
    });
    display::keys(game, first);
    QTRY_VERIFY(answered > 0 && !display::pending() && !app.boxes.open);
    settle();

    QCOMPARE(app.boxes.shown, QStringList{first == QLatin1String("F8") ? BackToMain : Quit});
    QVERIFY(game && game->isVisible());
    QCOMPARE(marksOf(game), before);
    QCOMPARE(ended.count(), 0);
    app.finish();
}

// clang-format off
void tst_QueuedInput::screenReaderPressUnderABox_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("box");
    for (const Kind kind : {Kind::UnoVsUno, Kind::VsMaquina}) {
        const char* window = nameOf(kind);
        QTest::addRow("%s, back to the main menu", window) << kind << BackToMain;
        QTest::addRow("%s, quit", window) << kind << Quit;
        QTest::addRow("%s, restart message", window) << kind << Restart;
    }
}
// clang-format on

// A screen reader's press on a cell counts where a click would: while a box
// holds the application, a click on the board is dropped, and so is the
// press, made while the box waits or made before it opened and delivered
// while it waits. After the box (answered Cancel) the press still counts.
void tst_QueuedInput::screenReaderPressUnderABox()
{
    QFETCH(Kind, kind);
    QFETCH(QString, box);
    Application app;
    QPointer<GameWindow> game = app.open(kind);
    QTRY_VERIFY(machineHasOpened(game));
    const auto press = [&](int cell) {
        quindo::test::accessibleOf(game, QStringLiteral("lbl%1").arg(cell))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    const auto emptyCell = [&] { return marksOf(game).indexOf(QLatin1Char('_')); };

    if (box == Restart) {
        // A won game first: then every click on the board gets the message.
        Answering winning;
        if (kind == Kind::VsMaquina) {
            game->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
            QTest::keyClick(game, Qt::Key_F2);  // the user opens
            for (int i : {0, 1, 2})
                clickCell(game, i);
        } else {
            for (int i : {0, 3, 1, 4, 2})
                clickCell(game, i);
        }
        QVERIFY(!app.boxes.open);
        QCOMPARE(app.boxes.shown.size(), 1);
    }
    const QString before = marksOf(game);
    const qsizetype shownBefore = app.boxes.shown.size();

    // While the box waits: a press, then Escape a moment later (for every
    // box, should the press open one more).
    QList<QPointer<QMessageBox>> pressedUnder;
    EveryMoment pressing([&] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!open || pressedUnder.contains(open))
            return;
        if (pressedUnder.isEmpty())
            press(emptyCell());
        pressedUnder.append(open);
        QTimer::singleShot(50, [] {
            if (QWidget* top = QApplication::activeModalWidget())
                display::key(top, Qt::Key_Escape);
        });
    });
    if (box == Restart) {
        // A press made just before the box opens, delivered while it waits.
        press(emptyCell());
        clickCell(game, emptyCell());
    } else {
        display::key(game, box == Quit ? Qt::Key_F4 : Qt::Key_F8);
    }
    QTRY_VERIFY(!pressedUnder.isEmpty() && !app.boxes.open && !display::pending());
    settle();

    QCOMPARE(app.boxes.shown.mid(shownBefore), QStringList{box});
    QVERIFY(game && game->isVisible());
    QCOMPARE(marksOf(game), before);

    // With no box open, a press is a click.
    if (box != Restart) {
        const int cell = emptyCell();
        press(cell);
        QTRY_COMPARE(marksOf(game).at(cell), kind == Kind::UnoVsUno ? QLatin1Char('X') : QLatin1Char('O'));
    }
    app.finish();
}

// clang-format off
void tst_QueuedInput::randomSequences_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("sequences");
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : seedsToRun({1812}))
        QTest::addRow("two players, seed %u", seed) << Kind::UnoVsUno << 1500 << seed;
    for (const quint32 seed : seedsToRun({1936}))
        QTest::addRow("vs machine, seed %u", seed) << Kind::VsMaquina << 1500 << seed;
}
// clang-format on

// A seeded display plays thousands of sequences: clicks, digit and board
// keys, keys typed ahead with and without modifiers, a screen reader's
// presses, function keys, buttons, level changes, the machine's timer, close
// requests, the about box and keys typed into it, and answers to every box
// (keys typed together into it among them), each burst posted at a random
// moment (also inside a box or the machine's draw, and behind a close).
// Between any two events: no mark is overwritten; the two players' marks
// alternate; a machine turn writes at most one "X" and nothing else writes
// one; nothing is written while a box waits, but by a machine turn;
// MoveCount is never below the marks; a game is announced and scored once;
// a box's answer is the first one given; no question opens over another;
// a closed about box starts nothing; and once the window is closed, nothing
// more is written, announced, counted or started, and the state it leaves
// behind stays as it was.
void tst_QueuedInput::randomSequences()
{
    QFETCH(Kind, kind);
    QFETCH(int, sequences);
    QFETCH(quint32, seed);
    Application app;
    std::mt19937 dice(seed);
    const auto roll = [&](int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); };

    QPointer<GameWindow> window;
    TurnWatch turns;
    QString cells[9];
    int budget = 0;
    int crossesThisTurn = 0;
    int winsThisGame = 0;
    int winsScored = 0;  // scores raised since the window opened or "Borrar" was pressed
    int sequence = 0;
    long events = 0;
    QString violation;
    struct AtClose {
        bool seen = false;
        bool gameOver = false;
        MachineState machine;
        bool timerRunning = false;
    } atClose;

    // What the display sent in this sequence, and what the boxes showed.
    QStringList trace;
    const auto note = [&](const QString& what) { trace.append(what); };
    const auto fail = [&](const QString& why) {
        if (violation.isEmpty())
            violation = QStringLiteral("sequence %1: %2, after: %3; %4")
                            .arg(sequence)
                            .arg(why, trace.join(QLatin1String(" | ")), repeatWith(seed));
    };
    const auto gameOver = [&] {
        return kind == Kind::UnoVsUno ? app.shell.unoVsUnoState().GameOver : app.shell.vsMaquinaState().GameOver;
    };
    const auto closed = [&] { return !window || window->isClosed(); };
    const auto count = [&](QChar mark) {
        int n = 0;
        for (const QString& c : cells)
            n += c == mark;
        return n;
    };

    const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");
    const auto isQuestion = [&](const QString& text) { return text == BackToMain || text == Quit; };
    int questionsOpen = 0;
    app.boxes.aboutToShow = [&](const QString& text) {
        note(QStringLiteral("box \"%1\"").arg(text));
        const bool game = text == CrossWins || text == CircleWins || text == Restart;
        if (game && closed())
            fail(QStringLiteral("a closed window showed \"%1\"").arg(text));
        if ((text == CrossWins || text == CircleWins) && ++winsThisGame > 1)
            fail(QStringLiteral("a game announced twice"));
        if (isQuestion(text) && questionsOpen++ > 0)
            fail(QStringLiteral("\"%1\" asked over another question").arg(text));
        if (text == unavailable && !app.shell.about())
            fail(QStringLiteral("a closed about box started the system information"));
    };
    // The first answer each box got, by its depth among the open boxes: what
    // it must return.
    QHash<int, MessageAnswer> firstAnswers;
    QList<QPointer<QMessageBox>> watchedBoxes;
    const auto watchAnswers = [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || watchedBoxes.contains(box))
            return;
        watchedBoxes.append(box);
        const int depth = app.boxes.open;
        connect(box, &QDialog::finished, box, [&firstAnswers, box, depth] {
            if (firstAnswers.contains(depth))
                return;
            const QAbstractButton* button = box->clickedButton() ? box->clickedButton() : box->escapeButton();
            firstAnswers.insert(depth, box->buttonRole(const_cast<QAbstractButton*>(button)) == QMessageBox::AcceptRole
                                           ? MessageAnswer::Ok
                                           : MessageAnswer::Cancel);
        });
    };
    // The win's score is raised as its message returns: input that arrived
    // after the answer (a "Borrar") has been handled by then.
    app.boxes.answered = [&](const QString& text, MessageAnswer answer) {
        note(QStringLiteral("box answered %1").arg(answer == MessageAnswer::Ok ? "OK" : "Cancel"));
        if (text == CrossWins || text == CircleWins)
            ++winsScored;
        if (isQuestion(text))
            --questionsOpen;
        const int depth = app.boxes.open + 1;
        if (firstAnswers.contains(depth) && firstAnswers.take(depth) != answer)
            fail(QStringLiteral("\"%1\" returned an answer given after its first").arg(text));
    };

    // Checks that hold whenever no box waits and no machine turn is under way.
    const auto checkSteady = [&] {
        if (QApplication::activeModalWidget() || turns.depth > 0)
            return;
        if (atClose.seen) {
            if (gameOver() != atClose.gameOver)
                fail(QStringLiteral("GameOver changed after the close"));
            if (kind == Kind::VsMaquina) {
                const MachineState& now = app.shell.vsMaquinaState().machine;
                if (now.MoveCount != atClose.machine.MoveCount || now.PlanCell != atClose.machine.PlanCell)
                    fail(QStringLiteral("the machine's state changed after the close"));
                if (window && !atClose.timerRunning && timerOf(window)->isActive())
                    fail(QStringLiteral("a closed window's timer started"));
            }
            return;
        }
        if (!window)
            return;
        int games = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            games += qobject_cast<GameWindow*>(top) && top->isVisible();
        if (games > 1 || (games == 1 && app.shell.mainMenu()))
            fail(QStringLiteral("%1 game windows and the main menu open").arg(games));
        const int scores = scoreOf(window, "lblX").toInt() + scoreOf(window, "lblO").toInt();
        if (scores != winsScored)
            fail(QStringLiteral("scores %1 after %2 wins").arg(scores).arg(winsScored));
        if (kind == Kind::UnoVsUno && std::abs(count(u'X') - count(u'O')) > 1)
            fail(QStringLiteral("the marks do not alternate: %1").arg(marksOf(window)));
        if (kind == Kind::VsMaquina && app.shell.vsMaquinaState().machine.MoveCount < count(u'X') + count(u'O'))
            fail(QStringLiteral("MoveCount below the marks"));
    };

    // Up to three keys typed together.
    const auto typedAhead = [&] {
        QStringList keys;
        for (int n = 1 + roll(3); n > 0; --n)
            keys.append(TypedKeys.at(roll(TypedKeys.size())));
        return keys.join(QLatin1Char(','));
    };
    // The about box opened from this window, kept while it lives: keys go to
    // it also right behind its close.
    QPointer<QWidget> about;

    // One input for the game window, as a display would send it; each is
    // noted in the trace that a failure reports.
    const auto postInput = [&] {
        const auto cell = [&] { return window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(roll(9))); };
        const auto key = [&](const QString& keys) {
            display::keys(window, keys);
            note(keys);
        };
        const auto click = [&](QWidget* target) {
            display::click(target);
            note(QStringLiteral("click ") + target->objectName());
        };
        if (!about)
            about = app.shell.about();
        ++events;
        switch (roll(kind == Kind::VsMaquina ? 24 : 20)) {
        case 0:
        case 1:
        case 2:
        case 3: click(cell()); break;
        case 4:
        case 5: key(QString::number(1 + roll(9))); break;
        case 6: key(QStringLiteral("KP_%1").arg(1 + roll(9))); break;
        case 7:
        case 8:
        case 9: key(typedAhead()); break;
        case 10: key(QStringLiteral("F2")); break;
        case 11: click(window->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))); break;
        case 12:
            display::closeRequest(window);
            note(QStringLiteral("close request"));
            break;
        case 13: key(QStringLiteral("F8")); break;
        case 14:
            if (roll(3) == 0)
                key(QStringLiteral("F4"));
            break;
        case 15:
            if (roll(3) == 0)
                key(QStringLiteral("F1"));
            break;
        case 16: {
            // A click in the same place twice, quickly: a double click.
            QLabel* target = cell();
            click(target);
            click(target);
            break;
        }
        case 17: {
            // A screen reader presses a cell, at any moment.
            const QString name = QStringLiteral("lbl%1").arg(roll(9));
            accessibleOf(window, name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            note(QStringLiteral("screen reader presses ") + name);
            break;
        }
        case 18:
        case 19:
            // Keys for the about box, also right behind its close.
            if (about) {
                const QString keys = typedAhead();
                display::keys(about, keys);
                note(QStringLiteral("about box: ") + keys);
            }
            break;
        case 20: click(window->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(1 + roll(4)))); break;
        case 21: click(window->findChild<QCheckBox*>(QStringLiteral("Check1"))); break;
        case 22: click(window->findChild<QPushButton*>(QStringLiteral("cmdReiniciar"))); break;
        default:
            // The machine's timer falls due now, if it runs.
            if (QTimer* timer = timerOf(window); timer && timer->isActive()) {
                QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
                note(QStringLiteral("Timer1 due"));
            }
            break;
        }
    };

    EveryMoment moment([&] {
        checkSteady();
        if (QWidget* box = QApplication::activeModalWidget()) {
            watchAnswers(box);
            if (roll(3) == 0 && !display::pending()) {
                const int how = roll(6);
                const int which = roll(8);
                const QString typed = typedAhead();
                answer(box, how, which, typed);
                note(QStringLiteral("answer %1 %2 %3").arg(how).arg(which).arg(typed));
                // The window manager gives the game window the keyboard back
                // as the box goes, and the player goes on at once.
                if (window && budget > 0 && roll(2) == 0) {
                    --budget;
                    display::activate(window);
                    note(QStringLiteral("game window active"));
                    postInput();
                }
            }
            // The user goes on clicking the game window; Qt holds that back.
            if (budget > 0 && window && roll(6) == 0) {
                --budget;
                postInput();
            }
            return;
        }
        if (budget <= 0 || !window || roll(2) == 0)
            return;
        for (int burst = 1 + roll(3); burst > 0 && budget > 0 && window; --burst, --budget)
            postInput();
    });

    for (sequence = 0; sequence < sequences && violation.isEmpty(); ++sequence) {
        for (QString& c : cells)
            c.clear();
        trace.clear();
        winsThisGame = 0;
        winsScored = 0;
        questionsOpen = 0;
        firstAnswers.clear();
        about.clear();
        atClose = {};
        // Each showing seeds the machine's draws from the time of day.
        app.secondsSinceMidnight = dice();
        window = app.open(kind);
        window->installEventFilter(this);
        const auto newGame = [&] {
            if (!closed())
                winsThisGame = 0;
        };
        connect(window->findChild<QAction*>(QStringLiteral("mnuAgain")), &QAction::triggered, window, newGame);
        connect(window->findChild<QPushButton*>(QStringLiteral("cmdReiniciar")), &QPushButton::clicked, window,
                newGame);
        connect(window->findChild<QPushButton*>(QStringLiteral("cmdBorrar")), &QPushButton::clicked, window, [&] {
            if (!closed())
                winsScored = 0;
        });
        connect(window, &GameWindow::cellChanged, window, [&](int i, const QString& mark) {
            if (closed())
                fail(QStringLiteral("a closed window wrote \"%1\" in cell %2").arg(mark, QString::number(i)));
            if (QApplication::activeModalWidget() && turns.depth == 0)
                fail(QStringLiteral("\"%1\" written in cell %2 while a box waits").arg(mark, QString::number(i)));
            if (!mark.isEmpty() && !cells[i].isEmpty())
                fail(QStringLiteral("cell %1 overwritten").arg(i));
            if (kind == Kind::VsMaquina && mark == QLatin1String("X")) {
                if (turns.depth == 0)
                    fail(QStringLiteral("an X outside a machine turn"));
                else if (++crossesThisTurn > 1)
                    fail(QStringLiteral("two X in one machine turn"));
            }
            cells[i] = mark;
        });
        if (QTimer* timer = timerOf(window)) {
            turns.turnBegins = [&] { crossesThisTurn = 0; };
            timer->installEventFilter(&turns);
        }
        // The state the window leaves behind, taken as its close begins.
        closeWatch = [&] {
            if (atClose.seen)
                return;
            atClose.seen = true;
            note(QStringLiteral("the window closes"));
            atClose.gameOver = gameOver();
            atClose.machine = app.shell.vsMaquinaState().machine;
            atClose.timerRunning = timerOf(window) && timerOf(window)->isActive();
        };

        budget = 10 + roll(30);
        // Until the display has sent everything and every box is answered.
        while ((budget > 0 && window) || QApplication::activeModalWidget() || display::pending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        checkSteady();
        app.finish();
        closeWatch = nullptr;
    }
    QVERIFY2(violation.isEmpty(), qPrintable(violation));
    QVERIFY(events > sequences * 10);
}

QTEST_MAIN(tst_QueuedInput)
#include "tst_queued_input.moc"
