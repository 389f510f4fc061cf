#include "game_window.h"

#include "game/announcer.h"
#include "game/spoken.h"
#include "widgets/accessibility.h"
#include "widgets/app_info.h"
#include "widgets/artwork.h"
#include "widgets/fonts.h"
#include "widgets/readable_colours.h"
#include "widgets/window_input.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace quindo {

GameWindow::GameWindow(const GameWindowDesign& design, MessageBoxes& boxes, QWidget* parent)
    : ClosesForGood(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      boxes_(boxes), crossPlayer_(QString::fromUtf8(design.crossPlayer))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(design.caption));
    keepTextReadableWhileInactive(this);
    setWindowIcon(artwork::windowIcon(design.icon));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(toPixels(design.clientWidth, design.clientHeight));
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (CellIndex i = 0; i < CellCount; ++i) {
        lbl[i] = new CellLabel(i, client_);
        applyDesign(lbl[i], design.cells[i]);
        connect(lbl[i], &CellLabel::clicked, this, &GameWindow::pressCell);
        connect(lbl[i], &CellLabel::stepRequested, this, &GameWindow::stepBoardFocus);
    }
    // The board is one stop in the Tab chain: only its focus cell takes the
    // Tab key, and the arrows move that cell. It starts in the centre.
    lbl[CentreCell]->setFocusPolicy(Qt::TabFocus);
    // The digit keys press their cells whichever control has the focus: the
    // window sees every key for its controls before they do (see eventFilter).
    qApp->installEventFilter(this);
    announcer_ = new Announcer(client_);
    board_.setObserver([this](CellIndex i) {
        lbl[i]->setText(QString::fromStdString(board_[i]));
        sayMove(i);
        emit cellChanged(i, lbl[i]->text());
    });

    // The lines only draw the board and the score table.
    for (const LineDesign& line : design.lines)
        exposeAs(placeLine(client_, line), QAccessible::Separator);

    place<QLabel>(client_, design.Label2);
    place<QLabel>(client_, design.Label3);
    lblX = place<QLabel>(client_, design.lblX);
    lblO = place<QLabel>(client_, design.lblO);
    showScore(lblX, lblX->text());
    showScore(lblO, lblO->text());
    cmdBorrar = place<DesignButton>(client_, design.cmdBorrar);
    cmdReiniciar = place<DesignButton>(client_, design.cmdReiniciar);
    Label1 = place<QLabel>(client_, design.Label1);
    Label1->setText(QString::fromUtf8(app::MakerWebAddress));

    connect(cmdBorrar, &QPushButton::clicked, this, &GameWindow::on_cmdBorrar_clicked);
    connect(cmdReiniciar, &QPushButton::clicked, this, &GameWindow::newGameChosen);

    fef = menuBar()->addMenu(QStringLiteral("&Archivo"));
    fef->setObjectName(QStringLiteral("fef"));
    mnuAgain = fef->addAction(QStringLiteral("&Jugar de nuevo"));
    mnuAgain->setObjectName(QStringLiteral("mnuAgain"));
    mnuAgain->setShortcut(Qt::Key_F2);
    mnuPPal_ = fef->addAction(QStringLiteral("&Menú principal"));
    mnuPPal_->setObjectName(QStringLiteral("mnuPPal"));
    mnuPPal_->setShortcut(Qt::Key_F8);
    mnuEnd_ = fef->addAction(QString::fromUtf8(design.mnuEndCaption));
    mnuEnd_->setObjectName(QStringLiteral("mnuEnd"));
    mnuEnd_->setShortcut(Qt::Key_F4);

    fwefw = menuBar()->addMenu(QStringLiteral("Ayuda"));
    fwefw->setObjectName(QStringLiteral("fwefw"));
    mnuAbout_ = fwefw->addAction(QStringLiteral("Acerca..."));
    mnuAbout_->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout_->setShortcut(Qt::Key_F1);

    connect(mnuAgain, &QAction::triggered, this, &GameWindow::newGameChosen);
}

bool GameWindow::isClosed() const
{
    return isClosedForGood(this);
}

void GameWindow::showRestartMessage()
{
    boxes_.show(this, QStringLiteral("Presione reiniciar para jugar una nueva partida"));
}

bool GameWindow::announce(std::string_view message)
{
    const QPointer<GameWindow> self(this);
    boxes_.show(this, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    return !self.isNull();
}

// A press counts only where a click would: not on a closed window, and not
// while a message box holds the application (a screen reader's press, and a
// digit key the window takes for a cell, come here at any moment).
void GameWindow::pressCell(CellIndex index)
{
    if (takesInput(lbl[index]))
        on_lbl_clicked(index);
}

void GameWindow::raiseScore(Symbol winner)
{
    QLabel* score = winner == Symbol::Cross ? lblX : lblO;
    showScore(score, QString::fromStdString(RaisedScore(score->text().toStdString())));
    sayScore();
}

// A score label shows the count; a screen reader also hears whose it is.
void GameWindow::showScore(QLabel* score, const QString& count)
{
    score->setText(count);
    score->setAccessibleName(
        (score == lblX ? QStringLiteral("Puntos de la cruz, ") : QStringLiteral("Puntos del círculo, ")) + count);
}

void GameWindow::on_cmdBorrar_clicked()
{
    showScore(lblO, QStringLiteral("0"));
    showScore(lblX, QStringLiteral("0"));
    sayScore();
}

void GameWindow::newGameChosen()
{
    announcer_->say(spoken::NewGame);
    on_cmdReiniciar_clicked();
}

// An emptied cell (a new game) says nothing; the new game says so once.
void GameWindow::sayMove(CellIndex index)
{
    if (board_.isEmpty(index))
        return;
    announcer_->say(spoken::move(board_[index] == Cross ? crossPlayer_ : QStringLiteral("Círculo"), index));
    if (board_.isFull() && !findWinner(board_, board_))
        announcer_->say(spoken::Draw);
}

void GameWindow::sayScore()
{
    announcer_->say(spoken::score(lblX->text(), lblO->text()));
}

void GameWindow::sayTaken()
{
    announcer_->say(spoken::Taken);
}

void GameWindow::stepBoardFocus(CellIndex from, int rows, int columns)
{
    const CellIndex to = stepFrom(from, rows, columns);
    if (to == from)
        return;
    lbl[to]->setFocusPolicy(Qt::TabFocus);
    lbl[from]->setFocusPolicy(Qt::NoFocus);
    lbl[to]->setFocus(Qt::OtherFocusReason);
}

// The window's preview of key presses: a digit key meant for any control of
// this window presses its cell, as a click does, before the control sees it
// (a button would take the keypad's arrows to move the focus). This is an
// application event filter, not a QShortcut per digit, on purpose: under X11
// a shortcut cannot tell the keypad's 8 from the main row's 8 (Qt matches
// shortcuts without the keypad modifier), so the keypad's layout would be
// lost.
bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const std::optional<CellIndex> cell = cellOfKey(key->key(), key->modifiers())) {
            pressCell(*cell);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quindo
