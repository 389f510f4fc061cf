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

#include <utility>

namespace quindo {

GameWindow::GameWindow(const GameWindowDesign& design, MessageBoxes& boxes, QWidget* parent)
    : ClosesForGood(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      boxes_(boxes), crossPlayer_(QString::fromUtf8(design.crossPlayer)),
      circlePlayer_(QString::fromUtf8(design.circlePlayer)), circleSaidWithReply_(design.circleSaidWithReply)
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

    // Enter presses the button with the focus, as Space does (and as in the
    // main menu); neither is a default button.
    for (QPushButton* button : {cmdBorrar, cmdReiniciar})
        button->setAutoDefault(true);
    connect(cmdBorrar, &QPushButton::clicked, this, &GameWindow::on_cmdBorrar_clicked);
    connect(cmdReiniciar, &QPushButton::clicked, this, &GameWindow::newGameChosen);

    fef = menuBar()->addMenu(QStringLiteral("&Archivo"));
    fef->setObjectName(QStringLiteral("fef"));
    readItemsWithTheirKeys(fef);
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
    readItemsWithTheirKeys(fwefw);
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

// The win message also tells a screen reader the winning move and the new
// score (the score raised once the message is answered): they are the first
// thing heard after the message's own text, not after the window is read
// again.
bool GameWindow::announce(std::string_view message)
{
    const QPointer<GameWindow> self(this);
    QString heard = std::exchange(winningMove_, QString());
    if (const std::optional<Symbol> winner = findWinner(board_, board_)) {
        QLabel* raised = *winner == Symbol::Cross ? lblX : lblO;
        const QString count = QString::fromStdString(RaisedScore(raised->text().toStdString()));
        heard += QStringLiteral(". ")
                 + spoken::score(raised == lblX ? count : lblX->text(), raised == lblO ? count : lblO->text());
        scoreSaidWithWin_ = true;
    }
    boxes_.show(this, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), MessageButtons::Ok,
                QString(), heard);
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
    if (!std::exchange(scoreSaidWithWin_, false))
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
    heldMove_.clear();
    announcer_->say(spoken::NewGame);
    on_cmdReiniciar_clicked();
}

// An emptied cell (a new game) says nothing; the new game says so once. A
// winning move is said by its win message.
void GameWindow::sayMove(CellIndex index)
{
    if (board_.isEmpty(index))
        return;
    const bool cross = board_[index] == Cross;
    QString sentence = spoken::move(cross ? crossPlayer_ : circlePlayer_, index);
    const bool won = findWinner(board_, board_).has_value();
    if (!cross && circleSaidWithReply_ && !won && !board_.isFull()) {
        heldMove_ = sentence;
        return;
    }
    if (cross && !heldMove_.isEmpty())
        sentence = spoken::turn(std::exchange(heldMove_, QString()), sentence);
    if (won) {
        winningMove_ = sentence;
        return;
    }
    announcer_->say(sentence);
    if (board_.isFull())
        announcer_->say(spoken::Draw);
}

// The whole game on one key: the board row by row, the score, and what the
// window adds (the machine's level).
void GameWindow::sayGame()
{
    QString sentence = spoken::board(board_) + QStringLiteral(". ") + spoken::score(lblX->text(), lblO->text());
    if (const QString settings = spokenSettings(); !settings.isEmpty())
        sentence += QStringLiteral(". ") + settings;
    announcer_->say(sentence);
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
        // The main row's 0, free in the game and in the screen reader's
        // layouts, says the whole game (the keypad's 0 is the reader's own).
        if (key->key() == Qt::Key_0 && key->modifiers() == Qt::NoModifier && takesInput(this)) {
            sayGame();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quindo
