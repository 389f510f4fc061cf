// Driving the windows as a user does, and reading what they show.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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

// What every widget test does first: the design's fonts, and quiet about
// what the offscreen platform cannot do.
void prepareWidgetTests();

}  // namespace quindo::test
