// What a screen reader says of the game, in the game's Spanish: the cells'
// names and the sentences it hears as a game goes on. The sentences are short,
// so that a turn is said whole before the player's next key (a screen reader
// stops speaking at every key): a move names its cell by its digit, the key
// that plays it.
#pragma once

#include "board/board.h"

#include <QString>

namespace quindo::spoken {

// A cell's place, as a player names it: "Arriba a la izquierda", "Centro".
QString place(CellIndex index);

// A cell as a screen reader names it: its place, then its mark in a word,
// "Centro, círculo", "Arriba a la izquierda, cruz", "Abajo en el centro, vacía".
QString cell(CellIndex index, const std::string& mark);

// A mark placed: who placed it, then the digit of its cell, "Cruz 5".
QString move(const QString& player, CellIndex index);

// A move and the reply to it, as one sentence: "Tú 1, máquina 7".
QString turn(const QString& move, const QString& reply);

// Both scores, the cross's first: "Cruz 1, círculo 0".
QString score(const QString& crosses, const QString& circles);

// The whole board, row by row, each cell by its mark: "Arriba: cruz, vacía,
// vacía. En medio: vacía, círculo, vacía. Abajo: vacía, vacía, vacía".
QString board(const Board& cells);

inline const QString Draw = QStringLiteral("Empate");
inline const QString Taken = QStringLiteral("Ocupada");
inline const QString NewGame = QStringLiteral("Nueva partida");

}  // namespace quindo::spoken
