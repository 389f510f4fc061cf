#include "frm_vs_maquina.h"

#include "vs_machine/frm_vs_maquina_design.h"
#include "widgets/accessibility.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace quindo {

frmVSMaquina::frmVSMaquina(VsMaquinaState& state, GameServices services, QWidget* parent)
    : GameWindow(vs_maquina::Design, services.boxes, parent), state_(state), services_(std::move(services))
{
    setObjectName(QStringLiteral("frmVSMaquina"));

    auto* levels = new QButtonGroup(this);
    for (std::size_t i = 0; i < Option.size(); ++i) {
        Option[i] = place<QRadioButton>(client(), vs_maquina::Levels[i]);
        levels->addButton(Option[i]);
        // A screen reader says the option's name, then its description: the
        // tooltip without the name it starts with.
        const QString tip = Option[i]->toolTip();
        const QString what = tip.mid(tip.indexOf(QLatin1String(": ")) + 2);
        Option[i]->setAccessibleDescription(what.left(1).toUpper() + what.mid(1));
    }
    Option[1]->setChecked(true);
    tabEntersAtChecked(levels);
    Check1 = place<QCheckBox>(client(), vs_maquina::Check1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(vs_maquina::Timer1Interval);
    connect(Timer1, &QTimer::timeout, this, &frmVSMaquina::on_Timer1_timeout);

    Form_Load();
    // The design has the timer running: the machine opens every showing.
    Timer1->start();
}

void frmVSMaquina::Form_Load()
{
    services_.random.seed(services_.secondsSinceMidnight());
    state_.machine.PlanCell[0] = NoPlan;
    state_.machine.MoveCount = 0;
}

Level frmVSMaquina::selectedLevel() const
{
    if (Option[0]->isChecked())
        return Level::Baja;
    if (Option[1]->isChecked())
        return Level::Media;
    if (Option[2]->isChecked())
        return Level::Alta;
    return Level::Maxima;
}

QString frmVSMaquina::spokenSettings() const
{
    for (const QRadioButton* option : Option)
        if (option->isChecked())
            return option->text();
    return {};
}

// A game decided by a win is decided once: no turn still pending or under way
// may write on its board or announce it again.
void frmVSMaquina::setGameOver()
{
    state_.GameOver = true;
    Timer1->stop();
    if (turnRunning_)
        turnAbandoned_ = true;
}

void frmVSMaquina::on_lbl_clicked(int index)
{
    if (state_.GameOver) {
        showRestartMessage();
        return;
    }
    if (!board_.isEmpty(index)) {
        sayTaken();
        return;
    }
    board_.set(index, Circle);
    ++state_.machine.MoveCount;
    // The win message waits in an event loop, in which the window may go or
    // a new game begin; that game stays new.
    const QPointer<frmVSMaquina> self(this);
    const unsigned game = game_;
    const bool won = LineScan(board_, board_, *this);
    if (!self || !stillPlaying(game))
        return;
    if (won || state_.machine.MoveCount > 8) {
        setGameOver();
        return;
    }
    // Enabling a running timer leaves its countdown as it is, here and in new game.
    if (!Timer1->isActive())
        Timer1->start();
}

void frmVSMaquina::on_Timer1_timeout()
{
    // One turn at a time: a firing while a turn waits in its draw or its win
    // message starts nothing. (A closed window's timer has stopped.)
    if (turnRunning_)
        return;
    turnRunning_ = true;
    turnAbandoned_ = false;

    // The draw runs the event loop, which may close the window or quit the
    // application; then the turn ends at once and touches nothing of it.
    QPointer<frmVSMaquina> self(this);
    MachineState& machine = state_.machine;
    machine.QuietFallback = false;
    MachineMoves moves(board_, machine, services_.random, [self, yield = services_.processEvents] {
        yield();
        return self && self->turnMayGoOn();
    });
    moves.play(selectedLevel());
    if (!self || isClosed())
        return;

    // A new game begun during the draw got this turn's mark; one begun while
    // the machine's win message waits is the next game, which keeps its
    // count and its timer (the machine opens it when the check box says so).
    const unsigned game = game_;
    if (!turnAbandoned_)
        LineScan(board_, board_, *this);
    if (!self || isClosed())
        return;
    if (stillPlaying(game)) {
        ++machine.MoveCount;
        Timer1->stop();
    }
    turnRunning_ = false;
}

void frmVSMaquina::on_cmdReiniciar_clicked()
{
    state_.GameOver = false;
    state_.machine.MoveCount = 0;
    if (Check1->isChecked())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
    board_.clear();
    ++game_;
    // A turn under way goes on, on the fresh board.
    turnAbandoned_ = false;
}

}  // namespace quindo
