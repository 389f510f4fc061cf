// Driving the windows as a user does, and reading what they show.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace quindo::test {

// The board a game window shows, as nine marks: "X___O____".
inline QString marksOf(const QWidget* window)
{
    QString picture;
    for (int i = 0; i < 9; ++i) {
        const QString text = window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(i))->text();
        picture += text.isEmpty() ? QStringLiteral("_") : text;
    }
    return picture;
}

inline QString scoreOf(const QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromUtf8(name))->text();
}

inline void clickCell(const QWidget* window, int i)
{
    QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("lbl%1").arg(i)), Qt::LeftButton);
}

inline void clickButton(const QWidget* window, const char* name)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
}

// A key as a user presses it: it goes to the control that has the focus.
inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// Keys written as Qt writes them, "Up,Shift+Tab,Space,Enter,KP_5": "KP_"
// marks a key of the numeric keypad.
inline QList<QKeyCombination> keysNamed(const QString& names)
{
    QList<QKeyCombination> keys;
    for (QString name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers keypad = Qt::NoModifier;
        if (name.startsWith(QLatin1String("KP_"))) {
            keypad = Qt::KeypadModifier;
            name.remove(0, 3);
        }
        const QKeyCombination combination = QKeySequence::fromString(name)[0];
        keys.append(QKeyCombination(combination.keyboardModifiers() | keypad, combination.key()));
    }
    return keys;
}

// Presses the keys `names` one after the other, each handled before the next.
inline void pressKeys(QWidget* window, const QString& names)
{
    for (const QKeyCombination key : keysNamed(names))
        pressKey(window, key.key(), key.keyboardModifiers());
}

// The object name of the control with the keyboard focus, empty for none.
inline QString focusName(const QWidget* window)
{
    const QWidget* focus = window->focusWidget();
    return focus && focus->hasFocus() ? focus->objectName() : QString();
}

inline void trigger(const QWidget* window, const char* action)
{
    window->findChild<QAction*>(QString::fromUtf8(action))->trigger();
}

// Lets queued work (the end rule's check, deferred deletions) run.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The digit keys and the cells they press: the main row in reading order, the
// keypad in its own layout with Num Lock on (digits) and off (its arrows).
// clang-format off
inline void addDigitKeyRows()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("cell");
    for (int digit = 1; digit <= 9; ++digit)
        QTest::addRow("main row %d", digit) << QString::number(digit) << digit - 1;
    const int keypadCells[] = {6, 7, 8, 3, 4, 5, 0, 1, 2}; // keypad 1 to 9
    for (int digit = 1; digit <= 9; ++digit)
        QTest::addRow("keypad %d", digit) << QStringLiteral("KP_%1").arg(digit) << keypadCells[digit - 1];
    const char* numLockOff[] = {"End", "Down", "PgDown", "Left", "Clear", "Right", "Home", "Up", "PgUp"};
    for (int digit = 1; digit <= 9; ++digit)
        QTest::addRow("keypad %d, Num Lock off", digit)
            << QStringLiteral("KP_%1").arg(QLatin1String(numLockOff[digit - 1])) << keypadCells[digit - 1];
}
// clang-format on

// The board's own keys, from a fresh window: what they fill ("M" the
// player's mark) and where the focus ends.
// clang-format off
inline void addBoardKeyRows()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("focus");
    QTest::newRow("starts in the centre") << "" << "_________" << "lbl4";
    QTest::newRow("Space") << "Space" << "____M____" << "lbl4";
    QTest::newRow("Enter") << "Return" << "____M____" << "lbl4";
    QTest::newRow("keypad Enter") << "KP_Enter" << "____M____" << "lbl4";
    QTest::newRow("Up stops at the top") << "Up,Up,Up,Space" << "_M_______" << "lbl1";
    QTest::newRow("Left stops at the edge") << "Left,Left,Return" << "___M_____" << "lbl3";
    QTest::newRow("Down and Right to the corner") << "Down,Right,Down,Right,Space" << "________M" << "lbl8";
    QTest::newRow("to the top-left corner") << "Up,Left,Up,Left,Space" << "M________" << "lbl0";
    QTest::newRow("Tab leaves the board") << "Tab" << "_________" << "cmdBorrar";
    QTest::newRow("Shift+Tab comes back to the cell") << "Right,Tab,Shift+Tab,Space" << "_____M___" << "lbl5";
    QTest::newRow("Tab and back with Shift+Tab") << "Down,Shift+Tab,Tab,Space" << "_______M_" << "lbl7";
}
// clang-format on

// One showing of a window, made with `args`, shown and active as a user sees
// it, and deleted with the fixture unless the test closed it first. The
// window's running timers (the machine's turn) are held while the test waits
// for the window to become active, however long a busy machine takes, and
// start again, from the beginning, once it is: the test decides what happens
// first.
template <class Window>
class Shown {
public:
    template <class... Args>
    explicit Shown(Args&&... args) : window(new Window(std::forward<Args>(args)...))
    {
        QList<QTimer*> held;
        for (QTimer* timer : window->template findChildren<QTimer*>()) {
            if (timer->isActive()) {
                timer->stop();
                held.append(timer);
            }
        }
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.data()))
            qWarning("the window did not become active");
        for (QTimer* timer : held)
            timer->start();
    }
    ~Shown() { delete window.data(); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    template <class T>
    T* child(const QString& name) const
    {
        return window->template findChild<T*>(name);
    }
    QLabel* cell(int i) const { return child<QLabel>(QStringLiteral("lbl%1").arg(i)); }
    QString marks() const { return marksOf(window.data()); }
    QString score(const char* name) const { return scoreOf(window.data(), name); }
    void click(int i) const { clickCell(window.data(), i); }
    void clickAll(std::initializer_list<int> cells) const
    {
        for (int i : cells)
            click(i);
    }
    void newGame() const { QTest::keyClick(window.data(), Qt::Key_F2); }
    void keys(const QString& names) const { pressKeys(window.data(), names); }

    QPointer<Window> window;
};

// What every widget test does first: the design's fonts, and quiet about
// what the offscreen platform cannot do.
void prepareWidgetTests();

// The offscreen platform says so each time a window asks for something only a
// real screen does (raising it, resizing its frame); those lines say nothing
// about the program. Call from initTestCase, once Qt Test has its handler.
void quietOffscreenWarnings();

}  // namespace quindo::test
