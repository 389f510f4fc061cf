#include "shell.h"

#include "about/frm_about.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "widgets/app_info.h"
#include "widgets/design.h"

#include <QAction>
#include <QEvent>
#include <QScopedValueRollback>

namespace quindo {

namespace {

template <class Window>
Window* openOrNull(const QPointer<Window>& window)
{
    return window && window->isVisible() ? window.data() : nullptr;
}

}  // namespace

Shell::Shell(ShellServices services, QObject* parent) : QObject(parent), services_(std::move(services)) {}

Shell::~Shell()
{
    delete splash_.data();
    delete main_.data();
    delete unoVsUno_.data();
    delete vsMaquina_.data();
    delete about_.data();
}

void Shell::start()
{
    splash_ = present(new frmSplash);
    connect(splash_, &frmSplash::handOver, this, [this] {
        splash_->close();
        openMain();
    });
}

template <class Window>
Window* Shell::present(Window* window)
{
    window->installEventFilter(this);
    centreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmMain* Shell::openMain()
{
    if (frmMain* open = mainMenu())
        return present(open);
    main_ = present(new frmMain);
    connect(main_, &frmMain::unoContraUnoChosen, this, [this] {
        main_->close();
        openUnoVsUno();
    });
    connect(main_, &frmMain::vsMaquinaChosen, this, [this] {
        main_->close();
        openVSMaquina();
    });
    return main_;
}

frmUnoVsUno* Shell::openUnoVsUno()
{
    if (frmUnoVsUno* open = unoVsUno())
        return present(open);
    unoVsUno_ = new frmUnoVsUno(unoVsUnoState_, services_.game.boxes);
    connectGameMenus(unoVsUno_);
    return present(unoVsUno_.data());
}

frmVSMaquina* Shell::openVSMaquina()
{
    if (frmVSMaquina* open = vsMaquina())
        return present(open);
    vsMaquina_ = new frmVSMaquina(vsMaquinaState_, services_.game);
    connectGameMenus(vsMaquina_);
    return present(vsMaquina_.data());
}

// The about box stands over the window it is opened from, which does not own
// it: it outlives the game window, and there is never more than one. Opened
// again from any window, it comes forward over that one.
frmAbout* Shell::openAbout(QWidget* from)
{
    frmAbout* box = about();
    if (!box)
        about_ = box = new frmAbout(services_.game.boxes, services_.registry, services_.launcher);
    box->belongTo(from);
    return present(box);
}

// A closed window's commands no longer trigger (see closeForGood), and the
// actions die with their window, so the window pointer is valid whenever one
// of them triggers.
void Shell::connectGameMenus(GameWindow* window)
{
    connect(window->mnuAbout(), &QAction::triggered, this, [this, window] { openAbout(window); });
    connect(window->mnuPPal(), &QAction::triggered, this, [this, window] { on_mnuPPal_clicked(window); });
    connect(window->mnuEnd(), &QAction::triggered, this, [this, window] { on_mnuEnd_clicked(window); });
}

frmSplash* Shell::splash() const
{
    return openOrNull(splash_);
}
frmMain* Shell::mainMenu() const
{
    return openOrNull(main_);
}
frmUnoVsUno* Shell::unoVsUno() const
{
    return openOrNull(unoVsUno_);
}
frmVSMaquina* Shell::vsMaquina() const
{
    return openOrNull(vsMaquina_);
}
frmAbout* Shell::about() const
{
    return openOrNull(about_);
}

bool Shell::anyWindowOpen() const
{
    return splash() || mainMenu() || unoVsUno() || vsMaquina() || about();
}

// One confirmation at a time: a function key typed right behind the answer
// to one can reach the game window while the command that asked is still
// waiting for its box to return; it asks nothing more.
void Shell::on_mnuPPal_clicked(GameWindow* window)
{
    if (confirming_)
        return;
    const QScopedValueRollback confirming(confirming_, true);
    // The question waits in an event loop, in which the window may go.
    const QPointer<GameWindow> asking(window);
    if (services_.game.boxes.show(window, QStringLiteral("¿Confirma salir de este modo?"), MessageButtons::OkCancel)
        != MessageAnswer::Ok)
        return;
    if (!asking || asking->isClosed())
        return;
    // The about box stands alone before the main menu opens, so that the
    // menu, opened after it, stands in front of it.
    if (frmAbout* box = about(); box && box->owner() == asking->windowHandle())
        box->belongTo(nullptr);
    openMain();
    asking->close();
}

void Shell::on_mnuEnd_clicked(GameWindow* window)
{
    if (confirming_)
        return;
    const QScopedValueRollback confirming(confirming_, true);
    // Both boxes stand over the window that asked, while it is there.
    const QPointer<GameWindow> asking(window);
    if (services_.game.boxes.show(window, QStringLiteral("¿Confirma salir del quindo Vendrake?"),
                                  MessageButtons::OkCancel)
        != MessageAnswer::Ok)
        return;
    services_.game.boxes.show(asking, QString::fromUtf8(app::MakerWebAddress), MessageButtons::Ok,
                              QStringLiteral("Visite..."));
    endAtOnce();
}

void Shell::endAtOnce()
{
    for (QWidget* window : std::initializer_list<QWidget*>{splash_, main_, unoVsUno_, vsMaquina_, about_})
        if (window)
            window->close();
    if (!ended_) {
        ended_ = true;
        emit ended();
    }
}

// The application ends when no window is open once the event being handled
// is over, so a handler that closes its window and opens another never ends
// it in between.
bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &Shell::endIfNoWindowOpen, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void Shell::endIfNoWindowOpen()
{
    if (!ended_ && !anyWindowOpen()) {
        ended_ = true;
        emit ended();
    }
}

}  // namespace quindo
