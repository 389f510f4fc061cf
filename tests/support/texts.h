// The game's messages as the tests expect to see them, written once.
#pragma once

#include <QString>

namespace quindo::test {

inline const QString Restart = QStringLiteral("Presione reiniciar para jugar una nueva partida");
inline const QString CrossWins = QStringLiteral("La cruz gana!!!");
inline const QString CircleWins = QStringLiteral("El círculo gana!!!");
inline const QString BackToMain = QStringLiteral("¿Confirma salir de este modo?");
inline const QString Quit = QStringLiteral("¿Confirma salir del quindo Vendrake?");

}  // namespace quindo::test
