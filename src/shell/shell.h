// The application shell: which windows are open, moving between them, and
// when the application ends.
#pragma once

#include "about/sys_info.h"
#include "machine/random_source.h"
#include "two_player/frm_uno_vs_uno.h"
#include "vs_machine/frm_vs_maquina.h"
#include "widgets/message_boxes.h"

#include <QObject>
#include <QPointer>

namespace quindo {

class frmAbout;
class frmMain;
class frmSplash;
class GameWindow;

// What the windows need from outside them: the game windows' services (the
// message boxes among them, which every window shows), and the about box's
// registry and launcher.
struct ShellServices {
    GameServices game;
    registry::Registry& registry;
    ProgramLauncher& launcher;
};

class Shell final : public QObject {
    Q_OBJECT
public:
    explicit Shell(ShellServices services, QObject* parent = nullptr);
    ~Shell() override;

    // Opens the splash and nothing else.
    void start();

    // Each window at most once: opening an open window only brings it to
    // the front.
    frmMain* openMain();
    frmUnoVsUno* openUnoVsUno();
    frmVSMaquina* openVSMaquina();
    // The about box stands over `from`, the window it is opened from.
    frmAbout* openAbout(QWidget* from = nullptr);

    // The open windows; nullptr for a closed one.
    frmSplash* splash() const;
    frmMain* mainMenu() const;
    frmUnoVsUno* unoVsUno() const;
    frmVSMaquina* vsMaquina() const;
    frmAbout* about() const;
    bool anyWindowOpen() const;

    // The game windows' state that outlives them, for the tests to read.
    const UnoVsUnoState& unoVsUnoState() const { return unoVsUnoState_; }
    const VsMaquinaState& vsMaquinaState() const { return vsMaquinaState_; }

signals:
    // The application is over: no window is left open, or the user quit.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Window>
    Window* present(Window* window);
    void connectGameMenus(GameWindow* window);
    void on_mnuPPal_clicked(GameWindow* window);
    void on_mnuEnd_clicked(GameWindow* window);
    void endIfNoWindowOpen();
    void endAtOnce();

    ShellServices services_;
    // A confirmation (F8's or F4's) waits for its answer.
    bool confirming_ = false;
    UnoVsUnoState unoVsUnoState_;
    VsMaquinaState vsMaquinaState_;

    QPointer<frmSplash> splash_;
    QPointer<frmMain> main_;
    QPointer<frmUnoVsUno> unoVsUno_;
    QPointer<frmVSMaquina> vsMaquina_;
    QPointer<frmAbout> about_;
    bool ended_ = false;
};

}  // namespace quindo
