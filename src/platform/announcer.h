// What a screen reader says when something happens in a game window: a move,
// the machine's reply, a draw, a new score. A widget that nobody sees and that
// takes no room, which assistive technology knows as a notification: each new
// sentence hides it and shows it again, and a screen reader speaks a
// notification that appears wherever the keyboard focus is.
#pragma once

#include <QStringList>
#include <QWidget>

namespace quindo {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    // Placed in `parent`, whose window it speaks for.
    explicit Announcer(QWidget* parent);

    // Says `sentence`, once. What is said in one turn of the event loop (a
    // move and "Empate") is said together, in order, when that turn ends. A
    // window that is not the active one, or that a message box covers, keeps
    // its sentences until it is active again: a screen reader interrupts
    // whatever it is saying when a window comes or goes, so a sentence said
    // then would be cut off.
    void say(const QString& sentence);

    // The last sentence said: the notification's accessible name.
    QString sentence() const { return sentence_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speakLater();
    void speakPending();

    QStringList pending_;
    QString sentence_;
    bool speakQueued_ = false;
};

}  // namespace quindo
