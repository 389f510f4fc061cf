// The two-player window: two people take turns at one mouse.
#pragma once

#include "game/game_window.h"

namespace quindo {

// The part of the two-player window that outlives a closing of it.
struct UnoVsUnoState {
    bool GameOver = false;
};

class frmUnoVsUno final : public GameWindow {
    Q_OBJECT
public:
    frmUnoVsUno(UnoVsUnoState& state, MessageBoxes& boxes, QWidget* parent = nullptr);

protected:
    void setGameOver() override { state_.GameOver = true; }
    void on_lbl_clicked(int index) override;
    void on_cmdReiniciar_clicked() override;

private:
    UnoVsUnoState& state_;
    MirrorGrid mirror_;
    // Chooses the symbol of the next placement: false "X", true "O".
    bool TurnToggle = false;
};

}  // namespace quindo
