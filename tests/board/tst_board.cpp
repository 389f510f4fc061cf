// The win scan and the score raise.
#include "board/board.h"
#include "support/board_strings.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace quindo;
using quindo::test::boardFrom;
using quindo::test::Line;
using quindo::test::Lines;

// Lets QtTest carry an optional symbol in a data column. It has to stand outside any namespace and
// before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(std::optional<quindo::Symbol>)

namespace {

// Records the win actions in the order they come.
class RecordingActions final : public WinActions {
public:
    void setGameOver() override { events.push_back("game over"); }
    // Returning false tells the scan that the window went while its message was open, so it must
    // not go on to raiseScore.
    bool announce(std::string_view message) override
    {
        events.push_back("announce " + std::string(message));
        return !windowGoneDuringMessage;
    }
    void raiseScore(Symbol winner) override { events.push_back(winner == Symbol::Cross ? "raise X" : "raise O"); }
    std::vector<std::string> events;
    bool windowGoneDuringMessage = false;
};

// A MirrorGrid holding the marks of a board picture.
MirrorGrid mirrorOf(const Board& board)
{
    // A board is addressed by one index and the mirror by row and column, so each index is split
    // on the way.
    MirrorGrid mirror;
    for (CellIndex i = 0; i < CellCount; ++i)
        mirror.set(rowOf(i), columnOf(i), board[i]);
    return mirror;
}

}  // namespace

// findWinner is tested alone for which line counts, then LineScan for what follows a win, with
// RecordingActions in place of a window. The score text and the clearing of a board are tested
// apart from both.
class tst_Board : public QObject {
    Q_OBJECT
private slots:
    void findWinner_data();
    void findWinner();
    void scanReadsRowsAndColumnsFromItsSource();
    void winActionsComeInOrder_data();
    void winActionsComeInOrder();
    void noWinChangesNothing();
    void raisedScore_data();
    void raisedScore();
    void clearEmptiesInOrder();
};

// clang-format off
void tst_Board::findWinner_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<std::optional<Symbol>>("winner");

    // Each of the eight lines for each symbol, the rest of the board empty.
    for (const Line& line : Lines) {
        for (const Symbol symbol : {Symbol::Cross, Symbol::Circle}) {
            std::string picture(9, '_');
            for (CellIndex i : line.cells)
                picture[i] = symbol == Symbol::Cross ? 'X' : 'O';
            // The name is taken with its length, since it need not end in a NUL.
            const QByteArray name = QByteArray(line.name.data(), qsizetype(line.name.size()))
                                    + (symbol == Symbol::Cross ? " X" : " O");
            QTest::newRow(name.constData()) << QString::fromStdString(picture) << std::optional(symbol);
        }
    }

    // A column accepts only its exact type, so a bare std::nullopt could not be streamed into the
    // rows.
    const std::optional<Symbol> none;
    QTest::newRow("empty board") << "___/___/___" << none;
    // Each row, column and diagonal holds both marks, so a full board alone is no win.
    QTest::newRow("full board, no line") << "XOX/XOO/OXX" << none;
    QTest::newRow("two in a row with the other mark") << "XXO/___/___" << none;
    QTest::newRow("centre alone is no diagonal") << "___/_X_/___" << none;
    // The corners match each other as empty cells, but a line needs three marks.
    QTest::newRow("corners empty, centre X") << "_O_/_X_/_O_" << none;
    QTest::newRow("row before diagonal") << "XXX/OX_/OOX" << std::optional(Symbol::Cross);
    // The left column is all X and the right one all O: columns are tried from the left.
    QTest::newRow("column of X before column of O") << "XOO/XOO/X_O" << std::optional(Symbol::Cross);
    // The top row is all O and the bottom one all X: rows are tried from the top.
    QTest::newRow("upper row decides") << "OOO/___/XXX" << std::optional(Symbol::Circle);
    // Cells 2, 4 and 6 hold O and no other line is complete, so the scan must get as far as its
    // last test.
    QTest::newRow("anti-diagonal after all else") << "XXO/XOX/OXX" << std::optional(Symbol::Circle);
}
// clang-format on

void tst_Board::findWinner()
{
    QFETCH(QString, picture);
    QFETCH(std::optional<Symbol>, winner);
    const Board board = boardFrom(picture.toStdString());
    QCOMPARE(quindo::findWinner(board, board), winner);
    // With the same marks in both sources, the mirror must give the same answer as the board.
    QCOMPARE(quindo::findWinner(mirrorOf(board), board), winner);
}

void tst_Board::scanReadsRowsAndColumnsFromItsSource()
{
    // The two-player window reads rows and columns from its MirrorGrid and the
    // diagonals from the cells: each test finds only what its source holds.
    const Board rowInCells = boardFrom("OOO/___/___");
    const Board columnInCells = boardFrom("X__/X__/X__");
    const MirrorGrid blank;
    QCOMPARE(quindo::findWinner(blank, rowInCells), std::nullopt);
    QCOMPARE(quindo::findWinner(blank, columnInCells), std::nullopt);
    // The row is found again once it stands in the mirror, even with no mark in the cells.
    QCOMPARE(quindo::findWinner(mirrorOf(rowInCells), Board{}), std::optional(Symbol::Circle));

    // The reverse case: a diagonal counts in the cells and goes unnoticed when only the mirror
    // holds it.
    const Board diagonalInCells = boardFrom("X__/_X_/__X");
    QCOMPARE(quindo::findWinner(blank, diagonalInCells), std::optional(Symbol::Cross));
    QCOMPARE(quindo::findWinner(mirrorOf(diagonalInCells), Board{}), std::nullopt);
}

// clang-format off
void tst_Board::winActionsComeInOrder_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("windowGone");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("cross") << "XXX/OO_/___" << false
                           << QStringList{"game over", "announce La cruz gana!!!", "raise X"};
    QTest::newRow("circle") << "XXO/XO_/O__" << false
                            << QStringList{"game over", "announce El círculo gana!!!", "raise O"};
    // The top row and the main diagonal are both X. The scan must stop at the first, or the score
    // would rise twice.
    QTest::newRow("two lines, one win") << "XXX/_X_/OOX" << false
                                        << QStringList{"game over", "announce La cruz gana!!!", "raise X"};
    // The window went while its message waited: no score is raised on it.
    QTest::newRow("window gone during the message")
        << "XXX/OO_/___" << true << QStringList{"game over", "announce La cruz gana!!!"};
}
// clang-format on

void tst_Board::winActionsComeInOrder()
{
    QFETCH(QString, picture);
    QFETCH(bool, windowGone);
    QFETCH(QStringList, events);
    const Board board = boardFrom(picture.toStdString());
    RecordingActions actions;
    actions.windowGoneDuringMessage = windowGone;
    // The scan reports the win even when the window has gone; only the score is left out.
    QVERIFY(LineScan(board, board, actions));
    QStringList seen;
    for (const std::string& e : actions.events)
        seen.append(QString::fromStdString(e));
    QCOMPARE(seen, events);
}

void tst_Board::noWinChangesNothing()
{
    // A full board without a line must not set the game over here either: no action is called.
    const Board board = boardFrom("XOX/XOO/OXX");
    RecordingActions actions;
    QVERIFY(!LineScan(board, board, actions));
    QVERIFY(actions.events.empty());
}

// clang-format off
void tst_Board::raisedScore_data()
{
    // The score is raised as decimal text, so a carry has to pass from digit to digit.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first win") << "0" << "1";
    // The carry out of the first digit makes the text longer.
    QTest::newRow("one digit more") << "9" << "10";
    // Both nines become 0 and the 1 in front becomes 2.
    QTest::newRow("carry through") << "199" << "200";
    // The carry stops at the inner 0, which becomes 1, and the first digit stays.
    QTest::newRow("inner digit") << "109" << "110";
    QTest::newRow("no carry") << "41" << "42";
}
// clang-format on

void tst_Board::raisedScore()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(QString::fromStdString(RaisedScore(before.toStdString())), after);
}

void tst_Board::clearEmptiesInOrder()
{
    Board board = boardFrom("XOX/OXO/XOX");
    std::vector<CellIndex> written;
    // Set only after the board is filled, so the list holds the writes of clear alone.
    board.setObserver([&](CellIndex i) { written.push_back(i); });
    board.clear();
    // Each cell is written once, from first to last. The extra parentheses keep the macro from
    // splitting the list at its commas.
    QCOMPARE(written, (std::vector<CellIndex>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(board.markCount(), 0);
}

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_Board)
#include "tst_board.moc"
