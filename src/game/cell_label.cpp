#include "cell_label.h"

#include "game/spoken.h"
#include "widgets/readable_colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quindo {

namespace {

// A cell as assistive technology sees it: something to press, named by its
// place and its mark. Its description is the board's tooltip, where it has one,
// the first time the board has the focus. Its text is its mark: a label that
// can take the focus reports each change of its text as an edit of a text,
// and Qt's bridge warns of an edit reported for an object without one.
class CellAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CellAccessible(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cell()->spokenName();
        if (t == QAccessible::Description)
            return cell()->spokenDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            cell()->pressLater();
        else
            QAccessibleWidget::doAction(action);
    }

    // The mark, read only, never selected.
    QString text(int startOffset, int endOffset) const override
    {
        return cell()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(cell()->text().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    CellLabel* cell() const { return static_cast<CellLabel*>(widget()); }
};

QAccessibleInterface* cellAccessibleFactory(const QString&, QObject* object)
{
    if (auto* cell = qobject_cast<CellLabel*>(object))
        return new CellAccessible(cell);
    return nullptr;
}

}  // namespace

CellLabel::CellLabel(CellIndex index, QWidget* parent) : QLabel(parent), index_(index)
{
    // Qt asks the factory only when assistive technology (or a test) asks
    // for a cell's interface; installing it costs nothing until then.
    static const bool factoryInstalled = (QAccessible::installFactory(cellAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);

    // Its name, place, font and alignment come from its window's design. The
    // board decides which one cell the Tab key reaches.
    setFocusPolicy(Qt::NoFocus);
}

QString CellLabel::spokenName() const
{
    return spoken::cell(index_, text().toStdString());
}

QString CellLabel::spokenDescription() const
{
    return boardIntroduced_ ? QString() : toolTip();
}

// The tooltip has been heard once the focus leaves a cell: no cell of this
// board says it again.
void CellLabel::focusOutEvent(QFocusEvent* event)
{
    for (CellLabel* cell : parentWidget()->findChildren<CellLabel*>(Qt::FindDirectChildrenOnly))
        cell->boardIntroduced_ = true;
    QLabel::focusOutEvent(event);
}

void CellLabel::pressLater()
{
    QMetaObject::invokeMethod(this, [this] { emit clicked(index_); }, Qt::QueuedConnection);
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release over the cell, as for a button.
void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked(index_);
}

void CellLabel::keyPressEvent(QKeyEvent* event)
{
    // A key held with a modifier is not the board's. (The keypad's digits and
    // arrows never come here: the window takes them first, as cells.)
    if (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit clicked(index_); return;
    case Qt::Key_Up: emit stepRequested(index_, -1, 0); return;
    case Qt::Key_Down: emit stepRequested(index_, 1, 0); return;
    case Qt::Key_Left: emit stepRequested(index_, 0, -1); return;
    case Qt::Key_Right: emit stepRequested(index_, 0, 1); return;
    default: QLabel::keyPressEvent(event);
    }
}

// A frame two pixels wide just inside the cell's edge, in the scheme's
// highlight colour where that shows on the cell with 3:1 contrast and in its
// text colour otherwise (the styles' own dotted or faint frames do not reach
// that contrast). Painted under the mark so that it never hides any of it, and
// shown whenever the board has the keyboard focus, however it came there: a
// keyboard player must see where Space will play from the start.
void CellLabel::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QPainter painter(this);
        const QColor background = palette().color(backgroundRole());
        const QColor colour = readableColour(palette().color(QPalette::Highlight), background, LineContrast,
                                             palette().color(foregroundRole()));
        const QRect frame = rect().adjusted(1, 1, -1, -1);
        constexpr int Width = FocusFrameWidth;
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), Width), colour);
        painter.fillRect(QRect(frame.left(), frame.bottom() - Width + 1, frame.width(), Width), colour);
        painter.fillRect(QRect(frame.left(), frame.top(), Width, frame.height()), colour);
        painter.fillRect(QRect(frame.right() - Width + 1, frame.top(), Width, frame.height()), colour);
    }
    QLabel::paintEvent(event);
}

std::optional<CellIndex> cellOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return std::nullopt;
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        if (!keypad)
            return digit - 1;
        // The keypad's top row is 7 8 9, its bottom row 1 2 3.
        return indexAt(2 - (digit - 1) / 3, (digit - 1) % 3);
    }
    if (!keypad)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Home: return 0;
    case Qt::Key_Up: return 1;
    case Qt::Key_PageUp: return 2;
    case Qt::Key_Left: return 3;
    case Qt::Key_Clear: return 4;
    case Qt::Key_Right: return 5;
    case Qt::Key_End: return 6;
    case Qt::Key_Down: return 7;
    case Qt::Key_PageDown: return 8;
    default: return std::nullopt;
    }
}

}  // namespace quindo
