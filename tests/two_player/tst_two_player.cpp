// The two-player window, driven with the mouse and the keyboard.
#include "support/accessibility.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/texts.h"
#include "support/widget_checks.h"
#include "two_player/frm_uno_vs_uno.h"
#include "widgets/fonts.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quindo;
using quindo::test::CircleWins;
using quindo::test::CrossWins;
using quindo::test::FakeMessageBoxes;
using quindo::test::Restart;

namespace {

// One opening of the window over a state that outlives it.
using Opening = quindo::test::Shown<frmUnoVsUno>;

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

    // The board by keyboard and by screen reader.
    void digitKeysPlaceMarks_data();
    void digitKeysPlaceMarks();
    void boardKeys_data();
    void boardKeys();
    void boardIsOneTabStop();
    void keysFollowTheClickRules();
    void focusFrameOnlyWithTheFocus();
    void cellsAreHeard();
    void scoresAreHeard();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void gameIsHeard_data();
    void gameIsHeard();
    void boardTooltipIsHeardOnce();
    void linesAreSeparators();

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
    QCOMPARE(boxes->texts(), QStringList{CrossWins});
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
    w.clickAll({0, 2, 1, 4, 8, 6});  // O on the anti-diagonal
    QCOMPARE(boxes->texts(), QStringList{CircleWins});
    QVERIFY(overWhileShown);
    QCOMPARE(scoreWhileShown, QStringLiteral("0"));
    QCOMPARE(w.score("lblO"), QStringLiteral("1"));
}

void tst_TwoPlayer::drawnGameSaysNothing()
{
    Opening w(state, *boxes);
    w.clickAll({0, 1, 2, 4, 3, 5, 7, 6, 8});  // X O X / X O O / O X X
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
    w.clickAll({0, 3, 1, 4, 8, 5});  // O takes the middle row
    w.newGame();
    // Six placements: X opens again and O wins the left column.
    w.clickAll({1, 0, 2, 3, 4, 6});
    QCOMPARE(boxes->texts(), (QStringList{CircleWins, CircleWins}));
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
    w.clickAll({0, 3, 1, 4, 2});  // X wins
    w.newGame();
    w.click(0);  // O, since five placements were made
    w.newGame();
    w.click(0);  // X after one placement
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

// clang-format off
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
// clang-format on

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
    const QStringList clipped = quindo::test::clippedTexts(w.window.data());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void tst_TwoPlayer::digitKeysPlaceMarks_data()
{
    quindo::test::addDigitKeyRows();
}

void tst_TwoPlayer::digitKeysPlaceMarks()
{
    QFETCH(QString, key);
    QFETCH(int, cell);
    QString expected(9, QLatin1Char('_'));
    expected[cell] = QLatin1Char('X');
    // Whichever control has the focus: the board, or the button beside it.
    for (const QString& focus : {QStringLiteral("lbl4"), QStringLiteral("cmdBorrar")}) {
        Opening w(state, *boxes);
        w.window->findChild<QWidget*>(focus)->setFocus();
        QCOMPARE(quindo::test::focusName(w.window.data()), focus);
        w.keys(key);
        QCOMPARE(w.marks(), expected);
    }
    QVERIFY(boxes->shown().isEmpty());
}

void tst_TwoPlayer::boardKeys_data()
{
    quindo::test::addBoardKeyRows();
}

void tst_TwoPlayer::boardKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, focus);
    Opening w(state, *boxes);
    w.keys(keys);
    QCOMPARE(w.marks(), QString(marks).replace(QLatin1Char('M'), QLatin1Char('X')));
    QCOMPARE(quindo::test::focusName(w.window.data()), focus);
}

void tst_TwoPlayer::boardIsOneTabStop()
{
    Opening w(state, *boxes);
    w.keys(QStringLiteral("Up,Left"));
    // Round the whole Tab chain: the board is reached once, on its focus cell.
    QStringList stops;
    for (int i = 0; i < 4; ++i) {
        w.keys(QStringLiteral("Tab"));
        stops.append(quindo::test::focusName(w.window.data()));
    }
    QCOMPARE(stops, (QStringList{"cmdBorrar", "lbl0", "cmdBorrar", "lbl0"}));
    w.keys(QStringLiteral("Shift+Tab,Shift+Tab"));
    QCOMPARE(quindo::test::focusName(w.window.data()), QStringLiteral("lbl0"));
}

void tst_TwoPlayer::keysFollowTheClickRules()
{
    Opening w(state, *boxes);
    // A taken cell by key changes nothing, as a click does not.
    w.keys(QStringLiteral("5,Space,4"));
    QCOMPARE(w.marks(), QStringLiteral("___OX____"));
    QVERIFY(boxes->shown().isEmpty());
    // The top row by keys: the same win, message and score as by clicks.
    w.keys(QStringLiteral("1,8,KP_8,6,Up,Right,Space"));
    QCOMPARE(w.marks(), QStringLiteral("XXXOXO_O_"));
    QCOMPARE(boxes->texts(), QStringList{CrossWins});
    QCOMPARE(w.score("lblX"), QStringLiteral("1"));
    // The game is over: keys are refused like clicks.
    w.keys(QStringLiteral("9,Down,Space"));
    QCOMPARE(boxes->texts().mid(1), (QStringList{Restart, Restart}));
    w.keys(QStringLiteral("F2,9"));
    QCOMPARE(w.marks(), QStringLiteral("________O"));
}

void tst_TwoPlayer::focusFrameOnlyWithTheFocus()
{
    Opening w(state, *boxes);
    w.keys(QStringLiteral("Space"));
    QLabel* centre = w.cell(4);
    QVERIFY(centre->hasFocus());
    const QImage focused = centre->grab().toImage();
    w.window->findChild<QWidget*>(QStringLiteral("cmdBorrar"))->setFocus();
    const QImage unfocused = centre->grab().toImage();
    QVERIFY(focused != unfocused);
    // The frame lies under the mark: every pixel in the mark's own colour is
    // as it was.
    const QRgb ink = centre->palette().color(QPalette::WindowText).rgb();
    int markPixels = 0;
    for (int y = 0; y < unfocused.height(); ++y) {
        for (int x = 0; x < unfocused.width(); ++x) {
            if (unfocused.pixel(x, y) != ink)
                continue;
            ++markPixels;
            QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
        }
    }
    QVERIFY(markPixels > 10);
    // Cells without the focus never show the frame.
    QCOMPARE(w.cell(3)->grab().toImage(), w.cell(5)->grab().toImage());
}

void tst_TwoPlayer::cellsAreHeard()
{
    quindo::test::AccessibleNameChanges heard;
    Opening w(state, *boxes);
    QAccessibleInterface* corner = quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl0"));
    QVERIFY(corner);
    QCOMPARE(corner->role(), QAccessible::Button);
    QCOMPARE(corner->text(QAccessible::Name), QStringLiteral("Arriba a la izquierda, vacía"));
    QCOMPARE(corner->text(QAccessible::Description), w.cell(0)->toolTip());
    QCOMPARE(quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl4"))->text(QAccessible::Name),
             QStringLiteral("Centro, vacía"));

    w.click(0);
    QCOMPARE(corner->text(QAccessible::Name), QStringLiteral("Arriba a la izquierda, cruz"));
    QCOMPARE(heard.heard(QStringLiteral("lbl\\d")), QStringList{QStringLiteral("lbl0: Arriba a la izquierda, cruz")});

    // The press action does what a click does, from the event loop.
    QAccessibleInterface* last = quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl8"));
    QAccessibleActionInterface* actions = last->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(w.marks(), QStringLiteral("X_______O"));
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("Abajo a la derecha, círculo"));
    QCOMPARE(heard.heard(QStringLiteral("lbl8")), QStringList{QStringLiteral("lbl8: Abajo a la derecha, círculo")});

    // A new game empties the board, and each emptied cell says so.
    heard.clear();
    w.newGame();
    QCOMPARE(heard.heard(QStringLiteral("lbl\\d")), (QStringList{QStringLiteral("lbl0: Arriba a la izquierda, vacía"),
                                                                 QStringLiteral("lbl8: Abajo a la derecha, vacía")}));
}

void tst_TwoPlayer::scoresAreHeard()
{
    quindo::test::AccessibleNameChanges heard;
    Opening w(state, *boxes);
    const auto nameOf = [&](const char* label) {
        return quindo::test::accessibleOf(w.window.data(), QString::fromUtf8(label))->text(QAccessible::Name);
    };
    QCOMPARE(nameOf("lblX"), QStringLiteral("Puntos de la cruz, 0"));
    QCOMPARE(nameOf("lblO"), QStringLiteral("Puntos del círculo, 0"));
    w.clickAll({0, 3, 1, 4, 2});
    QCOMPARE(nameOf("lblX"), QStringLiteral("Puntos de la cruz, 1"));
    QVERIFY(heard.heard(QStringLiteral("lblX")).contains(QStringLiteral("lblX: Puntos de la cruz, 1")));
    QTest::mouseClick(w.window->findChild<QPushButton*>(QStringLiteral("cmdBorrar")), Qt::LeftButton);
    QCOMPARE(nameOf("lblX"), QStringLiteral("Puntos de la cruz, 0"));
    // What a sighted player reads is unchanged.
    QCOMPARE(w.score("lblX"), QStringLiteral("0"));
}

void tst_TwoPlayer::enterPressesTheFocusedButton_data()
{
    // The button with the focus, the key, and the board and the cross's
    // score after it (the game before it: "03142", the cross wins).
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("crosses");
    QTest::newRow("Borrar, Return") << "cmdBorrar" << "Return" << "XXXOO____" << "0";
    QTest::newRow("Borrar, the keypad's Enter") << "cmdBorrar" << "Enter" << "XXXOO____" << "0";
    QTest::newRow("Borrar, Space") << "cmdBorrar" << "Space" << "XXXOO____" << "0";
    QTest::newRow("Jugar de nuevo, Return") << "cmdReiniciar" << "Return" << "_________" << "1";
    QTest::newRow("Jugar de nuevo, the keypad's Enter") << "cmdReiniciar" << "Enter" << "_________" << "1";
    QTest::newRow("Jugar de nuevo, Space") << "cmdReiniciar" << "Space" << "_________" << "1";
}

// Enter presses the button with the focus, as Space does.
void tst_TwoPlayer::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, marks);
    QFETCH(QString, crosses);
    Opening w(state, *boxes);
    w.clickAll({0, 3, 1, 4, 2});
    w.child<QPushButton>(button)->setFocus();
    QTest::keyClick(w.child<QPushButton>(button),
                    key == QLatin1String("Return")  ? Qt::Key_Return
                    : key == QLatin1String("Enter") ? Qt::Key_Enter
                                                    : Qt::Key_Space,
                    key == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(w.marks(), marks);
    QCOMPARE(w.score("lblX"), crosses);
}

// clang-format off
void tst_TwoPlayer::gameIsHeard_data()
{
    // Cells clicked (0 to 8), "B" Borrar, "N" a new game (F2); each step is a
    // turn of the event loop of its own, as a player's input is. A move names
    // its cell by its digit; a win's move and the new score are heard with
    // its message, after the message's text.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("heardWithBoxes");
    const QStringList crossWins{"Cruz 1", "Círculo 4", "Cruz 2", "Círculo 5"};
    const QString crossWinsBox = "Cruz 3. Cruz 1, círculo 0";
    QTest::newRow("each mark, by whom and where") << "40" << QStringList{"Cruz 5", "Círculo 1"} << QStringList{};
    QTest::newRow("a taken cell") << "44" << QStringList{"Cruz 5", "Ocupada"} << QStringList{};
    QTest::newRow("a win: its move and the new score with its message")
        << "03142" << crossWins << QStringList{crossWinsBox};
    QTest::newRow("the game over: the restart message alone")
        << "031428" << crossWins << QStringList{crossWinsBox, ""};
    QTest::newRow("Borrar") << "03142B" << crossWins + QStringList{"Cruz 0, círculo 0"} << QStringList{crossWinsBox};
    QTest::newRow("a new game") << "4N0" << QStringList{"Cruz 5", "Nueva partida", "Círculo 1"} << QStringList{};
    QTest::newRow("a draw") << "012435768"
                            << QStringList{"Cruz 1", "Círculo 2", "Cruz 3", "Círculo 5", "Cruz 4", "Círculo 6",
                                           "Cruz 8", "Círculo 7", "Cruz 9. Empate"}
                            << QStringList{};
    QTest::newRow("a win on the last cell is no draw")
        << "012435786"
        << QStringList{"Cruz 1", "Círculo 2", "Cruz 3", "Círculo 5", "Cruz 4", "Círculo 6", "Cruz 8", "Círculo 9"}
        << QStringList{"Cruz 7. Cruz 1, círculo 0"};
}
// clang-format on

// What a screen reader says of its own accord as the game goes on: one
// notification for each turn, each said once, and what each box says after
// its text.
void tst_TwoPlayer::gameIsHeard()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, heardWithBoxes);
    quindo::test::Notifications notifications;
    Opening w(state, *boxes);
    for (const QChar step : steps) {
        if (step == QLatin1Char('B'))
            quindo::test::clickButton(w.window.data(), "cmdBorrar");
        else if (step == QLatin1Char('N'))
            w.newGame();
        else
            w.click(step.digitValue());
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(notifications.heard(), heard);
    QCoreApplication::processEvents();
    QCOMPARE(notifications.heard(), heard);
    QStringList withBoxes;
    for (const quindo::test::ShownBox& box : boxes->shown())
        withBoxes.append(box.heard);
    QCOMPARE(withBoxes, heardWithBoxes);
}

// The board's tooltip is read with the first cell that has the focus in a
// showing of the window, and not again at each step; the mouse keeps it.
void tst_TwoPlayer::boardTooltipIsHeardOnce()
{
    const QString tip = QString::fromUtf8("Al ubicar el primer jugador, el símbolo cambiará automáticamente.");
    const auto descriptionOf = [](const Opening& w, int cell) {
        return quindo::test::accessibleOf(w.window.data(), QStringLiteral("lbl%1").arg(cell))
            ->text(QAccessible::Description);
    };
    for (int showing = 0; showing < 2; ++showing) {
        Opening w(state, *boxes);
        QCOMPARE(quindo::test::focusName(w.window.data()), QStringLiteral("lbl4"));
        QCOMPARE(descriptionOf(w, 4), tip);
        w.keys(QStringLiteral("Right"));
        QCOMPARE(quindo::test::focusName(w.window.data()), QStringLiteral("lbl5"));
        QCOMPARE(descriptionOf(w, 5), QString());
        w.keys(QStringLiteral("Tab,Shift+Tab,Left"));
        QCOMPARE(quindo::test::focusName(w.window.data()), QStringLiteral("lbl4"));
        for (int cell = 0; cell < 9; ++cell) {
            QCOMPARE(descriptionOf(w, cell), QString());
            QCOMPARE(w.cell(cell)->toolTip(), tip);
        }
    }
}

// The lines only draw: a screen reader knows them as separators, not as
// frames without a name.
void tst_TwoPlayer::linesAreSeparators()
{
    Opening w(state, *boxes);
    for (int n = 1; n <= 6; ++n) {
        QAccessibleInterface* line = quindo::test::accessibleOf(w.window.data(), QStringLiteral("Line%1").arg(n));
        QVERIFY(line);
        QCOMPARE(line->role(), QAccessible::Separator);
    }
}

QTEST_MAIN(tst_TwoPlayer)
#include "tst_two_player.moc"
