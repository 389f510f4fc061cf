// How the machine chooses and writes its move at each level.
//
// Plain C++: the vs-machine window owns the board and the machine state and
// hands them in, together with its random source and the yield that lets the
// event loop run between random draws.
#pragma once

#include "board/board.h"
#include "machine/random_source.h"

#include <array>
#include <cstdint>
#include <functional>

namespace quindo {

inline constexpr std::uint8_t NoPlan = 100;

// The part of the vs-machine window's state that the move routines use. It
// outlives a game and a closing of the window.
struct MachineState {
    // While set, the line routines make no random move; they clear it instead,
    // so that its staying set tells the caller that a mark was written.
    bool QuietFallback = false;
    // The two remembered follow-up cells of the maximum level; a plan is armed
    // while the first is not NoPlan.
    std::array<std::uint8_t, 2> PlanCell{0, 0};
    // The moves of the current game, never fewer than the marks on the board.
    std::uint8_t MoveCount = 0;
};

enum class Level { Baja, Media, Alta, Maxima };

// One machine move on one board. Every routine writes at most one "X".
class MachineMoves {
public:
    // Runs pending events before each random draw. Returning false abandons the
    // move at once: the game it was made for has ended or its window is gone.
    using Yield = std::function<bool()>;

    MachineMoves(Board& board, MachineState& state, RandomSource& random, Yield yield);

    // The move of the given level.
    void play(Level level);

    void RandomMove();
    // Completes the first line holding `sought` twice with its third cell empty.
    bool CompleteLine(std::string_view sought);
    void BlockMove();
    void WinMove();
    void PreparedPlay();

    // The cell a random fraction r draws: the integer nearest to 8 r, halves to
    // the even one, so cells 0 and 8 come up half as often as the others.
    static CellIndex drawnCell(double r);

private:
    bool writeIfEmpty(CellIndex target);
    bool preparedReply();
    bool diagonalPhase(std::string_view sought);

    Board& board_;
    MachineState& state_;
    RandomSource& random_;
    Yield yield_;
};

// The prepared replies of the maximum level, tested in this order.
struct PreparedReply {
    CellIndex userCell;
    CellIndex reply;
    std::array<std::uint8_t, 2> plan;
};

inline constexpr std::array<PreparedReply, 8> PreparedReplies = {{
    {1, 3, {0, 6}},
    {3, 7, {6, 8}},
    {5, 1, {0, 2}},
    {7, 5, {2, 8}},
    {0, 8, {6, 2}},
    {2, 6, {7, 3}},
    {6, 2, {1, 5}},
    {8, 0, {6, 2}},
}};

}  // namespace quindo
