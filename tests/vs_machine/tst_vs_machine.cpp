// The vs-machine window and its turn control, driven as a user drives it.
#include "support/accessibility.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/scripted_random.h"
#include "support/seeds.h"
#include "support/texts.h"
#include "support/widget_checks.h"
#include "vs_machine/frm_vs_maquina.h"
#include "widgets/fonts.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

using namespace quindo;
using quindo::test::CircleWins;
using quindo::test::CrossWins;
using quindo::test::FakeMessageBoxes;
using quindo::test::Restart;
using quindo::test::ScriptedRandom;

namespace {

// What outlives one showing of the window: its state and the services.
struct Services {
    VsMaquinaState state;
    FakeMessageBoxes boxes;
    std::unique_ptr<RandomSource> random = std::make_unique<ScriptedRandom>();
    int yields = 0;
    std::function<void()> duringYield;
    // The time of day each showing seeds the random source with.
    std::uint32_t secondsSinceMidnight = 4242;

    void script(std::vector<double> draws) { random = std::make_unique<ScriptedRandom>(std::move(draws)); }
    ScriptedRandom& scripted() { return static_cast<ScriptedRandom&>(*random); }

    GameServices services()
    {
        return {boxes, *random,
                [this] {
                    // A draw that never ends is a fault: stop at once rather
                    // than wait for the test's watchdog.
                    if (++yields > 1000000)
                        qFatal("the machine's random draw does not end");
                    if (duringYield)
                        duringYield();
                },
                [this] { return secondsSinceMidnight; }};
    }
};

// One showing of the window, with what the level choices, the check box and
// the timer offer.
class Showing : public quindo::test::Shown<frmVSMaquina> {
public:
    explicit Showing(Services& s) : Shown(s.state, s.services()) {}

    QTimer* timer() const { return child<QTimer>(QStringLiteral("Timer1")); }
    QRadioButton* option(int n) const { return child<QRadioButton>(QStringLiteral("Option%1").arg(n)); }
    QCheckBox* check() const { return child<QCheckBox>(QStringLiteral("Check1")); }

    // The timer's firing, without waiting the 100 ms.
    void turn() const { window->on_Timer1_timeout(); }
    void choose(int level) const { QTest::mouseClick(option(level), Qt::LeftButton); }
    // A new game that the user opens: the board empty and the timer stopped.
    // The focus stays where it was.
    void userOpens() const
    {
        check()->click();
        newGame();
    }
};

}  // namespace

class tst_VsMachine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quindo::test::prepareWidgetTests(); }
    void init() { s = std::make_unique<Services>(); }

    void machineOpensEveryShowing();
    void showingResetsWhatItShould();
    void oneMoveEach();
    void takenCellChangesNothing();
    void userFillsTheBoard();
    void machineFillsTheBoard();
    void machineWins();
    void newGame_data();
    void newGame();
    void borrarAndNewGameScores();
    void twoQuickClicks();
    void levelIsReadAtEachTurn();
    void levelsAreHeardByNameOnce_data();
    void levelsAreHeardByNameOnce();
    void wholeGameOnOneKey_data();
    void wholeGameOnOneKey();
    void maximumLevelPlanOutlivesGames();
    void windowFinishedWinsAgainAfterReopen();

    // A game is decided once, and nothing runs on a closed window.
    void endingClickStopsTheTimer_data();
    void endingClickStopsTheTimer();
    void endingClickInsideTheDraw();
    void noTurnInsideATurn();
    void windowGoneDuringTheDraw_data();
    void windowGoneDuringTheDraw();
    void newGameInsideTheDraw_data();
    void newGameInsideTheDraw();

    void randomSequencesKeepTheRules_data();
    void randomSequencesKeepTheRules();
    void designIsAsDrawn();

    // The board by keyboard and by screen reader.
    void digitKeysPlaceMarks_data();
    void digitKeysPlaceMarks();
    void boardKeys_data();
    void boardKeys();
    void keyActsAsAClick_data();
    void keyActsAsAClick();
    void machineMoveIsHeard();
    void gameIsHeard_data();
    void gameIsHeard();
    void winningMoveWaitsForTheWinMessage();
    void tabEntersTheLevelsAtTheChosenOne();

private:
    std::unique_ptr<Services> s;
};

void tst_VsMachine::machineOpensEveryShowing()
{
    s->random = std::make_unique<SeededRandom>(1);
    {
        // Made, before any event loop has run: its timer runs. (Once shown,
        // the wait for the window to become active may outlast the 100 ms on
        // a busy machine, and the machine has opened by then.)
        frmVSMaquina made(s->state, s->services());
        const auto* timer = made.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 100);
    }
    Showing w(*s);
    QTRY_VERIFY_WITH_TIMEOUT(!w.timer()->isActive(), 2000);
    QCOMPARE(w.marks().count(QLatin1Char('X')), 1);
    QCOMPARE(w.marks().count(QLatin1Char('_')), 8);
    QCOMPARE(s->state.machine.MoveCount, 1);

    // The user's move starts the timer; the machine answers about 100 ms later.
    const int free = w.marks().indexOf(QLatin1Char('_'));
    w.click(free);
    QVERIFY(w.timer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!w.timer()->isActive(), 2000);
    QCOMPARE(w.marks().count(QLatin1Char('X')), 2);
    QCOMPARE(s->state.machine.MoveCount, 3);
}

void tst_VsMachine::showingResetsWhatItShould()
{
    s->state.GameOver = true;
    s->state.machine = {.QuietFallback = true, .PlanCell = {6, 2}, .MoveCount = 7};
    s->script(ScriptedRandom::drawingAll({5}));
    Showing w(*s);
    QCOMPARE(s->scripted().seeds, std::vector<std::uint32_t>{4242});
    QCOMPARE(s->state.machine.MoveCount, 0);
    QCOMPARE(s->state.machine.PlanCell[0], NoPlan);
    QCOMPARE(s->state.machine.PlanCell[1], 2);
    QVERIFY(s->state.machine.QuietFallback);
    QVERIFY(s->state.GameOver);
    QCOMPARE(w.marks(), QStringLiteral("_________"));
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
    QCOMPARE(w.score("lblO"), QStringLiteral("0"));
    QVERIFY(w.option(2)->isChecked());
    QVERIFY(!w.check()->isChecked());
    QVERIFY(w.timer()->isActive());

    // The turn does not read GameOver: the machine still opens.
    w.turn();
    QCOMPARE(w.marks(), QStringLiteral("_____X___"));
    QVERIFY(!s->state.machine.QuietFallback);
    w.click(0);
    QCOMPARE(s->boxes.texts(), QStringList{Restart});
    QCOMPARE(w.marks(), QStringLiteral("_____X___"));
}

void tst_VsMachine::oneMoveEach()
{
    s->script(ScriptedRandom::drawingAll({4, 0}));
    Showing w(*s);
    w.turn();
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(s->state.machine.MoveCount, 1);

    w.click(8);
    QCOMPARE(w.marks(), QStringLiteral("____X___O"));
    QCOMPARE(s->state.machine.MoveCount, 2);
    QVERIFY(w.timer()->isActive());
    w.turn();
    QCOMPARE(w.marks(), QStringLiteral("X___X___O"));
    QCOMPARE(s->state.machine.MoveCount, 3);
    QVERIFY(!w.timer()->isActive());
    QVERIFY(s->boxes.shown().isEmpty());
}

void tst_VsMachine::takenCellChangesNothing()
{
    s->script(ScriptedRandom::drawingAll({4}));
    Showing w(*s);
    w.turn();
    w.click(4);
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    QCOMPARE(s->state.machine.MoveCount, 1);
    QVERIFY(!w.timer()->isActive());
    QVERIFY(s->boxes.shown().isEmpty());
}

void tst_VsMachine::userFillsTheBoard()
{
    // The user opens; the ninth mark, the user's fifth, ends the game silently.
    s->script(ScriptedRandom::drawingAll({4, 1, 3, 8}));
    Showing w(*s);
    w.choose(1);
    QTest::mouseClick(w.check(), Qt::LeftButton);
    w.newGame();
    QVERIFY(!w.timer()->isActive());
    for (int userCell : {0, 2, 7, 5}) {
        w.click(userCell);
        w.turn();
    }
    QCOMPARE(w.marks(), QStringLiteral("OXOXXOOOX").replace(6, 1, QLatin1Char('_')));
    w.click(6);
    QCOMPARE(w.marks(), QStringLiteral("OXOXXOOOX"));
    QVERIFY(s->state.GameOver);
    QVERIFY(!w.timer()->isActive());
    QVERIFY(s->boxes.shown().isEmpty());
    w.click(6);
    QCOMPARE(s->boxes.texts(), QStringList{Restart});
}

void tst_VsMachine::machineFillsTheBoard()
{
    s->script(ScriptedRandom::drawingAll({0, 2, 7, 3, 8}));
    Showing w(*s);
    w.choose(1);
    w.turn();
    for (int userCell : {4, 1, 5, 6}) {
        w.click(userCell);
        w.turn();
    }
    QCOMPARE(w.marks(), QStringLiteral("XOXXOOOXX"));
    QVERIFY(!s->state.GameOver);
    QVERIFY(s->boxes.shown().isEmpty());
    // Every cell is taken: later clicks are ignored without a message.
    w.click(4);
    QVERIFY(s->boxes.shown().isEmpty());
    QCOMPARE(s->state.machine.MoveCount, 9);
}

void tst_VsMachine::machineWins()
{
    // At "Dificultad alta" the machine completes its own line.
    s->script(ScriptedRandom::drawingAll({0, 1}));
    Showing w(*s);
    w.choose(3);
    w.turn();    // X at 0
    w.click(3);  // O
    w.turn();    // no line: X at 1
    w.click(6);  // O
    w.turn();    // the machine completes the top row
    QCOMPARE(w.marks(), QStringLiteral("XXXO__O__"));
    QCOMPARE(s->boxes.texts(), QStringList{CrossWins});
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));
    QVERIFY(s->state.GameOver);
    QVERIFY(!w.timer()->isActive());
}

// clang-format off
void tst_VsMachine::newGame_data()
{
    QTest::addColumn<bool>("userOpens");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("machine opens, F2") << false << false;
    QTest::newRow("machine opens, button") << false << true;
    QTest::newRow("user opens, F2") << true << false;
    QTest::newRow("user opens, button") << true << true;
}
// clang-format on

void tst_VsMachine::newGame()
{
    QFETCH(bool, userOpens);
    QFETCH(bool, byButton);
    s->script(ScriptedRandom::drawingAll({0, 1, 2}));
    Showing w(*s);
    w.turn();
    w.clickAll({3, 4, 5});  // the user wins the middle row
    QVERIFY(s->state.GameOver);
    s->state.machine.QuietFallback = true;
    s->state.machine.PlanCell = {6, 2};

    if (userOpens)
        QTest::mouseClick(w.check(), Qt::LeftButton);
    if (byButton)
        QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdReiniciar")), Qt::LeftButton);
    else
        w.newGame();
    QCOMPARE(w.marks(), QStringLiteral("_________"));
    QVERIFY(!s->state.GameOver);
    QCOMPARE(s->state.machine.MoveCount, 0);
    QCOMPARE(w.timer()->isActive(), !userOpens);
    // New game leaves the flag, the plan and the scores alone.
    QVERIFY(s->state.machine.QuietFallback);
    QCOMPARE(s->state.machine.PlanCell, (std::array<std::uint8_t, 2>{6, 2}));
    QCOMPARE(w.score("lblO"), QStringLiteral("1"));
}

void tst_VsMachine::borrarAndNewGameScores()
{
    s->script(ScriptedRandom::drawingAll({0, 1, 2}));
    Showing w(*s);
    w.turn();
    w.clickAll({3, 4, 5});
    QCOMPARE(w.score("lblO"), QStringLiteral("1"));
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdBorrar")), Qt::LeftButton);
    QCOMPARE(w.score("lblO"), QStringLiteral("0"));
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
    QCOMPARE(w.marks(), QStringLiteral("X__OOO___"));
    QVERIFY(s->state.GameOver);
}

void tst_VsMachine::twoQuickClicks()
{
    s->script(ScriptedRandom::drawingAll({4, 8}));
    Showing w(*s);
    w.turn();
    w.click(0);
    w.click(1);
    QCOMPARE(w.marks(), QStringLiteral("OO__X____"));
    w.turn();
    // "Dificultad media" blocks the top row.
    QCOMPARE(w.marks(), QStringLiteral("OOX_X____"));
    QCOMPARE(s->state.machine.MoveCount, 4);
}

void tst_VsMachine::levelIsReadAtEachTurn()
{
    s->script(ScriptedRandom::drawingAll({0, 8}));
    Showing w(*s);
    w.choose(4);
    w.turn();  // the maximum level opens in the centre
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    w.choose(1);
    w.click(1);
    w.turn();  // the low level draws cell 0
    QCOMPARE(w.marks(), QStringLiteral("XO__X____"));
    QCOMPARE(s->state.machine.PlanCell[0], NoPlan);
}

void tst_VsMachine::levelsAreHeardByNameOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("low") << 1 << "Dificultad baja" << "La computadora elige al azar su jugada.";
    QTest::newRow("medium") << 2 << "Dificultad media"
                            << "La computadora juega dando prioridad a la defensa, descuidando la ofensiva.";
    QTest::newRow("high") << 3 << "Dificultad alta" << "La computadora da prioridad a la ofensiva.";
    QTest::newRow("maximum") << 4 << "Dificultad máxima"
                             << "La computadora tiene jugadas preparadas, sin descuidar la defensa.";
}

// A screen reader says a level's name, then its description without the name;
// the tooltip a sighted player sees keeps it.
void tst_VsMachine::levelsAreHeardByNameOnce()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Showing w(*s);
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(w.option(level));
    QCOMPARE(option->text(QAccessible::Name), name);
    QCOMPARE(option->text(QAccessible::Description), description);
    QVERIFY(w.option(level)->toolTip().startsWith(name, Qt::CaseInsensitive));
}

void tst_VsMachine::wholeGameOnOneKey_data()
{
    // The level, the cells the machine's draws name, the cells clicked (the
    // machine opens, and takes its turn after each), and the key's sentence.
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("heard");
    QTest::newRow("the machine's opening move") << 2 << QList<int>{4} << QList<int>{}
                                                << "Arriba: vacía, vacía, vacía. En medio: vacía, cruz, vacía. "
                                                   "Abajo: vacía, vacía, vacía. Cruz 0, círculo 0. Dificultad media";
    QTest::newRow("a game under way") << 1 << QList<int>{4, 8} << QList<int>{0}
                                      << "Arriba: círculo, vacía, vacía. En medio: vacía, cruz, vacía. "
                                         "Abajo: vacía, vacía, cruz. Cruz 0, círculo 0. Dificultad baja";
    QTest::newRow("a game won, and the score") << 3 << QList<int>{0, 1} << QList<int>{3, 6}
                                               << "Arriba: cruz, cruz, cruz. En medio: círculo, vacía, vacía. "
                                                  "Abajo: círculo, vacía, vacía. Cruz 1, círculo 0. Dificultad alta";
}

// The main row's 0 says the board row by row, the score and the level, and
// changes nothing.
void tst_VsMachine::wholeGameOnOneKey()
{
    QFETCH(int, level);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, heard);
    s->script(ScriptedRandom::drawingAll(draws));
    Showing w(*s);
    w.choose(level);
    w.turn();
    QCoreApplication::processEvents();
    for (const int cell : clicks) {
        w.click(cell);
        QCoreApplication::processEvents();
        w.turn();
        QCoreApplication::processEvents();
    }
    const QString before = w.marks();
    quindo::test::Notifications notifications;
    w.keys(QStringLiteral("0"));
    QTRY_COMPARE(notifications.heard(), QStringList{heard});
    QCOMPARE(w.marks(), before);
}

void tst_VsMachine::maximumLevelPlanOutlivesGames()
{
    s->script(ScriptedRandom::drawingAll({7}));
    {
        Showing w(*s);
        w.choose(4);
        w.turn();
        w.click(1);
        w.turn();
        QCOMPARE(w.marks(), QStringLiteral("_O_XX____"));
        QCOMPARE(s->state.machine.PlanCell, (std::array<std::uint8_t, 2>{0, 6}));

        // New game, the user opens in the centre: the old plan's first cell.
        QTest::mouseClick(w.check(), Qt::LeftButton);
        w.newGame();
        w.click(4);
        w.turn();
        QCOMPARE(w.marks(), QStringLiteral("X___O____"));
        QCOMPARE(s->state.machine.PlanCell[0], NoPlan);
        s->state.machine.PlanCell = {0, 6};
        w.window->close();
    }
    // A closing keeps the second cell; the load disarms the plan.
    Showing again(*s);
    QCOMPARE(s->state.machine.PlanCell[0], NoPlan);
    QCOMPARE(s->state.machine.PlanCell[1], 6);
}

void tst_VsMachine::windowFinishedWinsAgainAfterReopen()
{
    s->script(ScriptedRandom::drawingAll({0, 1, 2, 6}));
    {
        Showing w(*s);
        w.choose(3);
        w.turn();
        w.click(3);
        w.turn();
        w.click(6);
        w.turn();  // the machine wins
        QVERIFY(s->state.GameOver);
        w.window->close();
    }
    s->boxes.clear();
    Showing again(*s);
    QCOMPARE(again.marks(), QStringLiteral("_________"));
    QCOMPARE(again.score("lblX"), QStringLiteral("0"));
    QVERIFY(again.timer()->isActive());
    again.turn();
    QCOMPARE(again.marks().count(QLatin1Char('X')), 1);
    again.click(again.marks().indexOf(QLatin1Char('_')));
    QCOMPARE(s->boxes.texts(), QStringList{Restart});
    again.newGame();
    QVERIFY(!s->state.GameOver);
    QVERIFY(again.timer()->isActive());
}

// clang-format off
void tst_VsMachine::endingClickStopsTheTimer_data()
{
    // Moves in order, -1 for a machine turn; the last two clicks come before
    // the machine's answer, and the last one ends the game.
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("circleScore");
    QTest::newRow("a win") << QList<int>{4} << QList<int>{-1, 0, 1, 2} << QStringList{CircleWins} << "1";
    QTest::newRow("a full board") << QList<int>{4, 1, 3, 8} << QList<int>{-1, 0, -1, 7, -1, 5, -1, 2, 6}
                                  << QStringList{} << "0";
}
// clang-format on

void tst_VsMachine::endingClickStopsTheTimer()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, moves);
    QFETCH(QStringList, messages);
    QFETCH(QString, circleScore);
    s->script(ScriptedRandom::drawingAll(draws));
    Showing w(*s);
    w.choose(1);
    for (int move : moves) {
        if (move < 0) {
            w.turn();
            continue;
        }
        QVERIFY(!s->state.GameOver);
        w.click(move);
    }
    QVERIFY(s->state.GameOver);
    QVERIFY(!w.timer()->isActive());
    // Let any firing that was due happen: nothing more is written or said.
    QTest::qWait(300);
    QCOMPARE(w.marks().count(QLatin1Char('X')), draws.size());
    QCOMPARE(s->boxes.texts(), messages);
    QCOMPARE(w.score("lblO"), circleScore);
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
}

void tst_VsMachine::endingClickInsideTheDraw()
{
    // At the low level the draw names taken cells first, so that it yields
    // several times; at the first yield the user's click wins the game.
    s->script(ScriptedRandom::drawingAll({4, 0, 1, 4, 2}));
    Showing w(*s);
    w.choose(1);
    w.turn();
    w.clickAll({0, 1});
    int yieldsAtClick = -1;
    s->duringYield = [&] {
        if (yieldsAtClick < 0) {
            yieldsAtClick = s->yields;
            w.click(2);
        }
    };
    w.turn();
    QCOMPARE(w.marks(), QStringLiteral("OOO_X____"));
    QCOMPARE(s->boxes.texts(), QStringList{CircleWins});
    QCOMPARE(w.score("lblO"), QStringLiteral("1"));
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
    QCOMPARE(s->yields, yieldsAtClick);
    QVERIFY(!w.timer()->isActive());
}

void tst_VsMachine::noTurnInsideATurn()
{
    s->script(ScriptedRandom::drawingAll({4, 4, 4, 0, 8}));
    Showing w(*s);
    w.choose(1);
    w.turn();
    w.click(1);
    // A firing during the draw's yield and another during the win message of
    // the machine's scan start no turn of their own.
    s->duringYield = [&] { w.turn(); };
    w.turn();
    QCOMPARE(w.marks(), QStringLiteral("XO__X____"));
    QCOMPARE(s->state.machine.MoveCount, 3);

    s->duringYield = nullptr;
    w.click(2);
    s->boxes.whileOpen = [&](const quindo::test::ShownBox&) { w.turn(); };
    w.turn();  // X at 8 wins the main diagonal
    QCOMPARE(w.marks(), QStringLiteral("XOO_X___X"));
    QCOMPARE(s->boxes.texts(), QStringList{CrossWins});
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));
    QCOMPARE(s->state.machine.MoveCount, 5);
}

// clang-format off
void tst_VsMachine::windowGoneDuringTheDraw_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}
// clang-format on

void tst_VsMachine::windowGoneDuringTheDraw()
{
    QFETCH(bool, destroyed);
    s->script(ScriptedRandom::drawingAll({4, 4, 4, 0}));
    {
        Showing w(*s);
        w.choose(1);
        w.turn();
        w.click(1);
        s->duringYield = [&] {
            if (destroyed)
                delete w.window.data();
            else if (w.window)
                w.window->close();
        };
        w.turn();
        QCOMPARE(s->yields, 2);
        QVERIFY(s->boxes.shown().isEmpty());
        QCOMPARE(s->state.machine.MoveCount, 2);
        if (!destroyed) {
            QCOMPARE(w.marks(), QStringLiteral("_O__X____"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!w.window);
    }
    s->duringYield = nullptr;
    Showing again(*s);
    QCOMPARE(again.marks(), QStringLiteral("_________"));
    QCOMPARE(s->state.machine.MoveCount, 0);
}

// clang-format off
void tst_VsMachine::newGameInsideTheDraw_data()
{
    // What the user does at the first yield of the machine's draw: a new game
    // alone, or the winning click first, with the new game asked for while
    // its message waits or once it is answered.
    QTest::addColumn<bool>("userWins");
    QTest::addColumn<bool>("whileTheMessageWaits");
    QTest::addColumn<QString>("circleScore");
    QTest::newRow("a new game") << false << false << "0";
    QTest::newRow("the user wins, then a new game") << true << false << "1";
    QTest::newRow("the user wins, a new game while the message waits") << true << true << "1";
}
// clang-format on

void tst_VsMachine::newGameInsideTheDraw()
{
    QFETCH(bool, userWins);
    QFETCH(bool, whileTheMessageWaits);
    QFETCH(QString, circleScore);
    s->script(ScriptedRandom::drawingAll({4, 4, 6}));
    Showing w(*s);
    w.choose(1);
    w.turn();
    if (userWins)
        w.clickAll({0, 1});
    else
        w.click(0);
    QTest::mouseClick(w.check(), Qt::LeftButton);
    bool started = false;
    s->duringYield = [&] {
        if (started)
            return;
        started = true;
        if (!userWins) {
            w.newGame();
            return;
        }
        if (whileTheMessageWaits)
            s->boxes.whileOpen = [&](const quindo::test::ShownBox&) { w.newGame(); };
        w.click(2);  // O wins the top row
        if (!whileTheMessageWaits)
            w.newGame();
    };
    w.turn();
    // The draw goes on, on the fresh board: the new game begins with that
    // "X" and the user to move, whatever the check box says.
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    QCOMPARE(s->state.machine.MoveCount, 1);
    QVERIFY(!w.timer()->isActive());
    QVERIFY(!s->state.GameOver);
    QCOMPARE(s->boxes.texts(), userWins ? QStringList{CircleWins} : QStringList{});
    QCOMPARE(w.score("lblO"), circleScore);
    // The user plays on in the new game.
    w.click(0);
    QCOMPARE(w.marks(), QStringLiteral("O___X____"));
    QCOMPARE(s->state.machine.MoveCount, 2);
}

void tst_VsMachine::randomSequencesKeepTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : quindo::test::seedsToRun({20261222}))
        QTest::addRow("seed %u", seed) << seed;
}

void tst_VsMachine::randomSequencesKeepTheRules()
{
    // A seeded generator plays thousands of sequences of user actions, timer
    // firings and events that arrive inside the draw's yield or while a box is
    // open. After every action: no mark is overwritten, MoveCount is never
    // below the number of marks, a turn writes at most one "X" (and nothing
    // else does), and no game is announced or scored twice.
    QFETCH(quint32, seed);
    std::mt19937 dice(seed);
    const auto roll = [&](int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); };
    s->random = std::make_unique<SeededRandom>();

    QPointer<frmVSMaquina> window;
    std::unique_ptr<Showing> showing;
    QString cells[9];
    int crossesThisTurn = 0;
    int turnDepth = 0;
    int winsThisGame = 0;
    int scoreTotal = 0;  // lblX + lblO as the wins raise them, since the last "Borrar"
    int steps = 0;
    bool violated = false;
    QString what;

    const auto fail = [&](const QString& why) {
        if (!violated)
            what = why;
        violated = true;
    };
    const auto marksOnBoard = [&] {
        int n = 0;
        for (const QString& c : cells)
            n += !c.isEmpty();
        return n;
    };
    const auto open = [&] {
        // Each showing seeds the machine's draws from the time of day.
        s->secondsSinceMidnight = dice();
        showing = std::make_unique<Showing>(*s);
        window = showing->window;
        for (QString& c : cells)
            c.clear();
        winsThisGame = 0;
        scoreTotal = 0;
        QObject::connect(window, &GameWindow::cellChanged, window, [&](int i, const QString& mark) {
            if (!mark.isEmpty() && !cells[i].isEmpty())
                fail(QStringLiteral("cell %1 overwritten").arg(i));
            if (mark == QLatin1String("X")) {
                if (turnDepth == 0)
                    fail(QStringLiteral("an X outside a turn"));
                else if (++crossesThisTurn > 1)
                    fail(QStringLiteral("two X in one turn"));
            }
            cells[i] = mark;
        });
    };
    const auto live = [&] { return window && !window->isClosed(); };
    const auto fireTimer = [&] {
        // The timer fires only while it runs.
        if (!live() || !showing->timer()->isActive())
            return;
        if (turnDepth == 0)
            crossesThisTurn = 0;
        ++turnDepth;
        showing->turn();
        --turnDepth;
    };
    const auto checkState = [&] {
        if (!live())
            return;
        if (s->state.machine.MoveCount < marksOnBoard())
            fail(QStringLiteral("MoveCount below the marks"));
        const int scores = showing->score("lblX").toInt() + showing->score("lblO").toInt();
        if (scores != scoreTotal)
            fail(QStringLiteral("scores %1, wins %2").arg(scores).arg(scoreTotal));
    };

    std::function<void(bool)> act;
    act = [&](bool nested) {
        if (!live())
            return;
        const int choice = roll(nested ? 12 : 11);
        switch (choice) {
        case 0:
        case 1:
        case 2:
        case 3: showing->click(roll(9)); break;
        case 4:
            winsThisGame = 0;
            if (roll(2))
                showing->newGame();
            else
                QTest::mouseClick(showing->child<QPushButton>(QStringLiteral("cmdReiniciar")), Qt::LeftButton);
            break;
        case 5: showing->choose(1 + roll(4)); break;
        case 6:
            QTest::mouseClick(showing->child<QPushButton>(QStringLiteral("cmdBorrar")), Qt::LeftButton);
            scoreTotal = 0;
            break;
        case 7: QTest::mouseClick(showing->check(), Qt::LeftButton); break;
        case 8:
        case 9:
        case 10: fireTimer(); break;
        case 11:
            // The window closes while the turn waits in its draw.
            if (roll(20) == 0)
                window->close();
            break;
        default: fail(QStringLiteral("no action %1").arg(choice)); break;
        }
        checkState();
    };

    s->duringYield = [&] {
        if (roll(3) == 0)
            act(true);
    };
    s->boxes.whileOpen = [&](const quindo::test::ShownBox& box) {
        if (box.text == CrossWins || box.text == CircleWins) {
            if (++winsThisGame > 1)
                fail(QStringLiteral("a game announced twice"));
            ++scoreTotal;
        }
        if (roll(4) == 0)
            fireTimer();
    };

    for (int sequence = 0; sequence < 1500 && !violated; ++sequence) {
        open();
        for (int step = 0; step < 40 && !violated && live(); ++step, ++steps)
            act(false);
        if (window && !window->isClosed())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showing.reset();
    }
    QVERIFY2(
        !violated,
        qPrintable(QStringLiteral("%1 after %2 steps; %3").arg(what).arg(steps).arg(quindo::test::repeatWith(seed))));
    QVERIFY(steps > 30000);
}

void tst_VsMachine::designIsAsDrawn()
{
    Showing w(*s);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Quindo VS Máquina"));
    QCOMPARE(w.window->centralWidget()->size(), QSize(339, 265));
    QVERIFY(w.window->minimumSize() == w.window->maximumSize());
    QCOMPARE(w.option(4)->toolTip(),
             QStringLiteral("Dificultad Máxima: la computadora tiene jugadas preparadas, sin descuidar la defensa."));
    QCOMPARE(w.check()->toolTip(), QStringLiteral("Estando activada esta opción, el usuario es el primero en jugar."));
    QVERIFY(w.cell(0)->toolTip().isEmpty());
    QCOMPARE(w.window->findChild<QAction*>(QStringLiteral("mnuEnd"))->text(), QStringLiteral("&Salir"));
    QVERIFY(w.child<QPushButton>(QStringLiteral("cmdReiniciar"))->isVisible());
    // Only one level at a time.
    w.choose(3);
    QVERIFY(w.option(3)->isChecked() && !w.option(2)->isChecked());

    w.child<QLabel>(QStringLiteral("lblO"))->setText(QStringLiteral("99"));
    for (int i = 0; i < 9; ++i)
        w.cell(i)->setText(QStringLiteral("O"));
    const QStringList clipped = quindo::test::clippedTexts(w.window.data());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void tst_VsMachine::digitKeysPlaceMarks_data()
{
    quindo::test::addDigitKeyRows();
}

void tst_VsMachine::digitKeysPlaceMarks()
{
    QFETCH(QString, key);
    QFETCH(int, cell);
    QString expected(9, QLatin1Char('_'));
    expected[cell] = QLatin1Char('O');
    // Whichever control has the focus, the level choices and the check box included.
    for (const char* focus : {"lbl4", "cmdBorrar", "cmdReiniciar", "Option2", "Check1"}) {
        Showing w(*s);
        w.userOpens();
        w.child<QWidget>(QString::fromUtf8(focus))->setFocus();
        w.keys(key);
        QVERIFY2(w.marks() == expected, focus);
        QCOMPARE(s->state.machine.MoveCount, 1);
        // The machine's turn is due, as after a click.
        QVERIFY(w.timer()->isActive());
        QVERIFY(w.option(2)->isChecked());
    }
}

void tst_VsMachine::boardKeys_data()
{
    quindo::test::addBoardKeyRows();
}

void tst_VsMachine::boardKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, focus);
    Showing w(*s);
    w.userOpens();
    w.keys(keys);
    QCOMPARE(w.marks(), QString(marks).replace(QLatin1Char('M'), QLatin1Char('O')));
    QCOMPARE(quindo::test::focusName(w.window.data()), focus);
}

// clang-format off
void tst_VsMachine::keyActsAsAClick_data()
{
    // How the user presses cell 2, and when: while the machine's move is
    // pending, or inside its random draw's yield.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("insideTheDraw");
    for (const bool inside : {false, true}) {
        const char* when = inside ? "inside the draw" : "while the move is pending";
        QTest::addRow("main-row digit, %s", when) << "3" << inside;
        QTest::addRow("keypad digit, %s", when) << "KP_9" << inside;
        QTest::addRow("keypad, Num Lock off, %s", when) << "KP_PgUp" << inside;
        QTest::addRow("Space on the board, %s", when) << "Up,Right,Space" << inside;
    }
}
// clang-format on

void tst_VsMachine::keyActsAsAClick()
{
    QFETCH(QString, keys);
    QFETCH(bool, insideTheDraw);
    // The same game twice: once with a click on cell 2, once with the keys.
    // The user's third mark completes the top row. The draw names taken cells
    // first, so that it yields more than once.
    struct Outcome {
        QString marks;
        QStringList messages;
        int moves;
        bool over;
        bool timerRunning;
        QString circleScore;
    };
    const auto play = [&](bool byKeys) {
        s = std::make_unique<Services>();
        s->script(ScriptedRandom::drawingAll({4, 0, 1, 4, 8, 6}));
        Showing w(*s);
        w.choose(1);
        w.cell(4)->setFocus();  // the board's focus cell, for Space
        w.turn();               // X at 4
        w.clickAll({0, 1});     // the machine's move is now pending
        const auto press = [&] {
            if (byKeys)
                w.keys(keys);
            else
                w.click(2);
        };
        if (insideTheDraw) {
            bool pressed = false;
            s->duringYield = [&] {
                if (!std::exchange(pressed, true))
                    press();
            };
            w.turn();
        } else {
            press();
            if (w.timer()->isActive())
                w.turn();
        }
        return Outcome{w.marks(),         s->boxes.texts(),      s->state.machine.MoveCount,
                       s->state.GameOver, w.timer()->isActive(), w.score("lblO")};
    };
    const Outcome clicked = play(false);
    const Outcome pressed = play(true);
    QCOMPARE(pressed.marks, clicked.marks);
    QCOMPARE(pressed.messages, clicked.messages);
    QCOMPARE(pressed.moves, clicked.moves);
    QCOMPARE(pressed.over, clicked.over);
    QCOMPARE(pressed.timerRunning, clicked.timerRunning);
    QCOMPARE(pressed.circleScore, clicked.circleScore);
    // And the click did what the rules say.
    QCOMPARE(clicked.marks.left(3), QStringLiteral("OOO"));
    QCOMPARE(clicked.messages, QStringList{CircleWins});
}

void tst_VsMachine::machineMoveIsHeard()
{
    quindo::test::AccessibleNameChanges heard;
    s->script(ScriptedRandom::drawingAll({4, 8}));
    Showing w(*s);
    QAccessibleInterface* centre = quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl4"));
    QCOMPARE(centre->role(), QAccessible::Button);
    QCOMPARE(centre->text(QAccessible::Name), QStringLiteral("Centro, vacía"));
    // The cells of this window carry no tooltip, and say nothing more.
    QVERIFY(centre->text(QAccessible::Description).isEmpty());
    heard.clear();
    w.turn();
    QCOMPARE(heard.heard(QStringLiteral("lbl\\d")), QStringList{QStringLiteral("lbl4: Centro, cruz")});
    QCOMPARE(centre->text(QAccessible::Name), QStringLiteral("Centro, cruz"));

    // The user presses a cell through the screen reader; the machine answers.
    QAccessibleInterface* top = quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl1"));
    top->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(w.marks(), QStringLiteral("_O__X____"));
    QCOMPARE(s->state.machine.MoveCount, 2);
    QVERIFY(w.timer()->isActive());
    w.turn();
    QCOMPARE(heard.heard(QStringLiteral("lbl\\d")),
             (QStringList{QStringLiteral("lbl4: Centro, cruz"), QStringLiteral("lbl1: Arriba en el centro, círculo"),
                          QStringLiteral("lbl8: Abajo a la derecha, cruz")}));
    QCOMPARE(quindo::test::accessibleOf(w.window.data(), QStringLiteral("lblX"))->text(QAccessible::Name),
             QStringLiteral("Puntos de la cruz, 0"));
}

// clang-format off
void tst_VsMachine::gameIsHeard_data()
{
    // The level (1 to 4), the cells the machine's random draws name, and the
    // steps: "T" the machine's turn, cells clicked (0 to 8), "C" Check1, "N"
    // a new game (F2), "R" cmdReiniciar, "B" Borrar. Each step is a turn of
    // the event loop of its own, as input and the timer are. A move names its
    // cell by its digit; the player's move is heard with the machine's reply,
    // and a win's last move and the new score with its message.
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("heardWithBoxes");
    const QStringList machineWins{"Máquina 1", "Tú 4, máquina 2"};
    const QString machineWinsBox = "Tú 7, máquina 3. Cruz 1, círculo 0";
    QTest::newRow("the machine's opening move") << 2 << QList<int>{4} << "T" << QStringList{"Máquina 5"}
                                                << QStringList{};
    QTest::newRow("the player's move with the machine's reply, in one sentence")
        << 2 << QList<int>{4, 8} << "T1T" << QStringList{"Máquina 5", "Tú 2, máquina 9"} << QStringList{};
    QTest::newRow("a taken cell") << 2 << QList<int>{4} << "T4" << QStringList{"Máquina 5", "Ocupada"}
                                  << QStringList{};
    QTest::newRow("the machine's win: its move and the score with its message")
        << 3 << QList<int>{0, 1} << "T3T6T" << machineWins << QStringList{machineWinsBox};
    QTest::newRow("the player's win: the move and the score with its message")
        << 1 << QList<int>{4, 8, 6} << "T0T1T2" << QStringList{"Máquina 5", "Tú 1, máquina 9", "Tú 2, máquina 7"}
        << QStringList{"Tú 3. Cruz 0, círculo 1"};
    QTest::newRow("Borrar") << 3 << QList<int>{0, 1} << "T3T6TB" << machineWins + QStringList{"Cruz 0, círculo 0"}
                            << QStringList{machineWinsBox};
    QTest::newRow("the game over: the restart message alone") << 3 << QList<int>{0, 1} << "T3T6T7" << machineWins
                                                              << QStringList{machineWinsBox, ""};
    QTest::newRow("a new game, by F2 and by its button")
        << 2 << QList<int>{4, 0, 8} << "TNTRT"
        << QStringList{"Máquina 5", "Nueva partida", "Máquina 1", "Nueva partida", "Máquina 9"} << QStringList{};
    QTest::newRow("the machine fills the board: a draw")
        << 1 << QList<int>{0, 2, 7, 3, 8} << "T4T1T5T6T"
        << QStringList{"Máquina 1", "Tú 5, máquina 3", "Tú 2, máquina 8", "Tú 6, máquina 4",
                       "Tú 7, máquina 9. Empate"}
        << QStringList{};
    QTest::newRow("the player fills the board: a draw")
        << 1 << QList<int>{4, 4, 1, 3, 8} << "TCN0T2T7T5T6"
        << QStringList{"Máquina 5", "Nueva partida", "Tú 1, máquina 5", "Tú 3, máquina 2", "Tú 8, máquina 4",
                       "Tú 6, máquina 9", "Tú 7. Empate"}
        << QStringList{};
}
// clang-format on

// What a screen reader says of its own accord as the game goes on: one
// notification for each turn, each said once, and what each box says after
// its text.
void tst_VsMachine::gameIsHeard()
{
    QFETCH(int, level);
    QFETCH(QList<int>, draws);
    QFETCH(QString, steps);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, heardWithBoxes);
    quindo::test::Notifications notifications;
    s->script(ScriptedRandom::drawingAll(draws));
    Showing w(*s);
    w.choose(level);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'T': w.turn(); break;
        case 'C': QTest::mouseClick(w.check(), Qt::LeftButton); break;
        case 'N': w.newGame(); break;
        case 'R': quindo::test::clickButton(w.window.data(), "cmdReiniciar"); break;
        case 'B': quindo::test::clickButton(w.window.data(), "cmdBorrar"); break;
        default: w.click(step.digitValue());
        }
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(notifications.heard(), heard);
    QCoreApplication::processEvents();
    QCOMPARE(notifications.heard(), heard);
    QStringList withBoxes;
    for (const quindo::test::ShownBox& box : s->boxes.shown())
        withBoxes.append(box.heard);
    QCOMPARE(withBoxes, heardWithBoxes);
}

// The machine's winning move opens the win message at once, and the message
// says it with the new score; nothing of it waits for the window to be
// active again (a screen reader reads the window and its focus first).
void tst_VsMachine::winningMoveWaitsForTheWinMessage()
{
    quindo::test::Notifications notifications;
    s->script(ScriptedRandom::drawingAll({0, 1}));
    Showing w(*s);
    w.choose(3);
    for (const int cell : {3, 6}) {
        w.turn();
        QCoreApplication::processEvents();
        w.click(cell);
        QCoreApplication::processEvents();
    }
    QCOMPARE(notifications.heard(), (QStringList{QStringLiteral("Máquina 1"), QStringLiteral("Tú 4, máquina 2")}));
    QStringList heardWhileOpen{QStringLiteral("(not shown)")};
    s->boxes.whileOpen = [&](const quindo::test::ShownBox&) {
        // The real box: application-modal, over the window.
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::qWait(50);
        heardWhileOpen = notifications.heard().mid(2);
    };
    w.turn();
    QCOMPARE(s->boxes.texts(), QStringList{CrossWins});
    QCOMPARE(s->boxes.shown().first().heard, QStringLiteral("Tú 7, máquina 3. Cruz 1, círculo 0"));
    QCOMPARE(heardWhileOpen, QStringList());
    // Once the window is active again, a new game is the next thing heard.
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.data()));
    w.newGame();
    QTRY_COMPARE(notifications.heard().mid(2), QStringList{QStringLiteral("Nueva partida")});
}

// Tab enters the level options at the chosen one, from either side; the
// arrows move and choose as before, and the option they choose is the next
// entry.
void tst_VsMachine::tabEntersTheLevelsAtTheChosenOne()
{
    Showing w(*s);
    const auto focus = [&] { return quindo::test::focusName(w.window.data()); };
    w.child<QPushButton>(QStringLiteral("cmdReiniciar"))->setFocus();
    w.keys(QStringLiteral("Tab"));
    QCOMPARE(focus(), QStringLiteral("Option2"));
    w.keys(QStringLiteral("Down"));
    QCOMPARE(focus(), QStringLiteral("Option3"));
    QVERIFY(w.option(3)->isChecked());
    w.keys(QStringLiteral("Tab"));
    QCOMPARE(focus(), QStringLiteral("Check1"));
    w.keys(QStringLiteral("Shift+Tab"));
    QCOMPARE(focus(), QStringLiteral("Option3"));
    w.keys(QStringLiteral("Up,Up,Shift+Tab"));
    QVERIFY(w.option(1)->isChecked());
    QCOMPARE(focus(), QStringLiteral("cmdReiniciar"));
    w.keys(QStringLiteral("Tab"));
    QCOMPARE(focus(), QStringLiteral("Option1"));
    // A level chosen with the mouse is where Tab enters next, and so is one
    // chosen through a screen reader's action on an option (it toggles the
    // option and leaves the focus where it is).
    w.choose(4);
    w.check()->setFocus();
    w.keys(QStringLiteral("Shift+Tab"));
    QCOMPARE(focus(), QStringLiteral("Option4"));
    w.check()->setFocus();
    QAccessibleActionInterface* option2 =
        quindo::test::accessibleOf(w.window.data(), QStringLiteral("Option2"))->actionInterface();
    QCOMPARE(option2->actionNames().first(), QAccessibleActionInterface::toggleAction());
    option2->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(w.option(2)->isChecked());
    QCOMPARE(focus(), QStringLiteral("Check1"));
    w.keys(QStringLiteral("Shift+Tab"));
    QCOMPARE(focus(), QStringLiteral("Option2"));
    // The mouse still focuses every option.
    for (int n = 1; n <= 4; ++n)
        QVERIFY(w.option(n)->focusPolicy() & Qt::ClickFocus);
}

QTEST_MAIN(tst_VsMachine)
#include "tst_vs_machine.moc"
