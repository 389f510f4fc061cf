// What every window stands on: the real message boxes, accessible roles,
// Qt's Spanish and the design units and fonts.
#include "game/cell_label.h"
#include "shell/translations.h"
#include "support/driving.h"
#include "support/fake_desktop_contrast.h"
#include "widgets/accessibility.h"
#include "widgets/design.h"
#include "widgets/design_button.h"
#include "widgets/desktop_contrast.h"
#include "widgets/fonts.h"
#include "widgets/message_boxes.h"
#include "widgets/readable_colours.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

using namespace quindo;

namespace {

// A desktop's style: Fusion with pictures on a dialog's OK and Cancel, and
// button margins of its own that no style of Qt's has.
class IconsOnDialogButtons final : public QProxyStyle {
public:
    explicit IconsOnDialogButtons(int buttonMargin = 23)
        : QProxyStyle(QStringLiteral("Fusion")), buttonMargin_(buttonMargin)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ButtonMargin)
            return buttonMargin_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int buttonMargin_;
};

// The button margin the box's buttons and their row are laid out and drawn
// with, or -1 when they disagree.
int buttonMarginOf(const QMessageBox* box)
{
    int margin = -2;
    for (const QWidget* w : box->findChildren<QWidget*>()) {
        if (!qobject_cast<const QDialogButtonBox*>(w) && !qobject_cast<const QAbstractButton*>(w))
            continue;
        const int own = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        margin = margin == -2 || margin == own ? own : -1;
    }
    return margin;
}

}  // namespace

Q_DECLARE_METATYPE(quindo::MessageButtons)
Q_DECLARE_METATYPE(quindo::MessageAnswer)
Q_DECLARE_METATYPE(quindo::ContrastWish)

class tst_Widgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quindo::test::prepareWidgetTests();
        // Some desktops' styles put pictures on a dialog's OK and Cancel; the
        // boxes must show their words alone there too.
        QApplication::setStyle(new IconsOnDialogButtons);
    }
    void messageBox_data();
    void messageBox();
    void boxesFollowTheApplicationStyle();
    void widgetsExposedWithTheirRole();
    void heardAs_data();
    void heardAs();
    void menuItemsReadWithTheirKeys_data();
    void menuItemsReadWithTheirKeys();
    void qtSpeaksSpanish();
    void twips_data();
    void twips();
    void fontsInPixels();
    void designFontsDrawnWithTheirLookAlikes_data();
    void designFontsDrawnWithTheirLookAlikes();
    void highContrastWhereTheDesktopAsks_data();
    void highContrastWhereTheDesktopAsks();
    void highContrastPalettesReadable_data();
    void highContrastPalettesReadable();
    void enterPressesAsSpaceDoes_data();
    void enterPressesAsSpaceDoes();
};

// clang-format off
void tst_Widgets::messageBox_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("heardTitle");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<MessageAnswer>("answer");
    const QStringList okCancel{"Aceptar", "Cancelar"};
    QTest::newRow("OK alone, Enter") << MessageButtons::Ok << QString() << int(Qt::Key_Return) << "Quindo"
                                     << "Quindo" << QStringList{"Aceptar"} << MessageAnswer::Ok;
    QTest::newRow("OK alone, Escape") << MessageButtons::Ok << QString() << int(Qt::Key_Escape) << "Quindo"
                                      << "Quindo" << QStringList{"Aceptar"} << MessageAnswer::Ok;
    QTest::newRow("OK and Cancel, Enter") << MessageButtons::OkCancel << QString() << int(Qt::Key_Return)
                                          << "Quindo" << "Quindo" << okCancel << MessageAnswer::Ok;
    QTest::newRow("OK and Cancel, Escape") << MessageButtons::OkCancel << QString() << int(Qt::Key_Escape)
                                           << "Quindo" << "Quindo" << okCancel << MessageAnswer::Cancel;
    // The title a screen reader says is without the dots a voice spells out.
    QTest::newRow("own title") << MessageButtons::Ok << "Visite..." << int(Qt::Key_Return) << "Visite..."
                               << "Visite" << QStringList{"Aceptar"} << MessageAnswer::Ok;
}
// clang-format on

void tst_Widgets::messageBox()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(QString, title);
    QFETCH(int, key);
    QFETCH(QString, shownTitle);
    QFETCH(QString, heardTitle);
    QFETCH(QStringList, captions);
    QFETCH(MessageAnswer, answer);

    // Look at the box while it waits, then answer it with the key.
    QString seenTitle;
    QString nameHeard;
    QStringList seenCaptions;
    bool modal = false;
    bool noIcon = false;
    int buttonMargin = 0;
    // The box stands over the window that asked for it.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QWindow* transientParent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        transientParent = box->windowHandle()->transientParent();
        seenTitle = box->windowTitle();
        nameHeard = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        modal = box->windowModality() == Qt::ApplicationModal;
        noIcon = box->icon() == QMessageBox::NoIcon;
        buttonMargin = buttonMarginOf(box);
        for (QAbstractButton* b : box->buttons()) {
            seenCaptions.append(b->text());
            // Words alone on the buttons, without the style's pictures.
            noIcon = noIcon && b->icon().isNull();
        }
        QTest::keyClick(box, Qt::Key(key));
    });
    // Without Qt's Spanish the boxes write their buttons' words themselves.
    const MessageAnswer got = QtMessageBoxes(false).show(&owner, QStringLiteral("La cruz gana!!!"), buttons, title);
    QCOMPARE(got, answer);
    QCOMPARE(transientParent, owner.windowHandle());
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(nameHeard, heardTitle);
    QVERIFY(modal);
    QVERIFY(noIcon);
    // ... and the rest of the application's style.
    QCOMPARE(buttonMargin, 23);
    seenCaptions.sort();
    captions.sort();
    QCOMPARE(seenCaptions, captions);
}

// A box shown after the application changes its style takes the new one,
// still without pictures; the style the application had is left as it was.
void tst_Widgets::boxesFollowTheApplicationStyle()
{
    // One set of boxes for the whole application, as main() makes it.
    QtMessageBoxes boxes(false);
    const auto seen = [&boxes] {
        int margin = 0;
        bool pictures = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            margin = buttonMarginOf(box);
            pictures = false;
            for (QAbstractButton* b : box->buttons())
                pictures = pictures || !b->icon().isNull();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        boxes.show(nullptr, QStringLiteral("¿Confirma salir de este modo?"), MessageButtons::OkCancel, {});
        return std::pair(margin, pictures);
    };
    QCOMPARE(seen(), std::pair(23, false));
    QApplication::setStyle(new IconsOnDialogButtons(31));
    QCOMPARE(seen(), std::pair(31, false));
    // The application's style is still its own proxy: nothing of the boxes
    // took it over.
    QCOMPARE(QApplication::style()->proxy(), QApplication::style());
    QApplication::setStyle(new IconsOnDialogButtons);
}

void tst_Widgets::widgetsExposedWithTheirRole()
{
    QWidget window;
    auto* line = new QFrame(&window);
    auto* plain = new QFrame(&window);
    exposeAs(line, QAccessible::Separator);
    exposeAs(&window, QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
    // Other widgets keep the role of their class.
    QCOMPARE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::Border);
}

// clang-format off
void tst_Widgets::heardAs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");
    QTest::newRow("dots") << "Acerca..." << "Acerca";
    QTest::newRow("mnemonic and dots") << "&Info del sisitema..." << "Info del sisitema";
    QTest::newRow("mnemonic") << "&Jugar de nuevo" << "Jugar de nuevo";
    QTest::newRow("mnemonic inside") << "Men&ú principal" << "Menú principal";
    QTest::newRow("a doubled ampersand") << "Cruz && círculo" << "Cruz & círculo";
    QTest::newRow("one period") << "Empate." << "Empate.";
    QTest::newRow("dots inside") << "Uno... dos" << "Uno... dos";
    QTest::newRow("plain") << "Dificultad baja" << "Dificultad baja";
}
// clang-format on

void tst_Widgets::heardAs()
{
    QFETCH(QString, text);
    QFETCH(QString, heard);
    QCOMPARE(quindo::heardAs(text), heard);
}

// clang-format off
void tst_Widgets::menuItemsReadWithTheirKeys_data()
{
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<bool>("readWithKeys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("F key, mnemonics") << "&Archivo" << true << "&Jugar de nuevo" << QKeySequence(Qt::Key_F2)
                                      << "Jugar de nuevo" << QStringList{"j;<Alt>a:j;F2"};
    QTest::newRow("F key, no mnemonic") << "Ayuda" << true << "Acerca..." << QKeySequence(Qt::Key_F1) << "Acerca"
                                        << QStringList{";;F1"};
    QTest::newRow("the menu without a mnemonic") << "Ayuda" << true << "&Salir" << QKeySequence(Qt::Key_F4)
                                                 << "Salir" << QStringList{"s;;F4"};
    QTest::newRow("modifiers") << "&Archivo" << true << "&Salir" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q)
                               << "Salir" << QStringList{"s;<Alt>a:s;<Control><Shift>q"};
    QTest::newRow("mnemonic alone") << "&Archivo" << true << "&Salir" << QKeySequence() << "Salir"
                                    << QStringList{"s;<Alt>a:s;"};
    QTest::newRow("no keys") << "&Archivo" << true << "Salir" << QKeySequence() << "Salir" << QStringList{};
    // A menu not given keeps Qt's own items.
    QTest::newRow("Qt's own") << "&Archivo" << false << "Acerca..." << QKeySequence(Qt::Key_F1) << "Acerca..."
                              << QStringList{};
}
// clang-format on

void tst_Widgets::menuItemsReadWithTheirKeys()
{
    QFETCH(QString, menuTitle);
    QFETCH(bool, readWithKeys);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, name);
    QFETCH(QStringList, keys);
    QMenu menu(menuTitle);
    if (readWithKeys)
        readItemsWithTheirKeys(&menu);
    QAction* item = menu.addAction(text);
    item->setShortcut(shortcut);
    QMenu* submenu = menu.addMenu(QStringLiteral("&Más"));
    menu.addSeparator();

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
    QCOMPARE(list->childCount(), 3);
    QAccessibleInterface* read = list->child(0);
    QCOMPARE(read->object(), item);
    QCOMPARE(read->text(QAccessible::Name), name);
    QCOMPARE(read->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()), keys);
    // A submenu and a separator are as Qt makes them.
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Más"));
    QCOMPARE(list->child(1)->childCount(), 1);
    QCOMPARE(list->child(1)->child(0)->object(), submenu);
    QCOMPARE(list->child(2)->role(), QAccessible::Separator);
}

void tst_Widgets::qtSpeaksSpanish()
{
    // The captions of the buttons, each marked "+picture" where it has one.
    const auto captionsOf = [](MessageButtons buttons) {
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                captions.append(b->text() + (b->icon().isNull() ? QString() : QStringLiteral("+picture")));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QtMessageBoxes(true).show(nullptr, QStringLiteral("¿Confirma salir de este modo?"), buttons, {});
        captions.sort();
        return captions;
    };
    // Told that Qt speaks Spanish, the boxes leave the words to Qt ...
    QCOMPARE(captionsOf(MessageButtons::OkCancel), (QStringList{"Cancel", "OK"}));

    // ... which says them in Spanish once its translation is installed. Qt's
    // English comes back after the test, whatever the order of the tests.
    const auto english = qScopeGuard([] {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    QVERIFY2(installQtSpanish(*QCoreApplication::instance()),
             "qtbase_es.qm is missing (package qt6-translations-l10n)");
    QCOMPARE(captionsOf(MessageButtons::OkCancel), (QStringList{"Aceptar", "Cancelar"}));
    QCOMPARE(captionsOf(MessageButtons::Ok), QStringList{"Aceptar"});
    // Qt's other texts too: the press action, as a screen reader names it.
    QWidget window;
    CellLabel cell(0, &window);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&cell)->actionInterface();
    QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Pulsar"));
    // The game's own words stay as they are.
    QCOMPARE(cell.spokenName(), QStringLiteral("Arriba a la izquierda, vacía"));
}

// clang-format off
void tst_Widgets::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("a cell") << 495 << 33;
    QTest::newRow("rounds to nearest") << 5654 << 377;
    QTest::newRow("rounds down") << 105 << 7;
    QTest::newRow("an inch") << 1440 << 96;
}
// clang-format on

void tst_Widgets::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

void tst_Widgets::fontsInPixels()
{
    // Points at 96 dots per inch, whatever the screen reports.
    QCOMPARE(designFont({"Tahoma", 15.75}).pixelSize(), 21);
    QCOMPARE(designFont({"Arial", 8.25}).pixelSize(), 11);
    QCOMPARE(designFont({"Verdana", 27.75, true}).pixelSize(), 37);
    QVERIFY(designFont({"Verdana", 27.75, true}).bold());
}

// clang-format off
void tst_Widgets::designFontsDrawnWithTheirLookAlikes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("drawnWith");
    // A family Qt has no substitute for is drawn in fontconfig's default for
    // an unknown family, DejaVu Sans on one machine and Noto Sans on another:
    // each row checks the substitute Qt is given as well as the family drawn.
    QTest::newRow("default dialog font") << "MS Sans Serif" << "DejaVu Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "DejaVu Sans";
    QTest::newRow("Trebuchet MS") << "Trebuchet MS" << "DejaVu Sans";
    QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    QTest::newRow("Futura Bk BT") << "Futura Bk BT" << "Liberation Sans";
    QTest::newRow("IceAgeD") << "IceAgeD" << "C059";
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
}
// clang-format on

// The family a design font is really drawn with, as the font system
// resolves it: the installed look-alike chosen for it.
void tst_Widgets::designFontsDrawnWithTheirLookAlikes()
{
    QFETCH(QString, family);
    QFETCH(QString, drawnWith);
    QCOMPARE(QFont::substitutes(family).value(0), drawnWith.toLower());  // Qt keeps them in lower case
    const QByteArray name = family.toUtf8();
    // Qt names the foundry too, "C059 [UKWN]", where two foundries make it.
    const QString resolved = QFontInfo(designFont({name.constData(), 12})).family();
    QCOMPARE(resolved.section(QStringLiteral(" ["), 0, 0), drawnWith);
}

// clang-format off
void tst_Widgets::highContrastWhereTheDesktopAsks_data()
{
    QTest::addColumn<quindo::ContrastWish>("atStart");
    QTest::addColumn<quindo::ContrastWish>("then");
    const quindo::ContrastWish none;
    const quindo::ContrastWish light{true, false};
    const quindo::ContrastWish dark{true, true};
    QTest::newRow("none, then light") << none << light;
    QTest::newRow("light, then none") << light << none;
    QTest::newRow("dark, then light") << dark << light;
    QTest::newRow("light, then dark") << light << dark;
    QTest::newRow("dark, then none") << dark << none;
    QTest::newRow("none, then none") << none << none;
}
// clang-format on

// Where the desktop wishes high contrast the application takes GNOME's
// high-contrast palette, light or dark, from the start and as the wish
// changes; when the wish ends, the scheme's own palette is back, and an open
// window follows each change.
void tst_Widgets::highContrastWhereTheDesktopAsks()
{
    QFETCH(quindo::ContrastWish, atStart);
    QFETCH(quindo::ContrastWish, then);
    const QPalette scheme = QApplication::palette();
    const auto guard = qScopeGuard([&scheme] { QApplication::setPalette(scheme); });
    const auto expected = [&scheme](quindo::ContrastWish wish) {
        return wish.high ? quindo::highContrastPalette(wish.dark) : scheme;
    };
    quindo::test::FakeDesktopContrast desktop(atStart);
    quindo::followDesktopContrast(desktop);
    QVERIFY(QApplication::palette() == expected(atStart));
    QLabel label(QStringLiteral("Quindo"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    desktop.set(then);
    QVERIFY(QApplication::palette() == expected(then));
    QCoreApplication::processEvents();
    QCOMPARE(label.palette().color(QPalette::WindowText), expected(then).color(QPalette::WindowText));
    QCOMPARE(label.palette().color(QPalette::Window), expected(then).color(QPalette::Window));
}

// GNOME's high-contrast palettes keep every text at 4.5:1 with what it is
// drawn on, active, inactive and in a field, and the selection's text too.
void tst_Widgets::highContrastPalettesReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_Widgets::highContrastPalettesReadable()
{
    QFETCH(bool, dark);
    const QPalette palette = quindo::highContrastPalette(dark);
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> Texts[] = {
        {QPalette::WindowText, QPalette::Window},       {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},       {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [text, under] : Texts)
            QVERIFY2(quindo::contrastRatio(palette.color(group, text), palette.color(group, under)) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2")
                                    .arg(palette.color(group, text).name(), palette.color(group, under).name())));
}

QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"

// clang-format off
void tst_Widgets::enterPressesAsSpaceDoes_data()
{
    // Each key event in turn: "press", "repeat" (a held key's own press
    // again), "release"; and the clicks after each.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoDefault");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("clicks");
    const QStringList pressRelease{"press", "release"};
    const Qt::KeyboardModifiers none;
    QTest::newRow("Enter: clicked as it is let go")
        << int(Qt::Key_Return) << none << true << pressRelease << QList<int>{0, 1};
    QTest::newRow("keypad Enter")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << pressRelease << QList<int>{0, 1};
    QTest::newRow("Space, as Qt has it")
        << int(Qt::Key_Space) << none << true << pressRelease << QList<int>{0, 1};
    QTest::newRow("Enter held: one click")
        << int(Qt::Key_Return) << none << true << QStringList{"press", "repeat", "repeat", "release"}
        << QList<int>{0, 0, 0, 1};
    QTest::newRow("the release of a press made elsewhere")
        << int(Qt::Key_Return) << none << true << QStringList{"release"} << QList<int>{0};
    QTest::newRow("a button that does not take Enter")
        << int(Qt::Key_Return) << none << false << pressRelease << QList<int>{0, 0};
}
// clang-format on

void tst_Widgets::enterPressesAsSpaceDoes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoDefault);
    QFETCH(QStringList, events);
    QFETCH(QList<int>, clicks);
    QWidget window;
    auto* button = new DesignButton(QStringLiteral("Uno contra uno"), &window);
    button->setAutoDefault(autoDefault);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    for (qsizetype i = 0; i < events.size(); ++i) {
        const bool release = events[i] == QLatin1String("release");
        QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, key, modifiers, QString(),
                        events[i] == QLatin1String("repeat"));
        QApplication::sendEvent(button, &event);
        QCOMPARE(clicked.count(), clicks[i]);
    }
    QVERIFY(!button->isDown());
}
