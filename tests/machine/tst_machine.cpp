// The machine's moves at every level.
#include "machine/machine.h"
#include "support/board_strings.h"
#include "support/scripted_random.h"
#include "support/seeds.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

using namespace quindo;
using quindo::test::boardFrom;
using quindo::test::Line;
using quindo::test::Lines;
using quindo::test::pictureOf;
using quindo::test::ScriptedRandom;

namespace {

// The draws of a table row; a row that expects none still gets a script.
std::vector<double> drawsOf(const QList<int>& cells)
{
    // The filler cell 4 guards the rows that expect no draw: tests compare the draw counter with
    // the size of the row's own list, so a stray draw shows up as 1 against 0 and fails there.
    return ScriptedRandom::drawingAll(cells.isEmpty() ? QList<int>{4} : cells);
}

// One machine move on a board picture, with a counted yield.
struct Position {
    // The default draw of 0.5 names cell 4, the centre, since the draw table below fits r times 8
    // rounded to the nearest whole number.
    explicit Position(const QString& picture, std::uint8_t moveCount = 0, std::vector<double> draws = {0.5})
        : board(boardFrom(picture.toStdString())), random(std::move(draws))
    {
        state.MoveCount = moveCount;
    }

    // The returned object works on this Position's own board, state and random source, and its
    // yield callback holds this, so the Position must stay alive and in place while the moves run.
    MachineMoves moves()
    {
        return MachineMoves(board, state, random, [this] {
            // The counter goes up before the hook runs, so the hook sees 1 on the first yield.
            // keepGoing is read after the hook, which lets a hook end the move in the same yield.
            ++yields;
            if (duringYield)
                duringYield(yields);
            return keepGoing;
        });
    }
    QString picture() const { return QString::fromStdString(pictureOf(board)); }

    Board board;
    MachineState state;
    ScriptedRandom random;
    int yields = 0;
    bool keepGoing = true;
    std::function<void(int)> duringYield;
};

// Puts a mark on a picture by cell number. The slashes go first so that cells 0 to 8 are plain
// string indexes: "___/_X_/___" with cell 5 and "O" becomes "____XO___" and then "___/_XO/___".
QString withMark(QString picture, int cell, QChar mark)
{
    picture.remove(QLatin1Char('/'));
    picture[cell] = mark;
    return picture.left(3) + QLatin1Char('/') + picture.mid(3, 3) + QLatin1Char('/') + picture.mid(6);
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// _data. Such a pair must agree on column names and types, because QFETCH looks them up at run
// time.
class tst_Machine : public QObject {
    Q_OBJECT
private slots:
    void lineMoves_data();
    void lineMoves();
    void drawnCell_data();
    void drawnCell();
    void randomMoveBound_data();
    void randomMoveBound();
    void randomMoveFavoursNoCorner_data() { seedRows({20261222}); }
    void randomMoveFavoursNoCorner();
    void randomMoveRereadsAfterEveryYield();
    void randomMoveGivesUpOnFullBoard();
    void randomMoveAbandoned();
    void preparedReplies_data();
    void preparedReplies();
    void preparedOpening();
    void preparedPlanLifecycle_data();
    void preparedPlanLifecycle();
    void levelsDispatch();
    void everyBoardGetsOneFairMove_data() { seedRows({7}); }
    void everyBoardGetsOneFairMove();

private:
    // One row per seed the run takes (see seedsToRun).
    static void seedRows(std::initializer_list<std::uint32_t> shipped)
    {
        // The column type must stay quint32, which is what both seeded tests fetch.
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : quindo::test::seedsToRun(shipped))
            QTest::addRow("seed %u", seed) << seed;
    }
};

// clang-format off
void tst_Machine::lineMoves_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("quietAfter");

    // Every line, with each of its three cells the one left to take: BlockMove
    // for two "O", WinMove for two "X".
    for (const Line& line : Lines) {
        // Each line yields six generated rows: three choices of the missing cell times two
        // routines.
        for (int missing = 0; missing < 3; ++missing) {
            for (const char* routine : {"BlockMove", "WinMove"}) {
                // The sought mark is the user's "O" for BlockMove and the machine's own "X" for
                // WinMove. The mark written is "X" in both cases, as the expected picture below
                // shows.
                const QChar sought = QLatin1Char(routine[0] == 'B' ? 'O' : 'X');
                QString before = QStringLiteral("___/___/___");
                for (int k = 0; k < 3; ++k)
                    if (k != missing)
                        before = withMark(before, line.cells[k], sought);
                const QString after = withMark(before, line.cells[missing], QLatin1Char('X'));
                // The line name is passed with an explicit length, so it need not end in a null
                // character.
                const QByteArray name = QByteArray(routine) + ' ' + QByteArray(line.name.data(), static_cast<qsizetype>(line.name.size())) + " takes "
                                        + QByteArray::number(line.cells[missing]);
                QTest::newRow(name.constData()) << routine << before << false << QList<int>{} << after << false;
            }
        }
    }

    // The top row has its pair but cell 2 is taken, so the search goes on. Column 1 holds "O" in 1
    // and 4 and gives 7; the main diagonal, with 0 and 4, would have given 8 but comes later.
    QTest::newRow("taken third cell is passed over")
        << "BlockMove" << "OOX/_O_/___" << false << QList<int>{} << "OOX/_O_/_X_" << false;
    // Cells 0 and 1 ask for 2, cells 0 and 3 ask for 6. The row is tested first, so 2 is taken.
    QTest::newRow("rows before columns")
        << "BlockMove" << "OO_/O__/___" << false << QList<int>{} << "OOX/O__/___" << false;
    // Column 0 offers cell 6 and the main diagonal offers cell 8; the expected 6 pins the order.
    QTest::newRow("columns before diagonals")
        << "BlockMove" << "O__/OOX/___" << false << QList<int>{} << "O__/OOX/X__" << false;
    // The pair in 0 and 4 is useless because 8 holds "X". The pair in 4 and 6 still has to be
    // found, giving cell 2.
    QTest::newRow("main diagonal taken, anti-diagonal still tested")
        << "BlockMove" << "O__/XO_/O_X" << false << QList<int>{} << "O_X/XO_/O_X" << false;
    // Cells 2 and 4 hold "O" but 6 is taken, so no line is left. In quiet mode this must write
    // nothing and clear the flag, which is how the caller learns that no mark was made.
    QTest::newRow("anti-diagonal pair taken ends the search")
        << "BlockMove" << "__O/_O_/X__" << true << QList<int>{} << "__O/_O_/X__" << false;
    QTest::newRow("three in a line is no target")
        << "BlockMove" << "OOO/___/___" << true << QList<int>{} << "OOO/___/___" << false;
    // WinMove has a choice here: 4 completes the middle row and 2 blocks the top row. It must take
    // 4.
    QTest::newRow("completing before blocking")
        << "WinMove" << "OO_/X_X/___" << false << QList<int>{} << "OO_/XXX/___" << false;
    QTest::newRow("medium level blocks instead")
        << "BlockMove" << "OO_/X_X/___" << false << QList<int>{} << "OOX/X_X/___" << false;
    QTest::newRow("corners of the main diagonal")
        << "WinMove" << "X__/___/__X" << false << QList<int>{} << "X__/_X_/__X" << false;
    // The script names cell 4 first, which holds "X", so a second draw is needed and cell 1 gets
    // the mark.
    QTest::newRow("no line: random cell")
        << "BlockMove" << "__O/_X_/O__" << false << QList<int>{4, 1} << "_XO/_X_/O__" << false;
    QTest::newRow("no line, quiet: nothing, flag cleared")
        << "WinMove" << "__O/_X_/O__" << true << QList<int>{} << "__O/_X_/O__" << false;
    // There is no "X" pair, so WinMove falls back to blocking at cell 2. The flag stays set
    // because a mark was written.
    QTest::newRow("line found, quiet: flag stays")
        << "WinMove" << "OO_/___/___" << true << QList<int>{} << "OOX/___/___" << true;
}
// clang-format on

void tst_Machine::lineMoves()
{
    QFETCH(QString, routine);
    QFETCH(QString, before);
    QFETCH(bool, quiet);
    QFETCH(QList<int>, draws);
    QFETCH(QString, after);
    QFETCH(bool, quietAfter);

    // A count of 3 is well within the range in which RandomMove may write, so the random fallback
    // is not cut short by it.
    Position p(before, 3, drawsOf(draws));
    p.state.QuietFallback = quiet;
    auto moves = p.moves();
    if (routine == QLatin1String("BlockMove"))
        moves.BlockMove();
    else
        moves.WinMove();
    QCOMPARE(p.picture(), after);
    QCOMPARE(p.state.QuietFallback, quietAfter);
    // The expected number comes from the row's own list, not from the filler in drawsOf, so every
    // scripted draw must be used and no more.
    QCOMPARE(p.random.draws, std::size_t(draws.size()));
}

// clang-format off
void tst_Machine::drawnCell_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("cell");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just under a half") << 0.0624 << 0;
    // This and the other tie rows use odd multiples of 1/16, which a double holds exactly. Times 8
    // they are true halves, so they test the rounding rule itself: 0.5 goes down to 0 while 1.5
    // goes up to 2.
    QTest::newRow("0.5 to even 0") << 0.0625 << 0;
    QTest::newRow("just over a half") << 0.0626 << 1;
    QTest::newRow("1.5 to even 2") << 0.1875 << 2;
    QTest::newRow("2.5 to even 2") << 0.3125 << 2;
    QTest::newRow("3.5 to even 4") << 0.4375 << 4;
    QTest::newRow("6.5 to even 6") << 0.8125 << 6;
    QTest::newRow("7.5 to even 8") << 0.9375 << 8;
    // The product is just under 8 and rounds up to 8, the last cell, so a fraction below 1 cannot
    // name a cell off the board.
    QTest::newRow("highest fraction") << 0.9999999999 << 8;
}
// clang-format on

void tst_Machine::drawnCell()
{
    QFETCH(double, r);
    QFETCH(int, cell);
    QCOMPARE(MachineMoves::drawnCell(r), cell);
}

// clang-format off
void tst_Machine::randomMoveBound_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("yields");
    // Cell 4 is taken, so the first round writes nothing; the second draws 8 and fills it. That
    // makes two yields.
    QTest::newRow("9 still writes") << "OXO/XOX/XO_" << 9 << "OXO/XOX/XOX" << 2;
    // The board is empty and the draw names a free cell, so the count alone stops the mark. The
    // single yield shows that one round is begun before the loop ends.
    QTest::newRow("10 writes nothing") << "___/___/___" << 10 << "___/___/___" << 1;
    QTest::newRow("255 writes nothing") << "___/_O_/___" << 255 << "___/_O_/___" << 1;
}
// clang-format on

void tst_Machine::randomMoveBound()
{
    QFETCH(QString, before);
    QFETCH(int, moveCount);
    QFETCH(QString, after);
    QFETCH(int, yields);
    // The script draws cell 4 first, then cell 8.
    Position p(before, std::uint8_t(moveCount), drawsOf({4, 8}));
    p.moves().RandomMove();
    QCOMPARE(p.picture(), after);
    QCOMPARE(p.yields, yields);
    // Each round yields once and draws once, so the two counters must match.
    QCOMPARE(p.random.draws, std::size_t(yields));
}

void tst_Machine::randomMoveFavoursNoCorner()
{
    // Over many moves on an empty board, cells 0 and 8 get 1/16 of the marks
    // each and the others 1/8. 160000 moves put one standard deviation near
    // 100 to 130 marks; the tolerance is six times that.
    constexpr int moves = 160000;
    QFETCH(quint32, seed);
    // One generator serves all the moves; reseeding it inside the loop would repeat the same first
    // draw every time.
    SeededRandom random(seed);
    std::array<int, CellCount> marks{};
    for (int k = 0; k < moves; ++k) {
        Board board;
        MachineState state;
        MachineMoves(board, state, random, [] { return true; }).RandomMove();
        for (CellIndex i = 0; i < CellCount; ++i)
            marks[i] += board[i] == Cross;
    }
    // The marks must add up to the number of moves, which would fail if some move left its board
    // empty.
    QCOMPARE(std::accumulate(marks.begin(), marks.end(), 0), moves);
    for (CellIndex i = 0; i < CellCount; ++i) {
        // Rounding gives the two end cells only half an interval each: 0 is reached from r up to
        // 1/16 and 8 from 15/16 on, while the inner cells span 1/8. That means 10000 marks for 0
        // and 8 and 20000 for the others. An even spread would give about 17778 each and fail on
        // every cell.
        const double expected = (i == 0 || i == 8) ? moves / 16.0 : moves / 8.0;
        QVERIFY2(std::abs(marks[i] - expected) < 800,
                 qPrintable(QStringLiteral("cell %1: %2 marks, about %3 expected; %4")
                                .arg(i)
                                .arg(marks[i])
                                .arg(expected)
                                .arg(quindo::test::repeatWith(seed))));
    }
}

void tst_Machine::randomMoveRereadsAfterEveryYield()
{
    // The first yield lets the user take cell 3, the one the first two draws
    // name: the draw never overwrites it and takes cell 5 at the third draw.
    Position p(QStringLiteral("XO_/___/_O_"), 3, drawsOf({3, 3, 5}));
    // The hook runs before the round's draw is used, so cell 3 is already the user's when the
    // first draw names it. The second draw names it again and is refused as well.
    p.duringYield = [&](int yield) {
        if (yield == 1)
            p.board.set(3, Circle);
    };
    p.moves().RandomMove();
    QCOMPARE(p.picture(), QStringLiteral("XO_/O_X/_O_"));
    QCOMPARE(p.yields, 3);

    // A count raised above 9 during a yield ends the loop without a mark.
    Position q(QStringLiteral("XOX/OXO/OX_"), 8, drawsOf({4, 4, 4}));
    // Cell 4 is taken and every draw names it, so no round can write. Cell 8 stays free, which
    // leaves the raised count as the reason the loop stops at the second yield.
    q.duringYield = [&](int yield) {
        if (yield == 2)
            q.state.MoveCount = 10;
    };
    q.moves().RandomMove();
    QCOMPARE(q.picture(), QStringLiteral("XOX/OXO/OX_"));
    QCOMPARE(q.yields, 2);
}

void tst_Machine::randomMoveGivesUpOnFullBoard()
{
    // A count of 9 still permits a mark, so it is the full board that ends the loop here. Without
    // that check the loop would keep looking for a free cell.
    Position p(QStringLiteral("XOX/OXO/OXO"), 9);
    p.moves().RandomMove();
    QCOMPARE(p.picture(), QStringLiteral("XOX/OXO/OXO"));
    QCOMPARE(p.yields, 1);

    // Filled by the user during a yield: the same.
    Position q(QStringLiteral("XOX/OXO/OX_"), 8, drawsOf({4}));
    // Cell 8 is the last free one. Filling it inside the yield shows that the board is checked for
    // space after the yield, not just on entry.
    q.duringYield = [&](int) { q.board.set(8, Circle); };
    q.moves().RandomMove();
    QCOMPARE(q.picture(), QStringLiteral("XOX/OXO/OXO"));
    QCOMPARE(q.yields, 1);
}

void tst_Machine::randomMoveAbandoned()
{
    Position p(QStringLiteral("___/___/___"), 2);
    // A yield that returns false must end the move before a random number is taken, hence the zero
    // draws expected below.
    p.keepGoing = false;
    p.moves().RandomMove();
    QCOMPARE(p.picture(), QStringLiteral("___/___/___"));
    QCOMPARE(p.random.draws, std::size_t(0));
}

// clang-format off
void tst_Machine::preparedReplies_data()
{
    QTest::addColumn<int>("userCell");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // With "X" in 3 and 4 the machine threatens 5. If the user blocks there, the plan's first cell
    // 0 makes two threats at once: 6 through column 0 and 8 through the main diagonal.
    QTest::newRow("row 1") << 1 << 3 << 0 << 6;
    QTest::newRow("row 2") << 3 << 7 << 6 << 8;
    QTest::newRow("row 3") << 5 << 1 << 0 << 2;
    QTest::newRow("row 4") << 7 << 5 << 2 << 8;
    // For a corner the reply is the opposite corner, so the two cell numbers add up to 8. It makes
    // no threat by itself, because the user already holds the third cell of that diagonal.
    QTest::newRow("row 5") << 0 << 8 << 6 << 2;
    QTest::newRow("row 6") << 2 << 6 << 7 << 3;
    QTest::newRow("row 7") << 6 << 2 << 1 << 5;
    QTest::newRow("row 8") << 8 << 0 << 6 << 2;
}
// clang-format on

void tst_Machine::preparedReplies()
{
    QFETCH(int, userCell);
    QFETCH(int, reply);
    QFETCH(int, first);
    QFETCH(int, second);
    Position p(withMark(QStringLiteral("___/_X_/___"), userCell, QLatin1Char('O')), 2);
    // Starting without a plan makes sure that the cells compared below were stored by this reply.
    p.state.PlanCell = {NoPlan, 0};
    p.moves().PreparedPlay();
    QCOMPARE(p.picture(),
             withMark(withMark(QStringLiteral("___/_X_/___"), userCell, QLatin1Char('O')), reply, QLatin1Char('X')));
    QCOMPARE(int(p.state.PlanCell[0]), first);
    QCOMPARE(int(p.state.PlanCell[1]), second);
    // The reply is looked up, not drawn, so the random loop and its yields must not be entered.
    QCOMPARE(p.yields, 0);
}

void tst_Machine::preparedOpening()
{
    // The opening takes the centre and leaves the plan and the flag alone.
    Position empty(QStringLiteral("___/___/___"), 0);
    // Both the old plan and the set flag are unusual values for an opening, so any write to them
    // would be noticed.
    empty.state.PlanCell = {6, 2};
    empty.state.QuietFallback = true;
    empty.moves().PreparedPlay();
    QCOMPARE(empty.picture(), QStringLiteral("___/_X_/___"));
    QCOMPARE(empty.state.PlanCell, (std::array<std::uint8_t, 2>{6, 2}));
    QVERIFY(empty.state.QuietFallback);

    // The user opened on a corner or an edge: the machine takes the centre.
    for (const char* picture : {"O__/___/___", "___/__O/___"}) {
        Position p(QString::fromUtf8(picture), 1);
        p.moves().PreparedPlay();
        QCOMPARE(p.board[4], std::string("X"));
        // Two marks are the user's opening and the centre, so nothing else was written.
        QCOMPARE(p.board.markCount(), 2);
    }
}

// clang-format off
void tst_Machine::preparedPlanLifecycle_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<int>("planFirst");
    QTest::addColumn<int>("planSecond");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("planAfter");
    QTest::addColumn<bool>("quietAfter");

    // In the last two columns, a plan of none means it was used up or absent. The flag is not set
    // by the test, so true comes from PreparedPlay trying a quiet line move that found its line.
    const int none = NoPlan;
    QTest::newRow("user in the centre, no plan: random")
        << "___/_O_/___" << 1 << none << 0 << QList<int>{4, 7} << "___/_O_/_X_" << none << false;
    // Cell 2 is free and is taken without a draw. Using a plan cell drops the whole plan, so 8 is
    // forgotten too.
    QTest::newRow("user in the centre, old plan: its first cell")
        << "___/_O_/___" << 1 << 2 << 8 << QList<int>{} << "__X/_O_/___" << none << false;
    QTest::newRow("reply threatens, user elsewhere: win, plan kept")
        << "_O_/XX_/__O" << 4 << 0 << 6 << QList<int>{} << "_O_/XXX/__O" << 0 << true;
    // The user's mark in 5 leaves no line to win or block. The quiet attempt clears the flag, and
    // the move goes on to plan cell 0.
    QTest::newRow("reply threatens, user blocks: first plan cell")
        << "_O_/XXO/___" << 4 << 0 << 6 << QList<int>{} << "XO_/XXO/___" << none << false;
    QTest::newRow("corner reply, user takes 2: block, plan kept")
        << "O_O/_X_/__X" << 4 << 6 << 2 << QList<int>{} << "OXO/_X_/__X" << 6 << true;
    // Plan cell 2 is free, but the user's 0 and 6 threaten 3. The block comes first and the plan
    // survives for a later move.
    QTest::newRow("a block comes before the plan")
        << "O__/_X_/O_X" << 4 << 6 << 2 << QList<int>{} << "O__/XX_/O_X" << 6 << true;
    QTest::newRow("second plan cell when the first is taken")
        << "_O_/_X_/O__" << 4 << 6 << 2 << QList<int>{} << "_OX/_X_/O__" << none << false;
    // Cells 1 and 2 are both occupied, so the scripted draw of 3 decides. The plan is dropped when
    // one of its cells is used, not when it fails, so it is still there afterwards.
    QTest::newRow("both plan cells taken: random, plan kept")
        << "_OX/_X_/O__" << 4 << 1 << 2 << QList<int>{3} << "_OX/XX_/O__" << 1 << false;
    QTest::newRow("centre X at move 4: no prepared reply")
        << "_O_/_X_/_O_" << 4 << none << 0 << QList<int>{0} << "XO_/_X_/_O_" << none << false;
    // At move 2 the user's mark in 1 brings the prepared reply 3 and its plan starting at 0. The
    // old plan's free cell 2 is ignored and overwritten.
    QTest::newRow("prepared reply replaces a plan")
        << "_O_/_X_/___" << 2 << 2 << 8 << QList<int>{} << "_O_/XX_/___" << 0 << false;
}
// clang-format on

void tst_Machine::preparedPlanLifecycle()
{
    QFETCH(QString, before);
    QFETCH(int, moveCount);
    QFETCH(int, planFirst);
    QFETCH(int, planSecond);
    QFETCH(QList<int>, draws);
    QFETCH(QString, after);
    QFETCH(int, planAfter);
    QFETCH(bool, quietAfter);

    Position p(before, std::uint8_t(moveCount), drawsOf(draws));
    p.state.PlanCell = {std::uint8_t(planFirst), std::uint8_t(planSecond)};
    p.moves().PreparedPlay();
    QCOMPARE(p.picture(), after);
    // The first plan cell is enough to tell whether a plan exists, since NoPlan is stored there.
    QCOMPARE(int(p.state.PlanCell[0]), planAfter);
    QCOMPARE(p.state.QuietFallback, quietAfter);
    QCOMPARE(p.random.draws, std::size_t(draws.size()));
}

void tst_Machine::levelsDispatch()
{
    // One board on which every level moves differently: Baja draws, Media
    // blocks the top row, Alta completes the middle row, Maxima (at move 1)
    // takes the centre.
    struct Case {
        Level level;
        int moveCount;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {Level::Baja, 4, "OO_/X_X/___", "OO_/X_X/_X_"},
        {Level::Media, 4, "OO_/X_X/___", "OOX/X_X/___"},
        {Level::Alta, 4, "OO_/X_X/___", "OO_/XXX/___"},
        {Level::Maxima, 1, "O__/___/___", "O__/_X_/___"},
    };
    for (const Case& c : cases) {
        // The script names cell 7, a free cell that none of the other expected pictures fills, so
        // a level that wrongly fell back to a random move would be seen.
        Position p(QString::fromUtf8(c.before), std::uint8_t(c.moveCount), drawsOf({7}));
        p.moves().play(c.level);
        QCOMPARE(p.picture(), QString::fromUtf8(c.after));
    }
}

void tst_Machine::everyBoardGetsOneFairMove()
{
    // All 3^9 boards, each with every MoveCount from its number of marks up to
    // 9: every level writes at most one "X", only into an empty cell, and
    // exactly one whenever a cell is empty. With QuietFallback set, WinMove
    // writes exactly when the flag stays set.
    QFETCH(quint32, seed);
    SeededRandom random(seed);
    // The entry without a plan must stay first: the levels other than Maxima are run with
    // plans.front() alone.
    std::vector<std::array<std::uint8_t, 2>> plans = {{NoPlan, 0}};
    for (const PreparedReply& row : PreparedReplies)
        plans.push_back(row.plan);

    int positions = 0;
    for (int code = 0; code < 19683; ++code) {
        Board start;
        // The code is read as nine base-3 digits, lowest digit for cell 0. Code 5 is 2 + 1 * 3, so
        // cell 0 gets "O", cell 1 gets "X" and the rest stay empty. Boards that no real game
        // reaches, such as nine "X", are included.
        for (int i = 0, c = code; i < CellCount; ++i, c /= 3)
            start.set(i, c % 3 == 0 ? Empty : c % 3 == 1 ? Cross : Circle);
        const int marks = start.markCount();
        const bool hasEmpty = marks < CellCount;

        // QFAIL returns from this lambda alone, not from the test, so the caller has to ask
        // currentTestFailed after each check.
        const auto check = [&](const Board& after, const char* what, int moveCount) {
            int written = 0;
            for (CellIndex i = 0; i < CellCount; ++i) {
                if (after[i] == start[i])
                    continue;
                if (!start.isEmpty(i) || after[i] != Cross)
                    QFAIL(qPrintable(QStringLiteral("%1 changed cell %2 of %3")
                                         .arg(what)
                                         .arg(i)
                                         .arg(QString::fromStdString(pictureOf(start)))));
                ++written;
            }
            // On a full board the right number of marks is zero.
            if (written != (hasEmpty ? 1 : 0))
                QFAIL(qPrintable(QStringLiteral("%1 wrote %2 marks on %3 at move %4")
                                     .arg(what)
                                     .arg(written)
                                     .arg(QString::fromStdString(pictureOf(start)))
                                     .arg(moveCount)));
        };

        // Counts start at the number of marks and stop at 9, because from 10 on a random move
        // writes nothing and the rule of one mark would no longer hold.
        for (int moveCount = marks; moveCount <= 9; ++moveCount) {
            for (const Level level : {Level::Baja, Level::Media, Level::Alta, Level::Maxima}) {
                for (const auto& plan : level == Level::Maxima ? plans : std::vector{plans.front()}) {
                    // Each run gets its own copy and start stays untouched, since check compares
                    // against it.
                    Board board = start;
                    MachineState state;
                    state.MoveCount = std::uint8_t(moveCount);
                    state.PlanCell = plan;
                    MachineMoves(board, state, random, [] { return true; }).play(level);
                    check(board, "a level move", moveCount);
                    if (QTest::currentTestFailed())
                        return;
                    ++positions;
                }
            }

            Board board = start;
            MachineState state;
            state.MoveCount = std::uint8_t(moveCount);
            state.QuietFallback = true;
            MachineMoves(board, state, random, [] { return true; }).WinMove();
            // A line found adds one mark and keeps the flag; no line adds none and clears it. On a
            // full board both sides are therefore false.
            QCOMPARE(state.QuietFallback, board.markCount() == marks + 1);
        }
    }
    // Guards against loops that silently skip their work. The boards hold six marks on average,
    // which gives 19683 * 4 = 78732 pairs of board and count, each played at least once by four
    // levels.
    QVERIFY(positions > 100000);
}

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Machine)
#include "tst_machine.moc"
