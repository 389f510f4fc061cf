// Modal message boxes, behind a seam so that every handler that shows one can
// be driven by a test.
#pragma once

#include <QString>

class QWidget;

namespace quindo {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows `text` for the window `owner` (the window that asks; none for
    // nullptr) and waits for the answer. A box with no title of its own
    // shows the application title. A screen reader hears `heard`, where
    // there is one, right after the text (it is nowhere to be seen).
    virtual MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                               const QString& title = {}, const QString& heard = {}) = 0;
};

// Application-modal QMessageBox without an icon, with Qt's standard OK and
// Cancel buttons, which show no pictures in any style. OK is the default button. Where
// there is a Cancel button, Escape and the close button answer Cancel; a box
// with OK alone takes them as OK, its only answer. The box stands over its
// owner's window: the window system keeps it there (it is transient for
// that window), but the owner does not own it as a QObject, so a window
// destroyed while its box waits takes nothing of the box with it.
class QtMessageBoxes final : public MessageBoxes {
public:
    // `qtSpeaksSpanish`: Qt's own Spanish is installed, so its standard
    // buttons read "Aceptar" and "Cancelar" by themselves; otherwise the
    // boxes write those words on the buttons.
    explicit QtMessageBoxes(bool qtSpeaksSpanish = false);

    MessageAnswer show(QWidget* owner, const QString& text, MessageButtons buttons, const QString& title,
                       const QString& heard = {}) override;

private:
    bool qtSpeaksSpanish_;
};

}  // namespace quindo
