/*
 * A click on an empty cell writes the next symbol to board_ and mirror_, flips TurnToggle and
 * passes both grids to LineScan. Once state_.GameOver is set, clicks only bring up the restart
 * message until a new game clears it.
 */
#include "frm_uno_vs_uno.h"

#include "two_player/frm_uno_vs_uno_design.h"

#include <QPushButton>

namespace quindo {

frmUnoVsUno::frmUnoVsUno(UnoVsUnoState& state, MessageBoxes& boxes, QWidget* parent)
    : GameWindow(uno_vs_uno::Design, boxes, parent), state_(state)
{
    setObjectName(QStringLiteral("frmUnoVsUno"));
    // The new-game routine is reached through "Jugar de nuevo" in the menu.
    cmdReiniciar->hide();
}

void frmUnoVsUno::on_lbl_clicked(int index)
{
    if (state_.GameOver) {
        showRestartMessage();
        return;
    }
    if (board_.isEmpty(index)) {
        const std::string_view symbol = TurnToggle ? Circle : Cross;
        board_.set(index, symbol);
        mirror_.set(rowOf(index), columnOf(index), symbol);
        TurnToggle = !TurnToggle;
    } else {
        sayTaken();
    }
    LineScan(mirror_, board_, *this);
}

// TurnToggle keeps its value, so after an X placed last the new game opens with O.
void frmUnoVsUno::on_cmdReiniciar_clicked()
{
    state_.GameOver = false;
    board_.clear();
    mirror_.blank();
}

}  // namespace quindo
