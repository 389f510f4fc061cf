#include "platform/app_info.h"
#include "platform/design.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "two_player/frm_uno_vs_uno.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quindo::app::Title));
    quindo::installFontSubstitutes();

    quindo::QtMessageBoxes boxes;
    quindo::UnoVsUnoState state;
    auto* window = new quindo::frmUnoVsUno(state, boxes);
    quindo::centreOnScreen(window);
    window->show();
    return QApplication::exec();
}
