// The sentences a screen reader says as a game goes on, in the game's Spanish.
#pragma once

#include "board/board.h"

#include <QString>

namespace quindo::spoken {

// A mark placed: who placed it, then where, as in "Cruz en el centro",
// "Círculo arriba a la izquierda", "La máquina juega abajo a la derecha".
QString move(const QString& player, CellIndex index);

// Both scores, the cross's first: "Cruz 1, círculo 0".
QString score(const QString& crosses, const QString& circles);

inline const QString Draw = QStringLiteral("Empate");
inline const QString Taken = QStringLiteral("Ocupada");
inline const QString NewGame = QStringLiteral("Nueva partida");

}  // namespace quindo::spoken
