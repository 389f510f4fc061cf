/*
 * Keeps the marks of a game and decides when a line of three wins. Board's writes all pass through
 * set, which tells the observer, while MirrorGrid holds a one-character copy that its owner must
 * update separately. LineScan asks findWinner for a result and then drives the caller's
 * WinActions; rows and columns are read from the MarkGrid, diagonals from the Board.
 */
#include "board.h"

#include <algorithm>

namespace quindo {

bool Board::isFull() const
{
    return std::ranges::none_of(cells_, [](const Cell& c) { return c.empty(); });
}

int Board::markCount() const
{
    return static_cast<int>(std::ranges::count_if(cells_, [](const Cell& c) { return !c.empty(); }));
}

void Board::set(CellIndex index, std::string_view mark)
{
    // Stored before the observer runs, so the observer reads the new mark. An index outside 0 to 8
    // throws here, and nobody is notified.
    cells_.at(index) = mark;
    if (observer_)
        observer_(index);
}

void Board::clear()
{
    // Going through set gives the observer nine calls, also for cells that were already empty.
    for (CellIndex i = 0; i < CellCount; ++i)
        set(i, Empty);
}

void MirrorGrid::set(int row, int column, std::string_view mark)
{
    marks_.at(row).at(column) = mark.empty() ? Blank : mark.front();
}

void MirrorGrid::blank()
{
    for (auto& row : marks_)
        row.fill(Blank);
}

namespace {

// Rows (byColumns false) or columns (true) through the two counters: a counter
// reaches 3 only at the third cell of a line whose three cells all hold its mark.
std::optional<Symbol> countLines(const MarkGrid& grid, bool byColumns)
{
    for (int outer = 0; outer < 3; ++outer) {
        // Fresh counters for each line, so marks never add up across two lines: X X O ends at 2
        // and 1, and no one wins.
        int crosses = 0;
        int circles = 0;
        for (int inner = 0; inner < 3; ++inner) {
            const std::string_view mark = byColumns ? grid.markAt(inner, outer) : grid.markAt(outer, inner);
            if (mark == Cross)
                ++crosses;
            if (mark == Circle)
                ++circles;
            if (crosses == 3)
                return Symbol::Cross;
            if (circles == 3)
                return Symbol::Circle;
        }
    }
    return std::nullopt;
}

std::optional<Symbol> compareDiagonal(const Board& cells, CellIndex a, CellIndex centre, CellIndex b)
{
    // Three empty cells are equal too, so the shared mark must still be matched against Cross and
    // Circle.
    if (cells[a] == cells[centre] && cells[b] == cells[centre]) {
        if (cells[centre] == Cross)
            return Symbol::Cross;
        if (cells[centre] == Circle)
            return Symbol::Circle;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Symbol> findWinner(const MarkGrid& rowsAndColumns, const Board& cells)
{
    if (auto winner = countLines(rowsAndColumns, false))
        return winner;
    if (auto winner = countLines(rowsAndColumns, true))
        return winner;
    if (auto winner = compareDiagonal(cells, 0, 4, 8))
        return winner;
    return compareDiagonal(cells, 2, 4, 6);
}

std::string_view winMessage(Symbol winner)
{
    return winner == Symbol::Cross ? "La cruz gana!!!" : "El círculo gana!!!";
}

bool LineScan(const MarkGrid& rowsAndColumns, const Board& cells, WinActions& actions)
{
    const auto winner = findWinner(rowsAndColumns, cells);
    if (!winner)
        return false;
    // Set before the announcement, which blocks until dismissed, so the game already counts as
    // over while the message is up.
    actions.setGameOver();
    if (actions.announce(winMessage(*winner)))
        actions.raiseScore(*winner);
    return true;
}

std::string RaisedScore(std::string_view score)
{
    std::string raised(score);
    // Carries from the last digit: "199" turns both nines to 0, then 1 to 2, giving "200".
    for (auto digit = raised.rbegin(); digit != raised.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return raised;
        }
        *digit = '0';
    }
    // Reached when every digit was 9, as "99" becomes "00" and then "100"; an empty score gives
    // "1".
    return "1" + raised;
}

}  // namespace quindo
