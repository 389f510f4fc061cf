// Modal message boxes, behind a seam so that every handler that shows one can
// be driven by a test.
#pragma once

#include <QString>

namespace quindo {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows `text` and waits for the answer. A box with no title of its own
    // shows the application title.
    virtual MessageAnswer show(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                               const QString& title = {}) = 0;
};

// Application-modal QMessageBox without an icon; OK is the default button,
// and Escape or the close button answer Cancel.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, MessageButtons buttons, const QString& title) override;
};

}  // namespace quindo
