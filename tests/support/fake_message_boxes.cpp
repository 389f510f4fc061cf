/*
 * Records each request, runs the test's callback while the box counts as open, then answers from
 * the script without waiting for a user.
 */
#include "fake_message_boxes.h"

namespace quindo::test {

MessageAnswer FakeMessageBoxes::show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                                     const QString& heard)
{
    shown_.append({text, buttons, title, heard, owner, owner != nullptr});
    if (whileOpen)
        whileOpen(shown_.last());
    // Taken after whileOpen, so the callback can still script this answer.
    return answers_.isEmpty() ? MessageAnswer::Ok : answers_.takeFirst();
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownBox& box : shown_)
        result.append(box.text);
    return result;
}

}  // namespace quindo::test
