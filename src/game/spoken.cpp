#include "spoken.h"

#include <array>

namespace quindo::spoken {

namespace {

// The places of the cells as a sentence says them, in CellIndex order.
// Laid out as the board is, a row to a line.
// clang-format off
constexpr std::array<const char*, CellCount> Places = {
    "arriba a la izquierda", "arriba en el centro", "arriba a la derecha",
    "en medio a la izquierda", "en el centro", "en medio a la derecha",
    "abajo a la izquierda", "abajo en el centro", "abajo a la derecha",
};
// clang-format on

}  // namespace

QString move(const QString& player, CellIndex index)
{
    return player + QLatin1Char(' ') + QString::fromUtf8(Places.at(index));
}

QString score(const QString& crosses, const QString& circles)
{
    return QStringLiteral("Cruz %1, círculo %2").arg(crosses, circles);
}

}  // namespace quindo::spoken
