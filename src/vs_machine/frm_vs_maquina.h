// The vs-machine window: the user plays the circle, the machine the cross,
// 100 ms after each of the user's moves.
#pragma once

#include "game/game_services.h"
#include "game/game_window.h"
#include "machine/machine.h"

#include <array>

class QCheckBox;
class QRadioButton;
class QTimer;

namespace quindo {

// The window object's state: GameOver and the machine's variables. They
// outlive a closing of the window.
struct VsMaquinaState {
    bool GameOver = false;
    MachineState machine;
};

class frmVSMaquina final : public GameWindow {
    Q_OBJECT
public:
    frmVSMaquina(VsMaquinaState& state, GameServices services, QWidget* parent = nullptr);

public slots:
    // The machine's turn: what each firing of Timer1 runs.
    void on_Timer1_timeout();

protected:
    void setGameOver() override;
    void on_lbl_clicked(int index) override;
    void on_cmdReiniciar_clicked() override;
    // The level, after the board and the score, when the whole game is asked for.
    QString spokenSettings() const override;

private:
    void Form_Load();
    Level selectedLevel() const;
    bool turnMayGoOn() const { return !turnAbandoned_ && !isClosed(); }
    // The game `game` is still the one on the board: no new game has begun
    // since, and the window is open.
    bool stillPlaying(unsigned game) const { return game == game_ && !isClosed(); }

    VsMaquinaState& state_;
    GameServices services_;

    std::array<QRadioButton*, 4> Option{};
    QCheckBox* Check1 = nullptr;
    QTimer* Timer1 = nullptr;

    // A machine turn is under way (waiting in its draw or its win message).
    bool turnRunning_ = false;
    // The game the running turn was made for has ended: it writes nothing more.
    bool turnAbandoned_ = false;
    // Which game of this showing is on the board; each new game counts one.
    // A win's message waits in an event loop, where a new game may begin:
    // what the handler does after it is for the game it was shown in.
    unsigned game_ = 0;
};

}  // namespace quindo
