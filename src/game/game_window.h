// What both game windows share: the fixed frame with its menu bar, the nine
// cells tied to a Board, the score lines and labels, and the win actions that
// announce a win and raise a score.
#pragma once

#include "board/board.h"
#include "game/cell_label.h"
#include "widgets/closes_for_good.h"
#include "widgets/design.h"
#include "widgets/design_button.h"
#include "widgets/message_boxes.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace quindo {

class Announcer;

// The controls both game windows have, each with its own design.
struct GameWindowDesign {
    const char* caption;
    const char* icon;  // the name of its picture, see artwork::windowIcon
    int clientWidth;
    int clientHeight;
    std::array<ControlDesign, CellCount> cells;
    std::array<LineDesign, 6> lines;  // Line1 to Line4 the grid, Line5 and Line6 the scores
    ControlDesign Label2;
    ControlDesign Label3;
    ControlDesign lblX;
    ControlDesign lblO;
    ControlDesign cmdBorrar;
    ControlDesign cmdReiniciar;
    ControlDesign Label1;
    const char* mnuEndCaption;
    // Who a screen reader says placed a cross or a circle ("Cruz 5").
    const char* crossPlayer = "Cruz";
    const char* circlePlayer = "Círculo";
    // A circle's move is said with the cross's reply, as one sentence: the
    // reply comes a moment later, and two sentences would not be heard whole
    // before the player's next key.
    bool circleSaidWithReply = false;
};

class GameWindow : public ClosesForGood<QMainWindow>, protected WinActions {
    Q_OBJECT
public:
    // The menu commands that leave the game or open the about box; the shell
    // gives them their meaning.
    QAction* mnuPPal() const { return mnuPPal_; }
    QAction* mnuEnd() const { return mnuEnd_; }
    QAction* mnuAbout() const { return mnuAbout_; }

    // True once the window has been closed; it is destroyed soon after. From
    // then on it takes no input (see closeForGood): clicks, keys, buttons and
    // menu commands that are still on their way to it change nothing.
    bool isClosed() const;

signals:
    // A cell was written: by a player, by the machine, or emptied by a new
    // game. (The tests follow the board through it.)
    void cellChanged(int index, const QString& mark);

protected:
    GameWindow(const GameWindowDesign& design, MessageBoxes& boxes, QWidget* parent);

    QWidget* client() const { return client_; }

    // The message every click on the board gets while the game is over.
    void showRestartMessage();

    bool announce(std::string_view message) override;
    void raiseScore(Symbol winner) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The new-game routine, run by cmdReiniciar and mnuAgain.
    virtual void on_cmdReiniciar_clicked() = 0;
    virtual void on_lbl_clicked(int index) = 0;

    // A screen reader hears that the pressed cell is taken.
    void sayTaken();
    // What a screen reader hears after the board and the score when the
    // player asks for the whole game (the 0 key): nothing here.
    virtual QString spokenSettings() const { return {}; }

    Board board_;
    QPushButton* cmdReiniciar = nullptr;

private:
    static constexpr CellIndex CentreCell = 4;

    // Both scores back to "0"; the board stays.
    void on_cmdBorrar_clicked();
    void showScore(QLabel* score, const QString& count);
    // Every press of a cell, by mouse, key or screen reader, comes here.
    void pressCell(CellIndex index);
    // Moves the board's focus cell from `from` by rows and columns, stopping
    // at the edges.
    void stepBoardFocus(CellIndex from, int rows, int columns);

    // What a screen reader hears as the game goes on: each mark placed (and
    // a draw, when it fills the board), each new score, each new game.
    void sayMove(CellIndex index);
    void sayScore();
    void sayGame();
    void newGameChosen();

    MessageBoxes& boxes_;
    QWidget* client_ = nullptr;
    std::array<CellLabel*, CellCount> lbl{};
    QLabel* lblX = nullptr;
    QLabel* lblO = nullptr;
    QPushButton* cmdBorrar = nullptr;
    QLabel* Label1 = nullptr;
    QMenu* fef = nullptr;
    QMenu* fwefw = nullptr;
    QAction* mnuAgain = nullptr;
    QAction* mnuPPal_ = nullptr;
    QAction* mnuEnd_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    Announcer* announcer_ = nullptr;
    QString crossPlayer_;
    QString circlePlayer_;
    bool circleSaidWithReply_;
    // A circle's move, until the reply it is said with.
    QString heldMove_;
    // The winning move, until its win message; and that message has said
    // the new score, so it is not said again once the message is answered.
    QString winningMove_;
    bool scoreSaidWithWin_ = false;
};

}  // namespace quindo
