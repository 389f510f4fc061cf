// Quindo: noughts and crosses for two players, or one against the machine.
#include "about/sys_info.h"
#include "machine/random_source.h"
#include "platform/app_info.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/translations.h"
#include "shell/shell.h"
#include "vs_machine/frm_vs_maquina.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quindo::app::Title));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(quindo::app::VersionMajor)
                                            .arg(quindo::app::VersionMinor)
                                            .arg(quindo::app::VersionRevision));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINDO_APP_ID));
    // The shell decides when the application ends.
    QApplication::setQuitOnLastWindowClosed(false);
    quindo::installFontSubstitutes();
    const bool qtSpeaksSpanish = quindo::installQtSpanish(app);

    quindo::QtMessageBoxes boxes(qtSpeaksSpanish);
    quindo::SeededRandom random;
    const auto registry = quindo::registry::systemRegistry();
    const auto launcher = quindo::systemLauncher();
    quindo::Shell shell({boxes, random, *registry, *launcher, quindo::frmVSMaquina::eventLoopYield(),
                         quindo::frmVSMaquina::timeOfDayClock()});
    QObject::connect(&shell, &quindo::Shell::ended, &app, [] { QCoreApplication::exit(0); });
    shell.start();
    return QApplication::exec();
}
