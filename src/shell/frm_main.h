// The main menu: choose a mode of play, or leave.
#pragma once

#include <QWidget>

class QPushButton;

namespace quindo {

class frmMain final : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

signals:
    void unoContraUnoChosen();
    void vsMaquinaChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* cmdUnoUno = nullptr;
    QPushButton* cmdVsMaquina = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace quindo
