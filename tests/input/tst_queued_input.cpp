// Both game windows under input that arrives as a display delivers it:
// queued through Qt's window-system queue, so that it lands inside a message
// box's loop, inside the machine's draw, twice in a row or right behind a
// close. The message boxes are real ones, answered the same way.
#include "machine/random_source.h"
#include "platform/message_boxes.h"
#include "shell/frm_main.h"
#include "shell/shell.h"
#include "support/display_input.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/fake_registry.h"
#include "support/scripted_random.h"
#include "support/texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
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
    MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title) override
    {
        if (aboutToShow)
            aboutToShow(text);
        const MessageAnswer answer = real.show(owner, text, buttons, title);
        if (answered)
            answered(text);
        return answer;
    }
    std::function<void(const QString&)> aboutToShow;
    // Runs as the box returns its answer, before its caller goes on.
    std::function<void(const QString&)> answered;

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
// real yield to the event loop and a seeded random source.
struct Application {
    WatchedBoxes boxes;
    SeededRandom random{20261222};
    FakeRegistry registry;
    FakeLauncher launcher;
    int yields = 0;
    Shell shell{ShellServices{{boxes, random,
                               [this] {
                                   if (++yields > 1000000)
                                       qFatal("the machine's random draw does not end");
                                   QCoreApplication::processEvents();
                               },
                               [] { return std::uint32_t{4242}; }},
                              registry, launcher}};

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

QTimer* timerOf(const GameWindow* window)
{
    return window->findChild<QTimer*>(QStringLiteral("Timer1"));
}

// Answers the box that is open, as a user would: Enter, Escape, Space on its
// default button, a click on one of its buttons, or the close button.
void answer(QWidget* box, int how)
{
    switch (how) {
    case 0: display::key(box, Qt::Key_Return); break;
    case 1: display::key(box, Qt::Key_Escape); break;
    case 2: display::key(box, Qt::Key_Space); break;
    case 3: {
        const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        if (!buttons.isEmpty())
            display::click(buttons.at(how % buttons.size()));
        break;
    }
    default: display::closeRequest(box); break;
    }
}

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

void tst_QueuedInput::inputBehindAClose_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("behind");
    for (const Kind kind : {Kind::UnoVsUno, Kind::VsMaquina}) {
        const char* window = kind == Kind::UnoVsUno ? "two players" : "vs machine";
        for (const char* closer : {"close request", "F8 confirmed"}) {
            for (const char* behind : {"click", "digit key", "F2"})
                QTest::addRow("%s, %s, then a %s", window, closer, behind) << kind << closer << behind;
        }
    }
}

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
        QTRY_VERIFY(!timerOf(window)->isActive()); // the machine has opened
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
            display::key(window, Qt::Key_F2);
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
    QVERIFY(!app.shell.unoVsUnoState().GameOver);
    QVERIFY(!app.shell.vsMaquinaState().GameOver);
    if (kind == Kind::VsMaquina) {
        QCOMPARE(app.shell.vsMaquinaState().machine.MoveCount, movesBefore);
        if (window)
            QVERIFY(!timerOf(window)->isActive());
    }
    app.finish();
}

void tst_QueuedInput::windowDestroyedWhileItsBoxWaits_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("two players, the winner's message") << "uno win";
    QTest::newRow("vs machine, the user's win") << "user win";
    QTest::newRow("vs machine, the machine's win") << "machine win";
    QTest::newRow("back to the main menu, confirmed") << "menu";
}

// No user can destroy a window while its application-modal box waits, but
// nothing after the box may count on it: under the sanitizers, a touch of the
// freed window fails here.
void tst_QueuedInput::windowDestroyedWhileItsBoxWaits()
{
    QFETCH(QString, path);
    FakeMessageBoxes boxes;
    ScriptedRandom random(ScriptedRandom::drawingAll({0, 1, 8}));
    FakeRegistry registry;
    FakeLauncher launcher;
    Shell shell({{boxes, random, [] {}, [] { return std::uint32_t{0}; }}, registry, launcher});
    QPointer<GameWindow> window = path == QLatin1String("uno win") || path == QLatin1String("menu")
                                      ? static_cast<GameWindow*>(shell.openUnoVsUno())
                                      : static_cast<GameWindow*>(shell.openVSMaquina());
    QString destroyedAt;
    boxes.whileOpen = [&](const ShownBox& box) {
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
        turn();                  // X at 0
        clickCell(window, 3);
        clickCell(window, 4);
        clickCell(window, 5); // O wins the middle row
        QCOMPARE(destroyedAt, CircleWins);
        QVERIFY(shell.vsMaquinaState().GameOver);
    } else if (path == QLatin1String("machine win")) {
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option3")), Qt::LeftButton);
        turn();                  // X at 0
        clickCell(window, 3);
        turn();                  // X at 1
        clickCell(window, 6);
        turn();                  // X completes the top row
        QCOMPARE(destroyedAt, CrossWins);
        QVERIFY(shell.vsMaquinaState().GameOver);
    } else {
        trigger(window, "mnuPPal");
        QCOMPARE(destroyedAt, BackToMain);
        // The window that asked is gone: its question leads nowhere.
        QVERIFY(!shell.mainMenu());
    }
    QVERIFY(!window);
    settle();
}

void tst_QueuedInput::randomSequences_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("sequences");
    QTest::newRow("two players") << Kind::UnoVsUno << 1500;
    QTest::newRow("vs machine") << Kind::VsMaquina << 1500;
}

// A seeded display plays thousands of sequences: clicks, digit and board
// keys, function keys, buttons, level changes, the machine's timer, close
// requests, and answers to every box, each burst posted at a random moment
// (also inside a box or the machine's draw). Between any two events: no mark
// is overwritten; the two players' marks alternate; a machine turn writes at
// most one "X" and nothing else writes one; MoveCount is never below the
// marks; a game is announced and scored once; and once the window is closed,
// nothing more is written, announced, counted or started, and the state it
// leaves behind stays as it was.
void tst_QueuedInput::randomSequences()
{
    QFETCH(Kind, kind);
    QFETCH(int, sequences);
    Application app;
    std::mt19937 dice(kind == Kind::UnoVsUno ? 1812 : 1936);
    const auto roll = [&](int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); };

    QPointer<GameWindow> window;
    TurnWatch turns;
    QString cells[9];
    int budget = 0;
    int crossesThisTurn = 0;
    int winsThisGame = 0;
    int winsScored = 0; // scores raised since the window opened or "Borrar" was pressed
    int sequence = 0;
    long events = 0;
    QString violation;
    struct AtClose {
        bool seen = false;
        bool gameOver = false;
        MachineState machine;
        bool timerRunning = false;
    } atClose;

    const auto fail = [&](const QString& why) {
        if (violation.isEmpty())
            violation = QStringLiteral("sequence %1: %2").arg(sequence).arg(why);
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

    app.boxes.aboutToShow = [&](const QString& text) {
        const bool game = text == CrossWins || text == CircleWins || text == Restart;
        if (game && closed())
            fail(QStringLiteral("a closed window showed \"%1\"").arg(text));
        if ((text == CrossWins || text == CircleWins) && ++winsThisGame > 1)
            fail(QStringLiteral("a game announced twice"));
    };
    // The win's score is raised as its message returns: input that arrived
    // after the answer (a "Borrar") has been handled by then.
    app.boxes.answered = [&](const QString& text) {
        if (text == CrossWins || text == CircleWins)
            ++winsScored;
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
        const int scores = scoreOf(window, "lblX").toInt() + scoreOf(window, "lblO").toInt();
        if (scores != winsScored)
            fail(QStringLiteral("scores %1 after %2 wins").arg(scores).arg(winsScored));
        if (kind == Kind::UnoVsUno && std::abs(count(u'X') - count(u'O')) > 1)
            fail(QStringLiteral("the marks do not alternate: %1").arg(marksOf(window)));
        if (kind == Kind::VsMaquina && app.shell.vsMaquinaState().machine.MoveCount < count(u'X') + count(u'O'))
            fail(QStringLiteral("MoveCount below the marks"));
    };

    // One input for the game window, as a display would send it.
    const auto postInput = [&] {
        const auto cell = [&] { return window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(roll(9))); };
        const Qt::Key boardKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space,
                                     Qt::Key_Return, Qt::Key_Tab};
        const int choice = roll(kind == Kind::VsMaquina ? 20 : 16);
        switch (choice) {
        case 0: case 1: case 2: case 3: case 4: display::click(cell()); break;
        case 5: case 6: display::key(window, Qt::Key(Qt::Key_1 + roll(9)), roll(2) ? Qt::KeypadModifier : Qt::NoModifier); break;
        case 7: case 8: display::key(window, boardKeys[roll(7)]); break;
        case 9: display::key(window, Qt::Key_F2); break;
        case 10: display::click(window->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))); break;
        case 11: display::closeRequest(window); break;
        case 12: display::key(window, Qt::Key_F8); break;
        case 13: if (roll(3) == 0) display::key(window, Qt::Key_F4); break;
        case 14: case 15:
            // A click in the same place twice, quickly: a double click.
            {
                QLabel* target = cell();
                display::click(target);
                display::click(target);
            }
            break;
        case 16: display::click(window->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(1 + roll(4)))); break;
        case 17: display::click(window->findChild<QCheckBox*>(QStringLiteral("Check1"))); break;
        case 18: display::click(window->findChild<QPushButton*>(QStringLiteral("cmdReiniciar"))); break;
        default:
            // The machine's timer falls due now, if it runs.
            if (QTimer* timer = timerOf(window); timer && timer->isActive())
                QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
            break;
        }
        ++events;
    };

    EveryMoment moment([&] {
        checkSteady();
        if (QWidget* box = QApplication::activeModalWidget()) {
            if (roll(3) == 0 && !display::pending())
                answer(box, roll(5));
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
        winsThisGame = 0;
        winsScored = 0;
        atClose = {};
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
