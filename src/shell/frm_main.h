// The main menu: choose a mode of play, or leave.
#pragma once

#include "widgets/closes_for_good.h"

#include <QWidget>

class QPushButton;

namespace quindo {

class frmMain final : public ClosesForGood<QWidget> {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

signals:
    void unoContraUnoChosen();
    void vsMaquinaChosen();

private:
    QPushButton* cmdUnoUno = nullptr;
    QPushButton* cmdVsMaquina = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace quindo
