/*
 * Chooses a cell for the machine and writes a cross there, at one of four levels that build on
 * each other. The highest tries its opening and prepared replies, then completing a line of
 * crosses, then blocking a line of circles, then a remembered plan cell or a random draw; the
 * lower levels enter that chain further down. MachineState carries what the steps share: the move
 * count, which is only read here, the plan cells and the QuietFallback flag.
 */
#include "machine.h"

#include <cmath>
#include <utility>

namespace quindo {

MachineMoves::MachineMoves(Board& board, MachineState& state, RandomSource& random, Yield yield)
    : board_(board), state_(state), random_(random), yield_(std::move(yield))
{
}

void MachineMoves::play(Level level)
{
    static constexpr std::array<void (MachineMoves::*)(), 4> levelMoves = {
        &MachineMoves::RandomMove,    // Level::Baja
        &MachineMoves::BlockMove,     // Level::Media
        &MachineMoves::WinMove,       // Level::Alta
        &MachineMoves::PreparedPlay,  // Level::Maxima
    };
    (this->*levelMoves.at(static_cast<std::size_t>(level)))();
}

CellIndex MachineMoves::drawnCell(double r)
{
    const double scaled = 8.0 * r;
    const double below = std::floor(scaled);
    const double rest = scaled - below;
    int n = static_cast<int>(below);
    if (rest > 0.5 || (rest == 0.5 && n % 2 != 0))
        ++n;
    return n;
}

void MachineMoves::RandomMove()
{
    CellIndex n = 0;
    for (;;) {
        // Runs before every draw, the first included; false abandons the move with no mark.
        if (!yield_())
            return;
        n = drawnCell(random_.nextFraction());
        if (board_.isEmpty(n) || state_.MoveCount > 9)
            break;
        // No draw can end a loop over a full board: give up without a mark.
        if (board_.isFull())
            return;
    }
    // A count above 9 leaves the loop even on a taken cell, so this test keeps that cell from
    // being overwritten.
    if (state_.MoveCount <= 9)
        board_.set(n, Cross);
}

bool MachineMoves::writeIfEmpty(CellIndex target)
{
    if (!board_.isEmpty(target))
        return false;
    board_.set(target, Cross);
    return true;
}

// Tries rows, then columns, then diagonals, and fills the first gap beside two `sought` marks;
// false means the board is unchanged.
bool MachineMoves::CompleteLine(std::string_view sought)
{
    std::array<int, 3> flag{};
    int count = 0;
    const auto reset = [&] {
        flag = {};
        count = 0;
    };

    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (board_[3 * i + j] == sought) {
                flag[j] = 1;
                ++count;
            }
            if (count == 2) {
                // With marks in columns 0 and 2 of row 1, the target is 3 * 1 + 1 = 4.
                const CellIndex target = flag[0] && flag[1] ? 3 * i + 2 : flag[0] && flag[2] ? 3 * i + 1 : 3 * i;
                if (writeIfEmpty(target))
                    return true;
            }
        }
        reset();
    }
    reset();

    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (board_[3 * i + j] == sought) {
                ++count;
                flag[i] = 1;
            }
            if (count == 2) {
                const CellIndex target = flag[0] && flag[1] ? j + 6 : flag[0] && flag[2] ? j + 3 : j;
                if (writeIfEmpty(target))
                    return true;
            }
        }
        reset();
    }

    return diagonalPhase(sought);
}

bool MachineMoves::diagonalPhase(std::string_view sought)
{
    // Six pair tests in a chain. A matching pair whose target is taken skips
    // the rest of the main diagonal's tests, or ends the anti-diagonal's.
    struct PairTest {
        CellIndex a, b, target;
        int onTaken;    // next test when the pair matches but the target is taken (0: end)
        int onNoMatch;  // next test when the pair does not match (0: end)
    };
    static constexpr std::array<PairTest, 6> chain = {{
        {0, 4, 8, 4, 2},
        {0, 8, 4, 4, 3},
        {4, 8, 0, 4, 4},
        {2, 4, 6, 0, 5},
        {2, 6, 4, 0, 6},
        {4, 6, 2, 0, 0},
    }};

    // Tests are numbered from 1, so that 0 can mean the end.
    int test = 1;
    while (test != 0) {
        const PairTest& t = chain.at(test - 1);
        if (board_[t.a] == sought && board_[t.b] == sought) {
            if (writeIfEmpty(t.target))
                return true;
            test = t.onTaken;
        } else {
            test = t.onNoMatch;
        }
    }
    return false;
}

void MachineMoves::BlockMove()
{
    if (CompleteLine(Circle))
        return;
    // Clearing the flag tells PreparedPlay that neither line search placed a mark.
    if (state_.QuietFallback) {
        state_.QuietFallback = false;
        return;
    }
    RandomMove();
}

void MachineMoves::WinMove()
{
    if (CompleteLine(Cross))
        return;
    BlockMove();
}

bool MachineMoves::preparedReply()
{
    // The first row that fits wins, so the table's order matters.
    for (const PreparedReply& row : PreparedReplies) {
        if (board_[row.userCell] == Circle && board_.isEmpty(row.reply)) {
            board_.set(row.reply, Cross);
            state_.PlanCell = row.plan;
            return true;
        }
    }
    return false;
}

void MachineMoves::PreparedPlay()
{
    // Opening: with no mark counted the board is empty, so the centre is free.
    if (state_.MoveCount == 0) {
        board_.set(4, Cross);
        return;
    }
    if (board_.isEmpty(4) && state_.MoveCount == 1) {
        board_.set(4, Cross);
        return;
    }
    if (board_[4] == Cross && state_.MoveCount == 2 && preparedReply())
        return;

    state_.QuietFallback = true;
    WinMove();
    if (state_.PlanCell[0] == NoPlan) {
        if (!state_.QuietFallback)
            RandomMove();
        return;
    }
    // Still set: WinMove has placed its cross, and a second one must not follow.
    if (state_.QuietFallback)
        return;
    for (const std::uint8_t remembered : state_.PlanCell) {
        if (writeIfEmpty(remembered)) {
            // A plan serves once; its first empty cell uses it up.
            state_.PlanCell[0] = NoPlan;
            return;
        }
    }
    RandomMove();
}

}  // namespace quindo
