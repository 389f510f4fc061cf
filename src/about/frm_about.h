// The about box: the product's title and version, a thank-you note with the
// maker's web address, and a button that starts the system-information tool.
#pragma once

#include "about/sys_info.h"
#include "widgets/message_boxes.h"

#include <QDialog>
#include <QPointer>
#include <QWindow>

class QLabel;
class QPushButton;

namespace quindo {

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(MessageBoxes& boxes, registry::Registry& registry, ProgramLauncher& launcher, QWidget* parent = nullptr);

    static QString versionLine();

    // Every way the box closes (OK, Escape, its close button) ends here.
    void done(int result) override;

    // The box stands over `window` (the window it was opened from; none for
    // nullptr): the window system keeps it above that window, which never
    // owns it, so the box may outlive it. When that window goes, the box
    // stands alone. A box already on the screen is shown anew, so that the
    // window system learns of the change and brings it forward.
    void belongTo(QWidget* window);
    // The window the box stands over, nullptr for none (the tests read it).
    QWindow* owner() const { return owner_; }

private:
    void Form_Load();
    void on_cmdSysInfo_clicked();

    MessageBoxes& boxes_;
    registry::Registry& registry_;
    ProgramLauncher& launcher_;

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    QPointer<QWindow> owner_;
    QMetaObject::Connection ownerHides_;
};

}  // namespace quindo
