// The board of one game window and the rule that decides a win.
//
// Plain C++ with no toolkit: both game windows and the machine player share it,
// and it compiles and tests anywhere.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quindo {

// One square of the board. Its text is its mark: "" (empty), "X" or "O".
// Every test on a cell is an exact comparison of texts.
using Cell = std::string;

// A position 0 to 8, row-major: row = index / 3, column = index % 3.
using CellIndex = int;

inline constexpr int CellCount = 9;
inline constexpr std::string_view Empty = "";
inline constexpr std::string_view Cross = "X";
inline constexpr std::string_view Circle = "O";

constexpr int rowOf(CellIndex index)
{
    return index / 3;
}
constexpr int columnOf(CellIndex index)
{
    return index % 3;
}
constexpr CellIndex indexAt(int row, int column)
{
    return 3 * row + column;
}

// The cell `rows` rows down and `columns` columns right of `from`, held at the
// board's edges: a step off the board stays on the last cell in that direction.
constexpr CellIndex stepFrom(CellIndex from, int rows, int columns)
{
    const auto held = [](int n) { return n < 0 ? 0 : n > 2 ? 2 : n; };
    return indexAt(held(rowOf(from) + rows), held(columnOf(from) + columns));
}

// Where the win scan reads the mark at (row, column) for its row and column
// tests. The vs-machine window reads its cells; the two-player window reads its
// MirrorGrid.
class MarkGrid {
public:
    virtual ~MarkGrid() = default;
    virtual std::string_view markAt(int row, int column) const = 0;
};

// The nine cells of one game window. A window that shows the board sets an
// observer, which hears of every write as it happens, so that what the player
// sees is the board at every moment (message boxes included).
class Board final : public MarkGrid {
public:
    using Observer = std::function<void(CellIndex)>;

    const Cell& operator[](CellIndex index) const { return cells_.at(index); }
    bool isEmpty(CellIndex index) const { return cells_.at(index).empty(); }
    bool isFull() const;
    // How many cells hold a mark (the tests count the machine's moves by it).
    int markCount() const;

    void set(CellIndex index, std::string_view mark);
    // Empties cells 0 to 8, in that order.
    void clear();

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    std::string_view markAt(int row, int column) const override { return cells_.at(indexAt(row, column)); }

private:
    std::array<Cell, CellCount> cells_;
    Observer observer_;
};

// The two-player window's copy of its board: a 3x3 array of one-character
// marks, blank while the cell it belongs to is empty. A blank compares unequal
// to both "X" and "O".
class MirrorGrid final : public MarkGrid {
public:
    static constexpr char Blank = ' ';

    MirrorGrid() { blank(); }
    void set(int row, int column, std::string_view mark);
    void blank();
    std::string_view markAt(int row, int column) const override { return {&marks_.at(row).at(column), 1}; }

private:
    std::array<std::array<char, 3>, 3> marks_{};
};

enum class Symbol { Cross, Circle };

// The first winning line, examined in this order: the rows top to bottom and
// then the columns left to right, each counted from rowsAndColumns with one
// counter per mark; then the main diagonal (0, 4, 8) and the anti-diagonal
// (2, 4, 6), compared on the displayed cells. This code is the order.
std::optional<Symbol> findWinner(const MarkGrid& rowsAndColumns, const Board& cells);

// What a win does, in the order LineScan carries it out.
class WinActions {
public:
    virtual ~WinActions() = default;
    virtual void setGameOver() = 0;
    // A modal message with only OK and no title of its own; returns once
    // dismissed. False when what the scan was reading went away while the
    // message waited (its window was destroyed): the scan then ends at once.
    virtual bool announce(std::string_view message) = 0;
    virtual void raiseScore(Symbol winner) = 0;
};

std::string_view winMessage(Symbol winner);

// The win check. On a win: GameOver set, the winner announced, then the
// winner's score raised, and true returned. Otherwise nothing changes. When
// the announcement reports its window gone, nothing after it is touched (no
// score, no board), and true is returned.
bool LineScan(const MarkGrid& rowsAndColumns, const Board& cells, WinActions& actions);

// A score raised by one, in decimal text of any length: "0" -> "1", "9" -> "10".
std::string RaisedScore(std::string_view score);

}  // namespace quindo
