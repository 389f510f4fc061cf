#include "frm_about.h"

#include "widgets/accessibility.h"
#include "widgets/app_info.h"
#include "widgets/artwork.h"
#include "widgets/design.h"
#include "widgets/design_button.h"
#include "widgets/readable_colours.h"
#include "widgets/window_hints.h"
#include "widgets/window_input.h"

#include <QFrame>
#include <QLabel>

namespace quindo {

namespace {

constexpr int ClientWidth = 5730;
constexpr int ClientHeight = 3555;

constexpr ControlDesign Label1{"Label1", "#", {240, 120, 495, 855}, {"Times New Roman", 36}};
constexpr ControlDesign lblTitleDesign{"lblTitle", "Vendrake Quindo", {1080, 240, 3885, 480}};
constexpr ControlDesign lblVersionDesign{"lblVersion", "", {1050, 780, 3885, 225}};
constexpr ControlDesign lblDescription{
    "lblDescription",
    "Muchas gracias por usar este programa. Para más información, ayuda, trucos y más visite",
    {1050, 1125, 3885, 1170}};
constexpr ControlDesign lblDisclaimer{
    "lblDisclaimer",
    "Advertencia: este programa está protegido por las leyes de derechos de autor. Su copia o "
    "distribución sin autorización está prohibida.",
    {255, 2625, 3870, 825}};
constexpr ControlDesign cmdOKDesign{"cmdOK", "OK", {4245, 2520, 1260, 345}};
constexpr ControlDesign cmdSysInfoDesign{"cmdSysInfo", "&Info del sisitema...", {4260, 3000, 1245, 465}};

// Line1: an etched groove, a grey line with a white one drawn against it.
constexpr LineDesign Line1Shadow{"Line1", 90, 2400, 5654, 2400};
constexpr LineDesign Line1Light{"Line1Light", 105, 2400 + TwipsPerPixel, 5654, 2400 + TwipsPerPixel};

// A title bar with the title and a close button, and nothing else.
constexpr Qt::WindowFlags Decorations = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void keepBlack(QLabel* label)
{
    keepDesignedColour(label, QPalette::WindowText, Qt::black, TextContrast);
}

}  // namespace

frmAbout::frmAbout(MessageBoxes& boxes, registry::Registry& registry, ProgramLauncher& launcher, QWidget* parent)
    : QDialog(parent, Qt::Tool | Decorations), boxes_(boxes), registry_(registry), launcher_(launcher)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Acerca del autor"));
    setWindowIcon(artwork::windowIcon("about"));
    setFixedSize(toPixels(ClientWidth, ClientHeight));
    keepTextReadableWhileInactive(this);

    place<QLabel>(this, Label1);
    // Black text on the dialog's colour, in every colour scheme where black
    // shows on it; the scheme's text colour where it would not.
    lblTitle = place<QLabel>(this, lblTitleDesign);
    keepBlack(lblTitle);
    lblVersion = place<QLabel>(this, lblVersionDesign);
    auto* description = place<QLabel>(this, lblDescription);
    description->setText(description->text() + QLatin1Char(' ') + QString::fromUtf8(app::MakerWebAddress));
    description->setWordWrap(true);
    keepBlack(description);

    placeLine(this, Line1Shadow, QColor(128, 128, 128), 1);
    placeLine(this, Line1Light, Qt::white, 2, LineRole::Highlight);

    cmdOK = place<DesignButton>(this, cmdOKDesign);
    auto* disclaimer = place<QLabel>(this, lblDisclaimer);
    disclaimer->setWordWrap(true);
    keepBlack(disclaimer);
    cmdSysInfo = place<DesignButton>(this, cmdSysInfoDesign);

    // OK is the default button: Enter presses it unless the focus is on the
    // other button, which Enter then presses. Escape closes the box as a
    // dialog's cancel does.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdSysInfo->setAutoDefault(true);
    // Read without the dots, which a voice spells out.
    cmdSysInfo->setAccessibleName(heardAs(cmdSysInfo->text()));
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::on_cmdSysInfo_clicked);

    Form_Load();
}

QString frmAbout::versionLine()
{
    // The major and minor version; the revision is not shown here.
    return QStringLiteral("Versión ") + QString::fromLatin1(app::Version).section(QLatin1Char('.'), 0, 1);
}

// Over a window, the box is a tool window transient for it. Alone, it is a
// window of its own: a tool window with no window to stand over is made
// transient for the whole application by Qt on X11 (for its client leader),
// and the window managers then keep it above every window of the game. Alone
// it keeps a tool window's narrow title bar and stays out of the task bar
// all the same (its window type is the utility window's).
void frmAbout::belongTo(QWidget* window)
{
    QWindow* owner = window ? window->window()->windowHandle() : nullptr;
    if (owner == this->windowHandle())
        owner = nullptr;
    disconnect(ownerHides_);
    const Qt::WindowType kind = owner ? Qt::Tool : Qt::Window;
    const bool retie =
        owner != owner_ || windowType() != kind || (windowHandle() && windowHandle()->transientParent() != owner);
    owner_ = owner;
    if (owner)
        ownerHides_ = connect(owner, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                belongTo(nullptr);
        });
    if (!retie)
        return;
    // The window system reads the tie and the kind when the box is mapped: a
    // box on the screen is mapped anew, in its place, leaving the keyboard
    // where it is. (Unmapped, an X11 window manager may leave the window
    // where its frame was; Qt tells the window system the box's place only
    // when it changes, so the place is changed and put back before the box is
    // mapped again.)
    const bool shown = isVisible();
    const QRect place = shown ? windowHandle()->geometry() : QRect();
    if (shown)
        hide();
    if (windowType() != kind)
        setWindowFlags(kind | Decorations);
    winId();  // the box's own window, so that it can be tied to its owner's
    keepOutOfTaskBar(this, !owner);
    windowHandle()->setTransientParent(owner);
    if (shown) {
        windowHandle()->setGeometry(place.translated(0, 1));
        windowHandle()->setGeometry(place);
        const bool quiet = testAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        keepOutOfTaskBar(this, !owner);
    }
}

void frmAbout::Form_Load()
{
    lblVersion->setText(versionLine());
    // A screen reader reads the box as it opens by its labels of three words
    // or more, and would leave out the title line and the version line: the
    // title is heard with the version line under it, as one.
    lblTitle->setAccessibleName(lblTitle->text() + QStringLiteral(". ") + lblVersion->text());
}

// A key typed right behind the one that closed the box finds it closed. The
// box is closed for good before Qt closes it, which would delete it at once:
// while a screen reader listens it is kept a while, for the questions the
// reader still has about it (see closeForGood), and no longer follows its
// owner.
void frmAbout::done(int result)
{
    disconnect(ownerHides_);
    closeForGood(this);
    QDialog::done(result);
}

void frmAbout::on_cmdSysInfo_clicked()
{
    StartSysInfo(registry_, launcher_,
                 [this](const std::string& message) { boxes_.show(this, QString::fromStdString(message)); });
}

}  // namespace quindo
