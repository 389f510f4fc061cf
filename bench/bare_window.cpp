// The least any Qt widgets game can cost: one main window with a menu, a
// 3 x 3 grid of labels and a stopped timer. The benchmark's yardstick.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()
        ->addMenu(QStringLiteral("&Archivo"))
        ->addAction(QStringLiteral("&Salir"), &app, &QCoreApplication::quit);
    auto* board = new QWidget;
    auto* grid = new QGridLayout(board);
    for (int i = 0; i < 9; ++i)
        grid->addWidget(new QLabel(QStringLiteral(" ")), i / 3, i % 3);
    window.setCentralWidget(board);
    QTimer timer;
    timer.setInterval(100);
    window.show();
    return QApplication::exec();
}
