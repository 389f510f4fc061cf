#include "frm_main.h"

#include "widgets/accessibility.h"
#include "widgets/artwork.h"
#include "widgets/design.h"
#include "widgets/design_button.h"
#include "widgets/readable_colours.h"

#include <QLabel>
#include <QPushButton>

namespace quindo {

namespace {

constexpr int ClientWidth = 4620;
constexpr int ClientHeight = 2850;

constexpr ControlDesign imgLogo{"imgLogo", "", {120, 480, 1455, 1545}};
constexpr ControlDesign Label1{
    "Label1", "Bienvenido al Quindo Vendrake. Escoja el modo en que desea jugar:", {1920, 720, 2415, 735}};
constexpr ControlDesign cmdUnoUnoDesign{"cmdUnoUno", "Uno contra uno", {120, 2160, 1575, 375}};
constexpr ControlDesign cmdVsMaquinaDesign{"cmdVsMaquina", "Vs la máquina", {1800, 2160, 1335, 375}};
constexpr ControlDesign Command1Design{"Command1", "Salir", {3240, 2160, 1215, 375}};

}  // namespace

frmMain::frmMain(QWidget* parent)
    : ClosesForGood(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    // Read as a dialog is: its title, its prompt, then the focused button.
    // Given first: Qt may make the window's interface, and keep it, as soon
    // as anything about the window changes (Qt 6.8 does when the title is set).
    exposeAs(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quindo Vendrake"));
    setWindowIcon(artwork::windowIcon("main"));
    setFixedSize(toPixels(ClientWidth, ClientHeight));
    keepTextReadableWhileInactive(this);

    auto* logo = place<QLabel>(this, imgLogo);
    logo->setPixmap(artwork::logo());
    logo->setScaledContents(true);
    place<QLabel>(this, Label1)->setWordWrap(true);

    cmdUnoUno = place<DesignButton>(this, cmdUnoUnoDesign);
    cmdVsMaquina = place<DesignButton>(this, cmdVsMaquinaDesign);
    Command1 = place<DesignButton>(this, Command1Design);
    // Enter and Space press the button with the focus; none is a default button.
    for (QPushButton* button : {cmdUnoUno, cmdVsMaquina, Command1}) {
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(cmdUnoUno, cmdVsMaquina);
    setTabOrder(cmdVsMaquina, Command1);
    cmdUnoUno->setFocus();

    connect(cmdUnoUno, &QPushButton::clicked, this, &frmMain::unoContraUnoChosen);
    connect(cmdVsMaquina, &QPushButton::clicked, this, &frmMain::vsMaquinaChosen);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace quindo
