// Boards written as nine marks in three rows, "XO_/_X_/O__": "_" is an empty
// cell, and the slashes (or any other character) are ignored.
#pragma once

#include "board/board.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quindo::test {

// The eight lines of the board, named, in the order the win scan examines
// them; the tests' own list, to check every line against the scan and the
// machine.
struct Line {
    std::string_view name;
    std::array<CellIndex, 3> cells;
};

inline constexpr std::array<Line, 8> Lines = {{
    {"row 0", {0, 1, 2}},
    {"row 1", {3, 4, 5}},
    {"row 2", {6, 7, 8}},
    {"column 0", {0, 3, 6}},
    {"column 1", {1, 4, 7}},
    {"column 2", {2, 5, 8}},
    {"main diagonal", {0, 4, 8}},
    {"anti-diagonal", {2, 4, 6}},
}};

inline Board boardFrom(std::string_view picture)
{
    Board board;
    CellIndex index = 0;
    for (char c : picture) {
        if (c != 'X' && c != 'O' && c != '_')
            continue;
        if (index == CellCount)
            throw std::invalid_argument("more than nine cells in a board picture");
        board.set(index++, c == '_' ? Empty : std::string_view(c == 'X' ? Cross : Circle));
    }
    if (index != CellCount)
        throw std::invalid_argument("fewer than nine cells in a board picture");
    return board;
}

inline std::string pictureOf(const Board& board)
{
    std::string picture;
    for (CellIndex i = 0; i < CellCount; ++i) {
        if (i > 0 && i % 3 == 0)
            picture += '/';
        picture += board.isEmpty(i) ? std::string("_") : board[i];
    }
    return picture;
}

}  // namespace quindo::test
