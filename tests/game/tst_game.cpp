// What the game windows are built from: the cell labels and the announcer
// that tells a screen reader how the game goes.
#include "game/announcer.h"
#include "game/cell_label.h"
#include "support/accessibility.h"
#include "support/driving.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

using namespace quindo;

class tst_Game : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quindo::test::prepareWidgetTests(); }
    void cellLabelReportsItsIndex();
    void cellOfKey_data();
    void cellOfKey();
    void announcerIsANotification();
    void announcerSaysEachTurnOnce();
    void announcerWaitsForItsWindow_data();
    void announcerWaitsForItsWindow();
};

void tst_Game::cellLabelReportsItsIndex()
{
    QWidget window;
    CellLabel cell(7, &window);
    cell.setGeometry(0, 0, 25, 33);
    window.show();
    QSignalSpy clicks(&cell, &CellLabel::clicked);
    QTest::mouseClick(&cell, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 7);
}

// The digit keys of the main row in reading order, the keypad's in its own
// layout (its top row is 7 8 9) with Num Lock on and off; a key held with
// Ctrl, Alt, Shift or Meta, on either, plays nothing.
// clang-format off
void tst_Game::cellOfKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("cell");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("1") << int(Qt::Key_1) << none << 0;
    QTest::newRow("5") << int(Qt::Key_5) << none << 4;
    QTest::newRow("9") << int(Qt::Key_9) << none << 8;
    QTest::newRow("0") << int(Qt::Key_0) << none << -1;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << keypad << 6;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << keypad << 8;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 0;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 2;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << -1;
    QTest::newRow("keypad Home") << int(Qt::Key_Home) << keypad << 0;
    QTest::newRow("keypad Clear") << int(Qt::Key_Clear) << keypad << 4;
    QTest::newRow("keypad PgDown") << int(Qt::Key_PageDown) << keypad << 8;
    QTest::newRow("keypad Insert") << int(Qt::Key_Insert) << keypad << -1;
    QTest::newRow("Home of the main keys") << int(Qt::Key_Home) << none << -1;
    QTest::newRow("Up of the main keys") << int(Qt::Key_Up) << none << -1;
    const std::pair<const char*, Qt::KeyboardModifier> held[] = {
        {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}, {"Shift", Qt::ShiftModifier},
        {"Meta", Qt::MetaModifier}};
    for (const auto& [name, modifier] : held) {
        QTest::addRow("%s+1", name) << int(Qt::Key_1) << Qt::KeyboardModifiers(modifier) << -1;
        QTest::addRow("%s+9", name) << int(Qt::Key_9) << Qt::KeyboardModifiers(modifier) << -1;
        QTest::addRow("%s+keypad 5", name) << int(Qt::Key_5) << (keypad | modifier) << -1;
        QTest::addRow("%s+keypad Home", name) << int(Qt::Key_Home) << (keypad | modifier) << -1;
    }
}
// clang-format on

void tst_Game::cellOfKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, cell);
    const std::optional<CellIndex> found = quindo::cellOfKey(key, modifiers);
    QCOMPARE(found.has_value() ? int(*found) : -1, cell);
}

// From Qt 6.8 on, the announcer's sentences are announcements.
constexpr bool SaidAsAnnouncements = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

void tst_Game::announcerIsANotification()
{
    quindo::test::Notifications heard;
    quindo::test::Shown<QWidget> w;
    auto* announcer = new Announcer(w.window.data());
    announcer->say(QStringLiteral("Cruz en el centro"));
    QVERIFY(announcer->notices().isEmpty());
    QTRY_COMPARE(heard.heard(), QStringList{QStringLiteral("Cruz en el centro")});

    QCOMPARE(announcer->notices().size(), 1);
    Notice* notice = announcer->notices().first();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cruz en el centro"));
    // A sighted player never sees it: no room, no focus, no mouse. (Where Qt
    // sends announcements, it is never shown.)
    QCOMPARE(notice->isVisible(), !SaidAsAnnouncements);
    QCOMPARE(notice->size(), QSize(0, 0));
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The next sentence is a notice of its own: the first one keeps its name
    // for a screen reader that gets to it late.
    announcer->say(QStringLiteral("La máquina juega arriba a la izquierda"));
    QTRY_COMPARE(heard.heard().size(), 2);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cruz en el centro"));
    QVERIFY(notice->isHidden());
    QCOMPARE(announcer->notices().size(), 2);
    QCOMPARE(announcer->notices().last()->isVisible(), !SaidAsAnnouncements);

    // The oldest notices are let go, a few sentences on.
    for (int i = 0; i < Announcer::NoticesKept; ++i) {
        announcer->say(QStringLiteral("Ocupada"));
        QCoreApplication::processEvents();
    }
    QCOMPARE(announcer->notices().size(), Announcer::NoticesKept);
    QTRY_COMPARE(w.window->findChildren<Notice*>().size(), Announcer::NoticesKept);
}

// Sentences of one turn of the event loop are one notification, in order;
// each later turn shows it anew, even with the same sentence.
void tst_Game::announcerSaysEachTurnOnce()
{
    quindo::test::Notifications heard;
    quindo::test::Shown<QWidget> w;
    auto* announcer = new Announcer(w.window.data());
    announcer->say(QStringLiteral("Círculo en el centro"));
    announcer->say(QStringLiteral("Empate"));
    QTRY_COMPARE(heard.heard(), QStringList{QStringLiteral("Círculo en el centro. Empate")});
    announcer->say(QStringLiteral("Ocupada"));
    QTRY_COMPARE(heard.heard().size(), 2);
    announcer->say(QStringLiteral("Ocupada"));
    QTRY_COMPARE(heard.heard().size(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(heard.heard(), (QStringList{QStringLiteral("Círculo en el centro. Empate"), QStringLiteral("Ocupada"),
                                         QStringLiteral("Ocupada")}));
}

// clang-format off
void tst_Game::announcerWaitsForItsWindow_data()
{
    QTest::addColumn<bool>("modalBox");
    QTest::newRow("another window active") << false;
    QTest::newRow("a message box over it") << true;
}
// clang-format on

// A screen reader interrupts itself when a window comes or goes: what is said
// while the window is not the active one waits for it to be active again, and
// is said then, once.
void tst_Game::announcerWaitsForItsWindow()
{
    QFETCH(bool, modalBox);
    quindo::test::Notifications heard;
    quindo::test::Shown<QWidget> w;
    auto* announcer = new Announcer(w.window.data());

    QDialog other;
    if (modalBox)
        other.setWindowModality(Qt::ApplicationModal);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    announcer->say(QStringLiteral("La máquina juega en el centro"));
    announcer->say(QStringLiteral("Cruz 1, círculo 0"));
    QTest::qWait(50);
    QVERIFY(!w.window->isActiveWindow());
    QCOMPARE(heard.heard(), QStringList());

    other.hide();
    w.window->activateWindow();
    QTRY_COMPARE(heard.heard(), QStringList{QStringLiteral("La máquina juega en el centro. Cruz 1, círculo 0")});
    QTest::qWait(50);
    QCOMPARE(heard.heard().size(), 1);
}

QTEST_MAIN(tst_Game)
#include "tst_game.moc"
