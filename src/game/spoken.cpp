#include "spoken.h"

#include <QStringList>

#include <array>

namespace quindo::spoken {

namespace {

// The places of the cells, in CellIndex order. Laid out as the board is, a
// row to a line.
// clang-format off
constexpr std::array<const char*, CellCount> Places = {
    "Arriba a la izquierda", "Arriba en el centro", "Arriba a la derecha",
    "En medio a la izquierda", "Centro", "En medio a la derecha",
    "Abajo a la izquierda", "Abajo en el centro", "Abajo a la derecha",
};
// clang-format on

constexpr std::array<const char*, 3> Rows = {"Arriba", "En medio", "Abajo"};

// A mark in a word: the letters X and O would be read as words ("o" is "or").
QString markWord(const std::string& mark)
{
    if (mark == Cross)
        return QStringLiteral("cruz");
    if (mark == Circle)
        return QStringLiteral("círculo");
    return QStringLiteral("vacía");
}

}  // namespace

QString place(CellIndex index)
{
    return QString::fromUtf8(Places.at(index));
}

QString cell(CellIndex index, const std::string& mark)
{
    return place(index) + QStringLiteral(", ") + markWord(mark);
}

QString move(const QString& player, CellIndex index)
{
    return player + QLatin1Char(' ') + QString::number(index + 1);
}

QString turn(const QString& move, const QString& reply)
{
    return move + QStringLiteral(", ") + reply.left(1).toLower() + reply.mid(1);
}

QString score(const QString& crosses, const QString& circles)
{
    return QStringLiteral("Cruz %1, círculo %2").arg(crosses, circles);
}

QString board(const Board& cells)
{
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList marks;
        for (int column = 0; column < 3; ++column)
            marks.append(markWord(cells[indexAt(row, column)]));
        rows.append(QString::fromUtf8(Rows.at(row)) + QStringLiteral(": ") + marks.join(QStringLiteral(", ")));
    }
    return rows.join(QStringLiteral(". "));
}

}  // namespace quindo::spoken
