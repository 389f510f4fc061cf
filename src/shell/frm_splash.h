// The splash window: the product's name and version on a dark green frame,
// handing over to the main menu after 1500 ms.
#pragma once

#include "widgets/closes_for_good.h"

#include <QWidget>

class QTimer;

namespace quindo {

class frmSplash final : public ClosesForGood<QWidget> {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    static QString versionLine();

signals:
    // Timer1's tick: the time to hand over to the main menu.
    void handOver();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void on_Timer1_timeout();

    QTimer* Timer1 = nullptr;
};

}  // namespace quindo
