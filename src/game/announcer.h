// What a screen reader says when something happens in a game window: a move,
// the machine's reply, a draw, a new score. Each sentence is a notification
// that nobody sees and that takes no room, shown once: a screen reader speaks
// a notification that appears, wherever the keyboard focus is. From Qt 6.8 on,
// each sentence is an announcement instead, which a screen reader says without
// a role's name in front; the notices are kept, hidden, as a record.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

namespace quindo {

// One sentence, as assistive technology sees it: a notification whose name
// is the sentence, and never changes. (A screen reader reads the name when it
// gets to the notification's event, which may be after the next sentence, and
// it skips an event of an object that has a newer one of the same kind
// waiting: one widget renamed for each sentence would lose sentences.)
class Notice final : public QWidget {
    Q_OBJECT
public:
    Notice(QString sentence, QWidget* parent);
    QString sentence() const { return sentence_; }

private:
    QString sentence_;
};

// One for each game window: it says the window's sentences as notices.
class Announcer final : public QObject {
    Q_OBJECT
public:
    // Says its sentences in `place`, for the window of `place`.
    explicit Announcer(QWidget* place);

    // Says `sentence`, once. What is said in one turn of the event loop (a
    // move and "Empate") is said together, in order, when that turn ends. A
    // window that is not the active one, or that a message box covers, keeps
    // its sentences until it is active again: a screen reader interrupts
    // whatever it is saying when a window goes, so a sentence said then would
    // be cut off.
    void say(const QString& sentence);

    // The latest sentences said, the newest last; older ones are let go (the
    // tests read them).
    const QList<Notice*>& notices() const { return notices_; }
    static constexpr int NoticesKept = 8;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakLater();
    void speakPending();

    QWidget* place_;
    QStringList pending_;
    QList<Notice*> notices_;
    bool speakQueued_ = false;
};

}  // namespace quindo
