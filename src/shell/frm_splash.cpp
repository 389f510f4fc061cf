#include "frm_splash.h"

#include "widgets/app_info.h"
#include "widgets/artwork.h"
#include "widgets/design.h"
#include "widgets/readable_colours.h"
#include "widgets/window_hints.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace quindo {

namespace {

constexpr int ClientWidth = 7260;
constexpr int ClientHeight = 4635;
constexpr TwipsRect Frame1{120, 60, 7080, 4515};
constexpr int HandOverDelay = 1500;  // milliseconds

const QColor Purple(128, 0, 128);
const QColor DarkGreen(0, 64, 0);

constexpr FontDesign Small{"Arial", 8.25};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;

// Positions within Frame1. The labels marked as sized to their text keep
// their designed edge (the right one when right-aligned) and fit their text.
struct SplashLabel {
    ControlDesign design;
    bool sizedToText;
};

// The design's table as it reads best, a control to a row.
// clang-format off
const SplashLabel Labels[] = {
    {{"lblLicenseTo", "Con licencia de Vendrake para uso personal", {120, 240, 6855, 255}, Small, nullptr, Right},
     false},
    {{"lblCompanyProduct", "Vendrake™", {2355, 705, 1995, 435}, {"Arial", 18, true}}, true},
    {{"lblProductName", "Quindo", {2400, 1140, 2220, 675}, {"Verdana", 27.75, true}}, true},
    {{"lblPlatform", "Para Windows 95/98/NT/2000/XP", {3165, 2340, 3690, 285}, {"Arial", 12, true}, nullptr, Right},
     true},
    {{"lblVersion", "", {5910, 2700, 945, 285}, {"Arial", 12, true}, nullptr, Right}, true},
    {{"lblCopyright", "Copyright © Vendrake", {4560, 3060, 2415, 255}, Small}, false},
    {{"lblCompany", "Vendrake Company", {4560, 3270, 2415, 255}, Small}, false},
    {{"lblWarning", "Advertencia: este programa está protegido por las leyes de derechos de autor.",
      {240, 3660, 6735, 195}, Small},
     false},
};
// clang-format on

constexpr ControlDesign imgLogo{"imgLogo", "", {360, 795, 1455, 1545}};

void fitToText(QLabel* label, Qt::Alignment alignment)
{
    const QRect designed = label->geometry();
    label->adjustSize();
    if (alignment & Qt::AlignRight)
        label->move(designed.right() - label->width() + 1, designed.top());
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : ClosesForGood(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The picture is decoded while the texts take their fonts and sizes.
    std::future<QImage> decoding = artwork::decodingLogo();
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(app::Title));
    setFixedSize(toPixels(ClientWidth, ClientHeight));
    keepTextReadableWhileInactive(this);
    setAutoFillBackground(true);
    QPalette purple = palette();
    purple.setColor(QPalette::Window, Purple);
    setPalette(purple);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(toPixels(Frame1));
    frame->setAutoFillBackground(true);
    QPalette green = frame->palette();
    green.setColor(QPalette::Window, DarkGreen);
    frame->setPalette(green);
    // The labels draw in the system's highlighted-text colour where it shows
    // on the green, and in white where it would not (a high-contrast scheme
    // with black highlighted text).
    keepColour(frame, QPalette::WindowText, [](const QWidget& w) {
        return readableColour(w.palette().color(QPalette::HighlightedText), DarkGreen, TextContrast, Qt::white);
    });

    for (const SplashLabel& entry : Labels) {
        auto* label = place<QLabel>(frame, entry.design);
        if (label->objectName() == QLatin1String("lblVersion"))
            label->setText(versionLine());
        if (entry.sizedToText)
            fitToText(label, entry.design.alignment);
    }

    auto* logo = place<QLabel>(frame, imgLogo);
    logo->setPixmap(QPixmap::fromImage(decoding.get()));
    logo->setScaledContents(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(HandOverDelay);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::on_Timer1_timeout);
    Timer1->start();

    // No title bar, also where the window manager does not know the splash
    // type (the XWayland window managers of weston and sway).
    winId();
    drawNoFrame(this);
}

QString frmSplash::versionLine()
{
    return QStringLiteral("Version ") + QString::fromLatin1(app::Version);
}

void frmSplash::on_Timer1_timeout()
{
    emit handOver();
}

// The splash sees every key before any control: a key that produces a
// character closes it; function, arrow and modifier keys do nothing.
void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    close();
}

}  // namespace quindo
