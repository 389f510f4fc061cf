// Message boxes that record what they were asked to show and answer from a
// script, so that a test gets past every modal box.
#pragma once

#include "widgets/message_boxes.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace quindo::test {

struct ShownBox {
    QString text;
    MessageButtons buttons;
    QString title;
    // What a screen reader hears after the text.
    QString heard;
    // The window that asked for the box.
    QPointer<QWidget> owner;
    // Whether a window was named at all. A window destroyed before its box
    // shows must not be: the pointer to it dangles, and nothing it points at
    // tells it from a live one.
    bool ownerNamed = false;
};

class FakeMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                       const QString& heard) override;

    // Answers for the next boxes, in order; once used up every box answers OK.
    void answerNext(std::initializer_list<MessageAnswer> answers) { answers_.append(answers); }
    // Runs while a box is "open", before it is answered: what the user or a
    // timer could do while a real box waits in its own event loop.
    std::function<void(const ShownBox&)> whileOpen;

    const QList<ShownBox>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<ShownBox> shown_;
    QList<MessageAnswer> answers_;
};

}  // namespace quindo::test
