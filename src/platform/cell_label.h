// A board cell: a label that reports a click with its cell index.
#pragma once

#include <QLabel>

namespace quindo {

class CellLabel final : public QLabel {
    Q_OBJECT
public:
    CellLabel(int index, QWidget* parent);
    int index() const { return index_; }

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    bool pressed_ = false;
};

}  // namespace quindo
