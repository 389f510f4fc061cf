// Every text a player reads in every window, whole: each window's titles,
// labels, buttons, tooltips and menus as it opens, against a table of the
// window's own, letter for letter (the game's typos too: "sisitema").
#include "about/frm_about.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/scripted_random.h"
#include "support/test_shell.h"
#include "support/widget_checks.h"

#include <QTest>

using namespace quindo;
using namespace quindo::test;

namespace {

// Names the window a data row is about; everyTextWhole() turns each value into the shell call that
// opens it.
enum class Window { Splash, MainMenu, UnoVsUno, VsMaquina, About };

// clang-format off
const QStringList SplashTexts = {
    "lblLicenseTo: Con licencia de Vendrake para uso personal",
    "lblCompanyProduct: Vendrake™",
    "lblProductName: Quindo",
    "lblPlatform: Para Windows 95/98/NT/2000/XP",
    "lblVersion: Version 1.5.8",
    "lblCopyright: Copyright © Vendrake",
    "lblCompany: Vendrake Company",
    "lblWarning: Advertencia: este programa está protegido por las leyes de derechos de autor.",
};

// The tables are compared whole, so a text that is missing here fails the test just as a wrong one
// does. Object names such as Label1 recur in other windows with other texts, which is why each
// window has its own table.
const QStringList MainMenuTexts = {
    "frmMain title: Quindo Vendrake",
    "Label1: Bienvenido al Quindo Vendrake. Escoja el modo en que desea jugar:",
    "cmdUnoUno: Uno contra uno",
    "cmdVsMaquina: Vs la máquina",
    "Command1: Salir",
};

// What both game windows show: the scores, the web address and the menus.
const QStringList GameTexts = {
    "Label2: X",
    "Label3: O",
    "lblX: 0",
    "lblO: 0",
    "cmdBorrar: Borrar",
    "cmdBorrar tooltip: Establece los contadores en cero.",
    "Label1: www.vendrake.example",
    "fef: &Archivo",
    "mnuAgain: &Jugar de nuevo",
    "mnuAgain shortcut: F2",
    "mnuPPal: &Menú principal",
    "mnuPPal shortcut: F8",
    "mnuEnd shortcut: F4",
    "fwefw: Ayuda",
    "mnuAbout: Acerca...",
    "mnuAbout shortcut: F1",
};

// Must stay above the table that uses it: globals of one file are initialised from top to bottom,
// and the strings below are joined from this one at start-up.
const QString CellTip = "Al ubicar el primer jugador, el símbolo cambiará automáticamente.";
// The caption of mnuEnd is here and not in GameTexts because the two game windows differ in it:
// "Salir" in this one, "&Salir" in the other. An empty cell has no text line of its own, only its
// tooltip.
const QStringList UnoVsUnoTexts = GameTexts + QStringList{
    "frmUnoVsUno title: Quindo!!!",
    "mnuEnd: Salir",
    "lbl0 tooltip: " + CellTip, "lbl1 tooltip: " + CellTip, "lbl2 tooltip: " + CellTip,
    "lbl3 tooltip: " + CellTip, "lbl4 tooltip: " + CellTip, "lbl5 tooltip: " + CellTip,
    "lbl6 tooltip: " + CellTip, "lbl7 tooltip: " + CellTip, "lbl8 tooltip: " + CellTip,
};

// The cells have no tooltip lines in this table, so a tooltip on one of them would fail the
// comparison.
const QStringList VsMaquinaTexts = GameTexts + QStringList{
    "frmVSMaquina title: Quindo VS Máquina",
    "mnuEnd: &Salir",
    "cmdReiniciar: Jugar de nuevo",
    "Option1: Dificultad baja",
    "Option1 tooltip: Dificultad baja: la computadora elige al azar su jugada.",
    "Option2: Dificultad media",
    "Option2 tooltip: Dificultad media: la computadora juega dando prioridad a la defensa, descuidando la ofensiva.",
    "Option3: Dificultad alta",
    "Option3 tooltip: Dificultad alta: la computadora da prioridad a la ofensiva.",
    "Option4: Dificultad máxima",
    "Option4 tooltip: Dificultad Máxima: la computadora tiene jugadas preparadas, sin descuidar la defensa.",
    "Check1: Empieza el usuario",
    "Check1 tooltip: Estando activada esta opción, el usuario es el primero en jugar.",
};

// No line for a menu or a tooltip stands here, so the test also holds the window to having none.
const QStringList AboutTexts = {
    "frmAbout title: Acerca del autor",
    "Label1: #",
    "lblTitle: Vendrake Quindo",
    "lblVersion: Versión 1.5",
    "lblDescription: Muchas gracias por usar este programa. Para más información, ayuda, trucos y más visite www.vendrake.example",
    "lblDisclaimer: Advertencia: este programa está protegido por las leyes de derechos de autor. Su copia o distribución sin autorización está prohibida.",
    "cmdOK: OK",
    "cmdSysInfo: &Info del sisitema...",
};
// clang-format on

}  // namespace

// Lets a Window travel through the test table as a QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace, after the enum and before the first use in a
// column.
Q_DECLARE_METATYPE(Window)

class tst_Texts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, ahead of the first data row, so one call covers all the rows.
    void initTestCase() { prepareWidgetTests(); }
    void everyTextWhole_data();
    void everyTextWhole();
};

// clang-format off
void tst_Texts::everyTextWhole_data()
{
    // The column names must match those in the QFETCH calls, and each row must give its values in
    // the order of the columns.
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("splash") << Window::Splash << SplashTexts;
    QTest::newRow("main menu") << Window::MainMenu << MainMenuTexts;
    QTest::newRow("two players") << Window::UnoVsUno << UnoVsUnoTexts;
    QTest::newRow("vs machine") << Window::VsMaquina << VsMaquinaTexts;
    QTest::newRow("about box") << Window::About << AboutTexts;
}
// clang-format on

// The window as the shell opens it, before any event runs: the machine has
// not opened yet, and the splash has not handed over.
void tst_Texts::everyTextWhole()
{
    QFETCH(Window, window);
    QFETCH(QStringList, texts);
    // Each row gets a shell of its own, so nothing done in one window reaches the next row, and
    // the scores are expected at 0. It has to outlive the pointer below, which is used until the
    // last line.
    TestShell<FakeMessageBoxes, ScriptedRandom> app;
    // The switch has no default and sets this for each value of the enum. A new value needs a case
    // too, or a null window goes to shownTexts().
    QWidget* shown = nullptr;
    switch (window) {
    case Window::Splash:
        // The splash is fetched in a second step after start(), unlike the other windows, which
        // come straight from the call that opens them.
        app.shell.start();
        shown = app.shell.splash();
        break;
    case Window::MainMenu: shown = app.shell.openMain(); break;
    case Window::UnoVsUno: shown = app.shell.openUnoVsUno(); break;
    case Window::VsMaquina: shown = app.shell.openVSMaquina(); break;
    case Window::About: shown = app.shell.openAbout(); break;
    }
    // The tables are grouped for reading, while shownTexts() returns its lines sorted. Only this
    // test's own copy is reordered. The comparison then covers the number of lines as well as
    // their wording, so a doubled line counts as a difference.
    texts.sort();
    QCOMPARE(shownTexts(shown), texts);
}

QTEST_MAIN(tst_Texts)
#include "tst_texts.moc"
