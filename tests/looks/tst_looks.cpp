// How every window looks in other colour schemes and other styles: what is
// drawn keeps its contrast with what is under it, read from the pixels of the
// window; the default light scheme shows the design's own colours; no text is
// wider than its control.
#include "about/frm_about.h"
#include "game/cell_label.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "support/driving.h"
#include "support/fake_message_boxes.h"
#include "support/fake_registry.h"
#include "support/scripted_random.h"
#include "support/widget_checks.h"
#include "two_player/frm_uno_vs_uno.h"
#include "vs_machine/frm_vs_maquina.h"
#include "vs_machine/frm_vs_maquina_design.h"
#include "widgets/desktop_contrast.h"
#include "widgets/readable_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quindo;
using namespace quindo::test;

namespace {

enum class Window { Splash, MainMenu, UnoVsUno, VsMaquina, About };

// WCAG 2's level AA: text needs 4.5:1 with what is under it, lines and other
// graphics 3:1. Written out here rather than taken from the code, so that a
// lower threshold in the code shows here.
constexpr double WcagTextContrast = 4.5;
constexpr double WcagLineContrast = 3;

// The colour schemes a player may run: as colour lists in the order of
// QPalette's roles from WindowText to Shadow, then Highlight and
// HighlightedText.
struct Scheme {
    const char* name;
    std::array<const char*, 14> colours;
};

// WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText,
// Base, Window, Shadow, Highlight, HighlightedText.
constexpr Scheme Dark{"dark",  // a desktop's dark palette (qt6ct's "darker")
                      {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff", "#ffffff",
                       "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9"}};
constexpr Scheme HighContrastBlack{"high-contrast black",
                                   {"#ffffff", "#000000", "#ffffff", "#ffffff", "#ffffff", "#808080", "#ffffff",
                                    "#ffffff", "#ffffff", "#000000", "#000000", "#ffffff", "#1aebff", "#000000"}};
constexpr Scheme HighContrastWhite{"high-contrast white",
                                   {"#000000", "#ffffff", "#000000", "#000000", "#000000", "#808080", "#000000",
                                    "#000000", "#000000", "#ffffff", "#ffffff", "#000000", "#37006e", "#ffffff"}};
// A mid-grey window, on which the design's black text measures 3.9:1 and a
// grey highlighted text 3.5:1 on the splash's green: enough for a line, not
// for text.
constexpr Scheme MidGrey{"mid grey",
                         {"#ffffff", "#6a6a6a", "#8a8a8a", "#7a7a7a", "#4a4a4a", "#5a5a5a", "#ffffff", "#ffffff",
                          "#ffffff", "#5a5a5a", "#6a6a6a", "#202020", "#2a2a8a", "#8a8a8a"}};

QPalette paletteOf(const Scheme& scheme)
{
    constexpr QPalette::ColorRole roles[] = {
        QPalette::WindowText, QPalette::Button, QPalette::Light,      QPalette::Midlight,       QPalette::Dark,
        QPalette::Mid,        QPalette::Text,   QPalette::BrightText, QPalette::ButtonText,     QPalette::Base,
        QPalette::Window,     QPalette::Shadow, QPalette::Highlight,  QPalette::HighlightedText};
    QPalette palette;
    for (std::size_t i = 0; i < std::size(roles); ++i)
        palette.setColor(roles[i], QColor(QString::fromLatin1(scheme.colours[i])));
    return palette;
}

// The palette a style brings with it (the Adwaita styles' dark and
// high-contrast ones), from the package adwaita-qt6.
QPalette paletteOfStyle(const char* name)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(name)));
    if (!style)
        qFatal("the style %s is missing (package adwaita-qt6)", name);
    return style->standardPalette();
}

// The most frequent colour among `pixels`.
QColor mostFrequent(const QList<QRgb>& pixels)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    for (QRgb p : pixels)
        if (++counts[p] > counts.value(best))
            best = p;
    return QColor::fromRgb(best);
}

QList<QRgb> pixelsIn(const QImage& image, const QRect& rect)
{
    QList<QRgb> pixels;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.append(image.pixel(x, y) | 0xff000000);
    return pixels;
}

// What a text or a line shows on the screen: the colour under it and the
// colour drawn on that which stands out most, and their contrast.
struct Seen {
    QColor under;
    QColor drawn;
    double contrast() const { return contrastRatio(under, drawn); }
};

Seen strongestOn(const QList<QRgb>& pixels, const QColor& under)
{
    Seen seen{under, under};
    for (QRgb p : pixels)
        if (contrastRatio(QColor::fromRgb(p), under) > seen.contrast())
            seen.drawn = QColor::fromRgb(p);
    return seen;
}

// A label's text: the most frequent colour of its box is what is under it.
Seen seenText(const QImage& image, const QRect& rect)
{
    const QList<QRgb> pixels = pixelsIn(image, rect);
    return strongestOn(pixels, mostFrequent(pixels));
}

// A line: its own most frequent colour, on the most frequent colour of the
// two pixels around it.
Seen seenLine(const QImage& image, const QRect& rect)
{
    QList<QRgb> around;
    const QRect ring = rect.adjusted(-2, -2, 2, 2);
    for (QRgb p : pixelsIn(image, ring.intersected(image.rect())))
        around.append(p);
    // Take the line's own pixels out of the ring once.
    for (QRgb p : pixelsIn(image, rect))
        around.removeOne(p);
    return {mostFrequent(around), mostFrequent(pixelsIn(image, rect))};
}

QRect inWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

bool isLine(const QWidget* widget)
{
    return qobject_cast<const QFrame*>(widget) && !qobject_cast<const QLabel*>(widget)
           && widget->objectName().startsWith(QLatin1String("Line"));
}

// The labels that show text.
QList<QLabel*> textLabels(const QWidget* window)
{
    QList<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->pixmap().isNull() && label->isVisibleTo(window))
            labels.append(label);
    return labels;
}

// What a window needs, for as long as it is shown.
struct Services {
    FakeMessageBoxes boxes;
    ScriptedRandom random;
    FakeRegistry registry;
    FakeLauncher launcher;
    UnoVsUnoState unoVsUno;
    VsMaquinaState vsMaquina;
};

// One showing of a window of each kind, its board holding marks.
std::unique_ptr<QWidget> makeWindow(Window kind, Services& s)
{
    std::unique_ptr<QWidget> window;
    switch (kind) {
    case Window::Splash: window = std::make_unique<frmSplash>(); break;
    case Window::MainMenu: window = std::make_unique<frmMain>(); break;
    case Window::UnoVsUno: window = std::make_unique<frmUnoVsUno>(s.unoVsUno, s.boxes); break;
    case Window::VsMaquina:
        window = std::make_unique<frmVSMaquina>(
            s.vsMaquina, GameServices{s.boxes, s.random, [] {}, [] { return std::uint32_t{0}; }});
        // The machine waits: the board shows what the test writes.
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        break;
    case Window::About: window = std::make_unique<frmAbout>(s.boxes, s.registry, s.launcher); break;
    }
    // Both symbols on the board, and scores of two digits.
    if (kind == Window::UnoVsUno || kind == Window::VsMaquina) {
        for (int i = 0; i < 9; ++i)
            window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(i))
                ->setText(i % 2 ? QStringLiteral("O") : QStringLiteral("X"));
        window->findChild<QLabel*>(QStringLiteral("lblX"))->setText(QStringLiteral("10"));
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not shown");
    return window;
}

QImage grabbed(QWidget* window)
{
    QCoreApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget that holds a window's designed controls, and has the designed
// size: a game window's client area (under the style's own menu bar), or the
// window itself.
QWidget* designParent(QWidget* window)
{
    if (auto* client = window->findChild<QWidget*>(QStringLiteral("client")))
        return client;
    return window;
}

// What a window draws in a colour its design fixes, and that colour: the
// lines (black, the about box's groove grey with its white highlight), the
// about box's texts (black) and the splash's labels (the scheme's
// highlighted-text colour).
struct DesignedColour {
    const QWidget* widget;
    QColor colour;
    bool text;
};

QList<DesignedColour> designedColours(Window kind, const QWidget* shown)
{
    QList<DesignedColour> designed;
    for (const QWidget* w : shown->findChildren<QWidget*>()) {
        if (!isLine(w))
            continue;
        QColor colour(Qt::black);
        if (w->objectName() == QLatin1String("Line1") && kind == Window::About)
            colour = QColor(128, 128, 128);
        if (w->objectName() == QLatin1String("Line1Light"))
            colour = QColor(Qt::white);
        designed.append({w, colour, false});
    }
    if (kind == Window::About)
        for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"})
            designed.append({shown->findChild<QLabel*>(QString::fromLatin1(name)), QColor(Qt::black), true});
    if (kind == Window::Splash)
        for (const QLabel* label : textLabels(shown))
            designed.append({label, QApplication::palette().color(QPalette::HighlightedText), true});
    return designed;
}

// Whether `widget` draws in `colour`: every pixel of a line, a text's colour
// as its label draws it (smoothing leaves its strongest pixel a shade off).
bool drawsIn(const QImage& image, const QWidget* widget, const QColor& colour, bool text)
{
    if (!text) {
        for (QRgb p : pixelsIn(image, inWindow(widget)))
            if (QColor::fromRgb(p) != colour)
                return false;
        return true;
    }
    const QColor ink = seenText(image, inWindow(widget)).drawn;
    return widget->palette().color(QPalette::WindowText) == colour && qAbs(ink.red() - colour.red()) <= 2
           && qAbs(ink.green() - colour.green()) <= 2 && qAbs(ink.blue() - colour.blue()) <= 2;
}

bool isHighlight(const QWidget* line)
{
    return line->objectName().endsWith(QLatin1String("Light"));
}

// What does not show as it should in the window as drawn now: a label's text
// under 4.5:1 with what is under it, a line under 3:1, and a colour of the
// design not drawn as designed where it would show.
QStringList faults(Window kind, QWidget* shown)
{
    const QImage image = grabbed(shown);
    QStringList found;
    const auto describe = [](const QWidget* w, const Seen& seen) {
        return QStringLiteral("%1 %2 on %3: %4")
            .arg(w->objectName(), seen.drawn.name(), seen.under.name())
            .arg(seen.contrast(), 0, 'f', 2);
    };
    for (const QLabel* label : textLabels(shown)) {
        const Seen seen = seenText(image, inWindow(label));
        if (seen.contrast() < WcagTextContrast)
            found.append(describe(label, seen));
    }
    for (const QWidget* line : shown->findChildren<QWidget*>()) {
        if (!isLine(line) || isHighlight(line))
            continue;
        const Seen seen = seenLine(image, inWindow(line));
        if (seen.contrast() < WcagLineContrast)
            found.append(describe(line, seen));
    }
    for (const DesignedColour& d : designedColours(kind, shown)) {
        const QRect rect = inWindow(d.widget);
        const QColor under = d.text ? seenText(image, rect).under : seenLine(image, rect).under;
        const bool shows = contrastRatio(d.colour, under) >= (d.text ? WcagTextContrast : WcagLineContrast);
        if ((shows || isHighlight(d.widget)) && !drawsIn(image, d.widget, d.colour, d.text))
            found.append(QStringLiteral("%1 not in its designed %2").arg(d.widget->objectName(), d.colour.name()));
    }
    return found;
}

void addWindowColumn()
{
    QTest::addColumn<Window>("window");
}

const std::pair<Window, const char*> Windows[] = {
    {Window::Splash, "splash"},        {Window::MainMenu, "main menu"}, {Window::UnoVsUno, "two players"},
    {Window::VsMaquina, "vs machine"}, {Window::About, "about box"},
};

}  // namespace

Q_DECLARE_METATYPE(Window)

class tst_Looks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void contrastRatios_data();
    void contrastRatios();

    void everythingShows_data();
    void everythingShows();
    void everythingShowsWhileInactive_data();
    void everythingShowsWhileInactive();
    void lightSchemeAsDesigned_data();
    void lightSchemeAsDesigned();
    void schemeSwitchedWhileOpen_data();
    void schemeSwitchedWhileOpen();
    void focusFrameShows_data();
    void focusFrameShows();

    void indicatorsShowTheirState_data();
    void indicatorsShowTheirState();

    void noClippedText_data();
    void noClippedText();
    void choicesFollowAStyleSwitch();

private:
    void addSchemeRows(bool withWindows);
    static void setScheme(const QPalette& palette);

    QPalette light_;
    QString defaultStyle_;
};

void tst_Looks::initTestCase()
{
    prepareWidgetTests();
    light_ = QApplication::palette();
    defaultStyle_ = QApplication::style()->name();
}

void tst_Looks::cleanup()
{
    QApplication::setStyle(QStyleFactory::create(defaultStyle_));
    setScheme(light_);
}

void tst_Looks::setScheme(const QPalette& palette)
{
    QApplication::setPalette(palette);
    // Qt hands a new application palette to the widgets from the event loop.
    QCoreApplication::processEvents();
}

// clang-format off
void tst_Looks::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0x80, 0x20, 0x40) << QColor(0x80, 0x20, 0x40) << 1.0;
    QTest::newRow("#777 on white, just short of 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("black on a dark scheme's window") << QColor(Qt::black) << QColor(0x22, 0x20, 0x20) << 1.289;
    QTest::newRow("white on the splash's green") << QColor(Qt::white) << QColor(0, 64, 0) << 12.11;
}
// clang-format on

void tst_Looks::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void tst_Looks::addSchemeRows(bool withWindows)
{
    QTest::addColumn<QPalette>("palette");
    if (withWindows)
        addWindowColumn();
    const std::vector<std::pair<QString, QPalette>> schemes = {
        {QStringLiteral("light"), light_},
        {QString::fromLatin1(Dark.name), paletteOf(Dark)},
        {QString::fromLatin1(HighContrastBlack.name), paletteOf(HighContrastBlack)},
        {QString::fromLatin1(HighContrastWhite.name), paletteOf(HighContrastWhite)},
        {QString::fromLatin1(MidGrey.name), paletteOf(MidGrey)},
        {QStringLiteral("Adwaita's palette"), paletteOfStyle("Adwaita")},
        {QStringLiteral("Adwaita-Dark's palette"), paletteOfStyle("Adwaita-Dark")},
        {QStringLiteral("Adwaita-HighContrastInverse's palette"), paletteOfStyle("Adwaita-HighContrastInverse")},
        // What the game takes where GNOME's high-contrast setting is on.
        {QStringLiteral("GNOME's high contrast"), highContrastPalette(false)},
        {QStringLiteral("GNOME's high contrast, dark"), highContrastPalette(true)},
    };
    for (const auto& [name, palette] : schemes) {
        if (!withWindows) {
            QTest::newRow(qPrintable(name)) << palette;
            continue;
        }
        for (const auto& [window, windowName] : Windows)
            QTest::addRow("%s, %s", windowName, qPrintable(name)) << palette << window;
    }
}

void tst_Looks::everythingShows_data()
{
    addSchemeRows(true);
}

// Every text of every label keeps 4.5:1 with what is under it, and every line
// 3:1, as the pixels of the window show them; the design's own colours are
// drawn wherever they show.
void tst_Looks::everythingShows()
{
    QFETCH(QPalette, palette);
    QFETCH(Window, window);
    setScheme(palette);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(window, s);
    const QStringList found = faults(window, shown.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    QVERIFY(!textLabels(shown.get()).isEmpty());
    int lines = 0;
    for (const QWidget* w : shown->findChildren<QWidget*>())
        lines += isLine(w) && !isHighlight(w);
    const int designedLines = window == Window::UnoVsUno || window == Window::VsMaquina ? 6
                              : window == Window::About                                 ? 1
                                                                                        : 0;
    QCOMPARE(lines, designedLines);
}

void tst_Looks::everythingShowsWhileInactive_data()
{
    addSchemeRows(true);
}

// The same while another window is active: the schemes whose inactive text
// is dimmer than their active text still show every text at 4.5:1.
void tst_Looks::everythingShowsWhileInactive()
{
    QFETCH(QPalette, palette);
    QFETCH(Window, window);
    setScheme(palette);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(window, s);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!shown->isActiveWindow());
    const QStringList found = faults(window, shown.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

// clang-format off
void tst_Looks::lightSchemeAsDesigned_data()
{
    addWindowColumn();
    for (const auto& [window, name] : Windows)
        QTest::newRow(name) << window;
}
// clang-format on

// In the default light scheme every colour of the design is drawn as
// designed: black grid and score lines, the about box's black texts and its
// grey and white groove, and the splash's labels in the highlighted-text
// colour (white) on their dark green.
void tst_Looks::lightSchemeAsDesigned()
{
    QFETCH(Window, window);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(window, s);
    const QImage image = grabbed(shown.get());
    for (const DesignedColour& d : designedColours(window, shown.get()))
        QVERIFY2(drawsIn(image, d.widget, d.colour, d.text), qPrintable(d.widget->objectName()));
    if (window == Window::Splash) {
        QCOMPARE(light_.color(QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(seenText(image, inWindow(shown->findChild<QLabel*>(QStringLiteral("lblWarning")))).under,
                 QColor(0, 64, 0));
    }
    QCOMPARE(designedColours(window, shown.get()).isEmpty(), window == Window::MainMenu);
}

void tst_Looks::schemeSwitchedWhileOpen_data()
{
    addSchemeRows(true);
}

// A player switches the desktop's scheme while a window is open: what it
// draws follows, and back in a scheme every pixel is as it was. The window
// opens in the light scheme and goes by a light scheme with dark grey text
// (Adwaita's), where the design's black is no longer the scheme's own.
void tst_Looks::schemeSwitchedWhileOpen()
{
    QFETCH(QPalette, palette);
    QFETCH(Window, window);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(window, s);
    const QImage light = grabbed(shown.get());
    setScheme(paletteOfStyle("Adwaita"));
    const QImage greyText = grabbed(shown.get());

    QStringList found = faults(window, shown.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));

    setScheme(palette);
    found = faults(window, shown.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));

    setScheme(paletteOfStyle("Adwaita"));
    QCOMPARE(grabbed(shown.get()), greyText);
    setScheme(light_);
    QCOMPARE(grabbed(shown.get()), light);
}

void tst_Looks::focusFrameShows_data()
{
    addSchemeRows(false);
}

// The board's focus cell shows a frame two pixels wide that keeps 3:1 with
// the cell, in both game windows and every scheme, the light one included;
// the mark inside it stays clear of it.
void tst_Looks::focusFrameShows()
{
    QFETCH(QPalette, palette);
    setScheme(palette);
    for (Window window : {Window::UnoVsUno, Window::VsMaquina}) {
        Services s;
        const std::unique_ptr<QWidget> shown = makeWindow(window, s);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        for (int index : {4, 1}) {
            auto* cell = shown->findChild<CellLabel*>(QStringLiteral("lbl%1").arg(index));
            if (index == 4)
                cell->setText(QString());
            const QRect r = inWindow(cell);
            const QImage unfocused = grabbed(shown.get());
            cell->setFocusPolicy(Qt::TabFocus);
            cell->setFocus(Qt::TabFocusReason);
            QVERIFY(cell->hasFocus());
            const QImage image = grabbed(shown.get());
            const QColor under = mostFrequent(pixelsIn(image, r.adjusted(4, 4, -4, -4)));
            // The frame's two rings of pixels, one inside the cell's edge,
            // all in one colour.
            const QRect frame = r.adjusted(1, 1, -1, -1);
            const QRect inner = frame.adjusted(CellLabel::FocusFrameWidth, CellLabel::FocusFrameWidth,
                                               -CellLabel::FocusFrameWidth, -CellLabel::FocusFrameWidth);
            QList<QRgb> ring = pixelsIn(image, frame);
            for (QRgb p : pixelsIn(image, inner))
                ring.removeOne(p);
            const QColor drawn = mostFrequent(ring);
            QCOMPARE(ring.count(drawn.rgb() | 0xff000000), ring.size());
            QVERIFY2(contrastRatio(drawn, under) >= WcagLineContrast,
                     qPrintable(QStringLiteral("%1 on %2").arg(drawn.name(), under.name())));
            // Within the cell, nothing changed but the frame: its edge and the
            // mark inside are as they were.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (!frame.contains(x, y) || inner.contains(x, y))
                        QVERIFY2(image.pixel(x, y) == unfocused.pixel(x, y),
                                 qPrintable(QStringLiteral("lbl%1 at %2,%3").arg(index).arg(x).arg(y)));
            cell->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void tst_Looks::indicatorsShowTheirState_data()
{
    addSchemeRows(false);
}

// The indicators of the level options and of "Empieza el usuario": the part
// that tells on from off (the pixels that change when the control is ticked)
// keeps 3:1 with what it is drawn on when off, and the indicator's edge keeps
// 3:1 with the window around it, as the pixels show them: in the active
// window, and while another window is active.
void tst_Looks::indicatorsShowTheirState()
{
    QFETCH(QPalette, palette);
    setScheme(palette);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(Window::VsMaquina, s);
    QWidget other;
    for (const bool active : {true, false})
        for (const char* name : {"Option1", "Check1"}) {
            const QString where = QLatin1String(name) + (active ? QString() : QStringLiteral(", inactive"));
            if (active) {
                shown->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(shown.get()));
            } else if (!other.isVisible()) {
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
                QVERIFY(!shown->isActiveWindow());
            }
            auto* button = shown->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY(button);
            // Option1 goes off as Option2 is chosen.
            auto* option2 = shown->findChild<QAbstractButton*>(QStringLiteral("Option2"));
            const auto setOn = [&](bool on) {
                if (button == option2 || !qobject_cast<QRadioButton*>(button) || on)
                    button->setChecked(on);
                else
                    option2->setChecked(true);
            };
            setOn(false);
            const QImage off = grabbed(shown.get());
            setOn(true);
            const QImage on = grabbed(shown.get());
            const QRect r = inWindow(button);
            QList<QRgb> wasOff;
            QList<QRgb> isOn;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (on.pixel(x, y) != off.pixel(x, y)) {
                        wasOff.append(off.pixel(x, y));
                        isOn.append(on.pixel(x, y));
                    }
            QVERIFY2(!isOn.isEmpty(), qPrintable(where));
            const Seen mark = strongestOn(isOn, mostFrequent(wasOff));
            QVERIFY2(mark.contrast() >= LineContrast, qPrintable(QStringLiteral("%1's mark %2 on %3: %4")
                                                                     .arg(where, mark.drawn.name(), mark.under.name())
                                                                     .arg(mark.contrast(), 0, 'f', 2)));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect indicator =
                button->style()
                    ->subElementRect(qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                         : QStyle::SE_CheckBoxIndicator,
                                     &option, button)
                    .translated(r.topLeft());
            const Seen edge = strongestOn(pixelsIn(off, indicator), mostFrequent(pixelsIn(off, r)));
            QVERIFY2(edge.contrast() >= LineContrast, qPrintable(QStringLiteral("%1's edge %2 on %3: %4")
                                                                     .arg(where, edge.drawn.name(), edge.under.name())
                                                                     .arg(edge.contrast(), 0, 'f', 2)));
        }
}

// clang-format off
void tst_Looks::noClippedText_data()
{
    QTest::addColumn<QString>("style");
    addWindowColumn();
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
                              "Adwaita-HighContrastInverse"})
        for (const auto& [window, name] : Windows)
            QTest::addRow("%s, %s", style, name) << QString::fromLatin1(style) << window;
}
// clang-format on

// In every style, every text fits its control: a check box or option button
// whose indicator leaves too little room grows to the right just enough,
// while nothing else moves and the window keeps its size.
void tst_Looks::noClippedText()
{
    QFETCH(QString, style);
    QFETCH(Window, window);

    // Where everything stands in the design, as the default style lays it out.
    QHash<QString, QRect> designed;
    QSize designedSize;
    {
        Services s;
        const std::unique_ptr<QWidget> shown = makeWindow(window, s);
        for (const QWidget* w : designParent(shown.get())->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            designed.insert(w->objectName(), w->geometry());
        designedSize = designParent(shown.get())->size();
    }

    QStyle* chosen = QStyleFactory::create(style);
    QVERIFY2(chosen, qPrintable(style + QStringLiteral(" is missing (package adwaita-qt6)")));
    QApplication::setStyle(chosen);
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(window, s);
    const QStringList clipped = clippedTexts(shown.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    QCOMPARE(designParent(shown.get())->size(), designedSize);

    const auto designWidth = [](const QString& name) {
        for (const ControlDesign& d : vs_maquina::Levels)
            if (name == QLatin1String(d.name))
                return toPixels(d.rect).width();
        return toPixels(vs_maquina::Check1.rect).width();
    };
    const QList<QWidget*> controls = designParent(shown.get())->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), designed.size());
    for (QWidget* w : controls) {
        QVERIFY2(designed.contains(w->objectName()), qPrintable(w->objectName()));
        const QRect was = designed.value(w->objectName());
        if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) {
            QCOMPARE(w->geometry(), was);
            continue;
        }
        QCOMPARE(w->pos(), was.topLeft());
        QCOMPARE(w->height(), was.height());
        const int design = designWidth(w->objectName());
        QVERIFY(w->width() >= design);
        if (w->width() > design) {
            // Just enough: a pixel less and the text would not fit.
            w->resize(w->width() - 1, w->height());
            QVERIFY2(!clippedTexts(shown.get()).isEmpty(), qPrintable(w->objectName()));
            w->resize(w->width() + 1, w->height());
            // And it covers no other control.
            for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != w && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(w->geometry()),
                             qPrintable(w->objectName() + QStringLiteral(" over ") + other->objectName()));
        }
    }
}

// The style changes while the window is open: the choices follow, and come
// back to their design in the style that had room for them.
void tst_Looks::choicesFollowAStyleSwitch()
{
    Services s;
    const std::unique_ptr<QWidget> shown = makeWindow(Window::VsMaquina, s);
    auto* check = shown->findChild<QCheckBox*>(QStringLiteral("Check1"));
    const int designed = toPixels(vs_maquina::Check1.rect).width();
    QCOMPARE(check->width(), designed);

    QStyle* adwaita = QStyleFactory::create(QStringLiteral("Adwaita"));
    QVERIFY2(adwaita, "Adwaita is missing (package adwaita-qt6)");
    QApplication::setStyle(adwaita);
    QCoreApplication::processEvents();
    QVERIFY(check->width() > designed);
    QVERIFY2(clippedTexts(shown.get()).isEmpty(), qPrintable(clippedTexts(shown.get()).join(QStringLiteral(", "))));

    QApplication::setStyle(QStyleFactory::create(defaultStyle_));
    QCoreApplication::processEvents();
    QCOMPARE(check->width(), designed);
}

QTEST_MAIN(tst_Looks)
#include "tst_looks.moc"
