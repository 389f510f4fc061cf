// The about box: the product's title and version, a thank-you note with the
// maker's web address, and a button that starts the system-information tool.
#pragma once

#include "about/sys_info.h"
#include "platform/message_boxes.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quindo {

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(MessageBoxes& boxes, registry::Registry& registry, ProgramLauncher& launcher,
             QWidget* parent = nullptr);

    static QString versionLine();

    // Every way the box closes (OK, Escape, its close button) ends here.
    void done(int result) override;

private:
    void Form_Load();
    void on_cmdSysInfo_clicked();

    MessageBoxes& boxes_;
    registry::Registry& registry_;
    ProgramLauncher& launcher_;

    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

}  // namespace quindo
