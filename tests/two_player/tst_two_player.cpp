// The two-player window, driven with the mouse and the keyboard.
#include "platform/fonts.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/widget_checks.h"
#include "two_player/frm_uno_vs_uno.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quindo;
using quindo::test::FakeMessageBoxes;

namespace {

const QString Restart = QStringLiteral("Presione reiniciar para jugar una nueva partida");

// One opening of the window over a state that outlives it.
class Opening {
public:
    Opening(UnoVsUnoState& state, FakeMessageBoxes& boxes) : window(new frmUnoVsUno(state, boxes))
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
    }

    QLabel* cell(int i) const { return window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(i)); }
    QString marks() const { return quindo::test::marksOf(window.get()); }
    QString score(const char* name) const { return window->findChild<QLabel*>(QString::fromUtf8(name))->text(); }
    void click(int i) const { QTest::mouseClick(cell(i), Qt::LeftButton); }
    void clickAll(std::initializer_list<int> cells) const
    {
        for (int i : cells)
            click(i);
    }
    void newGame() const { QTest::keyClick(window.get(), Qt::Key_F2); }

    std::unique_ptr<frmUnoVsUno> window;
};

}  // namespace

class tst_TwoPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quindo::test::prepareWidgetTests(); }
    void init()
    {
        state = {};
        boxes = std::make_unique<FakeMessageBoxes>();
    }

    void firstClickPlacesCross();
    void symbolsAlternateAndRowWins();
    void winIsAnnouncedBeforeTheScoreRises();
    void drawnGameSaysNothing();
    void takenCellChangesNothing();
    void circleWinsTwice();
    void onlyTheLeftButtonClicks();
    void newGameKeepsTurnAndScores();
    void borrarZeroesTheScores();
    void gameOverOutlivesTheWindow();
    void reopeningAfterRunningGameStartsAfresh();
    void menusAndShortcuts_data();
    void menusAndShortcuts();
    void designIsAsDrawn();

private:
    UnoVsUnoState state;
    std::unique_ptr<FakeMessageBoxes> boxes;
};

void tst_TwoPlayer::firstClickPlacesCross()
{
    Opening w(state, *boxes);
    w.click(4);
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    w.click(0);
    QCOMPARE(w.marks(), QStringLiteral("O___X____"));
    QVERIFY(boxes->shown().isEmpty());
}

void tst_TwoPlayer::symbolsAlternateAndRowWins()
{
    Opening w(state, *boxes);
    w.clickAll({0, 3, 1, 4, 2});
    QCOMPARE(w.marks(), QStringLiteral("XXXOO____"));
    QCOMPARE(boxes->texts(), QStringList{QStringLiteral("La cruz gana!!!")});
    QCOMPARE(boxes->shown().first().buttons, MessageButtons::Ok);
    QVERIFY(boxes->shown().first().title.isEmpty());
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));
    QCOMPARE(w.score("lblO"), QStringLiteral("0"));
    QVERIFY(state.GameOver);

    // The game is over: every click is refused with the restart message.
    w.click(8);
    w.click(0);
    QCOMPARE(w.marks(), QStringLiteral("XXXOO____"));
    QCOMPARE(boxes->texts().mid(1), (QStringList{Restart, Restart}));
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));

    // Five placements: the new game opens with the other symbol.
    w.newGame();
    QCOMPARE(w.marks(), QStringLiteral("_________"));
    QVERIFY(!state.GameOver);
    w.click(8);
    QCOMPARE(w.marks(), QStringLiteral("________O"));
}

void tst_TwoPlayer::winIsAnnouncedBeforeTheScoreRises()
{
    Opening w(state, *boxes);
    QString scoreWhileShown;
    bool overWhileShown = false;
    boxes->whileOpen = [&](const quindo::test::ShownBox&) {
        scoreWhileShown = w.score("lblO");
        overWhileShown = state.GameOver;
    };
    w.clickAll({0, 2, 1, 4, 8, 6}); // O on the anti-diagonal
    QCOMPARE(boxes->texts(), QStringList{QStringLiteral("El círculo gana!!!")});
    QVERIFY(overWhileShown);
    QCOMPARE(scoreWhileShown, QStringLiteral("0"));
    QCOMPARE(w.score("lblO"), QStringLiteral("1"));
}

void tst_TwoPlayer::drawnGameSaysNothing()
{
    Opening w(state, *boxes);
    w.clickAll({0, 1, 2, 4, 3, 5, 7, 6, 8}); // X O X / X O O / O X X
    QCOMPARE(w.marks(), QStringLiteral("XOXXOOOXX"));
    QVERIFY(boxes->shown().isEmpty());
    QVERIFY(!state.GameOver);

    w.click(4);
    QCOMPARE(w.marks(), QStringLiteral("XOXXOOOXX"));
    QVERIFY(boxes->shown().isEmpty());

    // Nine placements began with X: the next game begins with O.
    w.newGame();
    w.click(4);
    QCOMPARE(w.marks(), QStringLiteral("____O____"));
}

void tst_TwoPlayer::takenCellChangesNothing()
{
    Opening w(state, *boxes);
    w.click(4);
    w.click(4);
    QCOMPARE(w.marks(), QStringLiteral("____X____"));
    QVERIFY(boxes->shown().isEmpty());
    w.click(5);
    QCOMPARE(w.marks(), QStringLiteral("____XO___"));
}

void tst_TwoPlayer::circleWinsTwice()
{
    Opening w(state, *boxes);
    w.clickAll({0, 3, 1, 4, 8, 5}); // O takes the middle row
    w.newGame();
    // Six placements: X opens again and O wins the left column.
    w.clickAll({1, 0, 2, 3, 4, 6});
    QCOMPARE(boxes->texts(), (QStringList{QStringLiteral("El círculo gana!!!"), QStringLiteral("El círculo gana!!!")}));
    QCOMPARE(w.score("lblO"), QStringLiteral("2"));
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
}

void tst_TwoPlayer::onlyTheLeftButtonClicks()
{
    Opening w(state, *boxes);
    QTest::mouseClick(w.cell(4), Qt::RightButton);
    QCOMPARE(w.marks(), QStringLiteral("_________"));
    // Pressed on one cell and released elsewhere is no click.
    QTest::mousePress(w.cell(4), Qt::LeftButton);
    QTest::mouseRelease(w.cell(4), Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(w.marks(), QStringLiteral("_________"));
}

void tst_TwoPlayer::newGameKeepsTurnAndScores()
{
    Opening w(state, *boxes);
    w.clickAll({0, 3, 1, 4, 2}); // X wins
    w.newGame();
    w.click(0); // O, since five placements were made
    w.newGame();
    w.click(0); // X after one placement
    QCOMPARE(w.marks(), QStringLiteral("X________"));
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));

    // The menu item is the same routine as the key.
    w.window->findChild<QAction*>(QStringLiteral("mnuAgain"))->trigger();
    QCOMPARE(w.marks(), QStringLiteral("_________"));
    w.click(0);
    QCOMPARE(w.marks(), QStringLiteral("O________"));
}

void tst_TwoPlayer::borrarZeroesTheScores()
{
    Opening w(state, *boxes);
    w.clickAll({0, 3, 1, 4, 2});
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));
    auto* borrar = w.window->findChild<QPushButton*>(QStringLiteral("cmdBorrar"));
    QTest::mouseClick(borrar, Qt::LeftButton);
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
    QCOMPARE(w.score("lblO"), QStringLiteral("0"));
    QCOMPARE(w.marks(), QStringLiteral("XXXOO____"));
    QVERIFY(state.GameOver);
}

void tst_TwoPlayer::gameOverOutlivesTheWindow()
{
    {
        Opening first(state, *boxes);
        first.clickAll({0, 3, 1, 4, 2});
        first.window->close();
    }
    boxes->clear();

    Opening again(state, *boxes);
    QCOMPARE(again.marks(), QStringLiteral("_________"));
    QCOMPARE(again.score("lblX"), QStringLiteral("0"));
    again.click(4);
    QCOMPARE(boxes->texts(), QStringList{Restart});
    QCOMPARE(again.marks(), QStringLiteral("_________"));

    // The turn starts afresh with the window: X opens.
    again.newGame();
    again.click(4);
    QCOMPARE(again.marks(), QStringLiteral("____X____"));
}

void tst_TwoPlayer::reopeningAfterRunningGameStartsAfresh()
{
    {
        Opening first(state, *boxes);
        first.clickAll({0, 4, 8});
        first.window->close();
    }
    Opening again(state, *boxes);
    QCOMPARE(again.marks(), QStringLiteral("_________"));
    again.click(2);
    QCOMPARE(again.marks(), QStringLiteral("__X______"));
    QVERIFY(boxes->shown().isEmpty());
}

void tst_TwoPlayer::menusAndShortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("mnuAgain") << "fef" << "&Archivo" << "mnuAgain" << "&Jugar de nuevo" << QKeySequence(Qt::Key_F2);
    QTest::newRow("mnuPPal") << "fef" << "&Archivo" << "mnuPPal" << "&Menú principal" << QKeySequence(Qt::Key_F8);
    QTest::newRow("mnuEnd") << "fef" << "&Archivo" << "mnuEnd" << "Salir" << QKeySequence(Qt::Key_F4);
    QTest::newRow("mnuAbout") << "fwefw" << "Ayuda" << "mnuAbout" << "Acerca..." << QKeySequence(Qt::Key_F1);
}

void tst_TwoPlayer::menusAndShortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    Opening w(state, *boxes);
    auto* item = w.window->findChild<QAction*>(action);
    auto* holder = w.window->findChild<QMenu*>(menu);
    QVERIFY(item && holder);
    QCOMPARE(holder->title(), title);
    QVERIFY(holder->actions().contains(item));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

void tst_TwoPlayer::designIsAsDrawn()
{
    Opening w(state, *boxes);
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Quindo!!!"));
    QCOMPARE(w.window->centralWidget()->size(), QSize(312, 226));
    QVERIFY(w.window->minimumSize() == w.window->maximumSize());
    QVERIFY(!w.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.window->findChild<QPushButton*>(QStringLiteral("cmdReiniciar"))->isVisible());
    QCOMPARE(w.cell(7)->toolTip(), QStringLiteral("Al ubicar el primer jugador, el símbolo cambiará automáticamente."));
    QCOMPARE(w.window->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->toolTip(),
             QStringLiteral("Establece los contadores en cero."));
    QVERIFY(!w.window->findChild<QLabel*>(QStringLiteral("Label1"))->text().isEmpty());
    // Every text fits its box, the highest scores the window will see included.
    w.window->findChild<QLabel*>(QStringLiteral("lblX"))->setText(QStringLiteral("99"));
    for (int i = 0; i < 9; ++i)
        w.cell(i)->setText(QStringLiteral("O"));
    const QStringList clipped = quindo::test::clippedTexts(w.window.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_TwoPlayer)
#include "tst_two_player.moc"
